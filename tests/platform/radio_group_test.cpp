/*
 * Checks that a radio group's item index can be set by code without running the click handler, and
 * that a user's click on another item runs it once.
 */
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/radio_group.h"
#include "platform/testing.h"
#include "tests/platform/control_form.h"

namespace td = testing_driver;

namespace {

using PlatformRadioGroup = ControlFormTest;

TEST_F(PlatformRadioGroup, RadioGroupItemIndexByCodeAndByClick) {
  auto* group = new TRadioGroup(form_.get());
  group->SetBounds(0, 0, 416, 57);
  group->Items.Add("逐年分析");
  group->Items.Add("某年细分");
  int clicks = 0;
  group->OnClick = [&](TObject*) { ++clicks; };
  group->SetItemIndex(0);
  EXPECT_EQ(group->ItemIndex(), 0);
  EXPECT_EQ(clicks, 0);
  ShowForm();
  // Click the second item's button, found by its caption's place.
  int y1 = -1;
  // Clicks downwards from y 30 until item 1 is selected and keeps that y. Clicks that miss or hit
  // the selected item 0 change nothing.
  for (int y = 30; y < 57 && y1 < 0; ++y)
    if (group->ItemIndex() == 0) {
      td::Click(group, 16, y);
      if (group->ItemIndex() == 1) y1 = y;
    }
  ASSERT_GE(y1, 0);
  // Still one, however many places were tried above.
  EXPECT_EQ(clicks, 1);
  td::Click(group, 16, y1);  // the selected one again: nothing
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(group->Items[1], "某年细分");
}

}  // namespace
