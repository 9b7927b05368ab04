// The main window's own warning shows the platform's warning icon; a failure
// in one of its handlers reaches the exception box with that box's icon.
#include "platform/dialogs.h"
#include "tests/mainwindow/mainwindow_test_support.h"

namespace {

using MainWindowWarningIcon = MainWindowTest;

TEST_F(MainWindowWarningIcon, ARecordThatRunsOutWarnsWithTheWarningIcon) {
  YylFixture shortYear = Record2022();
  shortYear.MonthDays[11] = 25;  // the year now ends after 2023-01-16
  WriteYyl({shortYear, Record2023()});
  Start(At(2023, 3, 15));
  // Another icon first, so that only the warning can leave its own.
  MessageDlg("提示", TMsgDlgType::mtInformation, mbOK);
  ASSERT_EQ(td::LastDialogIcon(), td::TDialogIcon::Information);
  const int32_t dialogs = td::DialogCount();
  F().ShowMonth(2023, 1, 22);
  ASSERT_GT(td::DialogCount(), dialogs);
  EXPECT_EQ(td::LastDialogText(), "2022 Or 2023数据有误！");
  EXPECT_EQ(td::LastDialogIcon(), td::TDialogIcon::Warning);
}

// "四柱透视" at 24:00: the date conversion fails and the exception box shows
// it, with the error icon, while the dialogs keep theirs.
TEST_F(MainWindowWarningIcon, TheExceptionBoxKeepsItsOwnIcon) {
  WriteExampleYyl();
  Start(At(2024, 3, 15));
  MessageDlg("提示", TMsgDlgType::mtInformation, mbOK);
  td::Focus(F().TrackBar1);
  td::KeyPress(F().TrackBar1, "End");
  const int32_t errors = td::ExceptionCount();
  td::Click(F().BitBtn1);
  td::ProcessEvents();
  ASSERT_EQ(td::ExceptionCount(), errors + 1);
  EXPECT_EQ(td::LastExceptionIcon(), td::TDialogIcon::Critical);
  EXPECT_EQ(td::LastDialogIcon(), td::TDialogIcon::Information);
}

}  // namespace
