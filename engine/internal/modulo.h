#pragma once

#include <cstdint>

#include "base/civil_days.h"

// The pillar rules count in cycles of 10 stems and 12 branches and take the
// remainder as non-negative: a negative year or day distance, or a backward
// luck, still lands on a code of its table.
namespace engine_internal {

inline uint8_t Mod(int64_t x, int64_t m) { return static_cast<uint8_t>(civil::FloorMod(x, m)); }

}  // namespace engine_internal
