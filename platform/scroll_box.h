#pragma once

#include <memory>

#include "platform/controls.h"

// A container whose controls may reach beyond its size; scroll bars appear
// as they are needed to reach them.
class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TWinControl* Parent);
  ~TScrollBox() override;
  void SetAlign(TAlign Align);
  void SetBorder(bool Border);
  QWidget* ClientWidget() const override;
  // The size of the area the controls take (at least the visible size).
  int32_t RangeWidth() const;
  int32_t RangeHeight() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};
