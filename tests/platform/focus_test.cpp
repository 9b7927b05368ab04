/*
 * Presses Tab through a form and checks after each press which control holds the focus. Every key
 * goes to the control that should have the focus at that moment, so a wrong step shows up with its
 * number.
 */
#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/edit.h"
#include "platform/forms.h"
#include "platform/panel.h"
#include "platform/spin_edit.h"
#include "platform/static_text.h"
#include "platform/testing.h"
#include "platform/track_bar.h"

namespace td = testing_driver;

namespace {

// Tab moves the focus by the tab order, also into a panel's buttons; the
// controls are made in another order than they take the focus.
TEST(PlatformFocus, TabFollowsTheTabOrder) {
  td::EnsureApplication();
  TForm form;
  form.SetClientSize(400, 200);
  auto* text = new TStaticText(&form);
  text->SetBounds(0, 0, 40, 20);
  auto* year = new TSpinEdit(&form);
  year->SetBounds(50, 0, 49, 22);
  year->SetTabOrder(1);
  auto* month = new TSpinEdit(&form);
  month->SetBounds(110, 0, 41, 22);
  month->SetTabOrder(2);
  auto* edit = new TEdit(&form);
  edit->SetBounds(0, 40, 49, 21);
  // Read-only still leaves the edit a stop for Tab.
  edit->SetReadOnly(true);
  edit->SetTabOrder(3);
  auto* track = new TTrackBar(&form);
  track->SetBounds(50, 40, 300, 20);
  // Made after the spin edits and the edit, yet first in the order.
  track->SetTabOrder(0);
  auto* panel = new TPanel(&form);
  panel->SetBounds(0, 150, 400, 27);
  panel->SetTabOrder(4);
  TButton* buttons[3];
  for (int i = 0; i < 3; ++i) {
    buttons[i] = new TButton(panel);
    buttons[i]->SetBounds(100 * i, 0, 90, 25);
    // These numbers count within the panel; the panel's own 4 puts all three buttons after the
    // edit.
    buttons[i]->SetTabOrder(i);
  }
  form.Show();
  td::ProcessEvents();
  td::Focus(track);
  ASSERT_TRUE(track->Focused());
  // The static text is no stop, and the closing entry checks that Tab wraps from the last button
  // to the first control.
  TWinControl* order[] = {track, year, month, edit, buttons[0], buttons[1], buttons[2], track};
  for (size_t i = 1; i < std::size(order); ++i) {
    td::KeyPress(order[i - 1], "Tab");
    td::ProcessEvents();
    EXPECT_TRUE(order[i]->Focused()) << "step " << i;
  }
}

}  // namespace
