// The least-squares line and parabola against exact rational references,
// on small textbook data and on data whose x is large against its spread;
// and the guards for equal values, tiny and huge scales.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "formula/numlib.h"
#include "twovar/exact_rational.h"
#include "twovar/fit_algorithms.h"

namespace {

// Within k units of rounding of the reference (absolutely when it is 0).
void ExpectNear(long double got, const Rational& ref, int k, const char* what) {
  const long double r = ref.Value();
  // The floor of 2^-60 on the scale keeps the bound above 0 when the reference is 0; otherwise the
  // result would have to match it bit for bit.
  const long double bound = k * LDBL_EPSILON * std::fmax(std::fabs(r), 0x1p-60L);
  // EXPECT_NEAR takes doubles and would round both values before subtracting. The difference is
  // therefore formed in long double here. The message still prints doubles, so a failure in the
  // last bits can show the same number twice.
  EXPECT_LE(std::fabs(got - r), bound)
      << what << ": got " << static_cast<double>(got) << " want " << static_cast<double>(r);
}

// Small exact noise in 1/1024 steps: -2..2 / 1024.
Rational Noise(int i) {
  // For i = 0..4 the numerators are -2, 0, 2, -1, 1, and the pattern repeats every five. i must
  // not be negative, because the remainder would then be negative too.
  return Rational((i * 7) % 5 - 2, 1024);
}

// The same data twice: points holds the true x, exact holds x less a centre. The caller must give
// the exact reference that same centre, or its intercept belongs to another x.
struct OffsetData {
  std::vector<FitPoint> points;
  std::vector<ExactPoint> exact;
};

// y = 3x + 7 + noise at x = 1000000..1000020.
OffsetData LineWithOffset() {
  OffsetData d;
  for (int i = 0; i <= 20; ++i) {
    const long long x = 1000000 + i;
    // y is a multiple of 1/1024 below 2^22, so 32 bits hold it and the long double copy loses
    // nothing.
    const Rational y = Rational(3 * x + 7) + Noise(i);
    d.points.push_back({static_cast<long double>(x), y.Value()});
    d.exact.push_back({x - 1000010, y});
  }
  return d;
}

// y = x^2 (+ noise) at x = 1990..2010.
OffsetData ParabolaNear2000(bool noisy) {
  OffsetData d;
  for (int i = 0; i <= 20; ++i) {
    const long long x = 1990 + i;
    const Rational y = Rational(x * x) + (noisy ? Noise(i) : Rational(0));
    d.points.push_back({static_cast<long double>(x), y.Value()});
    d.exact.push_back({x - 2000, y});
  }
  return d;
}

TEST(LeastSquaresLine, ThroughThreePointsOnALine) {
  // The means are 2 and 4, the slope is 4 / 2 = 2 and the intercept 4 - 2 * 2 = 0. All are small
  // whole numbers, hence the tests for equality.
  const LineFit f = LeastSquaresLineOf({{1, 2}, {2, 4}, {3, 6}});
  EXPECT_EQ(f.status, FitStatus::Ok);
  EXPECT_EQ(f.slope, 2);
  EXPECT_EQ(f.intercept, 0);
  EXPECT_TRUE(f.hasCorrelation);
  EXPECT_EQ(f.correlation, 1);
}

TEST(LeastSquaresLine, LargeOffsetMatchesExactArithmetic) {
  const OffsetData d = LineWithOffset();
  const ExactLine ref = ExactLeastSquaresLine(d.exact, 1000010);
  const LineFit f = LeastSquaresLineOf(d.points);
  ASSERT_EQ(f.status, FitStatus::Ok);
  ExpectNear(f.slope, ref.slope, 4, "slope");
  ExpectNear(f.intercept, ref.intercept, 4, "intercept");
  // Squared because the reference is rational, while r itself would need a root.
  ExpectNear(f.correlation * f.correlation, ref.rSquared, 8, "r squared");
  // The noise leaves 1 - r^2 at a few parts in 1E9, far above rounding, so a result of exactly 1
  // would be an error.
  EXPECT_LT(f.correlation, 1);
}

// Years as x: the textbook sums n Sxx - Sx^2 would cancel to nothing here.
TEST(LeastSquaresLine, YearsAsXKeepEveryDigit) {
  std::vector<FitPoint> points;
  std::vector<ExactPoint> exact;
  for (int year = 1990; year <= 2020; ++year) {
    const Rational y = Rational(year * 5 - 9000) / Rational(4) + Noise(year);
    points.push_back({static_cast<long double>(year), y.Value()});
    exact.push_back({year - 2005, y});
  }
  const ExactLine ref = ExactLeastSquaresLine(exact, 2005);
  const LineFit f = LeastSquaresLineOf(points);
  ExpectNear(f.slope, ref.slope, 4, "slope");
  ExpectNear(f.intercept, ref.intercept, 8, "intercept");
}

TEST(LeastSquaresQuadratic, XSquaredPlusOneAtOneToFour) {
  const QuadraticFit q = LeastSquaresQuadraticOf({{1, 2}, {2, 5}, {3, 10}, {4, 17}});
  ASSERT_EQ(q.status, FitStatus::Ok);
  EXPECT_NEAR(q.a, 1, 4 * LDBL_EPSILON);
  EXPECT_EQ(q.b, 0);
  EXPECT_NEAR(q.c, 1, 8 * LDBL_EPSILON);
}

TEST(LeastSquaresQuadratic, ExactSquaresNear2000GiveExactlyOneZeroZero) {
  const QuadraticFit q = LeastSquaresQuadraticOf(ParabolaNear2000(false).points);
  ASSERT_EQ(q.status, FitStatus::Ok);
  // Equality is a strict demand here: an error in A reaches B multiplied by about 4000 and C by
  // about 4E6.
  EXPECT_EQ(q.a, 1);
  EXPECT_EQ(q.b, 0);
  EXPECT_EQ(q.c, 0);
}

TEST(LeastSquaresQuadratic, NoisySquaresNear2000MatchExactArithmetic) {
  const OffsetData d = ParabolaNear2000(true);
  const ExactParabola ref = ExactLeastSquaresParabola(d.exact, 2000);
  const QuadraticFit q = LeastSquaresQuadraticOf(d.points);
  ASSERT_EQ(q.status, FitStatus::Ok);
  ExpectNear(q.a, ref.a, 4, "A");
  // Without noise B and C would be 0. The bounds are relative to what the noise alone contributes,
  // not to x^2.
  ExpectNear(q.b, ref.b, 8, "B");
  ExpectNear(q.c, ref.c, 8, "C");
}

TEST(LeastSquaresQuadratic, LineWithOffsetGivesNoCurvature) {
  const OffsetData d = LineWithOffset();
  const ExactParabola ref = ExactLeastSquaresParabola(d.exact, 1000010);
  const QuadraticFit q = LeastSquaresQuadraticOf(d.points);
  ASSERT_EQ(q.status, FitStatus::Ok);
  // A is tiny and exact only relative to the data: compare with the terms
  // A x^2 stands for.
  EXPECT_LE(std::fabs(q.a - ref.a.Value()) * 1e12L, 16 * LDBL_EPSILON * 3e6L);
  // Likewise B is weighted by x, about 1E6, and C by 1, each against y of about 3E6.
  EXPECT_LE(std::fabs(q.b - ref.b.Value()) * 1e6L, 16 * LDBL_EPSILON * 3e6L);
  EXPECT_LE(std::fabs(q.c - ref.c.Value()), 16 * LDBL_EPSILON * 3e6L);
}

// ---------------------------------------------------------------------------
// Guards.

struct GuardCase {
  const char* name;
  std::vector<FitPoint> points;
  FitStatus line, quadratic;
  // Expected hasCorrelation; compared only where the line's status is Ok.
  bool correlation;
};

// Needs the extended exponent range, up to about 1E4932; a 64-bit double would make this infinite.
// The fourth power, 1E4000, still fits.
const long double Huge = 1E1000L;  // near HugeLimit (about 1E1085)

// A line needs two distinct x and a parabola three. 1E18 + 1 takes 60 bits, so it differs from
// 1E18 in a 64-bit mantissa but not in a double's 53. With all y equal both fits exist, but the
// correlation would be 0 / 0.
const GuardCase GuardCases[] = {
    {"one row", {{2, 3}}, FitStatus::Inconsistent, FitStatus::NotUnderstood, false},
    {"all x equal",
     {{5, 1}, {5, 2}, {5, 4}},
     FitStatus::Inconsistent,
     FitStatus::NotUnderstood,
     false},
    {"all x equal and large",
     {{1E15L, 1}, {1E15L, 2}, {1E15L, 3}},
     FitStatus::Inconsistent,
     FitStatus::NotUnderstood,
     false},
    {"two distinct x",
     {{1, 1}, {2, 2}, {1, 3}, {2, 5}},
     FitStatus::Ok,
     FitStatus::NotUnderstood,
     true},
    {"two distinct x far out",
     {{1E18L, 1}, {1E18L + 1, 2}, {1E18L, 3}},
     FitStatus::Ok,
     FitStatus::NotUnderstood,
     true},
    {"all y equal", {{1, 4}, {2, 4}, {3, 4}}, FitStatus::Ok, FitStatus::Ok, false},
    {"tiny scale",
     {{1E-30L, 1E-30L}, {2E-30L, 3E-30L}, {4E-30L, 2E-30L}},
     FitStatus::Ok,
     FitStatus::Ok,
     true},
    {"near HugeLimit",
     {{Huge, Huge}, {2 * Huge, 3 * Huge}, {3 * Huge, 2 * Huge}},
     FitStatus::Ok,
     FitStatus::Ok,
     true},
    {"not finite",
     {{1, 2}, {2, INFINITY}, {3, 1}},
     FitStatus::Overflow,
     FitStatus::Overflow,
     false},
};

TEST(FitGuards, EachCaseReportsWhatItShould) {
  for (const GuardCase& c : GuardCases) {
    const LineFit l = LeastSquaresLineOf(c.points);
    EXPECT_EQ(l.status, c.line) << c.name;
    if (l.status == FitStatus::Ok) {
      EXPECT_TRUE(std::isfinite(l.slope) && std::isfinite(l.intercept)) << c.name;
      EXPECT_EQ(l.hasCorrelation, c.correlation) << c.name;
      // Checked without a correlation too, so the field must hold a number even then: a NaN fails
      // the comparison.
      EXPECT_LE(std::fabs(l.correlation), 1) << c.name;
    }
    const QuadraticFit q = LeastSquaresQuadraticOf(c.points);
    EXPECT_EQ(q.status, c.quadratic) << c.name;
    if (q.status == FitStatus::Ok) {
      EXPECT_TRUE(std::isfinite(q.a) && std::isfinite(q.b) && std::isfinite(q.c)) << c.name;
    }
  }
}

// The parabola through three points at a large scale passes through them.
TEST(FitGuards, ParabolaNearHugeLimitPassesThroughItsPoints) {
  // Three distinct x fix one parabola, so the least-squares fit has no residual and needs no exact
  // reference. Here A = -1.5 / Huge, B = 6.5 and C = -4 Huge.
  const std::vector<FitPoint> p = {{Huge, Huge}, {2 * Huge, 3 * Huge}, {3 * Huge, 2 * Huge}};
  const QuadraticFit q = LeastSquaresQuadraticOf(p);
  ASSERT_EQ(q.status, FitStatus::Ok);
  for (const FitPoint& pt : p) {
    const long double y = (q.a * pt.x + q.b) * pt.x + q.c;
    // Dividing by Huge makes the tolerance relative and brings the values into the range of the
    // doubles EXPECT_NEAR takes.
    EXPECT_NEAR(y / Huge, pt.y / Huge, 1e-15L);
  }
}

}  // namespace
