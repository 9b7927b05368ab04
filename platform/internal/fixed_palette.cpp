/*
 * Builds a palette from the windows' colour constants and literal Qt colours, so that none of the
 * roles set here depends on the desktop.
 */
#include "platform/internal/fixed_palette.h"

#include "platform/internal/colors.h"

namespace platform_internal {

QPalette FixedPalette() {
  QPalette pal;
  const QColor face = ToQColor(clBtnFace);
  pal.setColor(QPalette::Window, face);
  pal.setColor(QPalette::Button, face);
  pal.setColor(QPalette::Base, ToQColor(clWindow));
  pal.setColor(QPalette::AlternateBase, face);
  pal.setColor(QPalette::WindowText, ToQColor(clWindowText));
  pal.setColor(QPalette::Text, ToQColor(clWindowText));
  pal.setColor(QPalette::ButtonText, ToQColor(clBtnText));
  // QColor takes red first, so this is a pale yellow; as a TColor it would read 0xE1FFFF.
  pal.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
  pal.setColor(QPalette::ToolTipText, ToQColor(clInfoText));
  pal.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
  pal.setColor(QPalette::HighlightedText, Qt::white);
  pal.setColor(QPalette::Light, Qt::white);
  pal.setColor(QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
  pal.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
  pal.setColor(QPalette::Dark, ToQColor(clGray));
  pal.setColor(QPalette::Shadow, QColor(0x69, 0x69, 0x69));
  // setColor without a group sets the role for all groups, disabled included, so these greys must
  // follow the general calls or be overwritten.
  pal.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGray));
  pal.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(clGray));
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(clGray));
  return pal;
}

}  // namespace platform_internal
