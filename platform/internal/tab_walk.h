#pragma once

// Internals of the window layer: the keyboard focus walk of a form.

class TWinControl;

namespace platform_internal {

// Tab and Shift+Tab on a form: the focus goes to the next or the previous
// control by the tab orders of the controls and their containers.
bool MoveFocus(TWinControl* Form, bool Forward);

}  // namespace platform_internal
