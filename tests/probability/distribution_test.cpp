// The distributions of the Probability Menu against exact rational references
// (big-integer counts divided exactly), and the table routines they share:
// sums, moments, the running-product coefficient and the fall-backs that
// keep every shown value a number.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "exact.h"
#include "formula/numlib.h"
#include "probability/binomial.h"
#include "probability/dice_sums.h"
#include "probability/distribution_commands.h"
#include "probability/distribution_table.h"
#include "probability/hypergeometric.h"
#include "probability/normal_curve.h"
#include "probability/probability_menu.h"
#include "ui/toolkit.h"

namespace {

class Distribution : public ::testing::Test {
 protected:
  void SetUp() override {
    InitNumericLibrary();
    // A fatal failure here skips the test body, so no test touches DistributionTable without its
    // context.
    ASSERT_TRUE(EnterProbabilityContext());
  }
  void TearDown() override { LeaveProbabilityContext(); }

  // Every entry of the table against its reference: shown with 16 decimals,
  // so the error must stay well below 5e-17.
  static void ExpectTable(const std::vector<long double>& reference, int low) {
    for (size_t i = 0; i < reference.size(); ++i) {
      const int x = low + static_cast<int>(i);
      const long double want = reference[i], got = DistributionTable.P[x];
      // The absolute part governs the tails and the relative part the large entries: for want = 1
      // the bound is 1.2e-17. Entries far below 2e-18 are thus checked only for being tiny, not
      // for their digits.
      EXPECT_LE(fabsl(got - want), 2e-18L + 1e-17L * want)
          << "x = " << x << " error " << static_cast<double>(fabsl(got - want));
    }
  }
  static long double TableSum() {
    long double s = 0;
    // Runs over the whole array, not just ComputedLow..ComputedHigh, so entries left from an
    // earlier, larger table would spoil the sum.
    for (long double p : DistributionTable.P) s += p;
    return s;
  }
};

// p = 3/4: P(x) = C(N, x) 3^x / 4^N exactly.
TEST_F(Distribution, BinomialMatchesExactRationals) {
  for (int n : {1, 12, 60, 250, 700}) {
    SCOPED_TRACE(n);
    // 0.75 is exact in binary, so the parameter itself adds no error to the comparison.
    ComputeBinomial(static_cast<int16_t>(n), 0.75L);
    const std::vector<exact::Natural> c = exact::BinomialRow(n);
    const exact::Natural den = exact::Power(4, n);
    std::vector<long double> reference;
    for (int x = 0; x <= n; ++x) reference.push_back(exact::Ratio(c[x] * exact::Power(3, x), den));
    ExpectTable(reference, 0);
    EXPECT_EQ(DistributionTable.ComputedLow, 0);
    EXPECT_EQ(DistributionTable.ComputedHigh, n);
    // The variance is N p (1 - p) = N * 3/16; for N = 12 that is 2.25, a deviation of 1.5.
    EXPECT_NEAR(static_cast<double>(DistributionTable.StandardDeviation), std::sqrt(n * 0.1875),
                1e-12);
    EXPECT_TRUE(DistributionTable.Valid);
  }
}

TEST_F(Distribution, BinomialOfOneFairTrialIsHalfAndHalf) {
  ComputeBinomial(1, 0.5L);
  EXPECT_EQ(DistributionTable.P[0], 0.5L);
  EXPECT_EQ(DistributionTable.P[1], 0.5L);
}

// The largest table: even 2^-2400 lies above TinyLimit (e^-2500), so every
// term is stored; the table sums to 1 and has the binomial mean and variance.
TEST_F(Distribution, BinomialOf2400TrialsSumsToOne) {
  ComputeBinomial(2400, 0.5L);
  EXPECT_NEAR(static_cast<double>(TableSum()), 1.0, 1e-15);
  // The quotient is formed in extended precision before the cast, because 2^-2400 is far below the
  // smallest double and would become 0.
  EXPECT_NEAR(static_cast<double>(DistributionTable.P[0] / ldexpl(1, -2400)), 1.0, 1e-15);
  // The peak is close to 1 / sqrt(2 pi * 600), about 0.0163.
  EXPECT_GT(DistributionTable.P[1200], 0.016L);
  const std::vector<exact::Natural> c = exact::BinomialRow(2400);
  const exact::Natural den = exact::Power(2, 2400);
  for (int x : {1000, 1150, 1200, 1201, 1300})
    EXPECT_LE(fabsl(DistributionTable.P[x] - exact::Ratio(c[x], den)), 1e-19L) << x;
  // Recomputes the mean and deviation from the entries, replacing the values ComputeBinomial left;
  // the variance should be 2400 / 4 = 600.
  TableMoments();
  EXPECT_NEAR(static_cast<double>(DistributionTable.Mean), 1200, 1e-10);
  EXPECT_NEAR(static_cast<double>(DistributionTable.StandardDeviation), std::sqrt(600.0), 1e-10);
}

// p at its bounds: the whole mass on one end, nothing negative or above 1.
TEST_F(Distribution, BinomialNearZeroAndOne) {
  // 1 - 1e-17 differs from 1 only in extended precision; as a double it would round to 1. The far
  // end of each table, about 1e-40800, is too small even for an extended real.
  for (long double p : {1e-17L, 1 - 1e-17L}) {
    ComputeBinomial(2400, p);
    for (long double v : DistributionTable.P) {
      EXPECT_GE(v, 0.0L);
      EXPECT_LE(v, 1.0L);
    }
    EXPECT_NEAR(static_cast<double>(TableSum()), 1.0, 1e-15);
  }
}

// P(x) = C(a, x) C(b, c - x) / C(a + b, c).
TEST_F(Distribution, HypergeometricMatchesExactRationals) {
  const struct {
    int a, b, c;
  } cases[] = {{20, 10, 9}, {20, 0, 9}, {5, 9, 9}, {50, 70, 40}, {999, 999, 999}, {999, 3, 1000}};
  for (const auto& u : cases) {
    SCOPED_TRACE(testing::Message() << u.a << "," << u.b << "," << u.c);
    ComputeHypergeometric(static_cast<int16_t>(u.a), static_cast<int16_t>(u.b),
                          static_cast<int16_t>(u.c));
    const std::vector<exact::Natural> ca = exact::BinomialRow(u.a), cb = exact::BinomialRow(u.b),
                                      cd = exact::BinomialRow(u.a + u.b);
    // When the sample is larger than b, at least c - b balls must come from a: 999, 3, 1000 gives
    // 997..999, and 20, 0, 9 leaves the single value 9.
    const int low = u.c > u.b ? u.c - u.b : 0, high = std::min(u.a, u.c);
    EXPECT_EQ(DistributionTable.ComputedLow, low);
    EXPECT_EQ(DistributionTable.ComputedHigh, high);
    std::vector<long double> reference;
    for (int x = low; x <= high; ++x)
      reference.push_back(exact::Ratio(ca[x] * cb[u.c - x], cd[u.c]));
    ExpectTable(reference, low);
    EXPECT_NEAR(static_cast<double>(TableSum()), 1.0, 1e-15);
    const double n = u.a + u.b, mean = u.c * u.a / n;
    EXPECT_NEAR(static_cast<double>(DistributionTable.Mean), mean, 1e-12);
    // Saved first, because TableMoments overwrites it; the two ways of getting the deviation must
    // agree.
    const long double sd = DistributionTable.StandardDeviation;
    TableMoments();
    EXPECT_NEAR(static_cast<double>(sd), static_cast<double>(DistributionTable.StandardDeviation),
                1e-12);
  }
}

// The largest urn listed with 16 decimals: every value is the exact one
// rounded (a product of some 2000 factors in extended reals left P(497) and
// P(502) one unit off).
TEST_F(Distribution, HypergeometricSixteenDecimalsAreExact) {
  ComputeHypergeometric(999, 999, 999);
  const std::vector<exact::Natural> c = exact::BinomialRow(999);
  const exact::Natural all = exact::Binomial(1998, 999);
  for (int x = 0; x <= 999; ++x) {
    const std::string shown = WithoutLeadingBlanks(FormatReal(DistributionTable.P[x], 18, 16));
    EXPECT_TRUE(exact::RoundsTo(c[x] * c[999 - x], all, shown)) << "x " << x << " shows " << shown;
  }
}

TEST_F(Distribution, HypergeometricDefaultsAndAnUrnOfBluesNone) {
  ComputeHypergeometric(20, 10, 9);
  EXPECT_EQ(DistributionTable.ComputedLow, 0);
  EXPECT_EQ(DistributionTable.ComputedHigh, 9);
  EXPECT_EQ(DistributionTable.Mean, 6.0L);
  ComputeHypergeometric(20, 0, 9);
  // With b = 0 all nine balls come from a, so one entry holds the whole mass and there is no
  // spread.
  EXPECT_EQ(DistributionTable.P[9], 1.0L);
  EXPECT_EQ(DistributionTable.StandardDeviation, 0.0L);
}

// Urns of fewer than two balls or smaller than the sample: no NaN anywhere.
TEST_F(Distribution, HypergeometricDegenerateUrnsGiveNumbers) {
  const struct {
    int a, b, c;
    long double mean, p0, p1;
  } cases[] = {{0, 0, 0, 0, 1, 0}, {1, 0, 1, 1, 0, 1}, {0, 1, 1, 0, 1, 0},
               {1, 0, 0, 0, 1, 0}, {2, 1, 5, 0, 0, 0}, {0, 0, 3, 0, 0, 0}};
  for (const auto& u : cases) {
    SCOPED_TRACE(testing::Message() << u.a << "," << u.b << "," << u.c);
    ComputeHypergeometric(static_cast<int16_t>(u.a), static_cast<int16_t>(u.b),
                          static_cast<int16_t>(u.c));
    EXPECT_TRUE(std::isfinite(DistributionTable.Mean));
    EXPECT_EQ(DistributionTable.StandardDeviation, 0.0L);
    // A sample larger than the urn has no mean to compare, so for 2, 1, 5 and 0, 0, 3 only a
    // finite value is required, along with empty entries.
    if (u.c <= u.a + u.b) {
      EXPECT_EQ(DistributionTable.Mean, u.mean);
    }
    EXPECT_EQ(DistributionTable.P[0], u.p0);
    EXPECT_EQ(DistributionTable.P[1], u.p1);
    for (long double v : DistributionTable.P) EXPECT_FALSE(std::isnan(v));
  }
}

// The number of ways to roll each sum, by convolving the count polynomial.
std::vector<exact::Natural> DiceCounts(int n, int k) {
  // f[s] is the number of ways to reach the sum s with the dice added so far. For two dice of 6,
  // f[1..6] are 1 after the first die, and the second brings f[7] to 6.
  std::vector<exact::Natural> f(n * k + 1);
  // No dice make the sum 0 in exactly one way; every later count grows from this.
  f[0] = 1;
  for (int die = 1; die <= n; ++die) {
    // A fresh array for each die: adding into f itself would let the same die count more than
    // once.
    std::vector<exact::Natural> g(n * k + 1);
    // Sums so far end at (die - 1) * k, so s + face stays within n * k, the last index.
    for (int s = 0; s <= (die - 1) * k; ++s)
      if (!f[s].IsZero())
        for (int face = 1; face <= k; ++face) g[s + face] += f[s];
    f.swap(g);
  }
  return f;
}

TEST_F(Distribution, DiceSumsMatchExactCounts) {
  const struct {
    int n, k;
  } cases[] = {{1, 6}, {1, 99}, {2, 6}, {10, 6}, {40, 6}, {100, 24}, {24, 99}, {300, 8}};
  for (const auto& d : cases) {
    SCOPED_TRACE(testing::Message() << d.n << " dice of " << d.k);
    ComputeDiceSum(static_cast<int16_t>(d.n), static_cast<int16_t>(d.k));
    const std::vector<exact::Natural> counts = DiceCounts(d.n, d.k);
    const exact::Natural all = exact::Power(d.k, d.n);
    std::vector<long double> reference;
    // The smallest sum is one pip per die, so the reference starts at s = n, and n is passed on as
    // its low end.
    for (int s = d.n; s <= d.n * d.k; ++s) reference.push_back(exact::Ratio(counts[s], all));
    ExpectTable(reference, d.n);
    // The entry just below the smallest possible sum must be empty.
    EXPECT_EQ(DistributionTable.P[d.n - 1], 0.0L);
    EXPECT_EQ(DistributionTable.ComputedLow, d.n);
    EXPECT_EQ(DistributionTable.ComputedHigh, d.n * d.k);
    EXPECT_EQ(DistributionTable.Mean, d.n * (d.k + 1) / 2.0L);
    const long double sd = DistributionTable.StandardDeviation;
    // One die has the variance (k^2 - 1) / 12, and n independent dice add up: two dice of 6 give
    // 35/6.
    EXPECT_NEAR(static_cast<double>(sd), std::sqrt(d.n * (d.k * d.k - 1.0) / 12), 1e-12);
    TableMoments();
    EXPECT_NEAR(static_cast<double>(DistributionTable.StandardDeviation), static_cast<double>(sd),
                1e-12);
  }
}

TEST_F(Distribution, TwoDiceAndTheLargestTables) {
  ComputeDiceSum(2, 6);
  // Six of the 36 rolls make 7. Neighbouring doubles near 1/6 lie about 2.8e-17 apart, so this
  // tolerance demands the very same double.
  EXPECT_NEAR(static_cast<double>(DistributionTable.P[7]), 1 / 6.0, 1e-18);
  EXPECT_NEAR(static_cast<double>(DistributionTable.P[2]), 1 / 36.0, 1e-18);
  EXPECT_NEAR(static_cast<double>(DistributionTable.StandardDeviation), std::sqrt(35 / 6.0), 1e-15);
  EXPECT_NEAR(static_cast<double>(DistributionTable.StandardDeviation), 2.4152, 1e-4);
  for (int k : {2, 3, 24, 99}) {
    // Whole division gives the largest number of dice whose highest sum n * k does not exceed
    // DiceSumLimit.
    const int n = DiceSumLimit / k;
    ComputeDiceSum(static_cast<int16_t>(n), static_cast<int16_t>(k));
    EXPECT_NEAR(static_cast<double>(TableSum()), 1.0, 1e-15) << k;
    EXPECT_EQ(DistributionTable.ComputedHigh, n * k);
    for (long double v : DistributionTable.P) EXPECT_GE(v, 0.0L);
  }
  EXPECT_EQ(DiceCountBound(), 1395);
}

// Moments about the mean: a distribution far out on the axis keeps its
// spread (sum x^2 P - mean^2 would lose it).
TEST_F(Distribution, TableMomentsAboutTheMean) {
  // The table is filled by hand here, so old entries have to go first.
  ClearTable();
  DistributionTable.ComputedLow = 2398;
  DistributionTable.ComputedHigh = 2400;
  DistributionTable.P[2398] = 0.25L;
  DistributionTable.P[2399] = 0.5L;
  DistributionTable.P[2400] = 0.25L;
  TableMoments();
  EXPECT_EQ(DistributionTable.Mean, 2399.0L);
  // The variance is 0.25 * 1 + 0.25 * 1 = 0.5. The square of the mean is about 5.8 million, where
  // extended reals are some 4e-13 apart, too coarse for this tolerance if two such squares were
  // subtracted.
  EXPECT_NEAR(static_cast<double>(DistributionTable.StandardDeviation), std::sqrt(0.5), 1e-18);
}

TEST_F(Distribution, RangeProbabilityAndCoefficients) {
  ComputeBinomial(12, 0.75L);
  // Both bounds are inclusive, so equal bounds pick out a single entry.
  DistributionTable.LoX = 9;
  DistributionTable.HiX = 9;
  RangeProbability();
  EXPECT_EQ(DistributionTable.RangeProb, DistributionTable.P[9]);
  // HiX is still 9, which makes the range 10..9 empty.
  DistributionTable.LoX = 10;
  RangeProbability();
  EXPECT_EQ(DistributionTable.RangeProb, 0.0L) << "Lo x above Hi x";
  DistributionTable.LoX = 0;
  DistributionTable.HiX = 12;
  RangeProbability();
  EXPECT_NEAR(static_cast<double>(DistributionTable.RangeProb), 1.0, 1e-18);

  // Compared without tolerance: the running product must give the whole number itself.
  EXPECT_EQ(BinomialCoefficient(10, 3), 120.0L);
  EXPECT_EQ(BinomialCoefficient(10, 0), 1.0L);
  EXPECT_EQ(BinomialCoefficient(10, -1), 0.0L);
  // The true coefficient is near 2^30000, beyond the largest extended real (about 2^16384), so the
  // product has to end early. What comes back is then only a value of at least HugeLimit.
  EXPECT_TRUE(std::isfinite(BinomialCoefficient(30000, 15000))) << "stops at HugeLimit";
  EXPECT_GE(BinomialCoefficient(30000, 15000), HugeLimit);
}

// Simpson's rule against Phi(z2) - Phi(z1) from the complementary error
// function, to the eight decimals shown.
TEST_F(Distribution, NormalAreaToEightDecimals) {
  // The very wide intervals hold nearly all their area in a small part around or next to 0, which
  // evenly spread sample points could miss; 0..0.001 and 5..6 try a narrow interval and a thin
  // tail.
  const struct {
    long double z1, z2;
  } cases[] = {{-1, 1.5L}, {-4, 4}, {0, 0.001L}, {5, 6}, {-1250, 1250}, {-30, 2}, {3.9L, 1250}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.z1 << ".." << c.z2);
    // Phi(z) = erfc(-z / sqrt 2) / 2, so the halves share one division. For 5..6 both terms are
    // close to 2, but the digits lost are far below the 5e-10 allowed.
    const long double want = (erfcl(-c.z2 / sqrtl(2)) - erfcl(-c.z1 / sqrtl(2))) / 2;
    EXPECT_NEAR(static_cast<double>(NormalArea(c.z1, c.z2)), static_cast<double>(want), 5e-10);
  }
  // A fixed number that does not depend on erfcl: 0.9331928 - 0.1586553.
  EXPECT_NEAR(static_cast<double>(NormalArea(-1, 1.5L)), 0.7745375, 1e-7);
}

}  // namespace

namespace {

// A label and its number on the rows of windows of several widths: whole on
// one row where they fit, else the label's words and the number on the rows
// they need, no text wider than the window and no number lost to "*".
TEST(GraphTextRows, ALabelAndItsNumberKeepToTheWindow) {
  using Rows = std::vector<std::string>;
  const auto deviation = [](long double sd) {
    return [sd](int room) { return FitReal(sd, 10, 5, room); };
  };
  const auto mean = [](long double m) { return [m](int room) { return FitReal(m, 8, 4, room); }; };
  EXPECT_EQ(LabelledRows("Standard Dev: ", deviation(1.5L), 56), Rows{"Standard Dev:    1.50000"});
  EXPECT_EQ(LabelledRows("Standard Dev: ", deviation(sqrtl(216)), 18), Rows{"Standard Dev: 14.7"});
  // The 9 columns of a pull-down window of a 320 x 200 display.
  EXPECT_EQ(LabelledRows("Standard Dev: ", deviation(1.5L), 9), (Rows{"Standard", "Dev: 1.50"}));
  EXPECT_EQ(LabelledRows("Standard Dev: ", deviation(14.69694L), 9),
            (Rows{"Standard", "Dev: 14.7"}));
  EXPECT_EQ(LabelledRows("Standard Dev: ", deviation(1234567.0L), 9),
            (Rows{"Standard", "Dev: 1E+6"}));
  EXPECT_EQ(LabelledRows("Mean: ", mean(9), 9), Rows{"Mean: 9.0"});
  EXPECT_EQ(LabelledRows("Mean: ", mean(2160), 9), (Rows{"Mean:", "2160.000"}));
  const auto count = [](int n) {
    return [n](int room) {
      const std::string digits = std::to_string(n);
      return static_cast<int>(digits.size()) <= room ? digits : std::string();
    };
  };
  EXPECT_EQ(LabelledRows("minX: ", count(2112), 9), (Rows{"minX:", "2112"}));
  EXPECT_EQ(LabelledRows("minX: ", count(211), 9), Rows{"minX: 211"});
  EXPECT_EQ(LabelledRows(" ", count(123456789), 5), Rows{""});  // no room, no label
  EXPECT_EQ(LabelledRows("  ", mean(2160), 4), Rows{"2160"});
}

}  // namespace
