// Which installed family draws the main window's texts: the lunar line and
// the solar terms in the Song face that stands for 宋体, everything in the
// window font MS Sans Serif in its narrow sans-serif, with the Chinese in the
// sans-serif that carries GB2312.
#include "tests/mainwindow/mainwindow_test_support.h"
#include "tests/support/installed_families.h"

namespace {

using families::kChineseSans;
using families::kNarrowSans;
using families::kSong;

using MainWindowFaces = MainWindowTest;

TEST_F(MainWindowFaces, EachTextIsDrawnByTheFamilyOfItsFace) {
  WriteExampleYyl();
  Start(At(2023, 1, 22));
  struct Case {
    const char* what;
    const TControl* control;
    AnsiString text;
    const char* family;
    std::vector<AnsiString> drawnBy;
  };
  const Case cases[] = {
      {"lblNL", F().lblNL, F().lblNL->Caption(), kSong, {kSong}},
      {"lblJQ1", F().lblJQ1, F().lblJQ1->Caption(), kSong, {kSong}},
      {"lblJQ2", F().lblJQ2, F().lblJQ2->Caption(), kSong, {kSong}},
      {"BitBtn1", F().BitBtn1, "四柱透视", kNarrowSans, {kChineseSans}},
      {"btHelp", F().btHelp, "关于", kNarrowSans, {kChineseSans}},
      {"BtOK", F().BtOK, "退出", kNarrowSans, {kChineseSans}},
      {"StaticText4", F().StaticText4, "公历：", kNarrowSans, {kChineseSans}},
      {"Label1", F().Label1, "年", kNarrowSans, {kChineseSans}},
      {"lblXinQi", F().lblXinQi, "星期日", kNarrowSans, {kChineseSans}},
      {"spYear", F().spYear, "2023", kNarrowSans, {kNarrowSans}},
      {"lblSelTime", F().lblSelTime, "08:00", kNarrowSans, {kNarrowSans}},
      {"lblDay", F().lblDay, "22", kNarrowSans, {kNarrowSans}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.text.empty());
    EXPECT_EQ(td::DrawingFamily(c.control), c.family);
    EXPECT_EQ(td::DrawingFamilies(c.control, c.text), c.drawnBy);
  }
}

}  // namespace
