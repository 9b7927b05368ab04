// The grid as painted on ImgZel: rectangles, shared borders, the selection,
// text placed by its length in bytes, and the strip below the last week.
#include "tests/mainwindow/mainwindow_test_support.h"

namespace {

class MainWindowGrid : public MainWindowTest {
 protected:
  TColor Pixel(int32_t X, int32_t Y) { return F().ImgZel->Canvas()->Pixel(X, Y); }

  // Text edges may be smoothed: a pixel within a quarter of the scale of
  // the text colour in every channel counts as that colour.
  static bool Near(TColor P, TColor Want) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int a = (P >> shift) & 0xFF, b = (Want >> shift) & 0xFF;
      if (std::abs(a - b) > 64) return false;
    }
    return true;
  }

  // The ink of a cell's text: pixels inside the border that are not the brush.
  struct Ink {
    int32_t left = INT32_MAX, top = INT32_MAX, right = -1;
    bool hasColor = false;
  };
  Ink InkOf(int32_t Row, int32_t Col, TColor Text) {
    const NCell& c = Cell(Row, Col);
    Ink ink;
    for (int32_t y = c.Top + 1; y < c.Bottom - 1; ++y)
      for (int32_t x = c.Left + 1; x < std::min(c.Right - 1, 482); ++x) {
        const TColor p = Pixel(x, y);
        if (p == c.BrushColor) continue;
        ink.left = std::min(ink.left, x);
        ink.top = std::min(ink.top, y);
        ink.right = std::max(ink.right, x);
        if (Near(p, Text)) ink.hasColor = true;
      }
    return ink;
  }
};

TEST_F(MainWindowGrid, CellRectanglesShareTheirBorders) {
  Start(At(2023, 4, 5));
  EXPECT_EQ(F().CellW, 68);
  EXPECT_EQ(F().CellH, 26);
  struct Rect {
    int32_t row, col, left, top, right, bottom;
  };
  const Rect rects[] = {
      {0, 0, 0, 0, 70, 27}, {0, 1, 69, 0, 139, 27}, {1, 0, 0, 26, 70, 53}, {5, 6, 414, 130, 484, 157},
  };
  for (const Rect& r : rects) {
    const NCell& c = Cell(r.row, r.col);
    EXPECT_EQ(c.Left, r.left) << r.row << "," << r.col;
    EXPECT_EQ(c.Top, r.top) << r.row << "," << r.col;
    EXPECT_EQ(c.Right, r.right) << r.row << "," << r.col;
    EXPECT_EQ(c.Bottom, r.bottom) << r.row << "," << r.col;
  }
}

TEST_F(MainWindowGrid, BordersAreGreyAndTheStripBelowTheLastWeekStaysWhite) {
  Start(At(2023, 4, 5));
  struct Dot {
    int32_t x, y;
    TColor colour;
  };
  const Dot dots[] = {
      {0, 13, kCellBorder},   {69, 13, kCellBorder},  {68, 13, kCellBrush},  {70, 13, kCellBrush},
      {30, 0, kCellBorder},   {30, 26, kCellBorder},  {30, 25, kCellBrush},  {30, 156, kCellBorder},
      {413, 140, kCellBrush},  {414, 140, kCellBorder}, {481, 140, kCellBrush},  // column 6's right border lies outside
      {100, 157, clWhite},    {100, 158, clWhite},    {100, 159, clBlack},   {0, 158, clBlack},
      {481, 158, clBlack},    {481, 157, clBlack},    {480, 158, clWhite},
  };
  for (const Dot& d : dots) EXPECT_EQ(Pixel(d.x, d.y), d.colour) << d.x << "," << d.y;
}

TEST_F(MainWindowGrid, TheSelectedCellIsNavyAndOthersWhite) {
  WriteExampleYyl();
  Start(At(2023, 4, 5));
  const NCell& sel = Selected();
  EXPECT_EQ(Pixel(sel.Left + 2, sel.Top + 2), kSelectedBrush);
  EXPECT_EQ(Pixel(sel.Left, sel.Top + 2), kCellBorder);
  EXPECT_EQ(InkOf(F().SelRow, F().SelCol, kSelectedText).hasColor, true);
  EXPECT_EQ(Pixel(Cell(0, 0).Left + 2, Cell(0, 0).Top + 2), kCellBrush);
}

// Text starts (CellW - 6 x bytes) / 2 right of the cell's edge and 7 below its top.
TEST_F(MainWindowGrid, TextIsPlacedByItsLengthInBytes) {
  WriteExampleYyl();
  Start(At(2023, 6, 1));
  F().ShowMonth(2023, 3, 1);
  struct Case {
    int32_t day;
    const char* text;
    int32_t offset;
    TColor colour;
  };
  const Case cases[] = {
      {2, "2十一", 19, kDayText},         // 5 bytes
      {22, "22闰二月", 10, kFirstDayText},  // 8 bytes
      {23, "23初二", 16, kDayText},       // 6 bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int32_t r = 0, col = 0;
    ASSERT_TRUE(FindCell(2023, 3, c.day, r, col));
    ASSERT_EQ(Cell(r, col).Text, c.text);
    const Ink ink = InkOf(r, col, c.colour);
    EXPECT_TRUE(ink.hasColor);
    EXPECT_GE(ink.left, Cell(r, col).Left + c.offset);
    EXPECT_LE(ink.left, Cell(r, col).Left + c.offset + 2);
    EXPECT_GE(ink.top, Cell(r, col).Top + 7);
    EXPECT_LE(ink.top, Cell(r, col).Top + 7 + 4);
  }
}

TEST_F(MainWindowGrid, GreyAndRedTextsArePaintedInTheirColours) {
  WriteExampleYyl();
  Start(At(2023, 2, 5));
  int32_t r = 0, c = 0;
  ASSERT_TRUE(FindCell(2023, 2, 20, r, c));  // 二月初一
  EXPECT_TRUE(InkOf(r, c, kFirstDayText).hasColor);
  ASSERT_TRUE(FindCell(2023, 3, 1, r, c));  // another month
  EXPECT_TRUE(InkOf(r, c, kOtherMonthText).hasColor);
  ASSERT_TRUE(FindCell(2023, 2, 6, r, c));
  EXPECT_TRUE(InkOf(r, c, kDayText).hasColor);
}

// The press paints the new selection before any fill runs: looked at from
// inside the first spin edit's change that the press sets off.
TEST_F(MainWindowGrid, APressRepaintsTheSelectionAtOnce) {
  WriteExampleYyl();
  Start(At(2023, 4, 5));
  const NCell before = Selected();
  int32_t r = 0, c = 0;
  ASSERT_TRUE(FindCell(2023, 5, 3, r, c));  // grey: the month's change follows
  const NCell pressed = Cell(r, c);
  bool looked = false;
  TNotifyEvent change = F().SpMonth->OnChange;
  F().SpMonth->OnChange = [&](TObject* Sender) {
    if (!looked) {
      looked = true;
      EXPECT_EQ(Pixel(pressed.Left + 2, pressed.Top + 2), kSelectedBrush);
      EXPECT_EQ(Pixel(before.Left + 2, before.Top + 2), kCellBrush);
      EXPECT_TRUE(InkOf(r, c, kSelectedText).hasColor);
      EXPECT_EQ(F().SelRow, r);
      EXPECT_EQ(F().SelCol, c);
    }
    change(Sender);
  };
  PressCell(r, c);
  EXPECT_TRUE(looked);
  F().SpMonth->OnChange = change;
  EXPECT_EQ(Selected().Month, 5);
  EXPECT_EQ(Selected().Day, 3);
  EXPECT_EQ(Pixel(Selected().Left + 2, Selected().Top + 2), kSelectedBrush);
}

// Pressing the selected cell paints it navy again, not white: the old
// selection is painted after the new one. With the year emptied, the press
// sets it and so shows the moment between repaint and fill.
TEST_F(MainWindowGrid, PressingTheSelectedCellKeepsItNavyAtOnce) {
  WriteExampleYyl();
  Start(At(2023, 4, 5));
  const NCell selected = Selected();
  const int32_t r = F().SelRow, c = F().SelCol;
  td::Focus(F().spYear);
  F().spYear->SetText("");
  // Paint the cell white first, so that only the press can make it navy.
  F().Cells[r][c].BrushColor = kCellBrush;
  F().DrawCell(r, c);
  bool looked = false;
  TNotifyEvent change = F().spYear->OnChange;
  F().spYear->OnChange = [&](TObject* Sender) {
    if (!looked) {
      looked = true;
      EXPECT_EQ(Pixel(selected.Left + 2, selected.Top + 2), kSelectedBrush);
    }
    change(Sender);
  };
  PressCell(r, c);
  EXPECT_TRUE(looked);
  F().spYear->OnChange = change;
  EXPECT_EQ(F().spYear->Text(), "2023");
  EXPECT_TRUE(SelectionAgrees());
}

}  // namespace
