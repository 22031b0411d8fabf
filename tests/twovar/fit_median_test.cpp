// The median-median method: group sizes, summary points (also with equal x
// at a border), the line and the parabola through the summary points, and
// the logarithms of the log fits.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "formula/numlib.h"
#include "twovar/exact_rational.h"
#include "twovar/fit_algorithms.h"

namespace {

std::vector<int> Ascending(int n) {
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

struct GroupCase {
  int n, first, second, third;
};

TEST(SummaryGroups, OuterGroupsAreEqual) {
  const GroupCase cases[] = {{3, 1, 1, 1}, {6, 2, 2, 2}, {7, 2, 3, 2},
                             {8, 3, 2, 3}, {9, 3, 3, 3}, {200, 67, 66, 67}};
  for (const GroupCase& c : cases) {
    int b1 = 0, b2 = 0;
    SummaryGroupBounds(c.n, b1, b2);
    EXPECT_EQ(b1, c.first) << c.n;
    EXPECT_EQ(b2 - b1, c.second) << c.n;
    EXPECT_EQ(c.n - b2, c.third) << c.n;
  }
}

TEST(SummaryPoints, XEqualsYAtOneToSix) {
  std::vector<FitPoint> p;
  for (int x = 1; x <= 6; ++x)
    p.push_back({static_cast<long double>(x), static_cast<long double>(x)});
  const SummaryFit s = SummaryPointsOf(p, Ascending(6));
  ASSERT_EQ(s.status, FitStatus::Ok);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.points[i].x, 1.5L + 2 * i);
    EXPECT_EQ(s.points[i].y, 1.5L + 2 * i);
  }
  const LineFit line = MedMedLineOf(s.points);
  EXPECT_EQ(line.slope, 1);
  EXPECT_EQ(line.intercept, 0);
}

// x and y medians are taken separately: the y median of a group need not
// belong to the point of the x median. The order given is followed.
TEST(SummaryPoints, SevenAndEightPointsInGivenOrder) {
  // Listed out of order; order names them by x.
  const std::vector<FitPoint> seven = {{7, 1}, {1, 9}, {2, 3}, {6, 4}, {3, 5}, {5, 2}, {4, 8}};
  const SummaryFit s7 = SummaryPointsOf(seven, {1, 2, 4, 6, 5, 3, 0});
  ASSERT_EQ(s7.status, FitStatus::Ok);
  EXPECT_EQ(s7.points[0].x, 1.5L);  // x 1, 2: y 9, 3
  EXPECT_EQ(s7.points[0].y, 6);
  EXPECT_EQ(s7.points[1].x, 4);  // x 3, 4, 5: y 5, 8, 2
  EXPECT_EQ(s7.points[1].y, 5);
  EXPECT_EQ(s7.points[2].x, 6.5L);  // x 6, 7: y 4, 1
  EXPECT_EQ(s7.points[2].y, 2.5L);

  std::vector<FitPoint> eight;
  for (int x = 1; x <= 8; ++x) eight.push_back({static_cast<long double>(x), x * 10.0L});
  const SummaryFit s8 = SummaryPointsOf(eight, Ascending(8));
  EXPECT_EQ(s8.points[0].x, 2);
  EXPECT_EQ(s8.points[1].x, 4.5L);
  EXPECT_EQ(s8.points[1].y, 45);
  EXPECT_EQ(s8.points[2].x, 7);
}

TEST(SummaryPoints, FewerThanThreePointsAreInconsistent) {
  EXPECT_EQ(SummaryPointsOf({{1, 1}, {2, 2}}, Ascending(2)).status, FitStatus::Inconsistent);
  EXPECT_EQ(SummaryPointsOf({{1, 1}}, Ascending(1)).status, FitStatus::Inconsistent);
}

TEST(MedMedLine, CoincidentOuterXIsInconsistent) {
  EXPECT_EQ(MedMedLineOf({{{2, 1}, {2, 5}, {2, 3}}}).status, FitStatus::Inconsistent);
  EXPECT_EQ(MedMedLineOf({{{1, 2}, {2, 4}, {3, 6}}}).slope, 2);
}

// y = 3x + 7 + noise at x = 1000000..1000020 against the exact line through
// the outer summary points shifted by a third of the middle one's offset.
TEST(MedMedLine, LargeOffsetMatchesExactArithmetic) {
  std::vector<FitPoint> p;
  for (int i = 0; i <= 20; ++i) {
    const long double x = 1000000 + i;
    p.push_back({x, 3 * x + 7 + ((i * 7) % 5 - 2) / 1024.0L});
  }
  const SummaryFit s = SummaryPointsOf(p, Ascending(21));
  const LineFit line = MedMedLineOf(s.points);
  Rational x[3], y[3];
  for (int i = 0; i < 3; ++i) {
    x[i] = Rational(static_cast<long long>(s.points[i].x));
    y[i] = Rational(static_cast<long long>(std::ldexp(s.points[i].y, 10)), 1024);
    ASSERT_EQ(y[i].Value(), s.points[i].y);
  }
  const Rational slope = (y[2] - y[0]) / (x[2] - x[0]);
  const Rational intercept = (y[0] + y[1] + y[2] - slope * (x[0] + x[1] + x[2])) / Rational(3);
  EXPECT_NEAR(line.slope, slope.Value(), 4 * LDBL_EPSILON * 3);
  EXPECT_NEAR(line.intercept, intercept.Value(), 4 * LDBL_EPSILON * 7);
}

TEST(ParabolaThroughSummaryPoints, ExampleAndCoincidentX) {
  const QuadraticFit q = ParabolaThrough({{{1, 4}, {2, 7}, {4, 25}}});
  ASSERT_EQ(q.status, FitStatus::Ok);
  EXPECT_EQ(q.a, 2);
  EXPECT_EQ(q.b, -3);
  EXPECT_EQ(q.c, 5);
  EXPECT_EQ(ParabolaThrough({{{1, 4}, {1, 7}, {4, 25}}}).status, FitStatus::NotUnderstood);
  // Near 2000: y = x^2 exactly.
  const QuadraticFit far =
      ParabolaThrough({{{1995, 1995.0L * 1995}, {2000, 4e6L}, {2004, 2004.0L * 2004}}});
  EXPECT_EQ(far.a, 1);
  EXPECT_EQ(far.b, 0);
  EXPECT_EQ(far.c, 0);
}

TEST(Logarithms, ValuesAtOrBelowZeroAreInconsistent) {
  std::vector<FitPoint> zeroY = {{1, 1}, {2, 0}};
  EXPECT_EQ(LogarithmsOf(zeroY, false), FitStatus::Inconsistent);
  std::vector<FitPoint> negativeX = {{-1, 1}, {2, 3}};
  EXPECT_EQ(LogarithmsOf(negativeX, false), FitStatus::Ok);  // x stays for semilog
  negativeX = {{-1, 1}, {2, 3}};
  EXPECT_EQ(LogarithmsOf(negativeX, true), FitStatus::Inconsistent);
}

// The guarded logarithm fails below TinyLimit (about 1E-1086): such a value
// is an overflow, for y in every log type and for x in loglog and power; at
// TinyLimit itself it is taken.
TEST(Logarithms, ValuesBelowTinyLimitAreAnOverflow) {
  InitNumericLibrary();
  const long double tiny = std::nextafter(TinyLimit, 0.0L);
  const struct {
    const char* name;
    FitPoint point;
    bool logX;
    FitStatus status;
  } cases[] = {
      {"y below the limit", {1, tiny}, false, FitStatus::Overflow},
      {"y 1E-1200", {1, 1E-1200L}, false, FitStatus::Overflow},
      {"y below the limit, loglog", {1, tiny}, true, FitStatus::Overflow},
      {"x below the limit, loglog", {1E-1200L, 4}, true, FitStatus::Overflow},
      {"x below the limit, semilog", {1E-1200L, 4}, false, FitStatus::Ok},
      {"y at the limit", {1, TinyLimit}, false, FitStatus::Ok},
      {"x at the limit, loglog", {TinyLimit, 4}, true, FitStatus::Ok},
  };
  for (const auto& c : cases) {
    std::vector<FitPoint> p = {{2, 4}, c.point, {3, 7}};
    EXPECT_EQ(LogarithmsOf(p, c.logX), c.status) << c.name;
  }
  std::vector<FitPoint> atLimit = {{1, TinyLimit}};
  ASSERT_EQ(LogarithmsOf(atLimit, false), FitStatus::Ok);
  EXPECT_NEAR(atLimit[0].y, -2500, 1e-15L);
}

// The power fit of (1, 3), (2, 12), (3, 27): ln y = 2 ln x + ln 3.
TEST(Logarithms, PowerFitOnLogarithms) {
  std::vector<FitPoint> p = {{1, 3}, {2, 12}, {3, 27}};
  ASSERT_EQ(LogarithmsOf(p, true), FitStatus::Ok);
  const LineFit line = LeastSquaresLineOf(p);
  EXPECT_NEAR(line.slope, 2, 8 * LDBL_EPSILON);
  EXPECT_NEAR(std::exp(line.intercept), 3, 16 * LDBL_EPSILON);
}

}  // namespace
