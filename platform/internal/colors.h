#pragma once

// Internals of the window layer: colour values between the windows and Qt.

#include <QColor>

class QWidget;

#include "platform/vcl_types.h"

namespace platform_internal {

// The windows' colour value (blue in the high byte) and Qt's colours.
QColor ToQColor(TColor Color);
TColor FromQRgb(unsigned int Rgb);

// A control whose face is a text field or a list (an edit, a spin edit, a
// memo, a list box, a combo box) takes its colour in the base role. Other
// controls leave that role alone, so that a form or a panel given a colour
// does not hand it down to the fields on it: they stay the window colour.
void MarkAsTextField(QWidget* Widget);
bool IsTextField(const QWidget* Widget);

}  // namespace platform_internal
