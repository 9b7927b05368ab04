#pragma once

#include "platform/controls.h"

enum class TStaticBorderStyle { sbsNone, sbsSunken };

// A caption in a window of its own, optionally with a sunken border; of fixed
// size unless AutoSize is on, when it is sized to its text.
class TStaticText : public TWinControl {
 public:
  explicit TStaticText(TWinControl* Parent);
  void SetCaption(const AnsiString& Caption);
  AnsiString Caption() const;
  void SetBorderStyle(TStaticBorderStyle Style);
  void SetAutoSize(bool AutoSize);
  int32_t ClientWidth() const;  // inside the border, in pixels
};
