#pragma once

#include "platform/controls.h"

// A number box with arrow buttons. Its rules:
// 1. OnChange fires whenever its text changes: a typed key that changes it,
//    a step of the arrow buttons or arrow keys, an assigned value whose text
//    differs from the text shown (run at once, inside the assigning code).
// 2. An assigned value, and an arrow step, is held to MinValue..MaxValue;
//    the arrows step by Increment and stop at the ends.
// 3. Value() reads the text as an integer, not held to the range; a text that
//    is no integer (empty, a lone sign) reads as MinValue.
// 4. When the focus leaves it with a value outside the range, it assigns the
//    value held to the range (which, by 1, fires OnChange).
class TSpinEdit : public TWinControl {
 public:
  explicit TSpinEdit(TWinControl* Parent);
  ~TSpinEdit() override;

  void SetRange(int32_t MinValue, int32_t MaxValue);
  int32_t MinValue() const;
  int32_t MaxValue() const;
  void SetMaxLength(int32_t MaxLength);
  void SetIncrement(int32_t Increment);

  void SetValue(int32_t Value);
  int32_t Value() const;
  void SetText(const AnsiString& Text);  // as if typed over, without holding to the range
  AnsiString Text() const;

  TNotifyEvent OnChange;

  // What the arrow buttons and arrow keys do (Steps of Increment), and what
  // happens when the focus leaves; called by the widget.
  void StepBy(int32_t Steps);
  void FocusLeft();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
