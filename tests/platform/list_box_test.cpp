#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/list_box.h"
#include "platform/testing.h"
#include "tests/platform/control_form.h"

namespace td = testing_driver;

namespace {

using PlatformListBox = ControlFormTest;

TEST_F(PlatformListBox, ListBoxClickAndKeysRaiseClickButCodeDoesNot) {
  auto* list = new TListBox(form_.get());
  list->SetBounds(0, 0, 169, 200);
  int clicks = 0;
  list->OnClick = [&](TObject*) { ++clicks; };
  for (const char* s : {"2024:己仪/生门", "2025:庚仪/伤门", "2026:辛仪/杜门"}) list->Items.Add(s);
  EXPECT_EQ(list->ItemIndex(), -1);
  list->SetItemIndex(1);
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(clicks, 0);
  ShowForm();
  td::Click(list, 20, 5);  // the first line
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(clicks, 1);
  td::Focus(list);
  td::KeyPress(list, "Down");
  EXPECT_EQ(list->ItemIndex(), 1);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(list->Items[list->ItemIndex()], "2025:庚仪/伤门");
  list->Items.Clear();
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
