#pragma once

#include "platform/controls.h"

// A one-line text box; read-only ones still take the focus.
class TEdit : public TWinControl {
 public:
  explicit TEdit(TWinControl* Parent);
  void SetText(const AnsiString& Text);
  AnsiString Text() const;
  void SetReadOnly(bool ReadOnly);
  TNotifyEvent OnChange;
};
