#pragma once

// Internals of the window layer: the faces the windows name, as Qt fonts.

#include <QFont>
#include <QString>

#include "platform/vcl_types.h"

class QWidget;

namespace platform_internal {

// The installed face that stands in for a face name used by the windows.
QString MapFontFace(const AnsiString& Name);
// The Qt font of a face name, a character height in pixels and style bits.
QFont ToQFont(const AnsiString& Name, int32_t PixelHeight, uint8_t Style);
// Sets a widget's font and its text colour.
void ApplyFont(QWidget* Widget, const TFont& Font);

}  // namespace platform_internal
