#pragma once

#include <vector>

#include "platform/controls.h"

// A row of titled sections whose widths the program sets.
class THeader : public TWinControl {
 public:
  explicit THeader(TWinControl* Parent);
  void SetSections(const std::vector<AnsiString>& Titles);
  int32_t SectionCount() const;
  void SetSectionWidth(int32_t Index, int32_t Width);
  int32_t SectionWidth(int32_t Index) const;
  void SetAlign(TAlign Align);
  void SetBorder(bool Border);
};
