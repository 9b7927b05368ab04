#pragma once

#include "platform/controls.h"

// A push button; the default button is pressed by Enter anywhere on its form.
// A non-zero ModalResult ends its form's modal showing with that result.
class TButton : public TWinControl {
 public:
  explicit TButton(TWinControl* Parent);
  void SetCaption(const AnsiString& Caption);
  AnsiString Caption() const;
  void SetDefault(bool Default);
  void SetModalResult(int32_t Result);
  int32_t ModalResult() const;
  // What a click does: sets the form's modal result (if any), then OnClick.
  void Click();
  TNotifyEvent OnClick;

 private:
  int32_t modalResult_ = mrNone;
};

// A push button with a small picture (a Qt resource) left of its caption.
class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TWinControl* Parent);
  void SetGlyph(const char* ResourcePath);
};
