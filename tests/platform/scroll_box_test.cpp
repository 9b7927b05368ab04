#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/label.h"
#include "platform/scroll_box.h"
#include "platform/testing.h"
#include "tests/platform/control_form.h"

namespace td = testing_driver;

namespace {

using PlatformScrollBox = ControlFormTest;

TEST_F(PlatformScrollBox, ScrollBoxGrowsToItsControlsAndTakesItsColour) {
  auto* box = new TScrollBox(form_.get());
  box->SetBounds(0, 0, 200, 100);
  box->SetColor(0x00C0DCC0);
  auto* label = new TLabel(box);
  label->SetAutoSize(false);
  label->SetBounds(0, 250, 50, 13);
  ShowForm();
  EXPECT_GE(box->RangeHeight(), 263);
  EXPECT_EQ(td::FormPixel(form_.get(), 100, 50), 0x00C0DCC0u);
}

}  // namespace
