// Shapes and lines whose edges lie far off the surface, anywhere in 64 bits:
// the part on the surface is drawn as it would be for any other edges, and
// nothing is done for the part off it (a shape 300 million rows tall on a
// 120 × 100 surface costs what its 100 visible rows cost; before the clipping
// it took gigabytes).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/image.h"
#include "platform/testing.h"

namespace td = testing_driver;

namespace {

constexpr TColor kBack = 0x123456;
constexpr TColor kPen = clRed, kBrush = clBlue;
constexpr int kW = 120, kH = 100;

class PlatformCanvasFarEdges : public ::testing::Test {
 protected:
  void SetUp() override {
    td::EnsureApplication();
    form_ = std::make_unique<TForm>();
    form_->SetClientSize(kW, kH);
    image_ = new TImage(form_.get());
    image_->SetBounds(0, 0, kW, kH);
    c_ = image_->Canvas();
    Clear();
  }
  void Clear() {
    c_->Brush.Style = TBrushStyle::bsSolid;
    c_->Brush.Color = kBack;
    c_->Pen.Color = kBack;
    c_->Rectangle(0, 0, kW, kH);
    c_->Brush.Color = kBrush;
    c_->Pen.Color = kPen;
  }
  TColor P(int x, int y) const { return c_->Pixel(x, y); }
  std::unique_ptr<TForm> form_;
  TImage* image_ = nullptr;
  TCanvas* c_ = nullptr;
};

// What a rectangle paints at a pixel of the surface, worked out from its
// edges: the outline in the pen, the inside in the brush.
TColor RectanglePixel(int64_t L, int64_t T, int64_t R, int64_t B, int x, int y) {
  if (x < L || x >= R || y < T || y >= B) return kBack;
  return x == L || x == R - 1 || y == T || y == B - 1 ? kPen : kBrush;
}

struct FarRect {
  const char* What;
  int64_t L, T, R, B;
};
const FarRect kFarRects[] = {
    {"300 million rows tall", 0, 0, 10, 300000000},
    {"300 million rows tall, from far above", 5, -300000000, 15, 300000000},
    {"the whole Int32 range", INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
    {"the whole Int64 range", INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX},
    {"from the left limit to inside", INT32_MIN, 10, 50, 20},
    {"from inside to the right limit", 50, 10, INT32_MAX, 20},
    {"from inside to the bottom limit of 64 bits", 30, 40, 60, INT64_MAX},
    {"given the other way round", INT32_MAX, INT32_MAX, 50, 60},
    {"wholly right of the surface", INT32_MAX - 5, 0, INT32_MAX, 10},
    {"wholly above the surface", 0, INT64_MIN, 10, -1},
};

TEST_F(PlatformCanvasFarEdges, RectangleDrawsItsVisiblePart) {
  for (const FarRect& r : kFarRects) {
    SCOPED_TRACE(r.What);
    Clear();
    c_->Rectangle(r.L, r.T, r.R, r.B);
    const int64_t l = std::min(r.L, r.R), rr = std::max(r.L, r.R), t = std::min(r.T, r.B), b = std::max(r.T, r.B);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) ASSERT_EQ(P(x, y), RectanglePixel(l, t, rr, b, x, y)) << x << "," << y;
  }
}

// An ellipse far larger than the surface: near its middle the surface lies
// wholly inside it; near its top, 300 million rows from its middle, it is one
// column wide.
TEST_F(PlatformCanvasFarEdges, EllipseDrawsItsVisiblePart) {
  c_->Ellipse(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(P(x, y), kBrush) << x << "," << y;

  Clear();
  c_->Ellipse(INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(P(x, y), kBrush) << x << "," << y;

  Clear();
  c_->Ellipse(0, 0, 10, 300000000);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(P(x, y), x == 5 ? kPen : kBack) << x << "," << y;

  // Its bottom: as narrow.
  Clear();
  c_->Ellipse(20, 50 - 300000000, 60, 50);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(P(x, y), x == 40 && y < 50 ? kPen : kBack) << x << "," << y;

  // Two thousand million pixels wide and 200 rows tall: its top row crosses
  // the whole surface in the pen, and below it the brush.
  Clear();
  c_->Ellipse(-1000000000, 0, 1000000000, 200);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(P(x, y), y == 0 ? kPen : kBrush) << x << "," << y;
}

// The line an error-term walk draws, pixel by pixel, without its end pixel:
// the reference for lines of a size that can be walked.
std::vector<std::pair<int64_t, int64_t>> Walk(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  std::vector<std::pair<int64_t, int64_t>> pixels;
  const int64_t dx = std::llabs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int64_t dy = -std::llabs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int64_t err = dx + dy, x = x0, y = y0;
  while (x != x1 || y != y1) {
    pixels.emplace_back(x, y);
    const int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  return pixels;
}

struct FarLine {
  int64_t X0, Y0, X1, Y1;
};
// Lines that start or end off the surface, in every octant, shallow and steep.
const FarLine kWalkedLines[] = {
    {-1000, -300, 1000, 300},  {1000, 300, -1000, -300}, {-300, -1000, 300, 1000}, {300, 1000, -300, -1000},
    {-5000, 90, 5000, 10},     {5000, 10, -5000, 90},    {60, -4000, 61, 4000},    {61, 4000, 60, -4000},
    {-777, 123, 333, -55},     {10, 10, 3000, 1001},     {3000, 1001, 10, 10},     {-20, 50, 140, 50},
    {50, -20, 50, 140},        {-500, -500, 500, 500},   {500, -500, -500, 500},   {119, 99, 119 + 7, 99 + 3},
};

TEST_F(PlatformCanvasFarEdges, LineOffTheSurfaceDrawsTheWalksPixels) {
  for (const FarLine& l : kWalkedLines) {
    SCOPED_TRACE(std::to_string(l.X0) + "," + std::to_string(l.Y0) + " to " + std::to_string(l.X1) + "," +
                 std::to_string(l.Y1));
    Clear();
    c_->MoveTo(l.X0, l.Y0);
    c_->LineTo(l.X1, l.Y1);
    std::vector<bool> want(kW * kH, false);
    for (const auto& [x, y] : Walk(l.X0, l.Y0, l.X1, l.Y1))
      if (x >= 0 && y >= 0 && x < kW && y < kH) want[static_cast<size_t>(y * kW + x)] = true;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        ASSERT_EQ(P(x, y), want[static_cast<size_t>(y * kW + x)] ? kPen : kBack) << x << "," << y;
  }
}

// Lines between the limits: a row, a column and the diagonal through the
// corner, and the pen ends where it was sent.
TEST_F(PlatformCanvasFarEdges, LineBetweenTheLimits) {
  c_->MoveTo(INT64_MIN, 50);
  c_->LineTo(INT64_MAX, 50);
  c_->MoveTo(70, INT64_MAX);
  c_->LineTo(70, INT64_MIN);
  c_->MoveTo(INT32_MIN, INT32_MIN);
  c_->LineTo(INT32_MAX, INT32_MAX);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(P(x, y), y == 50 || x == 70 || x == y ? kPen : kBack) << x << "," << y;
  // A line starts where the last ended, far off the surface.
  Clear();
  c_->MoveTo(5, 5);
  c_->LineTo(5, INT64_MAX);
  c_->LineTo(100, INT64_MAX);
  c_->LineTo(100, 5);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      ASSERT_EQ(P(x, y), (x == 5 || x == 100) && y >= 5 + (x == 100) ? kPen : kBack) << x << "," << y;
}

// A text whose corner lies far off the surface draws nothing and leaves the
// surface as it was; one partly on it shows that part.
TEST_F(PlatformCanvasFarEdges, TextFarOffTheSurface) {
  c_->Font.Size = 10;
  c_->Font.Color = clBlack;
  const int64_t far[][2] = {{INT64_MAX, 10}, {INT64_MIN, 10}, {10, INT64_MAX}, {10, INT64_MIN},
                            {INT32_MAX, INT32_MAX}, {INT32_MIN, 50}, {-200, 50}, {10, 300}};
  for (const auto& at : far) {
    c_->TextOut(at[0], at[1], "胎甲");
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) ASSERT_EQ(P(x, y), kBack) << at[0] << "," << at[1] << ": " << x << "," << y;
  }
  const int w = c_->TextWidth("胎甲");
  c_->TextOut(kW - w / 2, 10, "胎甲");
  int brush = 0;
  for (int x = 0; x < kW; ++x) brush += P(x, 20) == kBrush;
  EXPECT_GT(brush, 0);
  EXPECT_LE(brush, w - w / 2);
}

}  // namespace
