#pragma once

// Internals of the window layer: showing a Qt message box modally.

#include <cstdint>

class QMessageBox;

namespace platform_internal {

// Shows a message box modally (or lets the test driver answer it) and returns
// the modal result of the button pressed.
int32_t RunMessageBox(QMessageBox* Box, int FirstButtonResult, bool IsExceptionBox);

}  // namespace platform_internal
