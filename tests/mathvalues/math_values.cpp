// Prints the long double elementary functions on a fixed set of arguments, one
// line each: the function, the argument(s) and the result, as the 10-byte x87
// images in hex (the result rounded to 64 bits as a data file stores it).
// Then "sum" and "product" lines whose exact result falls between two 64-bit
// values (the x87 rounds it at once; binary128 holds it and the image rounds
// it), and "keep" lines, images read and written again.
// Built natively (the C library on the x87) and for the web edition (the
// program's own functions on binary128), its two outputs are compared by
// compare_math.py. The arguments are made from x87 images, exact in both.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "platform/x87.h"

namespace {

std::mt19937_64 generator(20240521);

std::string Hex(long double v) {
  const std::array<uint8_t, 10> bytes = x87::ToBytes(v);
  std::string out;
  char pair[3];
  for (int i = 9; i >= 0; --i) {
    std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
    out += pair;
  }
  return out;
}

// A random 64-bit significand (integer bit set) times 2^power, with a sign;
// below the normal range rounded to the x87's denormals, as the desktop holds it.
long double RandomAt(int power, bool negative) {
  const long double significand = static_cast<long double>(generator() | (uint64_t{1} << 63));
  const long double v = x87::Rounded(std::ldexp(significand, power - 63));
  return negative ? -v : v;
}

// A value spread evenly in [lo, hi] on a grid of 2^32 steps: with lo and hi
// short binary fractions it is exact in both builds.
long double Uniform(long double lo, long double hi) {
  const long double unit = std::ldexp(static_cast<long double>(generator() >> 32), -32);
  return lo + (hi - lo) * unit;
}

int RandomPower(int lo, int hi) {
  return lo + static_cast<int>(generator() % static_cast<uint64_t>(hi - lo + 1));
}

void One(const char* name, long double x, long double result) {
  std::printf("%s %s %s\n", name, Hex(x).c_str(), Hex(result).c_str());
}

// The value of a 10-byte image given as its significand and its sign+exponent.
long double Image(uint64_t significand, unsigned signAndExponent) {
  uint8_t bytes[10];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(significand >> (8 * i));
  bytes[8] = static_cast<uint8_t>(signAndExponent);
  bytes[9] = static_cast<uint8_t>(signAndExponent >> 8);
  return x87::FromBytes(bytes);
}

void Two(const char* name, long double x, long double y, long double result) {
  std::printf("%s %s,%s %s\n", name, Hex(x).c_str(), Hex(y).c_str(), Hex(result).c_str());
}

}  // namespace

int main() {
  for (int i = 0; i < 3000; ++i) {
    const long double x = Uniform(-11400, 11356);
    One("exp", x, std::exp(x));
  }
  for (int i = 0; i < 1000; ++i) {
    const long double x = Uniform(-1, 1);
    One("exp", x, std::exp(x));
  }
  for (long double x : {0.0L, -0.0L, 1.0L, 2500.0L, -2500.0L, 11356.0L, 11356.5L, -11355.0L,
                        -11380.0L, -11399.0L, 1e-30L, -1e-4000L})
    One("exp", x87::Rounded(x), std::exp(x87::Rounded(x)));
  for (int i = 0; i < 2000; ++i) {
    const long double x = i % 2 ? Uniform(-40, 40) : RandomAt(RandomPower(-80, -1), i % 4 == 0);
    One("expm1", x, std::expm1(x));
  }
  for (int i = 0; i < 3000; ++i) {
    const long double x = RandomAt(RandomPower(-16444, 16383), false);
    One("log", x, std::log(x));
  }
  for (int i = 0; i < 1000; ++i) {
    const long double x = Uniform(0.5L, 2);
    One("log", x, std::log(x));
  }
  for (long double decimal : {1.0L, 2.0L, 10.0L, 0.1L, 1e-4940L, 1e4930L}) {
    const long double x = x87::Rounded(decimal);  // the nearest x87 value in both builds
    One("log", x, std::log(x));
  }
  for (int i = 0; i < 2000; ++i) {
    const long double x = i % 2 ? Uniform(-1 + 1.0L / 1024, 3)
                                : RandomAt(RandomPower(-70, 60), i % 4 == 0 && i % 8 != 0);
    One("log1p", x, std::log1p(x));
  }
  for (int i = 0; i < 6000; ++i) {
    const int range = i % 3;
    const long double x = range == 0   ? Uniform(-8, 8)
                          : range == 1 ? RandomAt(RandomPower(-40, 40), i % 2 == 0)
                                       : RandomAt(RandomPower(20, 16383), i % 2 == 0);
    One(i % 2 ? "sin" : "cos", x, i % 2 ? std::sin(x) : std::cos(x));
  }
  for (int k = -20; k <= 20; ++k) {  // near the multiples of pi/2, where reduction cancels
    const long double x = x87::Rounded(k * x87::Rounded(1.5707963267948966192313216916397514L));
    One("sin", x, std::sin(x));
    One("cos", x, std::cos(x));
  }
  for (int i = 0; i < 3000; ++i) {
    const long double x = i % 2 ? Uniform(-4, 4) : RandomAt(RandomPower(-60, 200), i % 4 == 0);
    One("atan", x, std::atan(x));
  }
  for (int i = 0; i < 3000; ++i) {
    const long double x = Uniform(1.0L / 1024, 50), y = Uniform(-60, 60);
    Two("pow", x, y, std::pow(x, y));
  }
  for (int i = 0; i < 500; ++i) {
    const long double x = Uniform(-20, 20), y = std::round(Uniform(-30, 30));
    Two("pow", x, y, std::pow(x, y));
  }
  for (int k = -40; k <= 40; ++k)
    Two("pow", 10.0L, k, std::pow(10.0L, static_cast<long double>(k)));

  // Tiny arguments, denormals among them, where halving or scaling could lose them.
  for (int i = 0; i < 400; ++i) {
    const long double x = RandomAt(RandomPower(-16445, -20), i % 2 == 0);
    One("expm1", x, std::expm1(x));
    One("log1p", x, std::log1p(x));
    One("sin", x, std::sin(x));
    One("atan", x, std::atan(x));
    One("exp", x, std::exp(x));
  }

  // Rounding to 64 bits: halves (ties to even), quarters, a carry into the next
  // exponent, overflow past the largest value, and denormals.
  const long double fractions[] = {0.5L, -0.5L, 0.25L, 0.75L, -0.75L, std::ldexp(1.0L, -40)};
  for (int i = 0; i < 300; ++i) {
    const long double a = RandomAt(RandomPower(-16000, 16000), i % 3 == 0);
    int exponent = 0;
    std::frexp(a, &exponent);
    const long double unit = std::ldexp(1.0L, exponent - 64);
    for (long double f : fractions) Two("sum", a, f * unit, a + f * unit);
  }
  const long double largest = Image(~uint64_t{0}, 0x7FFE);
  const long double largestUnit = std::ldexp(1.0L, 16383 - 63);
  for (long double f : fractions) Two("sum", largest, f * largestUnit, largest + f * largestUnit);
  const long double allOnes = Image(~uint64_t{0}, 0x3FFF);  // just below 2
  for (long double f : fractions)
    Two("sum", allOnes, f * std::ldexp(1.0L, -63), allOnes + f * std::ldexp(1.0L, -63));
  // Denormals: halving an odd count of units, or the smallest normals, ties.
  for (uint64_t significand : {uint64_t{1}, uint64_t{3}, uint64_t{12345}, ~uint64_t{0}}) {
    for (unsigned exponent : {0u, 1u, 0x8000u}) {
      const long double a = Image(significand | (exponent == 1 ? uint64_t{1} << 63 : 0), exponent);
      for (long double f : {0.5L, 0.25L, 0.75L, 1.5L, 3.0L}) Two("product", a, f, a * f);
    }
  }
  // NaNs with payloads, and encodings a modern x87 refuses, read and written.
  for (uint64_t significand : {0xC000000000000000ull, 0xC000000000003039ull, 0xFFFFFFFFFFFFFFFFull,
                               0x8000000000000007ull}) {
    One("keep", Image(significand, 0x7FFF), Image(significand, 0x7FFF));
    One("keep", Image(significand, 0xFFFF), Image(significand, 0xFFFF));
  }
  for (int i = 0; i < 300; ++i) {
    const uint64_t significand = generator();
    const long double x = Image(significand, static_cast<unsigned>(generator() & 0xFFFF));
    One("keep", x, x);
  }
  return 0;
}
