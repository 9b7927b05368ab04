// The icon of each kind of message dialog and of the exception box, as the
// test driver records it beside the text.
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/testing.h"

namespace td = testing_driver;

namespace {

TEST(PlatformDialogIcon, EachDialogTypeShowsItsOwnIcon) {
  td::EnsureApplication();
  struct Case {
    TMsgDlgType type;
    td::TDialogIcon icon;
  };
  const Case cases[] = {
      {TMsgDlgType::mtWarning, td::TDialogIcon::Warning},
      {TMsgDlgType::mtError, td::TDialogIcon::Critical},
      {TMsgDlgType::mtInformation, td::TDialogIcon::Information},
      {TMsgDlgType::mtConfirmation, td::TDialogIcon::Question},
  };
  for (const Case& c : cases) {
    MessageDlg("年份超出范围", c.type, mbYes);
    EXPECT_EQ(td::LastDialogIcon(), c.icon) << static_cast<int>(c.type);
  }
}

// The exception box has an icon of its own, kept apart from the dialogs'.
TEST(PlatformDialogIcon, TheExceptionBoxShowsTheErrorIcon) {
  td::EnsureApplication();
  MessageDlg("提示", TMsgDlgType::mtInformation, mbOK);
  const int32_t boxes = td::ExceptionCount();
  DispatchEvent([] { throw EConvertError("时间参数无效"); });
  ASSERT_EQ(td::ExceptionCount(), boxes + 1);
  EXPECT_EQ(td::LastExceptionIcon(), td::TDialogIcon::Critical);
  EXPECT_EQ(td::LastDialogIcon(), td::TDialogIcon::Information);
}

}  // namespace
