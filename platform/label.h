#pragma once

#include "platform/controls.h"

// A caption without a frame; sized to its text when AutoSize is on.
class TLabel : public TControl {
 public:
  explicit TLabel(TWinControl* Parent);
  void SetCaption(const AnsiString& Caption);
  AnsiString Caption() const;
  void SetAutoSize(bool AutoSize);
  void SetTransparent(bool Transparent);
  void SetWordWrap(bool WordWrap);
  void SetAlign(TAlign Align);
  TNotifyEvent OnClick;  // a press and release of the left button on it
};
