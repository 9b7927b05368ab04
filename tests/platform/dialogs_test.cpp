// The message dialog, and the beep and the web address that the test driver
// records instead of sounding or opening.
#include <gtest/gtest.h>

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
