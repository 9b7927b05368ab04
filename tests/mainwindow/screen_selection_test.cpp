// What the window system shows of the grid once the event loop has run: a
// press on a day repaints the grid on screen, not only on the image's own
// surface, so that the new selection shows where the user looks.
#include "tests/mainwindow/mainwindow_test_support.h"

namespace {

class MainWindowScreenSelection : public MainWindowTest {
 protected:
  // A pixel of the grid image as the screen shows it.
  TColor OnScreen(int32_t X, int32_t Y) {
    int32_t left = 0, top = 0;
    td::FormPlace(F().ImgZel, left, top);
    return td::ScreenPixel(form_.get(), left + X, top + Y);
  }

  // The screen shows the image's surface as it stands, pixel for pixel
  // (every third pixel each way).
  ::testing::AssertionResult ScreenShowsTheGrid() {
    TCanvas* canvas = F().ImgZel->Canvas();
    for (int32_t y = 0; y < 160; y += 3)
      for (int32_t x = 0; x < 482; x += 3)
        if (OnScreen(x, y) != canvas->Pixel(x, y))
          return ::testing::AssertionFailure() << "the screen differs from the grid at " << x << "," << y;
    return ::testing::AssertionSuccess();
  }
};

TEST_F(MainWindowScreenSelection, APressOnADayOfTheMonthShowsOnScreen) {
  WriteExampleYyl();
  Start(At(2023, 4, 5));
  const NCell before = Selected();
  ASSERT_EQ(OnScreen(before.Left + 2, before.Top + 2), kSelectedBrush);
  int32_t r = 0, c = 0;
  ASSERT_TRUE(FindCell(2023, 4, 12, r, c));
  const NCell pressed = Cell(r, c);
  ASSERT_EQ(OnScreen(pressed.Left + 2, pressed.Top + 2), kCellBrush);
  PressCell(r, c);
  td::ProcessEvents();
  EXPECT_EQ(OnScreen(pressed.Left + 2, pressed.Top + 2), kSelectedBrush);
  EXPECT_EQ(OnScreen(before.Left + 2, before.Top + 2), kCellBrush);
  EXPECT_TRUE(ScreenShowsTheGrid());
}

// A day of the next month: the grid of that month shows whole.
TEST_F(MainWindowScreenSelection, APressOnAGreyDayShowsTheNextMonthOnScreen) {
  WriteExampleYyl();
  Start(At(2023, 4, 5));
  EXPECT_TRUE(ScreenShowsTheGrid());
  PressDate(2023, 5, 3);
  td::ProcessEvents();
  ASSERT_EQ(Selected().Month, 5);
  EXPECT_EQ(OnScreen(Selected().Left + 2, Selected().Top + 2), kSelectedBrush);
  EXPECT_TRUE(ScreenShowsTheGrid());
}

}  // namespace
