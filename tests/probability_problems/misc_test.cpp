// Dice coincidences and complete sets of types against exact rational values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "probability/exact.h"
#include "probability/misc_dist.h"
#include "problem_fixture.h"
#include "ui/toolkit.h"

using exact::Natural;

namespace {

// 1 - P(x rolls of a k-sided die show no value m times): for m = 3,
// S k^x = sum_i k!/(k - x + i)! C(x, 2i) (2i - 1)!!, the rolls showing i values
// twice and x - 2i once.
// The probability as the fraction (k^x - S) / k^x.
void ExactCoincidenceFraction(int k, int m, int x, Natural& numerator, Natural& denominator) {
  Natural s, t;
  int first = std::max(0, x - k), last = m == 3 ? x / 2 : std::min(0, k - x);
  for (int i = first; i <= last; ++i) {
    if (i == first) {
      t = Natural(1);
      for (int j = 0; j < x - i; ++j) t *= static_cast<uint32_t>(k - j);
      t = t * exact::Binomial(x, 2 * i);
      for (int j = 1; j < 2 * i; j += 2) t *= static_cast<uint32_t>(j);
    } else {  // t(i) = t(i - 1) (x - 2i + 2)(x - 2i + 1) / (2i (k - x + i))
      t *= static_cast<uint32_t>((x - 2 * i + 2) * (x - 2 * i + 1));
      t /= static_cast<uint32_t>(2 * i * (k - x + i));
    }
    s += t;
  }
  denominator = exact::Power(k, x);
  numerator = denominator - s;
}

long double ExactCoincidence(int k, int m, int x) {
  Natural numerator, denominator;
  ExactCoincidenceFraction(k, m, x, numerator, denominator);
  return exact::Ratio(numerator, denominator);
}

// P(x rolls show all n values) = sum_j (-1)^j C(n, j) (n - j)^x / n^x.
long double ExactTypes(int n, int x) {
  exact::SignedSum s;
  for (int j = 0; j < n; ++j) s.Add(exact::Binomial(n, j) * exact::Power(n - j, x), j % 2 == 1);
  return exact::Ratio(s.Value(), exact::Power(n, x));
}

}  // namespace

using DiceCoincidences = ProblemTest;

TEST_F(DiceCoincidences, OpeningValues) {
  ASSERT_TRUE(DiceCoincidenceTable(20, 2, 2, 20, Row(), nullptr));
  EXPECT_TRUE(CloseTo(row[2], 0.05L));
  EXPECT_TRUE(CloseTo(row[5], 0.4186L));
  EXPECT_EQ(row[1], -1);  // outside the range: left as it was
  EXPECT_EQ(row[21], -1);
  SetUp();
  ASSERT_TRUE(DiceCoincidenceTable(6, 3, 3, 12, Row(), nullptr));
  EXPECT_TRUE(CloseTo(row[3], 1.0L / 36));
  EXPECT_NEAR(static_cast<double>(row[12]), 0.996562, 5e-7);
  EXPECT_EQ(row[2], -1);
}

TEST_F(DiceCoincidences, EveryValueMatchesTheExactProbability) {
  const int cases[][2] = {{2, 2}, {6, 2}, {20, 2}, {365, 2}, {2, 3}, {6, 3}, {20, 3}, {75, 3}};
  for (auto [k, m] : cases) {
    int hi = CoincidenceLargestX(k, m);
    ASSERT_TRUE(DiceCoincidenceTable(k, m, m, hi, Row(), nullptr));
    for (int x = m; x <= hi; ++x)
      EXPECT_TRUE(CloseTo(row[x], ExactCoincidence(k, m, x))) << k << " " << m << " " << x;
  }
}

// Listed with 16 decimals, the threefold coincidences of the largest die are
// the exact values rounded, through 2400 rolls of the chain.
TEST_F(DiceCoincidences, SixteenDecimalsOfTheLargestDieAreExact) {
  ASSERT_TRUE(DiceCoincidenceTable(2400, 3, 3, 2400, Row(), nullptr));
  for (int x = 3; x <= 2400; x += x < 600 ? 37 : 61) {
    Natural numerator, denominator;
    ExactCoincidenceFraction(2400, 3, x, numerator, denominator);
    const std::string shown = WithoutLeadingBlanks(FormatReal(row[x], 18, 16));
    EXPECT_TRUE(exact::RoundsTo(numerator, denominator, shown)) << "x " << x << " shows " << shown;
  }
}

TEST_F(DiceCoincidences, LargestDieKeepsWithinTheTable) {
  EXPECT_EQ(CoincidenceLargestX(2400, 3), 2400);
  EXPECT_EQ(CoincidenceLargestX(1200, 3), 2400);
  EXPECT_EQ(CoincidenceLargestX(1000, 3), 2000);
  EXPECT_EQ(CoincidenceLargestX(2400, 2), 2400);
  ASSERT_TRUE(DiceCoincidenceTable(2400, 3, 3, 2400, Row(), nullptr));
  EXPECT_TRUE(CloseTo(row[3], 1.0L / (2400.0L * 2400)));
  for (int x : {100, 1000, 2400}) EXPECT_TRUE(CloseTo(row[x], ExactCoincidence(2400, 3, x))) << x;
  for (int x = 4; x <= 2400; ++x) ASSERT_GE(row[x], row[x - 1]);
  EXPECT_LE(row[2400], 1);
}

TEST_F(DiceCoincidences, AStopLeavesTheRestOfTheRange) {
  EXPECT_FALSE(DiceCoincidenceTable(20, 2, 2, 20, Row(), CountingStop::After(3)));
  EXPECT_TRUE(CloseTo(row[4], ExactCoincidence(20, 2, 4)));
  EXPECT_EQ(row[5], -1);
}

using CompleteSetTypes = ProblemTest;

TEST_F(CompleteSetTypes, SmallSets) {
  ASSERT_TRUE(CompleteSetTypesTable(2, 2, 6, Row(), nullptr));
  EXPECT_EQ(row[2], 0.5L);
  EXPECT_EQ(row[3], 0.75L);
  SetUp();
  ASSERT_TRUE(CompleteSetTypesTable(6, 6, 18, Row(), nullptr));
  EXPECT_TRUE(CloseTo(row[6], 720.0L / 46656));
  EXPECT_EQ(row[5], -1);
}

TEST_F(CompleteSetTypes, EveryValueMatchesTheExactSum) {
  for (int n : {2, 6, 20, 50, 120}) {
    ASSERT_TRUE(CompleteSetTypesTable(n, n, 3 * n, Row(), nullptr));
    for (int x = n; x <= 3 * n; ++x)
      EXPECT_TRUE(CloseTo(row[x], ExactTypes(n, x))) << "n " << n << " x " << x;
  }
  // Below n rolls the set cannot be complete.
  ASSERT_TRUE(CompleteSetTypesTable(20, 1, 19, Row(), nullptr));
  for (int x = 1; x <= 19; ++x) EXPECT_EQ(row[x], 0);
}

namespace {

// Every value of the table from lo to hi, listed with 16 decimals, is the
// exact value rounded: the alternating sum over j of C(n, j) (n - j)^x, over
// n^x, kept term by term as x grows.
void ExpectSixteenDecimalsExact(int n, int lo, int hi) {
  std::vector<long double> row(LastTableEntry + 1);
  ASSERT_TRUE(CompleteSetTypesTable(n, lo, hi, ProbabilityRow(row), nullptr));
  std::vector<Natural> terms = exact::BinomialRow(n);  // C(n, j) (n - j)^x
  Natural denominator = 1;                             // n^x
  int wrong = 0;
  for (int x = 1; x <= hi; ++x) {
    for (int j = 0; j < n; ++j) terms[j] *= static_cast<uint32_t>(n - j);
    denominator *= n;
    if (x < lo) continue;
    exact::SignedSum sum;
    for (int j = 0; j < n; ++j) sum.Add(terms[j], j % 2 == 1);
    const std::string shown = WithoutLeadingBlanks(FormatReal(row[x], 18, 16));
    if (!exact::RoundsTo(sum.Value(), denominator, shown)) {
      ADD_FAILURE() << "x " << x << " shows " << shown;
      if (++wrong > 5) return;
    }
  }
}

}  // namespace

// Every one of the 2001 values of the largest table, and the 2201 of 200
// types (where the chain in extended reals put one value in six a unit off),
// is the exact value rounded.
TEST_F(CompleteSetTypes, SixteenDecimalsAreExactToTheLastEntry) {
  for (const int n : {400, 200}) {
    SCOPED_TRACE(n);
    ExpectSixteenDecimalsExact(n, n, 2400);
  }
}

TEST_F(CompleteSetTypes, LargestSetToTheLastEntry) {
  ASSERT_TRUE(CompleteSetTypesTable(400, 400, 2400, Row(), nullptr));
  EXPECT_TRUE(CloseTo(row[400], expl(lgammal(401) - 400 * logl(400)), 1e-15L));
  EXPECT_TRUE(CloseTo(row[2400], ExactTypes(400, 2400)));
  for (int x = 401; x <= 2400; ++x) ASSERT_GT(row[x], row[x - 1]);
}
