#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    image_->SetBounds(0, 0, 120, 100);
    c_ = image_->Canvas();
    c_->Brush.Color = kBack;
    c_->Brush.Style = TBrushStyle::bsSolid;
    c_->Pen.Color = kBack;
    c_->Rectangle(0, 0, 120, 100);
  }
  TColor P(int x, int y) const { return c_->Pixel(x, y); }
  // The whole surface in one colour, outline and all; the brush stays solid.
  void Fill(TColor Color) {
    c_->Brush.Style = TBrushStyle::bsSolid;
    c_->Brush.Color = Color;
    c_->Pen.Color = Color;
    c_->Rectangle(0, 0, 120, 100);
  }
  // Every pixel of the surface, row by row, to compare one drawing with another.
  std::vector<TColor> Pixels() const {
    std::vector<TColor> pixels;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 120; ++x) pixels.push_back(P(x, y));
    return pixels;
  }
  static TColor At(const std::vector<TColor>& Pixels, int x, int y) { return Pixels[static_cast<size_t>(y * 120 + x)]; }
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

// A text on a solid brush stands on one character cell of the brush colour,
// the cell of a classic bitmap Song face of its size: as tall as the font's
// pixels at 96 dpi, across the text's width. In the system font, which draws
// the texts of the windows' canvases, the cell holds every ink pixel of its
// Chinese characters; the outline Song face that stands in for 宋体 reaches a
// row past its own line at some sizes, on a solid brush or not.
struct CellCase {
  const char* Face;
  int32_t Size;    // points
  int32_t Height;  // pixels of the cell
  int32_t Top;     // the cell's top below the text's corner
  bool HoldsInk;
};
const CellCase kCells[] = {
    {kSystemFace, 9, 12, 2, true}, {kSystemFace, 10, 13, 2, true}, {kSystemFace, 12, 16, 2, true},
    {kSystemFace, 18, 24, 3, true}, {kSongFace, 9, 12, 0, false},   {kSongFace, 10, 13, 0, false},
    {kSongFace, 12, 16, 0, true},
};

TEST_F(PlatformCanvas, TextOnSolidBrushStandsOnOneCharacterCell) {
  for (const CellCase& k : kCells) {
    SCOPED_TRACE(std::string(k.Face) + " " + std::to_string(k.Size) + " pt");
    Fill(kBack);
    c_->Brush.Color = clYellow;
    c_->Font.Name = k.Face;
    c_->Font.Color = clBlack;
    c_->Font.Size = k.Size;
    c_->TextOut(10, 10, "胎甲");
    const int w = c_->TextWidth("胎甲");
    EXPECT_EQ(c_->TextHeight("胎甲"), k.Height);
    // The rows that show the brush colour form one band of the cell's height.
    int top = -1, rows = 0;
    for (int y = 0; y < 100; ++y) {
      int yellow = 0;
      for (int x = 0; x < 120; ++x) yellow += P(x, y) == clYellow;
      if (yellow == 0) continue;
      if (top < 0) top = y;
      EXPECT_EQ(y, top + rows) << "a row of the background apart from the others";
      ++rows;
    }
    EXPECT_EQ(rows, k.Height);
    EXPECT_EQ(top, 10 + k.Top);
    // The background spans the text's width; the ink lies on it.
    int ink = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 120; ++x) {
        const bool inCell = x >= 10 && x < 10 + w && y >= top && y < top + k.Height;
        if (inCell) {
          ink += P(x, y) != clYellow;
          EXPECT_NE(P(x, y), kBack) << x << "," << y;
        } else if (k.HoldsInk || y < top - 1 || y > top + k.Height) {
          EXPECT_EQ(P(x, y), kBack) << x << "," << y;
        }
      }
    EXPECT_GT(ink, 20);
  }
}

// The background does not move the characters: they stand as they do on a
// hatched brush, which draws none.
TEST_F(PlatformCanvas, TextOnSolidBrushDrawsItsCharactersWhereAHatchedOneDoes) {
  for (const int32_t size : {9, 10, 12}) {
    SCOPED_TRACE(size);
    Fill(clYellow);
    c_->Font.Size = size;
    c_->Font.Color = clBlack;
    c_->TextOut(10, 10, "胎沐浴");
    const std::vector<TColor> solid = Pixels();
    Fill(clYellow);
    c_->Brush.Style = TBrushStyle::bsVertical;
    c_->TextOut(10, 10, "胎沐浴");
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 120; ++x) ASSERT_EQ(P(x, y), At(solid, x, y)) << x << "," << y;
  }
}

// A stage ellipse of the chart: 30 × 20 on a solid brush, its 10-point text
// 2 pixels in from its top-left corner. Below the text's cell the ellipse
// shows as it does without the text, outline and all.
TEST_F(PlatformCanvas, OutlineBelowASolidBrushTextShows) {
  const auto drawEllipse = [this] {
    Fill(kBack);
    c_->Brush.Color = clFuchsia;
    c_->Pen.Color = clBlack;
    c_->Ellipse(20, 30, 50, 50);
  };
  drawEllipse();
  const std::vector<TColor> alone = Pixels();
  drawEllipse();
  c_->Font.Size = 10;
  c_->Font.Color = clBlack;
  c_->TextOut(22, 32, "胎");
  // The cell covers rows 34 .. 46 (y + 2 .. y + 14); the outline's lower arc
  // lies in rows 45 .. 49.
  int outline = 0;
  for (int y = 47; y < 50; ++y)
    for (int x = 20; x < 50; ++x) {
      const TColor want = At(alone, x, y);
      outline += want == clBlack;
      EXPECT_EQ(P(x, y), want) << x << "," << y;
    }
  EXPECT_GE(outline, 20);
  // Above the cell, too.
  for (int y = 30; y < 34; ++y)
    for (int x = 20; x < 50; ++x) EXPECT_EQ(P(x, y), At(alone, x, y)) << x << "," << y;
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
