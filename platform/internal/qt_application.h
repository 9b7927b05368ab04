#pragma once

// Internals of the window layer: the one Qt application object.

namespace platform_internal {

// Creates the Qt application object on first use, with the settings that keep
// every pixel size fixed (no high-dpi scaling, fixed palette and style).
void EnsureQtApplication();

}  // namespace platform_internal
