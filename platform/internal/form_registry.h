#pragma once

// Internals of the window layer: the forms the program has made.

#include <vector>

class TForm;

namespace platform_internal {

// Every form alive, in the order they were made.
std::vector<TForm*>& LiveForms();
// The form that CreateForm made first, if any.
TForm*& AdoptedMainForm();

}  // namespace platform_internal
