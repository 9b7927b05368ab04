/*
 * Holds the one shared set of hooks, built on first use.
 */
#include "platform/internal/test_hooks.h"

namespace platform_internal {

TestHooks& Hooks() {
  static TestHooks hooks;
  return hooks;
}

}  // namespace platform_internal
