#pragma once

// Internals of the window layer: the one Qt application object.

namespace platform_internal {

// Creates the Qt application object on first use, with the settings that keep
// every pixel size fixed (no high-dpi scaling, fixed palette and style).
void EnsureQtApplication();
bool QtApplicationExists();
// Deletes the Qt application object and the windows Qt still holds; the
// program's forms must be gone before. Called when the message loop has
// returned, before the process's static destruction begins.
void DestroyQtApplication();

}  // namespace platform_internal
