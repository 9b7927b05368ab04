// A drawing on an image's canvas reaches the window system once the event
// loop has run: the image schedules its own repaint.
#include "platform/image.h"
#include "tests/platform/control_form.h"

namespace td = testing_driver;

namespace {

using PlatformImageScreen = ControlFormTest;

TEST_F(PlatformImageScreen, ADrawingShowsOnScreenAfterTheEventLoopRan) {
  auto* image = new TImage(form_.get());
  image->SetBounds(20, 30, 100, 80);
  ShowForm();
  ASSERT_EQ(td::ScreenPixel(form_.get(), 60, 70), clWhite);

  TCanvas* canvas = image->Canvas();
  canvas->Pen.Color = clNavy;
  canvas->Brush.Color = clNavy;
  canvas->Rectangle(10, 10, 90, 70);
  // Nothing is painted before the loop runs: the screen is read as it is.
  EXPECT_EQ(td::ScreenPixel(form_.get(), 60, 70), clWhite);
  td::ProcessEvents();
  EXPECT_EQ(td::ScreenPixel(form_.get(), 60, 70), clNavy);
  EXPECT_EQ(td::ScreenPixel(form_.get(), 25, 35), clWhite);  // outside the rectangle

  // A text too, and every later drawing.
  canvas->Brush.Color = clWhite;
  canvas->Rectangle(0, 0, 100, 80);
  td::ProcessEvents();
  EXPECT_EQ(td::ScreenPixel(form_.get(), 60, 70), clWhite);
}

}  // namespace
