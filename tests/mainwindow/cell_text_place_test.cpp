// Where each cell's text is written on the grid image: 7 pixels below the
// cell's top and (CellW - 6 x bytes) / 2 right of its left edge, exactly, as
// the canvas is asked to draw it.
#include "tests/mainwindow/mainwindow_test_support.h"

namespace {

class MainWindowCellTextPlace : public MainWindowTest {
 protected:
  void TearDown() override {
    td::WatchCanvas(nullptr);
    MainWindowTest::TearDown();
  }

  // Every text written since the watch began is the text of the cell it
  // stands in, at that cell's place for its length.
  void ExpectEachTextAtItsPlace(const std::vector<td::TTextOut>& Texts,
                                const std::vector<std::pair<int32_t, int32_t>>& Cells) {
    ASSERT_EQ(Texts.size(), Cells.size());
    for (size_t i = 0; i < Texts.size(); ++i) {
      const NCell& c = Cell(Cells[i].first, Cells[i].second);
      SCOPED_TRACE(std::to_string(Cells[i].first) + "," + std::to_string(Cells[i].second) + " " + c.Text);
      const int32_t bytes = static_cast<int32_t>(c.Text.size());
      EXPECT_EQ(Texts[i].Text, c.Text);
      EXPECT_EQ(Texts[i].X, c.Left + (68 - 6 * bytes) / 2);
      EXPECT_EQ(Texts[i].Y, c.Top + 7);
    }
  }

  static std::vector<std::pair<int32_t, int32_t>> AllCells() {
    std::vector<std::pair<int32_t, int32_t>> cells;
    for (int32_t r = 0; r < 6; ++r)
      for (int32_t c = 0; c < 7; ++c) cells.emplace_back(r, c);
    return cells;
  }
};

TEST_F(MainWindowCellTextPlace, EveryTextOfAFillStandsAtItsCellsPlace) {
  WriteExampleYyl();
  Start(At(2023, 6, 1));
  td::WatchCanvas(F().ImgZel->Canvas());
  F().ShowMonth(2023, 3, 1);
  const std::vector<td::TTextOut> texts = td::WatchedTexts();
  ExpectEachTextAtItsPlace(texts, AllCells());

  // Offsets by length, with the cell's own corner for reference.
  struct Case {
    int32_t day;
    const char* text;
    int32_t right, below;
  };
  const Case cases[] = {
      {2, "2十一", 19, 7},         // 5 bytes
      {23, "23初二", 16, 7},       // 6 bytes
      {22, "22闰二月", 10, 7},     // 8 bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int32_t r = 0, col = 0;
    ASSERT_TRUE(FindCell(2023, 3, c.day, r, col));
    const td::TTextOut& t = texts[static_cast<size_t>(r * 7 + col)];
    EXPECT_EQ(t.Text, c.text);
    EXPECT_EQ(t.X - Cell(r, col).Left, c.right);
    EXPECT_EQ(t.Y - Cell(r, col).Top, c.below);
  }
  // Two cells of the last week, the right-most one among them.
  EXPECT_EQ(texts[35].Y, 137);
  EXPECT_EQ(texts[41].X, 414 + (68 - 6 * static_cast<int32_t>(Cell(5, 6).Text.size())) / 2);
}

// Without lunar data a cell shows its day number alone: one or two bytes.
TEST_F(MainWindowCellTextPlace, DayNumbersAloneStandFurtherRight) {
  Start(At(2023, 3, 22));
  td::WatchCanvas(F().ImgZel->Canvas());
  F().ShowMonth(2023, 3, 22);
  const std::vector<td::TTextOut> texts = td::WatchedTexts();
  ExpectEachTextAtItsPlace(texts, AllCells());
  int32_t r = 0, c = 0;
  ASSERT_TRUE(FindCell(2023, 3, 1, r, c));
  EXPECT_EQ(texts[static_cast<size_t>(r * 7 + c)].X - Cell(r, c).Left, 31);
  ASSERT_TRUE(FindCell(2023, 3, 22, r, c));
  EXPECT_EQ(texts[static_cast<size_t>(r * 7 + c)].X - Cell(r, c).Left, 28);
  EXPECT_EQ(texts[static_cast<size_t>(r * 7 + c)].Y - Cell(r, c).Top, 7);
}

// A press repaints the cells it changes at once, each text at its place.
TEST_F(MainWindowCellTextPlace, ThePressRepaintsItsCellsWithTheirTextsInPlace) {
  WriteExampleYyl();
  Start(At(2023, 4, 5));
  const int32_t oldRow = F().SelRow, oldCol = F().SelCol;
  int32_t r = 0, c = 0;
  ASSERT_TRUE(FindCell(2023, 4, 12, r, c));
  td::WatchCanvas(F().ImgZel->Canvas());
  PressCell(r, c);
  const std::vector<td::TTextOut> texts = td::WatchedTexts();
  ASSERT_GE(texts.size(), 2u);
  // The pressed cell, then the one selected before; the fill that follows
  // repaints the whole grid after them.
  ExpectEachTextAtItsPlace({texts.begin(), texts.begin() + 2}, {{r, c}, {oldRow, oldCol}});
}

}  // namespace
