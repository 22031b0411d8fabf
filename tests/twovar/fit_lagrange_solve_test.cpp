// The interpolation polynomial and the search for X at a given Y: widening,
// bisection that cannot shrink, curves without a crossing, stopping.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "formula/numlib.h"
#include "twovar/exact_rational.h"
#include "twovar/fit_algorithms.h"
#include "ui/toolkit.h"

namespace {

class LagrangeTest : public ::testing::Test {
 protected:
  void SetUp() override { InitNumericLibrary(); }
};

TEST_F(LagrangeTest, PassesThroughItsPointsAndInterpolates) {
  LagrangeTable t;
  ASSERT_EQ(BuildLagrangeTable({{1, 2}, {2, 5}, {4, 17}}, t), FitStatus::Ok);  // x^2 + 1
  bool overflow = true;
  EXPECT_NEAR(LagrangeValue(t, 2, overflow), 5, 1e-17L);
  EXPECT_FALSE(overflow);
  EXPECT_NEAR(LagrangeValue(t, 3, overflow), 10, 1e-17L);
  EXPECT_NEAR(LagrangeValue(t, -1, overflow), 2, 1e-17L);
}

TEST_F(LagrangeTest, EqualXOrTooManyPointsAreRefused) {
  LagrangeTable t;
  EXPECT_EQ(BuildLagrangeTable({{1, 2}, {1, 5}}, t), FitStatus::Inconsistent);
  EXPECT_EQ(BuildLagrangeTable({{1, 2}}, t), FitStatus::Inconsistent);
  std::vector<FitPoint> many(25);
  for (int i = 0; i < 25; ++i) many[i] = {static_cast<long double>(i), 0};
  EXPECT_EQ(BuildLagrangeTable(many, t), FitStatus::Inconsistent);
  many.pop_back();
  EXPECT_EQ(BuildLagrangeTable(many, t), FitStatus::Ok);
}

TEST_F(LagrangeTest, ATermBeyondHugeLimitOverflowsToANumber) {
  LagrangeTable t;
  ASSERT_EQ(BuildLagrangeTable({{0, 1E1000L}, {1E-80L, 0}}, t), FitStatus::Ok);
  bool overflow = false;
  const long double v = LagrangeValue(t, 1E10L, overflow);
  EXPECT_TRUE(overflow);
  EXPECT_TRUE(std::isfinite(v));
}

// Through y = 1 at x = 1..24 the polynomial is the constant 1. Between the
// points and a little beyond them the sum keeps 12 digits (its terms reach
// 6.3E6 at 24.75); at x = -76 they reach about 1.8E29 and cancel to noise
// (the plain sum gave about 4.5E9): that is no value.
TEST_F(LagrangeTest, ASumThatCancelsBeyondItsDigitsIsNoValue) {
  std::vector<FitPoint> ones;
  for (int i = 1; i <= 24; ++i) ones.push_back({static_cast<long double>(i), 1});
  LagrangeTable t;
  ASSERT_EQ(BuildLagrangeTable(ones, t), FitStatus::Ok);
  struct Case {
    long double x;
    bool lost;
  } cases[] = {{12.5L, false}, {1.25L, false}, {24.75L, false}, {-76, true}, {1000, true}};
  for (const Case& c : cases) {
    bool overflow = !c.lost;
    const long double v = LagrangeValue(t, c.x, overflow);
    EXPECT_EQ(overflow, c.lost) << static_cast<double>(c.x);
    if (c.lost)
      EXPECT_EQ(v, 0) << static_cast<double>(c.x);
    else
      EXPECT_NEAR(v, 1, 5E-12L) << static_cast<double>(c.x);
  }
}

// What the box shows: every digit of the 13 characters with 11 decimals
// right, which is what an error within half a unit of the 13th significant
// digit (and of the 11th decimal, for small values) ensures.
long double ShownTolerance(const Rational& exact, long double scale) {
  return 5E-14L * std::fmax(std::fabs(exact.Value()), std::fmin(scale, 100));
}

long double LargestY(const std::vector<FitPoint>& points) {
  long double largest = 0;
  for (const FitPoint& p : points) largest = std::fmax(largest, std::fabs(p.y));
  return largest;
}

// x = m / 4 as an exact rational.
Rational Quarter(int m) {
  return Rational(m, 4);
}

// Through the values of a polynomial of degree below 24 at x = 1..24 the
// interpolation polynomial is that polynomial, so its value is known exactly
// everywhere. Wherever a value is given, it is right to the digits shown;
// it is given across the points and well beyond them (the plain sum was
// refused from 25.5 on, where it read 0.99999999999 for the constant 1), and
// refused where the terms cancel beyond the wide sum's digits.
TEST_F(LagrangeTest, PolynomialDataGiveTheirPolynomialToTheDigitsShown) {
  const struct {
    const char* name;
    long long c3, c2, c1, c0;  // y = c3 x^3 + c2 x^2 + c1 x + c0
  } polynomials[] = {
      {"constant 1", 0, 0, 0, 1}, {"line", 0, 0, -3, 40}, {"cubic", 1, -36, 300, -700}};
  for (const auto& p : polynomials) {
    auto exactAt = [&p](const Rational& x) {
      return ((Rational(p.c3) * x + Rational(p.c2)) * x + Rational(p.c1)) * x + Rational(p.c0);
    };
    std::vector<FitPoint> points;
    for (int i = 1; i <= 24; ++i)
      points.push_back({static_cast<long double>(i), exactAt(i).Value()});
    LagrangeTable t;
    ASSERT_EQ(BuildLagrangeTable(points, t), FitStatus::Ok);
    int given = 0;
    for (int m = -4 * 60; m <= 4 * 90; ++m) {
      const Rational x = Quarter(m);
      bool overflow = false;
      const long double v = LagrangeValue(t, x.Value(), overflow);
      const Rational exact = exactAt(x);
      if (overflow) {
        EXPECT_EQ(v, 0) << p.name << " at " << m / 4.0;
        // Between the points and near them a value is always given.
        EXPECT_TRUE(m < -4 * 15 || m > 4 * 40) << p.name << " at " << m / 4.0;
        continue;
      }
      ++given;
      EXPECT_LE(std::fabs(v - exact.Value()), ShownTolerance(exact, LargestY(points)))
          << p.name << " at " << m / 4.0 << ": " << static_cast<double>(v);
    }
    EXPECT_GT(given, 4 * 55) << p.name;
    // Far away the terms pass 1E40 and cancel: refused.
    for (long double far : {-76.0L, 100.0L, 1000.0L}) {
      bool overflow = false;
      LagrangeValue(t, far, overflow);
      EXPECT_TRUE(overflow) << p.name << " at " << static_cast<double>(far);
    }
  }
  std::vector<FitPoint> ones;
  for (int i = 1; i <= 24; ++i) ones.push_back({static_cast<long double>(i), 1});
  LagrangeTable t;
  ASSERT_EQ(BuildLagrangeTable(ones, t), FitStatus::Ok);
  bool overflow = true;
  EXPECT_EQ(FormatReal(LagrangeValue(t, 25.5L, overflow), 13, 11), "1.00000000000");
  EXPECT_FALSE(overflow);
}

// Ten points of integer data that lie on no low polynomial, against the
// exact rational sum of the Lagrange terms at x = m / 4.
TEST_F(LagrangeTest, ScatteredDataAgainstTheExactSum) {
  const long long ys[] = {17, -42, 5, 33, -8, 0, 49, -27, 12, -3};
  const int n = 10;
  std::vector<FitPoint> points;
  for (int i = 0; i < n; ++i)
    points.push_back({static_cast<long double>(i + 1), static_cast<long double>(ys[i])});
  LagrangeTable t;
  ASSERT_EQ(BuildLagrangeTable(points, t), FitStatus::Ok);
  int given = 0;
  for (int m = -4 * 10; m <= 4 * 20; ++m) {
    const Rational x = Quarter(m);
    Rational exact;
    for (int i = 0; i < n; ++i) {
      Rational term(ys[i]);
      for (int k = 0; k < n; ++k)
        if (k != i) term = term * (x - Rational(k + 1)) / Rational(i - k);
      exact = exact + term;
    }
    bool overflow = false;
    const long double v = LagrangeValue(t, x.Value(), overflow);
    if (overflow) continue;
    ++given;
    EXPECT_LE(std::fabs(v - exact.Value()), ShownTolerance(exact, LargestY(points))) << m / 4.0;
  }
  EXPECT_EQ(given, 4 * 30 + 1) << "ten points keep their digits over this whole range";
}

// ---------------------------------------------------------------------------

const auto Always = [] { return true; };

CurveValue Line(long double slope, long double intercept) {
  return [=](long double x, long double& y) {
    y = slope * x + intercept;
    return true;
  };
}

TEST(SolveForX, WithinTheRange) {
  const SolveResult r = SolveForXOn(Line(2, 0), 3, 1, 3, 1E1085L, Always);
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(r.x, 1.5L, 1e-16L);
  EXPECT_EQ(r.widenings, 0);
}

// y = 2x fitted to x in 1..3: X = 50 after widening four times.
TEST(SolveForX, OutsideTheRangeAfterWidening) {
  const SolveResult r = SolveForXOn(Line(2, 0), 100, 1, 3, 1E1085L, Always);
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(r.x, 50, 1e-14L);
  EXPECT_EQ(r.widenings, 4);
}

// Near 1E6 one unit in the last place is about 1E-13, far above 1E-17 of the
// span: the bisection ends when no number lies between its ends.
TEST(SolveForX, BisectionEndsWhenTheIntervalCannotShrink) {
  const long double root = 1000000.3L;
  const SolveResult r = SolveForXOn(Line(1, -root), 0, 1000000, 1000002, 1E1085L, Always);
  ASSERT_TRUE(r.found);
  EXPECT_LE(std::fabs(r.x - root), 2 * 1000000 * LDBL_EPSILON);
  EXPECT_LT(r.evaluations, 200);
}

struct NoCrossingCase {
  const char* name;
  CurveValue f;
  long double lo, hi;
};

// Each search ends by itself once the range passes the limit.
TEST(SolveForX, CurvesWithoutACrossingEndTheSearch) {
  const NoCrossingCase cases[] = {
      {"constant", Line(0, 5), 1, 3},
      {"undefined everywhere", [](long double, long double& y) { return y = 0, false; }, 1, 3},
      {"one x value", Line(0, 5), 2, 2},
      {"one large x value", Line(0, 5), 1E30L, 1E30L},
  };
  for (const NoCrossingCase& c : cases) {
    const SolveResult r = SolveForXOn(c.f, 1, c.lo, c.hi, 1E1085L, Always);
    EXPECT_FALSE(r.found) << c.name;
    EXPECT_GT(r.widenings, 100) << c.name;
    EXPECT_LT(r.widenings, 2400) << c.name;
  }
}

TEST(SolveForX, StopsWhenAsked) {
  int polls = 0;
  const SolveResult r = SolveForXOn(Line(0, 5), 1, 1, 3, 1E1085L, [&polls] { return ++polls < 3; });
  EXPECT_FALSE(r.found);
  EXPECT_EQ(polls, 3);
  EXPECT_EQ(r.widenings, 0);
}

}  // namespace
