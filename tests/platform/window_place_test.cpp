#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/window_place.h"

namespace {

TEST(PlatformWindowPlace, TheOuterFrameIsCentredOnTheOtherWindowsWhateverTheFrames) {
  struct {
    const char* what;
    TFrameRect around;
    int32_t clientWidth, clientHeight;
    TFrameMargins margins;
    int32_t left, top;
  } const cases[] = {
      // The main window's frame at its stored place, under a thin frame with
      // a 20-pixel title bar, and the about box with the same frame.
      {"thin frame", {213, 156, 506, 336}, 270, 213, {1, 20, 1, 1}, 330, 207},
      {"no frame", {213, 156, 504, 315}, 270, 213, {0, 0, 0, 0}, 330, 207},
      // The chart browser, wider than the main window, with a wider frame.
      {"wide frame", {213, 156, 506, 336}, 523, 298, {4, 23, 4, 4}, 201, 161},
      {"lopsided frame", {0, 0, 400, 300}, 200, 100, {10, 40, 0, 0}, 95, 80},
  };
  for (const auto& c : cases) {
    int32_t left = 0, top = 0;
    CentredFramePlace(c.around, c.clientWidth, c.clientHeight, c.margins, left, top);
    EXPECT_EQ(left, c.left) << c.what;
    EXPECT_EQ(top, c.top) << c.what;
    // The two outer frames share their centre, to the pixel.
    const int32_t outerWidth = c.clientWidth + c.margins.Left + c.margins.Right;
    const int32_t outerHeight = c.clientHeight + c.margins.Top + c.margins.Bottom;
    EXPECT_LE(std::abs(2 * left + outerWidth - (2 * c.around.Left + c.around.Width)), 1) << c.what;
    EXPECT_LE(std::abs(2 * top + outerHeight - (2 * c.around.Top + c.around.Height)), 1) << c.what;
  }
}

}  // namespace
