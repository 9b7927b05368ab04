// Columns placed anywhere in the Int32 range of positions: the parts of a
// column reach 92 pixels right of X and 200 below Y, and the sums that place
// them must not overflow (the sanitizer build aborts on a signed overflow).
#include <climits>
#include <cstdint>

#include "tests/chart/chart_test_support.h"

namespace {

constexpr TColor kBack = clAqua;
constexpr int32_t kWidth = 630, kHeight = 243;

struct FarPosition {
  const char* What;
  int32_t X, Y;
};

const FarPosition kFarPositions[] = {
    {"right and bottom limits", INT32_MAX, INT32_MAX},
    {"left and top limits", INT32_MIN, INT32_MIN},
    {"a column's width before the right limit", INT32_MAX - 92, 10},
    {"half a column before the right limit", INT32_MAX - 50, 10},
    {"a column's height above the bottom limit", 8, INT32_MAX - 200},
    {"a title bar above the bottom limit", 8, INT32_MAX - 20},
    {"one past the left limit", INT32_MIN + 1, 10},
    {"one and two past the top limit", 8, INT32_MIN + 1},
    {"two past the top limit", 8, INT32_MIN + 2},
    {"right limit, top limit", INT32_MAX, INT32_MIN},
    {"left limit, bottom limit", INT32_MIN, INT32_MAX},
};

TEST(ChartColumnFarPosition, PaintsNothingOnTheCanvasAndDoesNotOverflow) {
  for (const FarPosition& f : kFarPositions) {
    SCOPED_TRACE(f.What);
    TestSurface s(kWidth, kHeight, kBack);
    PaintZhu p(1, kBirth, kBirth, 1, 3, s.Canvas());
    for (int pillar = 0; pillar < 6; ++pillar) p.DrawZhu(f.X, f.Y, "年柱", p.Zhu[pillar], pillar == 2);
    EXPECT_EQ(p.OrgX, f.X);
    // The origin lies two pixels above the title bar; at the top limit there
    // is no such row, and the origin stays at the limit.
    EXPECT_EQ(p.OrgY, f.Y >= INT32_MIN + 2 ? f.Y - 2 : INT32_MIN);
    int32_t changed = 0;
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x)
        if (s.P(x, y) != kBack) ++changed;
    EXPECT_EQ(changed, 0) << "pixels painted by a column far off the canvas";
  }
}

// A column standing partly off the canvas paints the part that is on it, as
// anywhere else: here the right parts of a column at X = -60.
TEST(ChartColumnFarPosition, ColumnPartlyOffTheLeftEdge) {
  TestSurface s(kWidth, kHeight, kBack);
  PaintZhu p(1, kBirth, kBirth, 1, 3, s.Canvas());
  p.DrawZhu(-60, 10, "年柱", p.Zhu[0], false);
  EXPECT_EQ(Hex(s.P(31, 20)), Hex(clBlack));   // the title bar's right edge, X + 91
  EXPECT_EQ(Hex(s.P(30, 20)), Hex(clNavy));
  EXPECT_EQ(Hex(s.P(32, 20)), Hex(kBack));
  EXPECT_EQ(Hex(s.P(31, 120)), Hex(clBlack));  // the ground's right edge
  EXPECT_EQ(Hex(s.P(9, 100)), Hex(clBlack));   // the branch box's right edge, X + 69
  EXPECT_EQ(Hex(s.P(8, 100)), Hex(clYellow));  // 丑 is earth
  EXPECT_EQ(Hex(s.P(10, 100)), Hex(clSilver));
}

}  // namespace
