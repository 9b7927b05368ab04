// Which installed family draws the main window's texts: the lunar line and
// the solar terms in the Song face that stands for 宋体, everything in the
// window font MS Sans Serif in its narrow sans-serif, with the Chinese in the
// sans-serif that carries GB2312.
#include "tests/mainwindow/mainwindow_test_support.h"

namespace {

constexpr const char* kSong = "AR PL UMing CN";
constexpr const char* kNarrowSans = "Liberation Sans Narrow";
constexpr const char* kChineseSans = "WenQuanYi Zen Hei";

using MainWindowFaces = MainWindowTest;

TEST_F(MainWindowFaces, TheLunarLineAndTheTermsAreInTheSongFace) {
  WriteExampleYyl();
  Start(At(2023, 1, 22));
  struct Case {
    const char* what;
    const TControl* control;
    AnsiString text;
  };
  const Case cases[] = {
      {"lblNL", F().lblNL, F().lblNL->Caption()},
      {"lblJQ1", F().lblJQ1, F().lblJQ1->Caption()},
      {"lblJQ2", F().lblJQ2, F().lblJQ2->Caption()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.text.empty());
    EXPECT_EQ(td::DrawingFamily(c.control), kSong);
    EXPECT_EQ(td::DrawingFamilies(c.control, c.text), std::vector<AnsiString>{kSong});
  }
}

TEST_F(MainWindowFaces, TheWindowFontIsTheNarrowSansWithAChineseSans) {
  WriteExampleYyl();
  Start(At(2023, 1, 22));
  struct Case {
    const char* what;
    const TControl* control;
    AnsiString text;
    std::vector<AnsiString> drawnBy;
  };
  const Case cases[] = {
      {"BitBtn1", F().BitBtn1, "四柱透视", {kChineseSans}},
      {"btHelp", F().btHelp, "关于", {kChineseSans}},
      {"BtOK", F().BtOK, "退出", {kChineseSans}},
      {"StaticText4", F().StaticText4, "公历：", {kChineseSans}},
      {"Label1", F().Label1, "年", {kChineseSans}},
      {"spYear", F().spYear, "2023", {kNarrowSans}},
      {"lblSelTime", F().lblSelTime, "08:00", {kNarrowSans}},
      {"lblDay", F().lblDay, "22", {kNarrowSans}},
      {"lblXinQi", F().lblXinQi, "星期日", {kChineseSans}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(td::DrawingFamily(c.control), kNarrowSans);
    EXPECT_EQ(td::DrawingFamilies(c.control, c.text), c.drawnBy);
  }
}

}  // namespace
