// Exact conversion between long double and the 10-byte x87 extended layout
// (64-bit significand with explicit integer bit, 15-bit exponent, sign), done
// bit by bit so the byte layout does not depend on the host's long double.
#pragma once

#include <array>
#include <cstdint>

namespace x87 {

std::array<uint8_t, 10> ToBytes(long double value);
long double FromBytes(const uint8_t* bytes);

}  // namespace x87
