#pragma once

// Internals of the window layer: colour values between the windows and Qt.

#include <QColor>

#include "platform/vcl_types.h"

namespace platform_internal {

// The windows' colour value (blue in the high byte) and Qt's colours.
QColor ToQColor(TColor Color);
TColor FromQRgb(unsigned int Rgb);

}  // namespace platform_internal
