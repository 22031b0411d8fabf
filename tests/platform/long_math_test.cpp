// The program's own long double functions (the web edition's expl, logl, ...),
// run here on the x87: they follow the C library within a few ulps (the x87's
// own rounding in their steps; under binary128 they agree within one, which
// the web build's check measures), meet C's special cases, and are exact where
// the exact result is a long double.
#include "platform/long_math.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

namespace {

// |a - b| in units of the last place of b.
long double Ulps(long double a, long double b) {
  if (a == b) return 0;
  int exponent = 0;
  std::frexp(b, &exponent);
  return std::fabs(a - b) / std::ldexp(1.0L, std::max(exponent, LDBL_MIN_EXP) - LDBL_MANT_DIG);
}

bool Same(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

struct Range {
  const char* name;
  long double (*ours)(long double);
  long double (*library)(long double);
  long double lo, hi;
  bool logarithmic;  // spread over the powers of ten, both signs when lo < 0
};

const Range ranges[] = {
    {"exp", lmath::Exp, [](long double x) { return std::exp(x); }, -11350, 11356, false},
    {"exp", lmath::Exp, [](long double x) { return std::exp(x); }, -1, 1, false},
    {"expm1", lmath::Expm1, [](long double x) { return std::expm1(x); }, -45, 45, false},
    {"expm1", lmath::Expm1, [](long double x) { return std::expm1(x); }, -30, -1, true},
    {"log", lmath::Log, [](long double x) { return std::log(x); }, -4900, 4900, true},
    {"log", lmath::Log, [](long double x) { return std::log(x); }, 0.5L, 2, false},
    {"log1p", lmath::Log1p, [](long double x) { return std::log1p(x); }, -0.999L, 4, false},
    {"log1p", lmath::Log1p, [](long double x) { return std::log1p(x); }, -30, 30, true},
    {"sin", lmath::Sin, [](long double x) { return std::sin(x); }, -10, 10, false},
    {"sin", lmath::Sin, [](long double x) { return std::sin(x); }, -8, 4900, true},
    {"cos", lmath::Cos, [](long double x) { return std::cos(x); }, -10, 10, false},
    {"cos", lmath::Cos, [](long double x) { return std::cos(x); }, -8, 4900, true},
    {"atan", lmath::Atan, [](long double x) { return std::atan(x); }, -3, 3, false},
    {"atan", lmath::Atan, [](long double x) { return std::atan(x); }, -30, 300, true},
};

TEST(LongMath, FollowsTheLibraryOverEachRange) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<long double> unit(0, 1);
  for (const Range& r : ranges) {
    long double worst = 0, worstAt = 0;
    for (int i = 0; i < 4000; ++i) {
      long double x = r.lo + (r.hi - r.lo) * unit(random);
      if (r.logarithmic) x = (r.lo < 0 && i % 2 ? -1 : 1) * std::pow(10.0L, x) * (1 + unit(random));
      const long double distance = Ulps(r.ours(x), r.library(x));
      if (distance > worst) worst = distance, worstAt = x;
    }
    EXPECT_LE(worst, 8) << r.name << " at " << static_cast<double>(worstAt);
  }
}

TEST(LongMath, PowFollowsTheLibrary) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<long double> base(0.01L, 30), power(-12, 12);
  for (int i = 0; i < 4000; ++i) {
    const long double x = base(random), y = i % 2 ? power(random) : std::round(power(random));
    // Natively exp(y log x) loses about log2 |y log x| bits to the x87's rounding.
    EXPECT_LE(Ulps(lmath::Pow(x, y), std::pow(x, y)), 64)
        << static_cast<double>(x) << "^" << static_cast<double>(y);
    EXPECT_LE(Ulps(lmath::Pow(-x, std::round(y)), std::pow(-x, std::round(y))), 8);
  }
}

// Whole powers are exact wherever the result is a long double: the tables of
// powers of ten that format numbers rely on it.
TEST(LongMath, WholePowersAreExact) {
  long double ten = 1;
  for (int k = 0; k <= 27; ++k, ten *= 10) {
    EXPECT_EQ(lmath::Pow(10, k), ten) << k;
    EXPECT_EQ(lmath::Pow(-10, k), k % 2 ? -ten : ten) << k;
  }
  for (int k = -16445; k <= 16383; k += 97) EXPECT_EQ(lmath::Pow(2, k), std::ldexp(1.0L, k)) << k;
  EXPECT_EQ(lmath::Pow(LDBL_MAX, 1), LDBL_MAX);
  EXPECT_EQ(lmath::Pow(0.5L, 16445), LDBL_TRUE_MIN);
  EXPECT_EQ(lmath::Pow(3, 40), 12157665459056928801.0L);
  EXPECT_EQ(lmath::Pow(10, -3), 1 / 1000.0L);
  EXPECT_EQ(lmath::Exp(0), 1);
  EXPECT_EQ(lmath::Log(1), 0);
  EXPECT_EQ(lmath::Cos(0), 1);
}

// The same value, or both finite and at most `ulps` apart.
bool Close(long double a, long double b, long double ulps = 2) {
  return Same(a, b) || (std::isfinite(a) && std::isfinite(b) && Ulps(a, b) <= ulps);
}

bool Special(long double v) {
  return !std::isfinite(v) || v == 0 || std::fabs(v) == 1;
}

TEST(LongMath, SpecialValuesAreCs) {
  const long double inf = HUGE_VALL, nan = std::numeric_limits<long double>::quiet_NaN();
  const long double args[] = {
      0.0L, -0.0L,    inf,           -inf,           nan,      1,     -1,    2, -2, 0.5L, -0.5L, 3,
      -3,   LDBL_MAX, LDBL_TRUE_MIN, -LDBL_TRUE_MIN, LDBL_MIN, 20000, -20000};
  for (long double x : args) {
    const auto text = [x] { return testing::Message() << "at " << x; };
    EXPECT_TRUE(Close(lmath::Exp(x), std::exp(x))) << "exp " << text();
    EXPECT_TRUE(Close(lmath::Expm1(x), std::expm1(x))) << "expm1 " << text();
    EXPECT_TRUE(Close(lmath::Log(x), std::log(x))) << "log " << text();
    EXPECT_TRUE(Close(lmath::Log1p(x), std::log1p(x))) << "log1p " << text();
    EXPECT_TRUE(Close(lmath::Atan(x), std::atan(x))) << "atan " << text();
    EXPECT_TRUE(Close(lmath::Sin(x), std::sin(x))) << "sin " << text();
    EXPECT_TRUE(Close(lmath::Cos(x), std::cos(x))) << "cos " << text();
    for (long double y : args) {
      const long double ours = lmath::Pow(x, y), theirs = std::pow(x, y);
      if (Special(x) || Special(y) || Special(theirs)) {
        EXPECT_TRUE(Close(ours, theirs)) << x << "^" << y << ": " << ours << " vs " << theirs;
      }
    }
  }
}

}  // namespace
