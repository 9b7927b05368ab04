#pragma once

#include <cstdint>

// A window's outer frame on the screen, in pixels.
struct TFrameRect {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

// What a window's frame adds around its client area on each side: the
// border, and at the top the title bar as well.
struct TFrameMargins {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TFrameMargins&) const = default;
};

// The screen place of the outer top-left corner of a window whose client
// area is ClientWidth × ClientHeight and whose frame adds Margins, so that
// its outer frame is centred on Around, another window's outer frame.
void CentredFramePlace(const TFrameRect& Around, int32_t ClientWidth, int32_t ClientHeight,
                       const TFrameMargins& Margins, int32_t& Left, int32_t& Top);
