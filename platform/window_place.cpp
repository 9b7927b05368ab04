/*
 * Centres one frame on another by halving the difference of their outer sizes, so a window larger
 * than Around overhangs it on both sides.
 */
#include "platform/window_place.h"

void CentredFramePlace(const TFrameRect& Around, int32_t ClientWidth, int32_t ClientHeight,
                       const TFrameMargins& Margins, int32_t& Left, int32_t& Top) {
  const int32_t outerWidth = ClientWidth + Margins.Left + Margins.Right;
  const int32_t outerHeight = ClientHeight + Margins.Top + Margins.Bottom;
  Left = Around.Left + (Around.Width - outerWidth) / 2;
  Top = Around.Top + (Around.Height - outerHeight) / 2;
}
