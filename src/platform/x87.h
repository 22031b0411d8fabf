// Exact conversion between long double and the 10-byte x87 extended layout
// (64-bit significand with explicit integer bit, 15-bit exponent, sign), done
// bit by bit so the byte layout does not depend on the host's long double.
//
// Bytes 0-7: the significand, least significant byte first; bit 63 is the
// integer bit. Bytes 8-9: bits 0-14 the exponent biased by 16383, bit 15 the sign.
// value = significand * 2^(exponent - 16383 - 63), with exponent 0 read as 1
// (denormals); exponent 0x7FFF holds infinity (significand 0x8000000000000000)
// and NaNs (bit 62 set = quiet, bits 0-61 the payload).
#pragma once

#include <array>
#include <cstdint>

namespace x87 {

// Every finite value, +-0, +-infinity and NaN (sign and payload kept) is written
// exactly where long double is the x87 type; a binary128 value is rounded to the
// nearest 64-bit significand (ties to even; too large becomes infinity). NaNs are
// written quiet.
std::array<uint8_t, 10> ToBytes(long double value);
// Any ten bytes give a value, including encodings a modern x87 refuses: see x87.cpp.
long double FromBytes(const uint8_t* bytes);

// The value as ToBytes stores it: itself on the x87, else rounded to 64 bits.
long double Rounded(long double value);

}  // namespace x87
