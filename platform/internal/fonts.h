#pragma once

// Internals of the window layer: the faces the windows name, as Qt fonts.

#include <QFont>
#include <QStringList>

#include "platform/vcl_types.h"

class QWidget;

namespace platform_internal {

// The installed faces that stand in for a face name used by the windows,
// the first that has a character drawing it.
QStringList MapFontFace(const AnsiString& Name);
// The Qt font of a face name, a character height in pixels and style bits.
QFont ToQFont(const AnsiString& Name, int32_t PixelHeight, uint8_t Style);
// The line that a text in a font takes whichever of its faces draws its
// characters: the largest ascent and height among them. A line of Chinese in
// the system font sits as it would in the face that draws the Chinese.
struct LineMetrics {
  int Ascent = 0;
  int Height = 0;
};
LineMetrics LineMetricsOf(const QFont& Font);
// Sets a widget's font and its text colour.
void ApplyFont(QWidget* Widget, const TFont& Font);

}  // namespace platform_internal
