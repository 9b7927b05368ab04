#pragma once

#include "platform/controls.h"

// One choice of a group: the radio buttons on the same parent form a group
// of which one is selected. OnClick runs when the user's action (a click, a
// key) makes this the selected button; a click on the selected button, and a
// selection set by code, run nothing.
class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TWinControl* Parent);
  void SetCaption(const AnsiString& Caption);
  AnsiString Caption() const;
  void SetChecked(bool Checked);
  bool Checked() const;
  TNotifyEvent OnClick;

  // Called by the widget when the user's action selected it.
  void UserSelected();
  bool settingFromCode_ = false;
};
