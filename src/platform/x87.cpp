// The 10-byte extended layout of data files, built from the value's sign,
// exponent and significand with frexpl/ldexpl, never from the host's memory.
//
// Encodings whose integer bit contradicts the exponent are read as follows:
// - unnormals (exponent 1..0x7FFE, integer bit clear) and pseudo-denormals
//   (exponent 0, integer bit set): the value the bits denote,
//   significand * 2^(max(exponent, 1) - 16446). Both name a definite number (the
//   early coprocessors computed with them) and reading them as that number keeps
//   a file usable; writing the value back gives its normal encoding.
// - pseudo-infinities and pseudo-NaNs (exponent 0x7FFF, integer bit clear): a
//   quiet NaN of that sign, since an all-ones exponent has no finite meaning.
// - signalling NaNs: a quiet NaN with the same payload (the host would quiet it
//   at the first operation anyway).
#include "platform/x87.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace x87 {

// The host's long double is the x87 type itself (the desktop) or IEEE binary128
// (WebAssembly): the same exponent range, and 64 or 113 significand bits. With
// 113 a value is rounded to the nearest 64-bit significand on the way out, as the
// x87 stores a result; the way in is exact for both.
static_assert((LDBL_MANT_DIG == 64 || LDBL_MANT_DIG == 113) && LDBL_MAX_EXP == 16384,
              "long double must be x87 extended or binary128");

namespace {

constexpr int Bias = 16383;
constexpr int MaxExponent = 0x7FFF;
constexpr uint64_t IntegerBit = 0x8000000000000000ull;
constexpr uint64_t QuietBit = 0x4000000000000000ull;
constexpr uint64_t PayloadBits = QuietBit - 1;
// A significand unit of the smallest exponent: the least denormal, 2^(1 - 16383 - 63).
constexpr int DenormalScale = 1 - Bias - 63;

std::array<uint8_t, 10> Pack(bool negative, int exponent, uint64_t significand) {
  std::array<uint8_t, 10> bytes{};
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(significand >> (8 * i));
  unsigned top = static_cast<unsigned>(exponent) | (negative ? 0x8000u : 0u);
  bytes[8] = static_cast<uint8_t>(top & 0xFF);
  bytes[9] = static_cast<uint8_t>(top >> 8);
  return bytes;
}

#if LDBL_MANT_DIG == 113
// binary128 has no setpayloadl/getpayloadl: the payload is the low bits of its
// 112-bit fraction, bit 111 the quiet bit, bits 112-126 the exponent (little-endian).
constexpr int Fraction128HighBits = 112 - 64;

long double QuietNaN(bool negative, uint64_t payload) {
  const uint64_t high = uint64_t{0x7FFF} << Fraction128HighBits | uint64_t{1} << 47;
  const uint64_t words[2] = {payload, high};
  long double nan;
  std::memcpy(&nan, words, sizeof nan);
  return negative ? -nan : nan;
}

uint64_t Payload(long double nan) {
  uint64_t words[2];
  std::memcpy(words, &nan, sizeof words);
  return words[0];
}
#else
long double QuietNaN(bool negative, uint64_t payload) {
  long double nan = 0;
  setpayloadl(&nan, static_cast<long double>(payload));
  return negative ? -nan : nan;
}

uint64_t Payload(long double nan) {
  return static_cast<uint64_t>(getpayloadl(&nan));
}
#endif

}  // namespace

std::array<uint8_t, 10> ToBytes(long double value) {
  bool negative = std::signbit(value);
  if (std::isnan(value)) {
    const uint64_t payload = Payload(value) & PayloadBits;
    return Pack(negative, MaxExponent, IntegerBit | QuietBit | payload);
  }
  if (std::isinf(value)) return Pack(negative, MaxExponent, IntegerBit);
  if (value == 0) return Pack(negative, 0, 0);

  long double magnitude = std::fabs(value);
  int power = 0;
  long double fraction = std::frexp(magnitude, &power);  // magnitude = fraction * 2^power
  int exponent = power - 1 + Bias;                       // of 1.f * 2^(power - 1)
  if (exponent <= 0) {
    // Denormal: the significand counts units of the least denormal; rounding
    // may carry it up to the least normal (exponent 1, integer bit set).
    auto significand = static_cast<uint64_t>(std::rint(std::ldexp(magnitude, -DenormalScale)));
    return Pack(negative, (significand & IntegerBit) ? 1 : 0, significand);
  }
  // fraction is in [1/2, 1): 64 bits of it, rounded ties to even, make the
  // significand with its integer bit set; a carry out of the top bit moves to the next exponent.
  long double rounded = std::rint(std::ldexp(fraction, 64));
  if (rounded == std::ldexp(1.0L, 64)) {
    rounded = std::ldexp(1.0L, 63);
    ++exponent;
  }
  if (exponent >= MaxExponent) return Pack(negative, MaxExponent, IntegerBit);  // overflow
  return Pack(negative, exponent, static_cast<uint64_t>(rounded));
}

long double FromBytes(const uint8_t* bytes) {
  uint64_t significand = 0;
  for (int i = 7; i >= 0; --i) significand = (significand << 8) | bytes[i];
  unsigned top = bytes[8] | (bytes[9] << 8);
  bool negative = (top & 0x8000u) != 0;
  int exponent = static_cast<int>(top & 0x7FFFu);

  if (exponent == MaxExponent) {
    if ((significand & IntegerBit) == 0) return QuietNaN(negative, 0);  // pseudo-inf/NaN
    uint64_t fraction = significand & ~IntegerBit;
    if (fraction == 0) return negative ? -HUGE_VALL : HUGE_VALL;
    return QuietNaN(negative, fraction & PayloadBits);
  }
  // Normals, denormals, unnormals and pseudo-denormals alike: the value the bits
  // denote. The significand converts exactly (64 bits) and the scaling is exact
  // too: its lowest bit is never below the least denormal, 2^-16445.
  int scale = (exponent == 0 ? 1 : exponent) - Bias - 63;
  long double magnitude = std::ldexp(static_cast<long double>(significand), scale);
  return negative ? -magnitude : magnitude;
}

long double Rounded(long double value) {
  if constexpr (LDBL_MANT_DIG == 64) return value;
  return FromBytes(ToBytes(value).data());
}

}  // namespace x87
