/*
 * Presses mouse buttons on an image and checks that its handler receives the button and a position
 * counted from the image's own corner, not the form's.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/forms.h"
#include "platform/image.h"
#include "platform/testing.h"

namespace td = testing_driver;

namespace {

TEST(PlatformImage, PressCarriesButtonAndPositionAlsoAtTheTopLeftPixel) {
  td::EnsureApplication();
  TForm form;
  form.SetClientSize(200, 200);
  auto* image = new TImage(&form);
  // With a size of 100 by 100 the corner pixels are 0, 0 and 99, 99, whatever the offset of 20,
  // 30.
  image->SetBounds(20, 30, 100, 100);
  std::vector<std::tuple<TMouseButton, int, int>> presses;
  image->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState, int32_t x, int32_t y) { presses.emplace_back(b, x, y); };
  form.Show();
  td::ProcessEvents();
  td::MouseDown(image, 0, 0);
  td::MouseDown(image, 99, 99, TMouseButton::mbRight);
  td::MouseDown(image, 5, 7, TMouseButton::mbMiddle);
  // The indexing below needs three entries, so a wrong count ends the test here.
  ASSERT_EQ(presses.size(), 3u);
  EXPECT_EQ(presses[0], std::make_tuple(TMouseButton::mbLeft, 0, 0));
  EXPECT_EQ(presses[1], std::make_tuple(TMouseButton::mbRight, 99, 99));
  EXPECT_EQ(presses[2], std::make_tuple(TMouseButton::mbMiddle, 5, 7));
}

}  // namespace
