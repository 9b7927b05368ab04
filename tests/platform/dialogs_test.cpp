// The message dialog, and the beep and the web address that the test driver
// records instead of sounding or opening.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/testing.h"

namespace td = testing_driver;

namespace {

TEST(PlatformDialogs, WarningDialogAnsweredWithItsOnlyButton) {
  td::EnsureApplication();
  const int before = td::DialogCount();
  EXPECT_EQ(MessageDlg("年份超出范围", TMsgDlgType::mtWarning, mbYes), mrYes);
  EXPECT_EQ(td::DialogCount(), before + 1);
  EXPECT_EQ(td::LastDialogText(), "年份超出范围");
}

TEST(PlatformDialogs, DriverRecordsBeepsAndOpenedAddresses) {
  td::EnsureApplication();
  const int32_t beeps = td::BeepCount();
  const int32_t opened = td::OpenUrlCount();
  Beep();
  Beep();
  OpenUrl("https://velmora.invalid/");
  EXPECT_EQ(td::BeepCount(), beeps + 2);
  EXPECT_EQ(td::OpenUrlCount(), opened + 1);
  EXPECT_EQ(td::LastOpenedUrl(), "https://velmora.invalid/");
}

}  // namespace

// A window manager sets a box's title beside its title bar's icon and three
// buttons and cuts what has no room: openbox's default theme showed the
// exception box of a short message, 146 pixels wide, as "V... a", and shows
// "Velmora" whole in one 176 wide. A box grows with its title, whatever its
// message.
int32_t ExceptionBoxWidth(const AnsiString& Title) {
  Application->SetTitle(Title);
  int32_t width = -1;
  td::WhenModalShown([&width](TForm*) { width = td::ShownBoxWidth(); });
  ShowException("不是普通文件");
  Application->SetTitle("Velmora");
  return width;
}

TEST(PlatformDialogs, ABoxIsWideEnoughForItsTitle) {
  td::EnsureApplication();
  const int32_t shortTitle = ExceptionBoxWidth("Velmora");
  EXPECT_GE(shortTitle, 170);
  EXPECT_GE(ExceptionBoxWidth("Velmora Velmora Velmora"), shortTitle + 75);
}
