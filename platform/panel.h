#pragma once

#include "platform/controls.h"

enum class TBevelCut { bvNone, bvLowered, bvRaised };
enum class TPanelBorderStyle { bsNone, bsSingle };

// A container with an inner and an outer bevel, optionally aligned to an edge
// of its parent.
class TPanel : public TWinControl {
 public:
  explicit TPanel(TWinControl* Parent);
  void SetBevelInner(TBevelCut Bevel);
  void SetBevelOuter(TBevelCut Bevel);
  void SetBorderStyle(TPanelBorderStyle Style);
  void SetAlign(TAlign Align);
  void SetCaption(const AnsiString& Caption);
};
