#include <vector>

#include "tests/chart/chart_test_support.h"

namespace {

constexpr TColor kBack = clAqua;  // the chart image's background
constexpr TColor kNavy = clNavy, kSilver = clSilver, kBlack = clBlack, kWhite = clWhite, kYellow = clYellow;

// A chart surface as the chart image has it, 630 × 243.
class ChartColumnDrawing : public ::testing::Test {
 protected:
  TestSurface s_{630, 243, kBack};
  PaintZhu Make(int32_t WSBasis, int32_t KWBasis) { return PaintZhu(1, kBirth, kBirth, WSBasis, KWBasis, s_.Canvas()); }
  TColor P(int32_t x, int32_t y) const { return s_.P(x, y); }

  // The x of the runs of black pixels in row y between x0 and x1 (exclusive).
  std::vector<int32_t> BlackRuns(int32_t y, int32_t x0, int32_t x1) const {
    std::vector<int32_t> runs;
    for (int32_t x = x0; x < x1; ++x)
      if (P(x, y) == kBlack && (x == x0 || P(x - 1, y) != kBlack)) runs.push_back(x);
    return runs;
  }
};

struct PixelRow {
  const char* What;
  int32_t X, Y;
  TColor Want;
};

TEST_F(ChartColumnDrawing, YearColumnAtEightTen) {
  PaintZhu p = Make(1, 3);
  p.DrawZhu(8, 10, "年柱", p.Zhu[0], false);
  EXPECT_EQ(p.OrgX, 8);
  EXPECT_EQ(p.OrgY, 8);
  const PixelRow cells[] = {
      {"title bar top left", 8, 10, kBlack},
      {"title bar top right", 99, 10, kBlack},
      {"title bar bottom left", 8, 34, kBlack},
      {"title bar bottom right", 99, 34, kBlack},
      {"title bar inside", 9, 11, kNavy},
      {"title bar inside, right", 98, 33, kNavy},
      {"right of the title bar", 100, 20, kBack},
      {"between bar and ground", 50, 35, kBack},
      {"ground top left", 8, 36, kBlack},
      {"ground bottom right", 99, 209, kBlack},
      {"ground inside", 9, 120, kSilver},
      {"ground inside, right", 98, 120, kSilver},
      {"below the ground", 50, 210, kBack},
      {"right of the ground", 100, 120, kBack},
      {"branch box top left", 48, 94, kBlack},
      {"branch box bottom right", 77, 123, kBlack},
      {"branch box fill, 丑 is earth", 49, 95, kYellow},
      {"right of the branch box", 78, 100, kSilver},
      {"stem box top left", 14, 94, kBlack},
      {"stem box fill", 15, 95, kYellow},
      {"nayin box top left", 55, 38, kBlack},
      {"nayin box bottom right", 97, 59, kBlack},
      {"nayin box fill, 霹雳火 is fire", 96, 58, clRed},
      {"ten-god box top left", 14, 66, kBlack},
      {"no void ellipse: its centre", 69, 76, kSilver},
      {"no void ellipse: its top", 69, 66, kSilver},
      {"line start", 63, 124, kBlack},
      {"hidden stem 0 top left", 10, 138, kBlack},
      {"hidden stem 2 bottom right", 97, 157, kBlack},
      {"hidden ten god 1 top left", 40, 163, kBlack},
  };
  for (const PixelRow& c : cells) EXPECT_EQ(Hex(P(c.X, c.Y)), Hex(c.Want)) << c.What;
}

TEST_F(ChartColumnDrawing, TitleTextStartsAtThirtyTwoFive) {
  PaintZhu p = Make(1, 1);
  p.DrawZhu(8, 10, "年柱", p.Zhu[0], false);
  bool white = false;
  for (int32_t y = 11; y < 34; ++y)
    for (int32_t x = 9; x < 99; ++x) {
      const TColor c = P(x, y);
      if (x < 40 || y < 15) {
        ASSERT_EQ(c, kNavy) << x << "," << y;
      }
      white |= c == kWhite;
    }
  EXPECT_TRUE(white);
}

// The lines from the branch to the hidden stems cross the row halfway
// between their ends (y 124 and 138) once per hidden stem.
struct LineRow {
  int Pillar;
  size_t Lines;
};
const LineRow kLines[] = {
    {0, 3},  // 丑: 己 癸 辛
    {1, 1},  // 酉: 辛
    {3, 2},  // 午: 丁 己
};

TEST_F(ChartColumnDrawing, OneLinePerHiddenStem) {
  for (const LineRow& r : kLines) {
    SCOPED_TRACE(r.Pillar);
    PaintZhu p = Make(1, 3);
    p.DrawZhu(8, 10, "", p.Zhu[0], false);   // three hidden stems first,
    p.DrawZhu(8, 10, "", p.Zhu[r.Pillar], false);  // then the column under test over them
    const std::vector<int32_t> runs = BlackRuns(131, 9, 99);
    ASSERT_EQ(runs.size(), r.Lines);
    // Line i ends at x 24, 54, 84; halfway from 63 it is at 43.5, 58.5, 73.5.
    const int32_t mid[3] = {43, 58, 73};
    for (size_t i = 0; i < r.Lines; ++i) EXPECT_NEAR(runs[i], mid[i], 2) << i;
  }
}

TEST_F(ChartColumnDrawing, ColumnWithOneHiddenStemLeavesTheOtherPlacesSilver) {
  PaintZhu p = Make(1, 3);
  p.DrawZhu(8, 10, "", p.Zhu[0], false);
  p.DrawZhu(8, 10, "", p.Zhu[1], false);  // 酉: one hidden stem
  for (int32_t x : {40, 53, 70, 83})
    for (int32_t y : {138, 148, 163, 190}) EXPECT_EQ(P(x, y), kSilver) << x << "," << y;
  EXPECT_EQ(P(10, 138), kBlack);
}

TEST_F(ChartColumnDrawing, VoidEllipseInTheVoidColumn) {
  PaintZhu p = Make(1, 1);
  p.DrawZhu(314, 10, "时柱", p.Zhu[3], false);  // 午 is void for the year 己丑
  // The ellipse (360, 66, 390, 86): black outline, white inside, black text.
  EXPECT_EQ(P(375, 66), kBlack);
  EXPECT_EQ(P(360, 76), kBlack);
  EXPECT_EQ(P(375, 84), kWhite);
  EXPECT_EQ(P(360, 66), kSilver);  // the corner lies outside the curve
  int32_t ink = 0;  // the text "空亡" from (362, 68), inside the curve
  for (int32_t y = 70; y < 83; ++y)
    for (int32_t x = 366; x < 385; ++x) ink += P(x, y) != kWhite;
  EXPECT_GT(ink, 10);
}

TEST_F(ChartColumnDrawing, HatchedStageEllipseShowsTheGroundBetweenItsLines) {
  PaintZhu p = Make(1, 1);
  p.DrawZhu(8, 10, "年柱", p.Zhu[0], false);  // 己 at 丑: 墓, mark 0
  ASSERT_EQ(p.ChangShengBox.BrushStyle, 3);
  const TColor stage = p.StageColor[8];
  // The ellipse (14, 38, 44, 58); its text "墓" at (16, 40). Below the text
  // the hatch shows: every 8th column of the surface in the stage colour.
  int32_t lines = 0;
  for (int32_t x = 22; x <= 36; ++x) {
    const TColor c = P(x, 55);
    if (x % 8 == 0) {
      EXPECT_EQ(Hex(c), Hex(stage)) << x;
      ++lines;
    } else {
      EXPECT_EQ(Hex(c), Hex(kSilver)) << x;
    }
  }
  EXPECT_EQ(lines, 2);
  // No text background: between the glyph's strokes the ground shows too.
  int32_t ground = 0;
  for (int32_t y = 41; y < 53; ++y)
    for (int32_t x = 17; x < 31; ++x) ground += P(x, y) == kSilver;
  EXPECT_GT(ground, 0);
}

TEST_F(ChartColumnDrawing, SolidStageEllipseIsFilled) {
  PaintZhu p = Make(1, 1);
  p.DrawZhu(212, 10, "日柱", p.Zhu[2], true);  // 甲 at 丑: 冠带, mark 1
  ASSERT_EQ(p.ChangShengBox.BrushStyle, 0);
  // The ellipse (218, 38, 248, 58); in row 55, below its text, the fill runs
  // from 225 to 240 between the outline's pixels.
  for (int32_t x = 225; x <= 240; ++x) EXPECT_EQ(Hex(P(x, 55)), Hex(p.StageColor[2])) << x;
  EXPECT_EQ(P(223, 55), kBlack);
  EXPECT_EQ(P(242, 55), kBlack);
  EXPECT_EQ(P(222, 55), kSilver);
}

// A stage ellipse on a solid brush is 20 pixels high and its text starts 2
// pixels below its top; the text's background is one character cell, 13
// pixels, so the lower arc of the outline shows below it. In every column of
// the chart, each solid stage ellipse shows its rows from the text's 15th on
// as the same ellipse drawn alone does.
TEST_F(ChartColumnDrawing, SolidStageEllipsesShowTheirOutlineBelowTheirText) {
  PaintZhu p = Make(1, 1);
  int32_t ellipses = 0, outline = 0;
  for (const ChartColumn& c : kColumns) {
    SCOPED_TRACE(c.Title);
    p.DrawZhu(c.X, 10, c.Title, p.Zhu[c.Pillar], c.IsDay);
    std::vector<const TZhuBox*> stages = {&p.ChangShengBox};
    for (int i = 0; i < 3; ++i)
      if (p.ShowCG[i]) stages.push_back(&p.CGChangShengBox[i]);
    for (const TZhuBox* b : stages) {
      if (b->BrushStyle != 0) continue;
      ++ellipses;
      const int32_t left = p.OrgX + b->Left, top = p.OrgY + b->Top;
      const int32_t right = p.OrgX + b->Right, bottom = p.OrgY + b->Bottom;
      ASSERT_EQ(bottom - top, 20);
      TestSurface alone(630, 243, kSilver);
      alone.Canvas().Brush.Color = b->BrushColor;
      alone.Canvas().Ellipse(left, top, right, bottom);
      for (int32_t y = top + 2 + 15; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x) {
          if (alone.P(x, y) == kSilver) continue;  // outside the curve
          outline += alone.P(x, y) == kBlack;
          EXPECT_EQ(Hex(P(x, y)), Hex(alone.P(x, y))) << b->Text << " " << x << "," << y;
        }
    }
  }
  EXPECT_GE(ellipses, 6);
  EXPECT_GE(outline, ellipses * 15);
}

TEST_F(ChartColumnDrawing, StageBasisNamingNoPillarPaintsBlackEllipses) {
  PaintZhu p = Make(7, 1);  // the major luck has not begun
  p.DrawZhu(8, 10, "年柱", p.Zhu[0], false);
  EXPECT_EQ(P(29, 48), kBlack);  // the stage ellipse (14, 38, 44, 58)
  EXPECT_EQ(P(24, 198), kBlack);  // hidden stem 0's ellipse (10, 188, 38, 208)
}

TEST_F(ChartColumnDrawing, SixColumnsStandApartWithBlackOutlines) {
  PaintZhu p = Make(1, 1);
  PaintChart(p);
  for (const ChartColumn& c : kColumns) {
    SCOPED_TRACE(c.Title);
    EXPECT_EQ(P(c.X, 10), kBlack);
    EXPECT_EQ(P(c.X + 91, 34), kBlack);
    EXPECT_EQ(P(c.X + 91, 209), kBlack);
    EXPECT_EQ(P(c.X + 92, 120), kBack);
    EXPECT_EQ(P(c.X - 1, 120), kBack);
    EXPECT_EQ(P(c.X + 40, 94), kBlack);   // branch box
    EXPECT_EQ(P(c.X + 55, 114 + 10), kBlack);  // line start
    EXPECT_EQ(P(c.X + 2, 138), kBlack);   // hidden stem 0
  }
  for (int32_t x = 406; x < 423; ++x) EXPECT_EQ(P(x, 100), kBack) << x;  // the wider gap before 命宫
  EXPECT_EQ(P(617, 100), kBack);
}

TEST_F(ChartColumnDrawing, CanvasAfterAColumn) {
  PaintZhu p = Make(1, 1);
  p.DrawZhu(8, 10, "年柱", p.Zhu[0], false);  // last box: hidden stem 2 (辛 at 丑: 养, mark 0)
  EXPECT_EQ(p.Canvas.Pen.Color, kBlack);
  EXPECT_EQ(p.Canvas.Brush.Style, TBrushStyle::bsVertical);
  EXPECT_EQ(p.Canvas.Brush.Color, p.StageColor[11]);
  EXPECT_EQ(p.Canvas.Font.Color, kBlack);
  EXPECT_EQ(p.Canvas.Font.Size, 10);
}

TEST_F(ChartColumnDrawing, TitleBarTakesTheCallersPen) {
  s_.Canvas().Pen.Color = clRed;
  PaintZhu p = Make(1, 1);
  p.DrawZhu(8, 10, "年柱", p.Zhu[0], false);
  EXPECT_EQ(P(8, 10), clRed);
  EXPECT_EQ(P(8, 36), kBlack);  // the boxes set their own pen
}

}  // namespace
