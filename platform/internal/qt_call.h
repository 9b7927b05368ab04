#pragma once

// Internals of the window layer: calls into Qt that run event handlers.

#include <exception>
#include <functional>

namespace platform_internal {

// Runs a call into Qt that may run event handlers at once, such as a value
// set by code that raises a change event inside the handler that sets it.
// Qt's own frames are built without exceptions: one unwinding through them
// skips their clean-up and leaves their objects behind. So an exception that
// ends a handler run from inside the call is held where Qt called the layer,
// nothing more of that handler's work runs, and the exception is thrown again
// here once Qt has returned, ending the handler that made the call.
void CallQt(const std::function<void()>& Call);

// Where the innermost open CallQt holds an exception; null while a handler
// runs that has made no such call yet (DispatchEvent, application.cpp).
std::exception_ptr*& HeldException();

}  // namespace platform_internal
