/*
 * Converts font and text to Qt's and returns the advance width, which can differ from the inked
 * width.
 */
#include "platform/text_width.h"

#include <QFontMetrics>

#include "platform/internal/codec.h"
#include "platform/internal/fonts.h"

int32_t TextWidth(const TFont& Font, const AnsiString& Text) {
  const QFont font = platform_internal::ToQFont(Font.Name, Font.Height, Font.Style);
  return QFontMetrics(font).horizontalAdvance(platform_internal::ToQString(Text));
}
