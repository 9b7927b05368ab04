/*
 * Checks how PaintZhu turns a pillar into the boxes of one chart column. Nearly every test builds
 * a painter, passes one of its pillars to FillBoxes with a flag for the day column, and reads back
 * texts, colours, brush styles and show flags; pixels are read in just two tests. The boxes belong
 * to the painter and are reused by the next FillBoxes call, so what an earlier column leaves
 * behind is part of the behaviour checked. The expected values come from tables worked out for the
 * birth 1949-10-01 12:00 and from the painter's own colour and name tables.
 */
#include "tests/chart/chart_test_support.h"

namespace {

constexpr TColor kGreen = clGreen, kRed = clRed, kYellow = clYellow, kWhite = clWhite, kBlack = clBlack;

class ChartColumnModel : public ::testing::Test {
 protected:
  // Smaller than a column, whose back box alone is 92 by 202. That is enough here, because tests
  // on this surface read box fields and no pixels. As a fixture member it outlives the painters,
  // which refer to its canvas.
  TestSurface surface_{60, 40};
  // Takes the current moment before the birth, the reverse of the PaintZhu constructor, so that
  // tests can vary the moment alone. With both left at kBirth, neither the major nor the minor
  // luck has begun.
  PaintZhu Make(int32_t WSBasis, int32_t KWBasis, const TDateRec& Cur = kBirth, const TDateRec& Birth = kBirth) {
    return PaintZhu(1, Birth, Cur, WSBasis, KWBasis, surface_.Canvas());
  }
};

// Fits a box only before FillBoxes has run, since it also demands solid style 0 and an empty text.
void ExpectBox(const TZhuBox& b, const char* name, int32_t left, int32_t top, int32_t right, int32_t bottom,
               bool isRect, int32_t fontSize) {
  SCOPED_TRACE(name);
  EXPECT_EQ(b.Left, left);
  EXPECT_EQ(b.Top, top);
  EXPECT_EQ(b.Right, right);
  EXPECT_EQ(b.Bottom, bottom);
  EXPECT_EQ(b.IsRect, isRect);
  EXPECT_EQ(b.FontSize, fontSize);
  EXPECT_EQ(b.BrushStyle, 0);
  EXPECT_EQ(b.Text, "");
}

TEST_F(ChartColumnModel, ConstructorLaysOutTheSixteenBoxes) {
  PaintZhu p = Make(1, 1);
  EXPECT_EQ(&p.Canvas, &surface_.Canvas());
  EXPECT_EQ(p.WSBasis, 1);
  EXPECT_EQ(p.KWBasis, 1);
  ExpectBox(p.BackBox, "BackBox", 0, 28, 92, 202, true, 10);
  ExpectBox(p.NaYinBox, "NaYinBox", 47, 30, 90, 52, true, 10);
  ExpectBox(p.GanBox, "GanBox", 6, 86, 36, 116, true, 16);
  ExpectBox(p.ZhiBox, "ZhiBox", 40, 86, 70, 116, true, 16);
  ExpectBox(p.KongWangBox, "KongWangBox", 46, 58, 76, 78, false, 10);
  ExpectBox(p.ShiShenBox, "ShiShenBox", 6, 58, 36, 78, true, 10);
  ExpectBox(p.ChangShengBox, "ChangShengBox", 6, 30, 36, 50, false, 10);
  // Left edges of the three hidden-stem columns: 28 wide with a gap of 2, so the last one ends at
  // 62 + 28 = 90, level with the right edge of the nayin box.
  const int32_t xs[3] = {2, 32, 62};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ExpectBox(p.CangGanBox[i], "CangGanBox", xs[i], 130, xs[i] + 28, 150, true, 10);
    ExpectBox(p.CGShiShenBox[i], "CGShiShenBox", xs[i], 155, xs[i] + 28, 175, true, 10);
    ExpectBox(p.CGChangShengBox[i], "CGChangShengBox", xs[i], 180, xs[i] + 28, 200, false, 10);
    EXPECT_FALSE(p.ShowCG[i]);
    EXPECT_EQ(p.CGChangShengBox[i].BrushColor, kBlack);
  }
  EXPECT_EQ(p.BackBox.BrushColor, clSilver);
  EXPECT_EQ(p.KongWangBox.BrushColor, kWhite);
  EXPECT_EQ(p.KongWangBox.FontColor, kBlack);
  EXPECT_EQ(p.ChangShengBox.BrushColor, kBlack);
  EXPECT_FALSE(p.ShowKongWang);
}

TEST_F(ChartColumnModel, ColourTables) {
  PaintZhu p = Make(1, 1);
  for (uint32_t i = 0; i < 12; ++i) {
    // TColor is laid out as 0x00BBGGRR: blue stays 180, red stays 200, and green falls by 20 a
    // stage, from 240 (F0) at stage 0 to 20 (14) at stage 11.
    const TColor want = (180u << 16) | ((240u - 20u * i) << 8) | 200u;
    EXPECT_EQ(p.StageColor[i], want) << i;
  }
  EXPECT_EQ(p.StageColor[0], 0x00B4F0C8u);
  EXPECT_EQ(p.StageColor[11], 0x00B414C8u);
  // The index is the element code, in the order 金 水 木 火 土. The text colours depend on this order,
  // because they are found by stepping 1 or 2 places along it.
  const TColor elements[5] = {kWhite, kBlack, kGreen, kRed, kYellow};
  for (int e = 0; e < 5; ++e) EXPECT_EQ(p.WuXingColor[e], elements[e]) << e;
}

// One row per column of the man born 1949-10-01 12:00, as FillBoxes leaves it.
struct ColumnRow {
  // Index into PaintZhu::Zhu: 0 year, 1 month, 2 day, 3 hour, 4 life palace, 5 the GetTaiYuan
  // pillar.
  int Pillar;
  const char* NaYin;
  // The nayin text takes the element one place after the fill: 霹雳火 is 火 (3), red, so its text is
  // 4, yellow. Stem and branch texts go two places on: 己 is 土 (4), yellow, and (4 + 2) mod 5 = 1
  // gives black.
  TColor NaYinFill, NaYinText;
  const char* Gan;
  TColor GanFill, GanText;
  const char* ShiShen;
  const char* Zhi;
  TColor ZhiFill, ZhiText;
  // One flag for each hidden stem of the branch. Where it is false, the texts below are expected
  // to be empty, which holds only for a painter that has filled no earlier column.
  bool Show[3];
  const char* Hidden[3];
  const char* HiddenShiShen[3];
};
// The ten gods are counted from the day stem 甲. Rows 2 and 5 are both 甲子 and differ only in that
// label: 日元 for the day column, 比肩 for the other.
const ColumnRow kColumns1949[] = {
    {0, "霹雳火", kRed, kYellow, "己", kYellow, kBlack, "正财", "丑", kYellow, kBlack, {true, true, true}, {"己", "癸", "辛"}, {"正财", "正印", "正官"}},
    {1, "剑锋金", kWhite, kBlack, "癸", kBlack, kRed, "正印", "酉", kWhite, kGreen, {true, false, false}, {"辛", "", ""}, {"正官", "", ""}},
    {2, "海中金", kWhite, kBlack, "甲", kGreen, kYellow, "日元", "子", kBlack, kRed, {true, false, false}, {"癸", "", ""}, {"正印", "", ""}},
    {3, "路旁土", kYellow, kWhite, "庚", kWhite, kGreen, "偏官", "午", kRed, kWhite, {true, true, false}, {"丁", "己", ""}, {"伤官", "正财", ""}},
    {4, "炉中火", kRed, kYellow, "丙", kRed, kWhite, "食神", "寅", kGreen, kYellow, {true, true, true}, {"甲", "丙", "戊"}, {"比肩", "食神", "偏财"}},
    {5, "海中金", kWhite, kBlack, "甲", kGreen, kYellow, "比肩", "子", kBlack, kRed, {true, false, false}, {"癸", "", ""}, {"正印", "", ""}},
};

TEST_F(ChartColumnModel, ColumnsOfBirth19491001Noon) {
  for (const ColumnRow& r : kColumns1949) {
    SCOPED_TRACE(r.Pillar);
    PaintZhu p = Make(3, 3);  // a fresh painter, so that no column inherits hidden-stem boxes
    p.FillBoxes(p.Zhu[r.Pillar], r.Pillar == 2);
    EXPECT_EQ(p.NaYinBox.Text, r.NaYin);
    EXPECT_EQ(Hex(p.NaYinBox.BrushColor), Hex(r.NaYinFill));
    EXPECT_EQ(Hex(p.NaYinBox.FontColor), Hex(r.NaYinText));
    EXPECT_EQ(p.GanBox.Text, r.Gan);
    EXPECT_EQ(Hex(p.GanBox.BrushColor), Hex(r.GanFill));
    EXPECT_EQ(Hex(p.GanBox.FontColor), Hex(r.GanText));
    EXPECT_EQ(p.ShiShenBox.Text, r.ShiShen);
    EXPECT_EQ(p.ShiShenBox.BrushColor, p.GanBox.BrushColor);
    EXPECT_EQ(p.ShiShenBox.FontColor, p.GanBox.FontColor);
    EXPECT_EQ(p.ZhiBox.Text, r.Zhi);
    EXPECT_EQ(Hex(p.ZhiBox.BrushColor), Hex(r.ZhiFill));
    EXPECT_EQ(Hex(p.ZhiBox.FontColor), Hex(r.ZhiText));
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(p.ShowCG[i], r.Show[i]);
      EXPECT_EQ(p.CangGanBox[i].Text, r.Hidden[i]);
      EXPECT_EQ(p.CGShiShenBox[i].Text, r.HiddenShiShen[i]);
      // The texts above are checked for unused boxes too, but colours are not, because the pillar
      // has no hidden stem there to take an element from.
      if (!r.Show[i]) continue;
      const TWuXing e = p.Zhu[r.Pillar].CangGan.Items[i].WuXing;
      EXPECT_EQ(p.CangGanBox[i].BrushColor, p.WuXingColor[e]);
      EXPECT_EQ(p.CangGanBox[i].FontColor, p.WuXingColor[(e + 2) % 5]);
      EXPECT_EQ(p.CGShiShenBox[i].BrushColor, p.WuXingColor[e]);
      EXPECT_EQ(p.CGShiShenBox[i].FontColor, p.WuXingColor[(e + 2) % 5]);
    }
  }
}

TEST_F(ChartColumnModel, OnlyTheDayColumnReadsRiYuan) {
  PaintZhu p = Make(3, 3);
  p.FillBoxes(p.Zhu[2], false);
  EXPECT_EQ(p.ShiShenBox.Text, "比肩");  // the day stem against itself
  p.FillBoxes(p.Zhu[2], true);
  EXPECT_EQ(p.ShiShenBox.Text, "日元");
  // The flag alone decides the label, whichever pillar is passed. The colours still follow the
  // stem, so the year stem 己 keeps yellow with black text.
  p.FillBoxes(p.Zhu[0], true);
  EXPECT_EQ(p.ShiShenBox.Text, "日元");
  EXPECT_EQ(Hex(p.ShiShenBox.BrushColor), Hex(kYellow));
  EXPECT_EQ(Hex(p.ShiShenBox.FontColor), Hex(kBlack));
}

// Which of the six columns are void, by void basis; luck bases need a current
// moment at which the luck has begun.
struct VoidRow {
  const char* What;
  TDateRec Birth, Cur;
  // Void basis: 1 year, 2 month, 3 day, 7 major luck, 8 minor luck, 9 current year. A basis that
  // names no pillar, or a luck not yet begun, must leave all six columns unmarked.
  int32_t Basis;
  bool Void[6];
};
// The two void branches lie 10 and 11 places after the branch that opens the pillar's run of ten.
// 己丑 has stem 5 and branch 1, so its run opens at 1 - 5 = -4, or 申 (8), and the void ones are 午
// (6) and 未 (7). 甲子 and 癸酉 both leave 戌 and 亥, which no column of the 1949 chart holds.
const VoidRow kVoid[] = {
    {"year basis: 午 is void for 己丑", kBirth, kBirth, 1, {false, false, false, true, false, false}},
    {"month basis", kBirth, kBirth, 2, {false, false, false, false, false, false}},
    {"day basis", kBirth, kBirth, 3, {false, false, false, false, false, false}},
    {"current year is the natal year", kBirth, kBirth, 9, {false, false, false, true, false, false}},
    {"day basis: 戌 void for 壬申", D(1949, 10, 9, 12, 0), D(1949, 10, 9, 12, 0), 3, {false, true, false, false, false, false}},
    {"major luck not begun", kBirth, kBirth, 7, {false, false, false, false, false, false}},
    {"minor luck not begun", kBirth, kBirth, 8, {false, false, false, false, false, false}},
    {"major luck 丁丑: 酉 void", kBirth, D(1990, 6, 1, 12, 0), 7, {false, true, false, false, false, false}},
    {"minor luck 壬子: 寅 void", kBirth, D(1990, 6, 1, 12, 0), 8, {false, false, false, false, true, false}},
    {"basis 0", kBirth, kBirth, 0, {false, false, false, false, false, false}},
    {"basis -1", kBirth, kBirth, -1, {false, false, false, false, false, false}},
    {"basis 10", kBirth, kBirth, 10, {false, false, false, false, false, false}},
    {"basis 1000000", kBirth, kBirth, 1000000, {false, false, false, false, false, false}},
};

TEST_F(ChartColumnModel, VoidByBasis) {
  for (const VoidRow& r : kVoid) {
    SCOPED_TRACE(r.What);
    PaintZhu p = Make(1, r.Basis, r.Cur, r.Birth);
    // One painter fills all six columns, so a flag set by a void column must be cleared again by
    // the next one.
    for (int c = 0; c < 6; ++c) {
      p.FillBoxes(p.Zhu[c], c == 2);
      EXPECT_EQ(p.ShowKongWang, r.Void[c]) << "column " << c;
      if (r.Void[c]) {
        EXPECT_EQ(p.KongWangBox.Text, "空亡");
      }
    }
  }
}

// A branch lies as many places into its run of ten as its stem number, 0 to 9, while the void
// branches are at 10 and 11.
TEST_F(ChartColumnModel, TheDayColumnIsNeverVoidAgainstItself) {
  // Sixty days in a row, every day pillar of the cycle: a pillar's branch is
  // never one of its own two void branches.
  GBody g;
  const TDateRec start = D(2000, 1, 1, 12, 0);
  for (int d = 0; d < 60; ++d) {
    TDateRec b{};
    g.AddDays(start, d, b);
    PaintZhu p = Make(1, 3, b, b);
    p.FillBoxes(p.Zhu[2], true);
    EXPECT_FALSE(p.ShowKongWang) << d;
  }
}

TEST_F(ChartColumnModel, VoidTextStaysButIsShownOnlyWhereSet) {
  PaintZhu p = Make(1, 1);
  p.FillBoxes(p.Zhu[3], false);
  EXPECT_TRUE(p.ShowKongWang);
  // 寅 is not void for 己丑. The flag drops but the text remains, so code that draws this box must go
  // by ShowKongWang and not by an empty text.
  p.FillBoxes(p.Zhu[4], false);
  EXPECT_FALSE(p.ShowKongWang);
  EXPECT_EQ(p.KongWangBox.Text, "空亡");
}

// The twelve-stage boxes by stage basis, for the year column 己丑 (hidden 己 癸 辛).
struct StageRow {
  const char* What;
  TDateRec Cur;
  int32_t Basis;
  const char* Text[4];  // the stem, then the hidden stems
  // Brush style by stage mark: 3, hatched, where the mark is 0, and 0, solid, otherwise.
  uint8_t Style[4];
};
// Yin stems count the stages backwards. 己 has 长生 at 酉 (9), so at 丑 (1) it is 9 - 1 = 8 steps on,
// 墓. The first hidden stem of 丑 is also 己, which is why the first two entries of each row agree.
const StageRow kStages[] = {
    {"year basis 丑", kBirth, 1, {"墓", "墓", "冠带", "养"}, {3, 3, 3, 3}},
    {"month basis 酉", kBirth, 2, {"长生", "长生", "病", "建禄"}, {3, 3, 3, 0}},
    {"day basis 子", kBirth, 3, {"绝", "绝", "建禄", "长生"}, {0, 0, 0, 3}},
    {"hour basis 午", kBirth, 4, {"建禄", "建禄", "绝", "病"}, {0, 0, 0, 0}},
    {"life palace basis 寅", kBirth, 5, {"死", "死", "沐浴", "胎"}, {0, 0, 3, 0}},
};

TEST_F(ChartColumnModel, StagesByBasis) {
  for (const StageRow& r : kStages) {
    SCOPED_TRACE(r.What);
    PaintZhu p = Make(r.Basis, 1, r.Cur);
    p.FillBoxes(p.Zhu[0], false);
    // Must stay in step with the stems array below: entry 0 is the column's own stem, 1 to 3 are
    // the hidden ones.
    const TZhuBox* boxes[4] = {&p.ChangShengBox, &p.CGChangShengBox[0], &p.CGChangShengBox[1], &p.CGChangShengBox[2]};
    const TGanInfo* stems[4] = {&p.Zhu[0].GanInfo, &p.Zhu[0].CangGan.Items[0], &p.Zhu[0].CangGan.Items[1],
                                &p.Zhu[0].CangGan.Items[2]};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(boxes[i]->Text, r.Text[i]);
      EXPECT_EQ(boxes[i]->BrushStyle, r.Style[i]);
      // Bases 1 to 5 read slot basis - 1. This does not carry over to the luck bases 7 and 8.
      EXPECT_EQ(boxes[i]->BrushColor, p.StageColor[stems[i]->ChangSheng[r.Basis - 1]]);
      EXPECT_EQ(boxes[i]->FontColor, kBlack);
    }
  }
}

TEST_F(ChartColumnModel, StageBasisNamingNoPillarLeavesEveryEllipseSolidBlackAndEmpty) {
  // 7 and 8 are valid bases, but Make puts the current moment at the birth, when no luck has
  // begun. The others lie outside the range of bases.
  for (int32_t basis : {7, 8, 0, -3, 10}) {
    SCOPED_TRACE(basis);
    PaintZhu p = Make(basis, 1);
    for (int c = 0; c < 6; ++c) {
      p.FillBoxes(p.Zhu[c], c == 2);
      for (const TZhuBox* b : {&p.ChangShengBox, &p.CGChangShengBox[0], &p.CGChangShengBox[1], &p.CGChangShengBox[2]}) {
        EXPECT_EQ(b->Text, "");
        EXPECT_EQ(b->BrushStyle, 0);
        EXPECT_EQ(b->BrushColor, kBlack);
      }
    }
  }
}

// The major luck started on 1952-02-02, so 1990 falls in its fourth ten years: 甲戌, 乙亥, 丙子, 丁丑. The
// minor luck moves one pillar a year from 辛未 in 1949, and 41 steps on is 壬子.
TEST_F(ChartColumnModel, LuckStageBasesReadTheirOwnSlots) {
  // At 1990-06-01 the major luck is 丁丑 (slot 7) and the minor luck 壬子 (slot 6).
  const TDateRec cur = D(1990, 6, 1, 12, 0);
  for (int32_t basis : {7, 8}) {
    SCOPED_TRACE(basis);
    PaintZhu p = Make(basis, 1, cur);
    // Without a luck that has begun, the stage boxes would stay empty and the comparisons below
    // would have nothing to match.
    ASSERT_TRUE(p.HasDaYun && p.HasXiaoYun);
    // Basis 7 reads slot 7 and basis 8 reads slot 6, so basis - 1 would swap the two lucks.
    const int slot = basis == 7 ? 7 : 6;
    for (int c = 0; c < 6; ++c) {
      p.FillBoxes(p.Zhu[c], c == 2);
      const uint8_t s = p.Zhu[c].GanInfo.ChangSheng[slot];
      EXPECT_EQ(p.ChangShengBox.Text, p.ChangShengName[s]) << c;
      EXPECT_EQ(p.ChangShengBox.BrushStyle, p.Zhu[c].GanInfo.StageMark[slot] == 0 ? 3 : 0) << c;
    }
  }
}

TEST_F(ChartColumnModel, HatchFollowsTheMarkFromColumnToColumn) {
  // Year basis: 己 at 丑 has mark 0, 甲 at 丑 has mark 1.
  PaintZhu p = Make(1, 1);
  p.FillBoxes(p.Zhu[0], false);
  EXPECT_EQ(p.ChangShengBox.BrushStyle, 3);
  p.FillBoxes(p.Zhu[2], true);
  EXPECT_EQ(p.ChangShengBox.BrushStyle, 0);
  EXPECT_EQ(p.ChangShengBox.Text, "冠带");
  // 冠带 is stage 2, so green is 240 - 2 * 20 = 200, or C8.
  EXPECT_EQ(p.ChangShengBox.BrushColor, 0x00B4C8C8u);
}

TEST_F(ChartColumnModel, FewerHiddenStemsKeepThePreviousTextsUnshown) {
  PaintZhu p = Make(1, 1);
  p.FillBoxes(p.Zhu[0], false);  // 丑: 己 癸 辛
  p.FillBoxes(p.Zhu[1], false);  // 酉: 辛
  EXPECT_EQ(p.ShowCG[0], true);
  EXPECT_EQ(p.ShowCG[1], false);
  EXPECT_EQ(p.ShowCG[2], false);
  EXPECT_EQ(p.CangGanBox[0].Text, "辛");
  EXPECT_EQ(p.CangGanBox[1].Text, "癸");
  // Left over from 丑, whose third hidden stem is 辛; it only happens to equal the new text of box
  // 0.
  EXPECT_EQ(p.CangGanBox[2].Text, "辛");
  EXPECT_EQ(p.CGChangShengBox[1].Text, "冠带");
}

// Codes that no table holds: the painter gives them the empty text instead
// of reading past a table. Each row spoils one code of a sound pillar.
struct BadCodeRow {
  const char* What;
  void (*Spoil)(TZhuInfo&);
  // Returns a reference into the painter, so the lambdas below must spell out their return type; a
  // deduced one would be a copy and would not convert to this pointer type.
  const TZhuBox& (*Box)(const PaintZhu&);
};
// Codes 30, 10 and 12 are the first past the end of their tables; 99, 200 and 255 lie far beyond.
// The stage rows spoil slot 0, the one that stage basis 1 reads.
const BadCodeRow kBadCodes[] = {
    {"nayin 30, a pair that is no pillar", [](TZhuInfo& z) { z.NaYin = 30; }, [](const PaintZhu& p) -> const TZhuBox& { return p.NaYinBox; }},
    {"nayin 255", [](TZhuInfo& z) { z.NaYin = 255; }, [](const PaintZhu& p) -> const TZhuBox& { return p.NaYinBox; }},
    {"stem 10", [](TZhuInfo& z) { z.GanInfo.Gan = 10; }, [](const PaintZhu& p) -> const TZhuBox& { return p.GanBox; }},
    {"ten god 10", [](TZhuInfo& z) { z.GanInfo.ShiShen = 10; }, [](const PaintZhu& p) -> const TZhuBox& { return p.ShiShenBox; }},
    {"branch 12", [](TZhuInfo& z) { z.Zhi = 12; }, [](const PaintZhu& p) -> const TZhuBox& { return p.ZhiBox; }},
    {"stage 12", [](TZhuInfo& z) { z.GanInfo.ChangSheng[0] = 12; }, [](const PaintZhu& p) -> const TZhuBox& { return p.ChangShengBox; }},
    {"hidden stem 200", [](TZhuInfo& z) { z.CangGan.Items[1].Gan = 200; }, [](const PaintZhu& p) -> const TZhuBox& { return p.CangGanBox[1]; }},
    {"hidden ten god 99", [](TZhuInfo& z) { z.CangGan.Items[2].ShiShen = 99; }, [](const PaintZhu& p) -> const TZhuBox& { return p.CGShiShenBox[2]; }},
    {"hidden stage 255", [](TZhuInfo& z) { z.CangGan.Items[0].ChangSheng[0] = 255; }, [](const PaintZhu& p) -> const TZhuBox& { return p.CGChangShengBox[0]; }},
};

TEST_F(ChartColumnModel, CodesOutsideTheTablesGiveEmptyTexts) {
  for (const BadCodeRow& r : kBadCodes) {
    SCOPED_TRACE(r.What);
    PaintZhu p = Make(1, 1);
    TZhuInfo z = p.Zhu[0];  // 己丑, three hidden stems
    // Filling with the sound pillar first gives the box a text, so the empty text expected later
    // must have been written by the second call.
    p.FillBoxes(z, false);
    ASSERT_NE(r.Box(p).Text, "");
    r.Spoil(z);
    p.FillBoxes(z, false);
    EXPECT_EQ(r.Box(p).Text, "");
  }
}

TEST_F(ChartColumnModel, AStageOutsideTheTableHasNoColour) {
  PaintZhu p = Make(1, 1);
  TZhuInfo z = p.Zhu[0];
  z.GanInfo.ChangSheng[0] = 12;
  z.CangGan.Items[2].ChangSheng[0] = 200;
  p.FillBoxes(z, false);
  EXPECT_EQ(p.ChangShengBox.BrushColor, kBlack);
  EXPECT_EQ(p.CGChangShengBox[2].BrushColor, kBlack);
}

TEST_F(ChartColumnModel, NayinThirtyPaintsAnEmptyBox) {
  TestSurface s(110, 220);
  PaintZhu p(1, kBirth, kBirth, 1, 1, s.Canvas());
  TZhuInfo z = p.Zhu[2];
  // Only the name code is spoiled. The element stays 金, which gives a white fill and black text,
  // so any character drawn would break the all-white check below.
  z.NaYin = 30;
  p.DrawZhu(8, 10, "日柱", z, true);
  // The nayin box (55, 38, 98, 60) is white inside (金) with no text on it.
  for (int y = 39; y < 59; ++y)
    for (int x = 56; x < 97; ++x) ASSERT_EQ(s.P(x, y), kWhite) << x << "," << y;
}

TEST_F(ChartColumnModel, NamesLongerThanABoxAreCutToSixBytes) {
  PaintZhu p = Make(1, 1);
  p.NaYinName[p.Zhu[0].NaYin] = "ABCDEFG";
  // Seven bytes in a two-byte encoding: the cut at six keeps three whole characters and drops the
  // lone lead byte. The Chinese literals compared with it must be compiled in that same encoding.
  p.GanName[p.Zhu[0].GanInfo.Gan] = "\xBC\xD7\xD2\xD2\xB1\xFB\xB6";  // 甲乙丙 and a stray lead byte
  p.FillBoxes(p.Zhu[0], false);
  EXPECT_EQ(p.NaYinBox.Text, "ABCDEF");
  EXPECT_EQ(p.GanBox.Text, "甲乙丙");
  EXPECT_EQ(p.CangGanBox[0].Text, "甲乙丙");  // the first hidden stem of 丑 is 己 too
}

TEST_F(ChartColumnModel, ConstructorDrawsNothing) {
  // Fuchsia is none of the element or stage colours, so a pixel painted in one of those would
  // stand out.
  TestSurface s(40, 30, clFuchsia);
  PaintZhu p(1, kBirth, kBirth, 1, 1, s.Canvas());
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(s.P(x, y), clFuchsia) << x << "," << y;
}

TEST_F(ChartColumnModel, ElementsOutsideTheTableGiveBlack) {
  PaintZhu p = Make(1, 1);
  TZhuInfo z = p.Zhu[2];
  z.NaYinWuXing = 5;
  z.GanInfo.WuXing = 200;
  z.CangGan.ZhiWuXing = 7;
  p.FillBoxes(z, false);
  EXPECT_EQ(p.NaYinBox.BrushColor, kBlack);
  EXPECT_EQ(p.NaYinBox.FontColor, kBlack);  // (5 + 1) mod 5 = 1 水
  EXPECT_EQ(p.GanBox.BrushColor, kBlack);
  // The text colour wraps round instead of turning black: 202 mod 5 = 2, green.
  EXPECT_EQ(p.GanBox.FontColor, p.WuXingColor[(200 + 2) % 5]);
  EXPECT_EQ(p.ZhiBox.BrushColor, kBlack);
}

// The count behaves as if held to 1 to 3: 0 still shows the first hidden stem, and 100 fills the
// three boxes and no more.
TEST_F(ChartColumnModel, HiddenStemCountsOutsideOneToThree) {
  PaintZhu p = Make(1, 1);
  TZhuInfo z = p.Zhu[0];  // 丑, three hidden stems
  z.CangGan.Count = 0;
  p.FillBoxes(z, false);
  EXPECT_TRUE(p.ShowCG[0]);
  EXPECT_FALSE(p.ShowCG[1]);
  EXPECT_EQ(p.CangGanBox[0].Text, "己");
  EXPECT_EQ(p.CangGanBox[1].Text, "");
  z.CangGan.Count = 100;
  p.FillBoxes(z, false);
  EXPECT_EQ(p.CangGanBox[2].Text, "辛");
}

}  // namespace
