/*
 * Checks a combo box as a drop-down list and as a simple, disabled field: which changes raise
 * OnChange, and whether each item is drawn at full height. The suite's name is an alias of the
 * shared fixture ControlFormTest, which supplies the form and ShowForm. The drawing test compares
 * the rows of dark pixels in the combo with those of a label showing the same character in the
 * same font.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/combo_box.h"
#include "platform/forms.h"
#include "platform/label.h"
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
  // Changes the selection from 0 to 1 by code; changes must still be 0 after it.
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
  // Disabling must block the user only: SetItemIndex still works afterwards, and Text follows it.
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

namespace {

// Which rows inside a control's two-pixel frame hold dark ink (text).
std::vector<bool> InkRows(TForm* Form, const TControl* Control) {
  // For a combo at (37, 27) sized 49 by 22 this reads from x 40 to 82 and from y 29 to 46, leaving
  // out the frame, which could count as ink. Left and Top are used as form coordinates, so the
  // control must stand directly on the form.
  return td::InkRows(Form, Control->Left() + 3, Control->Top() + 2, Control->Left() + Control->Width() - 4,
                     Control->Top() + Control->Height() - 3, td::DarkInk)
      .Lines;
}

TEST_F(PlatformComboBox, SimpleComboEditShowsEachItemWholeAtItsFontsHeight) {
  // The chart browser's zodiac field: 22 pixels asked for, a 13-pixel font.
  const TFont font = MakeFont(kSystemFace, 13);
  auto* combo = new TComboBox(form_.get(), TComboBoxStyle::csSimple);
  combo->SetBounds(37, 27, 49, 22);
  combo->SetColor(0x00FFFF00);
  combo->SetFont(font);
  const char* animals[] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "犬", "猪 "};
  for (const char* s : animals) combo->Items.Add(s);
  // The combo is disabled, as in the test above, so its text must come out dark enough to count as
  // ink even then.
  combo->SetEnabled(false);
  // The same character in a label of the same font, for its whole height.
  auto* whole = new TLabel(form_.get());
  whole->SetAutoSize(false);
  whole->SetBounds(200, 100, 40, 30);
  // Same background as the combo, so that the same pixels count as ink in both controls.
  whole->SetColor(0x00FFFF00);
  whole->SetFont(font);
  ShowForm();
  EXPECT_EQ(combo->Top(), 27);
  // Showing the form must not stretch the combo to suit its font.
  EXPECT_EQ(combo->Height(), 22);
  for (int i = 0; i < 12; ++i) {
    combo->SetItemIndex(i);
    whole->SetCaption(animals[i]);
    // Lets both controls repaint; without it the pixels could still show the previous item.
    td::ProcessEvents();
    const std::vector<bool> shown = InkRows(form_.get(), combo);
    // Without this check, a combo and a label that both drew nothing would compare as equal.
    ASSERT_FALSE(shown.empty()) << animals[i];
    EXPECT_EQ(shown, InkRows(form_.get(), whole)) << animals[i];
  }
}

}  // namespace
