// Which installed family draws the chart browser's texts: the window's 宋体
// in the Song face that stands for it, the side panel's combo boxes, radio
// buttons and button in MS Sans Serif, whose Chinese a sans-serif draws.
#include "tests/browser/browser_test_support.h"
#include "tests/support/installed_families.h"

namespace {

using families::kChineseSans;
using families::kNarrowSans;
using families::kSong;

using BrowserFaces = BrowserTest;

TEST_F(BrowserFaces, EachTextIsDrawnByTheFamilyOfItsFace) {
  struct Case {
    const char* what;
    const TControl* control;
    const char* text;
    const char* family;
    const char* drawnBy;
  };
  const Case cases[] = {
      {"the window", &F(), "四柱命盘", kSong, kSong},
      {"Label4", F().Label4, "性别", kSong, kSong},
      {"Label5", F().Label5, "属相", kSong, kSong},
      {"Label18", F().Label18, "旺衰依据", kSong, kSong},
      {"Label19", F().Label19, "空亡依据", kSong, kSong},
      {"memJX", F().memJX, "性格：甲尊", kSong, kSong},
      {"memo1", F().memo1, "1984年 甲子", kSong, kSong},
      {"Memo7", F().Memo7, "综合运势得分:  12", kSong, kSong},
      {"Button1", F().Button1, "分析", kSong, kSong},
      {"RadioGroup1", F().RadioGroup1, "逐年分析", kSong, kSong},
      {"Label22", F().Label22, "本命盘浏览器", kSong, kSong},
      {"cmbSex", F().cmbSex, "女", kNarrowSans, kChineseSans},
      {"cmbShuXiang", F().cmbShuXiang, "鼠", kNarrowSans, kChineseSans},
      {"RYZ", F().RYZ, "年支", kNarrowSans, kChineseSans},
      {"RD", F().RD, "日柱", kNarrowSans, kChineseSans},
      {"btReturn", F().btReturn, "返回", kNarrowSans, kChineseSans},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(td::DrawingFamily(c.control), c.family);
    EXPECT_EQ(td::DrawingFamilies(c.control, c.text), std::vector<AnsiString>{c.drawnBy});
  }
}

}  // namespace
