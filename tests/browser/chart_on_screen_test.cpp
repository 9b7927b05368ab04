// What the window system shows of the chart once the event loop has run:
// the painting at the activation and every repainting for a new basis reach
// the screen, not only the image's own surface.
#include "tests/browser/browser_test_support.h"

namespace {

class BrowserChartOnScreen : public BrowserTest {
 protected:
  // The part of the chart that the scroll box shows, away from its border
  // and its scroll bars, every fourth pixel each way: as the screen shows
  // it, or as the image holds it.
  std::vector<TColor> Visible(bool OnScreen) {
    int32_t left = 0, top = 0;
    td::FormPlace(F().Img, left, top);
    int32_t boxLeft = 0, boxTop = 0;
    td::FormPlace(F().ScrWin, boxLeft, boxTop);
    const int32_t right = std::min(left + F().Img->Width(), boxLeft + F().ScrWin->Width() - 20);
    const int32_t bottom = std::min(top + F().Img->Height(), boxTop + F().ScrWin->Height() - 20);
    std::vector<TColor> p;
    for (int32_t y = std::max(top, boxTop + 2); y < bottom; y += 4)
      for (int32_t x = std::max(left, boxLeft + 2); x < right; x += 4)
        p.push_back(OnScreen ? td::ScreenPixel(&F(), x, y) : ChartPixel(x - left, y - top));
    return p;
  }
};

TEST_F(BrowserChartOnScreen, TheChartAndEachRepaintingShowOnScreen) {
  Show(At(1971, 3, 5, 8, 0, 1), 19, [&] {
    td::ProcessEvents();
    const std::vector<TColor> first = Visible(false);
    ASSERT_GT(first.size(), 1000u);
    EXPECT_EQ(Visible(true), first);
    struct Step {
      const char* what;
      TRadioButton* basis;
    };
    const Step steps[] = {{"stages by the year", F().RYZ}, {"voids by the hour", F().RH}};
    for (const Step& s : steps) {
      SCOPED_TRACE(s.what);
      const std::vector<TColor> before = Visible(false);
      td::Click(s.basis, 6, 8);
      td::ProcessEvents();
      const std::vector<TColor> after = Visible(false);
      ASSERT_NE(after, before) << "the new basis changes what shows";
      EXPECT_EQ(Visible(true), after);
    }
  });
}

}  // namespace
