#pragma once

#include <cstdint>

// The data files store signed 32-bit integers as four little-endian bytes.
// They are read and written byte by byte, whatever the machine's own order.
namespace little_endian {

inline int32_t ReadInt32(const uint8_t* Bytes) {
  const uint32_t u = static_cast<uint32_t>(Bytes[0]) | static_cast<uint32_t>(Bytes[1]) << 8 |
                     static_cast<uint32_t>(Bytes[2]) << 16 | static_cast<uint32_t>(Bytes[3]) << 24;
  return static_cast<int32_t>(u);  // modulo 2^32 since C++20
}

inline void WriteInt32(uint8_t* Bytes, int32_t Value) {
  const auto u = static_cast<uint32_t>(Value);
  for (int b = 0; b < 4; ++b) Bytes[b] = static_cast<uint8_t>(u >> (8 * b));
}

}  // namespace little_endian
