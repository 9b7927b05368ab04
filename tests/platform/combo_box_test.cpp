#include <gtest/gtest.h>

#include "platform/combo_box.h"
#include "platform/forms.h"
#include "platform/testing.h"
#include "tests/platform/control_form.h"

namespace td = testing_driver;

namespace {

using PlatformComboBox = ControlFormTest;

TEST_F(PlatformComboBox, DropDownListChangeRunsOnlyForTheUsersPick) {
  auto* combo = new TComboBox(form_.get(), TComboBoxStyle::csDropDownList);
  combo->SetBounds(37, 3, 49, 22);
  combo->SetItemHeight(16);
  combo->Items.Add("女");
  combo->Items.Add("男");
  int changes = 0;
  combo->OnChange = [&](TObject*) { ++changes; };
  combo->SetItemIndex(0);
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Text(), "男");
  EXPECT_EQ(changes, 0);
  ShowForm();
  td::Focus(combo);
  td::KeyPress(combo, "Up");  // the user's pick by key
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(changes, 1);
}

TEST_F(PlatformComboBox, SimpleDisabledComboShowsItsItemAndTakesNoInput) {
  auto* combo = new TComboBox(form_.get(), TComboBoxStyle::csSimple);
  combo->SetBounds(37, 27, 49, 60);
  for (const char* s : {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "犬", "猪 "}) combo->Items.Add(s);
  combo->SetEnabled(false);
  int changes = 0;
  combo->OnChange = [&](TObject*) { ++changes; };
  combo->SetItemIndex(11);
  EXPECT_EQ(combo->Text(), "猪 ");
  ShowForm();
  td::Click(combo, 20, 40);
  td::TypeText(combo, "x");
  EXPECT_EQ(combo->ItemIndex(), 11);
  EXPECT_EQ(changes, 0);
}

}  // namespace
