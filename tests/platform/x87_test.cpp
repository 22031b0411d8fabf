// The 10-byte extended layout of data files: known encodings, exact round
// trips, and encodings a modern coprocessor would refuse.
#include "platform/x87.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace {

using Bytes = std::array<uint8_t, 10>;

// Bytes from the significand and the sign+exponent word, as the layout is
// usually written down: value = significand * 2^(exponent - 16383 - 63).
Bytes Encoding(uint64_t significand, uint16_t signAndExponent) {
  Bytes bytes{};
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(significand >> (8 * i));
  bytes[8] = static_cast<uint8_t>(signAndExponent & 0xFF);
  bytes[9] = static_cast<uint8_t>(signAndExponent >> 8);
  return bytes;
}

bool SameValue(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

std::string Hex(const Bytes& bytes) {
  std::string text;
  char cell[4];
  for (uint8_t b : bytes) {
    std::snprintf(cell, sizeof cell, "%02X ", b);
    text += cell;
  }
  return text;
}

// Encodings worked out by hand:
// - 1 = 1.0 * 2^0: exponent 0 + 16383 = 0x3FFF, significand is the integer bit
//   alone, 0x8000000000000000.
// - -2 = -1.0 * 2^1: exponent 0x4000, sign bit set: 0xC000.
// - 0.1 = 1.6 * 2^-4: exponent 0x3FFB; 1.6 = 1.1001 1001 ... in binary, so the
//   64 significand bits are 0xCCCCCCCCCCCCCCCC with 0xCCC... following, which
//   rounds up to ...CD.
// - pi = 3.243F6A8885A308D313198A2E... hex = 1.921FB54442D18469898C... * 2^1;
//   times 2^63 that is 0xC90FDAA22168C234 followed by 0xC4C6..., rounded up to
//   ...35, exponent 0x4000.
// - the largest value: all 64 significand bits set, exponent 0x7FFE.
// - the smallest normal, 2^-16382: exponent 1, integer bit alone.
// - denormals have exponent 0 and count units of 2^-16445: the smallest is 1,
//   the largest 2^63 - 1.
// - infinity: exponent 0x7FFF, integer bit alone; the default quiet NaN also has
//   bit 62 (quiet) set.
struct Known {
  const char* what;
  long double value;
  Bytes bytes;
};

const Known knownEncodings[] = {
    {"1", 1.0L, Encoding(0x8000000000000000ull, 0x3FFF)},
    {"-1", -1.0L, Encoding(0x8000000000000000ull, 0xBFFF)},
    {"-2", -2.0L, Encoding(0x8000000000000000ull, 0xC000)},
    {"3", 3.0L, Encoding(0xC000000000000000ull, 0x4000)},
    {"0.1", 0.1L, Encoding(0xCCCCCCCCCCCCCCCDull, 0x3FFB)},
    {"pi", 3.14159265358979323846264338327950288L, Encoding(0xC90FDAA22168C235ull, 0x4000)},
    {"200", 200.0L, Encoding(0xC800000000000000ull, 0x4006)},
    {"0", 0.0L, Encoding(0, 0x0000)},
    {"-0", -0.0L, Encoding(0, 0x8000)},
    {"largest", LDBL_MAX, Encoding(0xFFFFFFFFFFFFFFFFull, 0x7FFE)},
    {"smallest normal", LDBL_MIN, Encoding(0x8000000000000000ull, 0x0001)},
    {"smallest denormal", LDBL_TRUE_MIN, Encoding(1, 0x0000)},
    {"-largest denormal", -(LDBL_MIN - LDBL_TRUE_MIN), Encoding(0x7FFFFFFFFFFFFFFFull, 0x8000)},
    {"half of smallest normal", LDBL_MIN / 2, Encoding(0x4000000000000000ull, 0x0000)},
    {"+inf", HUGE_VALL, Encoding(0x8000000000000000ull, 0x7FFF)},
    {"-inf", -HUGE_VALL, Encoding(0x8000000000000000ull, 0xFFFF)},
};

TEST(X87, KnownEncodingsBothWays) {
  for (const Known& k : knownEncodings) {
    EXPECT_EQ(x87::ToBytes(k.value), k.bytes)
        << k.what << ": " << Hex(x87::ToBytes(k.value)) << "vs " << Hex(k.bytes);
    EXPECT_TRUE(SameValue(x87::FromBytes(k.bytes.data()), k.value)) << k.what;
  }
}

TEST(X87, NaNsKeepSignAndPayloadAndAreWrittenQuiet) {
  long double quiet = NAN;
  EXPECT_EQ(x87::ToBytes(quiet), Encoding(0xC000000000000000ull, 0x7FFF));
  EXPECT_EQ(x87::ToBytes(-quiet), Encoding(0xC000000000000000ull, 0xFFFF));

  long double marked = 0;
  ASSERT_EQ(setpayloadl(&marked, 12345.0L), 0);
  Bytes bytes = x87::ToBytes(-marked);
  EXPECT_EQ(bytes, Encoding(0xC000000000003039ull, 0xFFFF));
  long double back = x87::FromBytes(bytes.data());
  ASSERT_TRUE(std::isnan(back));
  EXPECT_TRUE(std::signbit(back));
  EXPECT_EQ(getpayloadl(&back), 12345.0L);

  // A signalling NaN (quiet bit clear) is read as the quiet NaN of its payload.
  Bytes signalling = Encoding(0x8000000000000007ull, 0x7FFF);
  long double read = x87::FromBytes(signalling.data());
  ASSERT_TRUE(std::isnan(read));
  EXPECT_EQ(getpayloadl(&read), 7.0L);
  EXPECT_EQ(x87::ToBytes(read), Encoding(0xC000000000000007ull, 0x7FFF));
}

TEST(X87, RoundTripsValuesExactly) {
  const long double values[] = {
      1.0L,
      -1.0L,
      0.1L,
      -0.1L,
      1.0L / 3,
      2.0L / 3,
      1e-300L,
      1e300L,
      1e4000L,
      -1e-4000L,
      LDBL_MAX,
      -LDBL_MAX,
      LDBL_MIN,
      LDBL_TRUE_MIN,
      3 * LDBL_TRUE_MIN,
      LDBL_MIN - LDBL_TRUE_MIN,
      LDBL_EPSILON,
      1.0L + LDBL_EPSILON,
      std::nextafter(1.0L, 0.0L),
      0.0L,
      -0.0L,
      HUGE_VALL,
      -HUGE_VALL,
      std::ldexp(1.0L, 63) + 1,
      std::exp(2500.0L),
      std::exp(-2500.0L),
  };
  for (long double v : values) {
    Bytes bytes = x87::ToBytes(v);
    EXPECT_TRUE(SameValue(x87::FromBytes(bytes.data()), v)) << Hex(bytes);
  }
  Bytes nan = x87::ToBytes(NAN);
  EXPECT_TRUE(std::isnan(x87::FromBytes(nan.data())));
}

// Every canonical encoding (normals with the integer bit, denormals without it)
// reads as a value that writes back to the very same ten bytes.
TEST(X87, CanonicalBitPatternsSurviveAReadAndWrite) {
  std::mt19937_64 bits(20240501);
  for (int i = 0; i < 200000; ++i) {
    uint64_t significand = bits();
    auto exponent = static_cast<uint16_t>(bits() % 0x7FFF);  // 0..0x7FFE
    if (i % 4 == 0) exponent = static_cast<uint16_t>(i % 8 == 0 ? 0 : 1 + bits() % 64);
    if (exponent == 0) {
      significand &= ~0x8000000000000000ull;
    } else {
      significand |= 0x8000000000000000ull;
    }
    auto word = static_cast<uint16_t>(exponent | ((bits() & 1) ? 0x8000 : 0));
    Bytes bytes = Encoding(significand, word);
    ASSERT_EQ(x87::ToBytes(x87::FromBytes(bytes.data())), bytes) << Hex(bytes);
  }
}

#if defined(__x86_64__) || defined(__i386__)
// On an x86 host the in-memory long double is the same layout, which gives an
// independent check of the arithmetic conversion.
TEST(X87, AgreesWithTheHostLayoutOnX86) {
  std::mt19937_64 bits(7);
  for (int i = 0; i < 100000; ++i) {
    long double v =
        std::ldexp(static_cast<long double>(bits()), static_cast<int>(bits() % 33000) - 16500);
    if (i & 1) v = -v;
    uint8_t host[sizeof(long double)] = {};
    std::memcpy(host, &v, sizeof v);
    Bytes bytes = x87::ToBytes(v);
    ASSERT_EQ(std::memcmp(bytes.data(), host, 10), 0) << Hex(bytes);
  }
}
#endif

// Integer bit inconsistent with the exponent: read as the value the bits denote,
// except with an all-ones exponent (NaN). Writing back gives the normal encoding.
TEST(X87, NonCanonicalEncodingsAreReadSafely) {
  struct Case {
    const char* what;
    Bytes bytes;
    long double value;  // NaN: expect a NaN
    bool negative;
  } cases[] = {
      {"unnormal 0.5", Encoding(0x4000000000000000ull, 0x3FFF), 0.5L, false},
      {"unnormal -3", Encoding(0x6000000000000000ull, 0xC001), -3.0L, true},
      {"unnormal zero", Encoding(0, 0x4005), 0.0L, false},
      {"tiny unnormal", Encoding(0x0000000000000001ull, 0x0001), LDBL_TRUE_MIN, false},
      {"pseudo-denormal", Encoding(0x8000000000000000ull, 0x0000), LDBL_MIN, false},
      {"pseudo-infinity", Encoding(0, 0x7FFF), NAN, false},
      {"-pseudo-infinity", Encoding(0, 0xFFFF), NAN, true},
      {"pseudo-NaN", Encoding(0x4000000000000001ull, 0x7FFF), NAN, false},
  };
  for (const Case& c : cases) {
    long double read = x87::FromBytes(c.bytes.data());
    EXPECT_TRUE(SameValue(read, c.value)) << c.what << ": " << read;
    EXPECT_EQ(std::signbit(read), c.negative) << c.what;
    if (!std::isnan(read)) {
      EXPECT_EQ(x87::ToBytes(read), x87::ToBytes(c.value)) << c.what;
    }
  }
  Bytes normalised = x87::ToBytes(x87::FromBytes(cases[0].bytes.data()));
  EXPECT_EQ(normalised, Encoding(0x8000000000000000ull, 0x3FFE));
}

}  // namespace
