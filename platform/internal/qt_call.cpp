/*
 * Parks a handler's exception in the innermost call's local slot until Qt returns.
 */
#include "platform/internal/qt_call.h"

namespace platform_internal {

std::exception_ptr*& HeldException() {
  static std::exception_ptr* held = nullptr;
  return held;
}

void CallQt(const std::function<void()>& Call) {
  std::exception_ptr failure;
  std::exception_ptr*& held = HeldException();
  // Puts the outer call's slot back even on a throw; otherwise held would point at a dead local.
  struct Restore {
    std::exception_ptr*& held;
    std::exception_ptr* outer;
    ~Restore() { held = outer; }
  } restore{held, held};
  held = &failure;
  Call();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace platform_internal
