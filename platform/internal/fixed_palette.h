#pragma once

// Internals of the window layer: the system colours as Qt sees them.

#include <QPalette>

namespace platform_internal {

// The application's palette: the system colours of the windows (button face,
// window, window text, tooltip) the same on every desktop.
QPalette FixedPalette();

}  // namespace platform_internal
