/*
 * Checks that radio buttons exclude each other only within their own panel, and that the click
 * handler runs only when the user selects a button that was not selected.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/forms.h"
#include "platform/panel.h"
#include "platform/radio_button.h"
#include "platform/testing.h"
#include "tests/platform/control_form.h"

namespace td = testing_driver;

namespace {

using PlatformRadioButton = ControlFormTest;

// A panel of four radio buttons that logs the index of each button whose handler runs. The
// handlers capture this, so the object has to stay in place while its buttons can still be
// clicked.
class RadioPanel {
 public:
  explicit RadioPanel(TWinControl* parent, int top) {
    panel = new TPanel(parent);
    panel->SetBounds(0, top, 90, 90);
    const char* captions[] = {"年支", "月支", "日支", "时支"};
    for (int i = 0; i < 4; ++i) {
      buttons[i] = new TRadioButton(panel);
      // The rows start at 18, 34, 50 and 66, and the last ends at 83, inside the panel's 90.
      buttons[i]->SetBounds(10, 18 + 16 * i, 50, 17);
      buttons[i]->SetCaption(captions[i]);
      buttons[i]->OnClick = [this, i](TObject*) { clicks.push_back(i); };
    }
  }
  TPanel* panel;
  TRadioButton* buttons[4];
  std::vector<int> clicks;
};

TEST_F(PlatformRadioButton, RadioButtonsRunHandlerOnlyWhenTheUserSelectsAnother) {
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
  // A single entry also shows that button 3, losing its check, did not run its handler.
  EXPECT_EQ(a.clicks, std::vector<int>{0});
  EXPECT_TRUE(a.buttons[0]->Checked());
  EXPECT_FALSE(a.buttons[3]->Checked());
  EXPECT_TRUE(b.buttons[2]->Checked());
  EXPECT_TRUE(b.clicks.empty());
}

}  // namespace
