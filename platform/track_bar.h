#pragma once

#include "platform/controls.h"

enum class TTickMark { tmBottomRight, tmTopLeft, tmBoth };

// A horizontal slider. The arrow keys move it by LineSize (1), Page Up,
// Page Down and a click on the channel beside the thumb by PageSize (2),
// Home and End to the ends. OnChange fires at every change of Position.
class TTrackBar : public TWinControl {
 public:
  explicit TTrackBar(TWinControl* Parent);
  ~TTrackBar() override;

  void SetRange(int32_t Min, int32_t Max);
  void SetPosition(int32_t Position);
  int32_t Position() const;
  void SetFrequency(int32_t Frequency);  // one tick mark every Frequency values
  void SetTickMarks(TTickMark TickMarks);
  void SetLineSize(int32_t LineSize);
  void SetPageSize(int32_t PageSize);

  TNotifyEvent OnChange;

  int32_t Min() const;
  int32_t Max() const;
  // What the keys and a press beside the thumb do; called by the widget.
  // HandleKey takes a Qt key code and tells whether it was one of its keys.
  bool HandleKey(int QtKey);
  void PageToward(int32_t X);  // one page toward X, in the control's pixels

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
