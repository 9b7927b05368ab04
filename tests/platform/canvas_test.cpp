/*
 * Draws on an image's canvas and reads single pixels back to fix the exact edges of shapes, lines
 * and text. The fixture first fills the whole surface with one background colour, so that a pixel
 * still holding it was not painted by the test. Pen, brush and font are state of the canvas and
 * stay set between calls, so each test sets what it needs before it draws.
 */
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/image.h"
#include "platform/testing.h"

namespace td = testing_driver;

namespace {

// Differs from the colours the tests draw with, which is what lets a check tell untouched pixels
// from painted ones.
constexpr TColor kBack = 0x123456;

class PlatformCanvas : public ::testing::Test {
 protected:
  void SetUp() override {
    td::EnsureApplication();
    form_ = std::make_unique<TForm>();
    form_->SetClientSize(120, 100);
    image_ = new TImage(form_.get());
    // The bounds are set before the canvas is fetched, because the drawing surface takes its size
    // from the control.
    image_->SetBounds(0, 0, 120, 100);
    c_ = image_->Canvas();
    c_->Brush.Color = kBack;
    c_->Brush.Style = TBrushStyle::bsSolid;
    // Rectangle draws its outline with the pen, so the pen needs the background colour too;
    // otherwise a frame would remain around the surface.
    c_->Pen.Color = kBack;
    c_->Rectangle(0, 0, 120, 100);
  }
  TColor P(int x, int y) const { return c_->Pixel(x, y); }
  std::unique_ptr<TForm> form_;
  TImage* image_ = nullptr;
  TCanvas* c_ = nullptr;
};

TEST_F(PlatformCanvas, NewSurfaceIsWhiteAndHasTheControlsSize) {
  TForm form;
  auto* image = new TImage(&form);
  image->SetBounds(0, 0, 30, 20);
  TCanvas* c = image->Canvas();
  EXPECT_EQ(c->Pixel(0, 0), clWhite);
  // The last pixel of a 30 by 20 surface, as indices start at 0.
  EXPECT_EQ(c->Pixel(29, 19), clWhite);
}

TEST_F(PlatformCanvas, RectangleOutlineInPenFillInBrushRightBottomExclusive) {
  c_->Pen.Color = clRed;
  c_->Brush.Color = clBlue;
  // Paints x from 10 to 29 and y from 20 to 39. The cells below test the four corners, the four
  // sides, the first pixels of the filling, and the neighbours at 9, 19, 30 and 40 that must stay
  // untouched.
  c_->Rectangle(10, 20, 30, 40);
  struct {
    int x, y;
    TColor want;
  } const cells[] = {
      {10, 20, clRed},  {29, 20, clRed},  {10, 39, clRed},  {29, 39, clRed},  {20, 20, clRed},
      {10, 30, clRed},  {29, 30, clRed},  {20, 39, clRed},  {11, 21, clBlue}, {28, 38, clBlue},
      {20, 30, clBlue}, {30, 30, kBack},  {20, 40, kBack},  {9, 30, kBack},   {20, 19, kBack},
      {30, 40, kBack},
  };
  for (const auto& cell : cells) EXPECT_EQ(P(cell.x, cell.y), cell.want) << cell.x << "," << cell.y;
}

TEST_F(PlatformCanvas, EllipseStaysInsideItsBoxAndTouchesEachEdge) {
  c_->Pen.Color = clRed;
  c_->Brush.Color = clBlue;
  // Covers x from 20 to 60 and y from 10 to 40. The odd size of 41 by 31 gives the box a centre
  // pixel, (40, 25).
  c_->Ellipse(20, 10, 61, 41);
  bool top = false, bottom = false, left = false, right = false;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 120; ++x) {
      const bool inBox = x >= 20 && x < 61 && y >= 10 && y < 41;
      if (!inBox) {
        ASSERT_EQ(P(x, y), kBack) << x << "," << y;
        continue;
      }
      if (P(x, y) == clRed) {
        // One red pixel on an edge is enough to set its flag; together the flags show that the
        // curve uses the full box.
        top |= y == 10;
        bottom |= y == 40;
        left |= x == 20;
        right |= x == 60;
      }
    }
  EXPECT_TRUE(top && bottom && left && right);
  EXPECT_EQ(P(40, 25), clBlue);  // centre
  EXPECT_EQ(P(20, 10), kBack);   // corners stay outside the curve
  EXPECT_EQ(P(60, 40), kBack);
}

TEST_F(PlatformCanvas, VerticalHatchDrawsLinesAndLeavesPixelsBetween) {
  c_->Pen.Color = clBlack;
  c_->Brush.Color = clLime;
  c_->Brush.Style = TBrushStyle::bsVertical;
  c_->Rectangle(2, 2, 50, 30);
  int lines = 0;
  // Looks only at the inside of the rectangle, x from 3 to 48, since columns 2 and 49 belong to
  // the pen outline.
  for (int x = 3; x < 49; ++x) {
    const TColor col = P(x, 15);
    if (col == clLime) {
      ++lines;
      // A column that is lime in row 15 must be lime over the full inner height, so the hatch is
      // made of unbroken lines.
      for (int y = 3; y < 29; ++y) EXPECT_EQ(P(x, y), clLime) << x << "," << y;
    } else {
      EXPECT_EQ(col, kBack) << x;
    }
  }
  // Lines eight pixels apart put 5 or 6 into the 46 inner columns, depending on where the first
  // one falls.
  EXPECT_GE(lines, 5);
  EXPECT_LE(lines, 6);
  EXPECT_EQ(P(2, 15), clBlack);
  EXPECT_EQ(P(49, 15), clBlack);
}

TEST_F(PlatformCanvas, TextOnSolidBrushHasOpaqueBackground) {
  c_->Brush.Color = clYellow;
  c_->Font.Color = clBlack;
  c_->Font.Size = 9;
  c_->TextOut(10, 10, "甲子");
  const int w = c_->TextWidth("甲子"), h = c_->TextHeight("甲子");
  ASSERT_GT(w, 10);
  ASSERT_GE(h, 12);
  EXPECT_EQ(P(10, 10), clYellow);  // the background starts at the given corner
  // The background covers exactly the measured text box: its last pixel is at 10 + w - 1, and the
  // next column and row must be untouched.
  EXPECT_EQ(P(10 + w - 1, 10 + h - 1), clYellow);
  EXPECT_EQ(P(10 + w, 10), kBack);
  EXPECT_EQ(P(10, 10 + h), kBack);
  EXPECT_EQ(P(9, 10), kBack);
  int ink = 0;
  for (int y = 10; y < 10 + h; ++y)
    for (int x = 10; x < 10 + w; ++x) ink += P(x, y) != clYellow;
  // A yellow box alone would pass the checks above; this one shows that characters were drawn on
  // it.
  EXPECT_GT(ink, 10);
}

TEST_F(PlatformCanvas, TextOnHatchedBrushHasNoBackground) {
  c_->Brush.Color = clYellow;
  c_->Brush.Style = TBrushStyle::bsVertical;
  c_->Font.Color = clBlack;
  c_->Font.Size = 9;
  c_->TextOut(10, 10, "甲子");
  const int w = c_->TextWidth("甲子"), h = c_->TextHeight("甲子");
  int yellow = 0, ink = 0;
  for (int y = 10; y < 10 + h; ++y)
    for (int x = 10; x < 10 + w; ++x) {
      // Yellow is the brush colour, so even one such pixel would mean that the hatch or a
      // background was painted behind the text.
      yellow += P(x, y) == clYellow;
      ink += P(x, y) != kBack;
    }
  EXPECT_EQ(yellow, 0);
  EXPECT_GT(ink, 10);
  EXPECT_EQ(P(10, 10), kBack);
}

TEST_F(PlatformCanvas, FontSizeInPointsAt96Dpi) {
  // Points become pixels by 96 / 72, so 9 points are 12 pixels and 18 points are 24. The measured
  // height may be larger because a line can include spacing, hence a range and not an exact value.
  c_->Font.Size = 9;  // 12 pixels
  const int h9 = c_->TextHeight("国");
  c_->Font.Size = 18;  // 24 pixels
  const int h18 = c_->TextHeight("国");
  EXPECT_GE(h9, 12);
  EXPECT_LE(h9, 17);
  EXPECT_GE(h18, 24);
  EXPECT_LE(h18, 33);
}

// The four lines run right, down, diagonally, and to the left with a slope, because the open end
// must hold for each direction. The first paints x from 10 to 29 and leaves 30.
TEST_F(PlatformCanvas, LineToLeavesItsEndPixel) {
  struct {
    int x0, y0, x1, y1;
  } const lines[] = {{10, 10, 30, 10}, {10, 20, 10, 40}, {40, 40, 60, 60}, {90, 10, 70, 20}};
  c_->Pen.Color = clRed;
  for (const auto& l : lines) {
    c_->MoveTo(l.x0, l.y0);
    c_->LineTo(l.x1, l.y1);
    EXPECT_EQ(P(l.x0, l.y0), clRed) << l.x0 << "," << l.y0;
    EXPECT_EQ(P(l.x1, l.y1), kBack) << l.x1 << "," << l.y1;
  }
  EXPECT_EQ(P(29, 10), clRed);
  EXPECT_EQ(P(10, 39), clRed);
  EXPECT_EQ(P(59, 59), clRed);
  EXPECT_EQ(P(50, 50), clRed);
}

TEST_F(PlatformCanvas, LineToContinuesFromItsEnd) {
  c_->Pen.Color = clRed;
  c_->MoveTo(10, 10);
  c_->LineTo(20, 10);
  // Starts where the line before ended, without a MoveTo, so the corner pixel left out by the
  // first line is painted by the second.
  c_->LineTo(20, 20);
  EXPECT_EQ(P(20, 10), clRed);  // drawn as the second line's start
  EXPECT_EQ(P(20, 19), clRed);
  EXPECT_EQ(P(20, 20), kBack);
}

TEST_F(PlatformCanvas, DrawingShowsInTheForm) {
  c_->Pen.Color = clRed;
  c_->Brush.Color = clRed;
  c_->Rectangle(5, 5, 15, 15);
  form_->Show();
  // The form has to paint before its pixels can be read.
  td::ProcessEvents();
  EXPECT_EQ(td::FormPixel(form_.get(), 10, 10), clRed);
  EXPECT_EQ(td::FormPixel(form_.get(), 20, 20), kBack);
}

}  // namespace
