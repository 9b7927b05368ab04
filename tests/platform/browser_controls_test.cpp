/*
 * Drives the controls through the test driver and checks their state, their events and, in places,
 * the pixels they paint. The recurring rule is that a selection set by code raises no event, while
 * the same change made by click or key raises one. Tests therefore set up state first, check that
 * the counters are still zero, show the form, and only then send input. Showing also processes
 * pending events, so that layout and painting are done before sizes or pixels are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/combo_box.h"
#include "platform/image.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/memo.h"
#include "platform/page_control.h"
#include "platform/panel.h"
#include "platform/radio_button.h"
#include "platform/radio_group.h"
#include "platform/scroll_box.h"
#include "platform/testing.h"

namespace td = testing_driver;

namespace {

class PlatformBrowserControls : public ::testing::Test {
 protected:
  void SetUp() override {
    td::EnsureApplication();
    form_ = std::make_unique<TForm>();
    form_->SetClientSize(400, 300);
  }
  void ShowForm() {
    form_->Show();
    td::ProcessEvents();
  }
  std::unique_ptr<TForm> form_;
};

TEST_F(PlatformBrowserControls, MemoLinesAddAppendsTextAndLineBreak) {
  auto* memo = new TMemo(form_.get());
  memo->SetBounds(0, 0, 200, 100);
  // The steps build on each other, so their order matters: count and text are those of the whole
  // memo after the step. Add appends the text plus one line break, and breaks inside the text
  // split it further. The third step thus adds two lines (2 to 4), and the fourth adds its text
  // and an empty line (4 to 6).
  struct {
    const char* add;
    int32_t count;
    const char* text;
  } const steps[] = {
      {"甲子", 1, "甲子\r\n"},
      {"", 2, "甲子\r\n\r\n"},
      {"乙丑\r\n丙寅", 4, "甲子\r\n\r\n乙丑\r\n丙寅\r\n"},
      {"丁卯\r\n", 6, "甲子\r\n\r\n乙丑\r\n丙寅\r\n丁卯\r\n\r\n"},
  };
  for (const auto& s : steps) {
    memo->Lines.Add(s.add);
    EXPECT_EQ(memo->Lines.Count(), s.count) << s.add;
    EXPECT_EQ(memo->Text(), s.text) << s.add;
  }
  EXPECT_EQ(memo->Lines[0], "甲子");
  EXPECT_EQ(memo->Lines[1], "");
  EXPECT_EQ(memo->Lines->Strings(3), "丙寅");
  memo->Lines.Clear();
  EXPECT_EQ(memo->Lines.Count(), 0);
  EXPECT_EQ(memo->Text(), "");
}

TEST_F(PlatformBrowserControls, MemoWordWrapBreaksLongLinesOnScreenOnly) {
  auto* memo = new TMemo(form_.get());
  memo->SetBounds(0, 0, 120, 200);
  memo->SetScrollBars(TScrollStyle::ssVertical);
  memo->SetWordWrap(true);
  // Sixty characters are too wide for a memo of 120 pixels, yet Count must stay 1, because
  // wrapping adds no line to the text.
  const std::string long_line(60, 'x');
  memo->Lines.Add(long_line);
  ShowForm();
  EXPECT_EQ(memo->Lines.Count(), 1);
  // Wrapped, the second screen line has ink near the left edge.
  int ink = 0;
  for (int y = 18; y < 34; ++y)
    for (int x = 2; x < 60; ++x) ink += td::FormPixel(form_.get(), x, y) != clWhite;
  EXPECT_GT(ink, 0);
}

TEST_F(PlatformBrowserControls, ListBoxClickAndKeysRaiseClickButCodeDoesNot) {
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

TEST_F(PlatformBrowserControls, DropDownListChangeRunsOnlyForTheUsersPick) {
  auto* combo = new TComboBox(form_.get(), TComboBoxStyle::csDropDownList);
  combo->SetBounds(37, 3, 49, 22);
  combo->SetItemHeight(16);
  combo->Items.Add("女");
  combo->Items.Add("男");
  int changes = 0;
  combo->OnChange = [&](TObject*) { ++changes; };
  // Two settings by code, so that the second is a real change from 0 to 1 and still must not run
  // OnChange.
  combo->SetItemIndex(0);
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Text(), "男");
  EXPECT_EQ(changes, 0);
  ShowForm();
  td::Focus(combo);
  // Up moves from item 1 to item 0; from item 0 there would be nothing above to pick.
  td::KeyPress(combo, "Up");  // the user's pick by key
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(changes, 1);
}

TEST_F(PlatformBrowserControls, SimpleDisabledComboShowsItsItemAndTakesNoInput) {
  auto* combo = new TComboBox(form_.get(), TComboBoxStyle::csSimple);
  combo->SetBounds(37, 27, 49, 60);
  for (const char* s : {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "犬", "猪 "}) combo->Items.Add(s);
  combo->SetEnabled(false);
  int changes = 0;
  combo->OnChange = [&](TObject*) { ++changes; };
  // Index 11 is the last of the twelve items. Its trailing space belongs to the item and must come
  // back unchanged from Text.
  combo->SetItemIndex(11);
  EXPECT_EQ(combo->Text(), "猪 ");
  ShowForm();
  // Both kinds of input are tried, mouse and keyboard; neither may change the index or run
  // OnChange while the combo is disabled.
  td::Click(combo, 20, 40);
  td::TypeText(combo, "x");
  EXPECT_EQ(combo->ItemIndex(), 11);
  EXPECT_EQ(changes, 0);
}

// A panel with four radio buttons that form one group, and a log of the handlers that ran. Each
// handler stores its button's index in clicks, so a test can check which button reported and in
// what order. The handlers capture this, so an instance must not be copied or moved while its
// buttons can still be clicked.
class RadioPanel {
 public:
  explicit RadioPanel(TWinControl* parent, int top) {
    panel = new TPanel(parent);
    panel->SetBounds(0, top, 90, 90);
    const char* captions[] = {"年支", "月支", "日支", "时支"};
    for (int i = 0; i < 4; ++i) {
      buttons[i] = new TRadioButton(panel);
      // The tops are 18, 34, 50 and 66, so the last button ends at 83, inside the 90-pixel panel.
      buttons[i]->SetBounds(10, 18 + 16 * i, 50, 17);
      buttons[i]->SetCaption(captions[i]);
      buttons[i]->OnClick = [this, i](TObject*) { clicks.push_back(i); };
    }
  }
  TPanel* panel;
  TRadioButton* buttons[4];
  std::vector<int> clicks;
};

TEST_F(PlatformBrowserControls, RadioButtonsRunHandlerOnlyWhenTheUserSelectsAnother) {
  // Panel b starts at 100, below the end of panel a at 90, so a click meant for one cannot land on
  // the other.
  RadioPanel a(form_.get(), 0), b(form_.get(), 100);
  a.buttons[1]->SetChecked(true);
  b.buttons[2]->SetChecked(true);
  EXPECT_TRUE(a.buttons[1]->Checked());
  EXPECT_TRUE(b.buttons[2]->Checked());  // separate panels, separate groups
  a.buttons[3]->SetChecked(true);        // by code: no handler
  EXPECT_FALSE(a.buttons[1]->Checked());
  EXPECT_TRUE(a.clicks.empty());
  ShowForm();
  td::Click(a.buttons[3], 6, 8);  // already selected: nothing
  EXPECT_TRUE(a.clicks.empty());
  td::Click(a.buttons[0], 6, 8);
  EXPECT_EQ(a.clicks, std::vector<int>{0});
  EXPECT_TRUE(a.buttons[0]->Checked());
  EXPECT_FALSE(a.buttons[3]->Checked());
  // The click in panel a must leave panel b's selection and its log alone.
  EXPECT_TRUE(b.buttons[2]->Checked());
  EXPECT_TRUE(b.clicks.empty());
}

TEST_F(PlatformBrowserControls, RadioGroupItemIndexByCodeAndByClick) {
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
  // Tries one pixel row after another from 30 to 56 until the second item becomes selected, so the
  // test does not depend on the exact layout. Rows that hit the first item only select what is
  // already selected and raise no click, which is why exactly one click is expected afterwards.
  for (int y = 30; y < 57 && y1 < 0; ++y)
    if (group->ItemIndex() == 0) {
      td::Click(group, 16, y);
      if (group->ItemIndex() == 1) y1 = y;
    }
  // y1 is still -1 if no row selected the second item; the test stops here then, because the next
  // click needs a valid row.
  ASSERT_GE(y1, 0);
  EXPECT_EQ(clicks, 1);
  td::Click(group, 16, y1);  // the selected one again: nothing
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(group->Items[1], "某年细分");
}

TEST_F(PlatformBrowserControls, PageControlPagesAndTabs) {
  auto* pages = new TPageControl(form_.get());
  pages->SetBounds(0, 0, 300, 250);
  TTabSheet* sheets[4];
  const char* captions[] = {"四柱命盘", "简析", "时运", "说明"};
  for (int i = 0; i < 4; ++i) {
    sheets[i] = new TTabSheet(pages);
    sheets[i]->SetCaption(captions[i]);
  }
  int changes = 0;
  pages->OnChange = [&](TObject*) { ++changes; };
  // The memo lies on the second page, so that page has to be the active one before the sizes below
  // are read.
  auto* memo = new TMemo(sheets[1]);
  memo->SetAlign(TAlign::alClient);
  EXPECT_EQ(pages->PageCount(), 4);
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  EXPECT_EQ(sheets[2]->Caption(), "时运");
  // A page change by code: it moves from page 0 to page 1 and leaves changes at 0.
  pages->SetActivePage(sheets[1]);
  EXPECT_EQ(pages->ActivePage(), sheets[1]);
  EXPECT_EQ(changes, 0);
  ShowForm();
  // The limits stay below the 300 by 250 of the page control to leave room for the tabs and frame.
  EXPECT_GT(memo->Width(), 250);  // fills its page
  EXPECT_GT(memo->Height(), 180);
  td::Focus(pages);
  // Right moves from page 1 to page 2, and this time OnChange runs, since the user made the
  // change.
  td::KeyPress(pages, "Right");
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  EXPECT_EQ(changes, 1);
}

TEST_F(PlatformBrowserControls, ScrollBoxGrowsToItsControlsAndTakesItsColour) {
  auto* box = new TScrollBox(form_.get());
  box->SetBounds(0, 0, 200, 100);
  box->SetColor(0x00C0DCC0);
  auto* label = new TLabel(box);
  label->SetAutoSize(false);
  // The label starts at 250 and is 13 high, so the scrolled range must reach at least 263,
  // although the box itself shows only 100 pixels.
  label->SetBounds(0, 250, 50, 13);
  ShowForm();
  EXPECT_GE(box->RangeHeight(), 263);
  // This point is inside the visible box and away from the label, so it shows the box's own
  // colour.
  EXPECT_EQ(td::FormPixel(form_.get(), 100, 50), 0x00C0DCC0u);
}

}  // namespace

namespace {

TEST(PlatformLabel, ClickRunsItsHandler) {
  td::EnsureApplication();
  TForm form;
  form.SetClientSize(200, 50);
  auto* link = new TLabel(&form);
  link->SetAutoSize(false);
  link->SetBounds(0, 0, 200, 20);
  link->SetCursor(TCursor::crHandPoint);
  int clicks = 0;
  link->OnClick = [&](TObject*) { ++clicks; };
  form.Show();
  td::ProcessEvents();
  td::Click(link);
  EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

// Positions are relative to the image, which stands at (20, 30) on the form: a press on its first
// pixel must report (0, 0), and (99, 99) is the last pixel of its 100 by 100 area.
TEST(PlatformImage, PressCarriesButtonAndPositionAlsoAtTheTopLeftPixel) {
  td::EnsureApplication();
  TForm form;
  form.SetClientSize(200, 200);
  auto* image = new TImage(&form);
  image->SetBounds(20, 30, 100, 100);
  std::vector<std::tuple<TMouseButton, int, int>> presses;
  image->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState, int32_t x, int32_t y) { presses.emplace_back(b, x, y); };
  form.Show();
  td::ProcessEvents();
  td::MouseDown(image, 0, 0);
  td::MouseDown(image, 99, 99, TMouseButton::mbRight);
  td::MouseDown(image, 5, 7, TMouseButton::mbMiddle);
  // Has to stop the test on a wrong count, because the lines below index three entries.
  ASSERT_EQ(presses.size(), 3u);
  EXPECT_EQ(presses[0], std::make_tuple(TMouseButton::mbLeft, 0, 0));
  EXPECT_EQ(presses[1], std::make_tuple(TMouseButton::mbRight, 99, 99));
  EXPECT_EQ(presses[2], std::make_tuple(TMouseButton::mbMiddle, 5, 7));
}

TEST(PlatformPanel, AlignedControlsStandInsideBorderAndBevels) {
  td::EnsureApplication();
  TForm form;
  form.SetClientSize(300, 200);
  auto* panel = new TPanel(&form);
  panel->SetBounds(0, 0, 300, 100);
  panel->SetBevelInner(TBevelCut::bvLowered);
  panel->SetBevelOuter(TBevelCut::bvRaised);
  panel->SetBorderStyle(TPanelBorderStyle::bsSingle);
  auto* inner = new TPanel(panel);
  inner->SetBounds(0, 0, 50, 20);
  inner->SetAlign(TAlign::alTop);
  // Border and bevels together take 3 pixels on each side, so the width left is 300 - 2 * 3 = 294.
  // The form is not shown here, so alignment must take effect without a window on screen.
  EXPECT_EQ(inner->Left(), 3);
  EXPECT_EQ(inner->Top(), 3);
  EXPECT_EQ(inner->Width(), 294);
  EXPECT_EQ(inner->Height(), 20);
  auto* bottom = new TPanel(&form);
  bottom->SetBounds(0, 0, 10, 27);
  bottom->SetAlign(TAlign::alBottom);
  // The panel keeps its height of 27 and moves to the form's lower edge, 200 - 27 = 173; its width
  // of 10 gives way to the form's 300.
  EXPECT_EQ(bottom->Top(), 173);
  EXPECT_EQ(bottom->Width(), 300);
}

}  // namespace
