#pragma once

#include <memory>

#include "platform/vcl_types.h"

class TWinControl;

// Raises OnTimer every Interval milliseconds while enabled, also while a modal
// window is open.
class TTimer : public TObject {
 public:
  explicit TTimer(TWinControl* Owner);
  ~TTimer() override;
  void SetInterval(int32_t Milliseconds);
  void SetEnabled(bool Enabled);
  bool Enabled() const;
  TNotifyEvent OnTimer;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
