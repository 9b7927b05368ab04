#pragma once

// Internals of the window layer: how deep the event dispatch is nested.

namespace platform_internal {

// The levels of event dispatch under way in the innermost message loop; an
// exception leaving the outermost one is shown in the exception box
// (application.cpp).
int& DispatchDepth();

}  // namespace platform_internal
