/*
 * Converts colours between the windows' blue-high integers and Qt's red-high ones, and tags
 * widgets as text fields through a dynamic property.
 */
#include "platform/internal/colors.h"

#include <QVariant>
#include <QWidget>

namespace platform_internal {

// 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF; bits above the low 24 are dropped.
QColor ToQColor(TColor Color) {
  return QColor(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                static_cast<int>((Color >> 16) & 0xFF));
}

TColor FromQRgb(unsigned int Rgb) {
  return static_cast<TColor>(qRed(Rgb)) | (static_cast<TColor>(qGreen(Rgb)) << 8) |
         (static_cast<TColor>(qBlue(Rgb)) << 16);
}

namespace {
constexpr const char* kTextFieldProperty = "velmoraTextField";
}  // namespace

void MarkAsTextField(QWidget* Widget) { Widget->setProperty(kTextFieldProperty, true); }
// A widget never marked has no such property, which reads as false.
bool IsTextField(const QWidget* Widget) { return Widget->property(kTextFieldProperty).toBool(); }

}  // namespace platform_internal
