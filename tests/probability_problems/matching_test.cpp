// Matching dice and matching cards against exact rational values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "probability/exact.h"
#include "probability/matching_dist.h"
#include "problem_fixture.h"
#include "ui/toolkit.h"

using exact::Natural;

namespace {

// P(n rolls of a k-sided die show exactly x values) by inclusion-exclusion:
// C(k, x) sum_i (-1)^i C(x, i) (x - i)^n / k^n.
long double ExactOccupancy(int n, int k, int x) {
  exact::SignedSum s;
  // The term i = x is left out because it carries the factor 0^n, which is 0 for n >= 1. Odd i go
  // to the minus part, so no partial sum has to be negative. For n = 3, x = 2 the parts are 2^3 =
  // 8 and 2 * 1^3 = 2, leaving 6 roll sequences that show both values; with k = 6 the result is 15
  // * 6 / 216 = 90/216.
  for (int i = 0; i < x; ++i) s.Add(exact::Binomial(x, i) * exact::Power(x - i, n), i % 2 == 1);
  return exact::Ratio(exact::Binomial(k, x) * s.Value(), exact::Power(k, n));
}

// P(exactly x of n cards in place) = C(n, x) D(n - x) / n!, D the derangements.
long double ExactCardMatches(int n, int x) {
  exact::SignedSum d;  // D(m) = sum_j (-1)^j m! / j!
  int m = n - x;
  for (int j = 0; j <= m; ++j) {
    // m! / j! is built as (j + 1)...m, so nothing is divided; at j = m the empty product leaves 1.
    // For m = 3 the terms are 6 - 6 + 3 - 1 = 2, and m = 0 gives D = 1.
    Natural t(1);
    for (int i = j + 1; i <= m; ++i) t *= static_cast<uint32_t>(i);
    d.Add(t, j % 2 == 1);
  }
  return exact::Ratio(exact::Binomial(n, x) * d.Value(), exact::Factorial(n));
}

}  // namespace

using DiceMatching = ProblemTest;

TEST_F(DiceMatching, EveryValueMatchesTheExactOccupancyProbability) {
  const int cases[][2] = {{2, 6}, {20, 12}, {30, 7}, {50, 60}, {100, 40}, {12, 100}, {150, 150}};
  for (auto [n, k] : cases) {
    ASSERT_TRUE(DiceMatchingTable(n, k, Row(), nullptr));
    EXPECT_EQ(row[0], 0) << n << " " << k;
    for (int x = 1; x <= std::min(n, k); ++x)
      EXPECT_TRUE(CloseTo(row[x], ExactOccupancy(n, k, x)))
          << "N " << n << " k " << k << " x " << x;
    // The fixture fills the row with -1, so a zero here proves that the table wrote the entries
    // past the last possible value too.
    for (int x = std::min(n, k) + 1; x <= LastTableEntry; ++x) ASSERT_EQ(row[x], 0);
  }
}

TEST_F(DiceMatching, LargestParametersSumToOneWithTheExpectedMean) {
  const int cases[][2] = {{2400, 9999}, {2400, 2400}, {2400, 2}, {1000, 9999}};
  for (auto [n, k] : cases) {
    ASSERT_TRUE(DiceMatchingTable(n, k, Row(), nullptr));
    int high = std::min(n, k);
    // The nearest double below 1 is about 1.1e-16 away, so with this tolerance the sum must round
    // to exactly 1.0.
    EXPECT_NEAR(static_cast<double>(Sum(1, high)), 1.0, 1e-16) << n << " " << k;
    EXPECT_TRUE(CloseTo(Mean(1, high), ExpectedDistinctValues(n, k), 1e-16L)) << n << " " << k;
    for (int x = 0; x <= LastTableEntry; ++x) ASSERT_TRUE(row[x] == 0 || row[x] >= TinyLimit);
  }
  // Two sides: one value only with probability 2 / 2^2400.
  ASSERT_TRUE(DiceMatchingTable(2400, 2, Row(), nullptr));
  EXPECT_TRUE(CloseTo(row[1], ldexpl(1.0L, -2399)));
}

// Listed with 16 decimals, every value of the largest table is the exact
// value rounded. The exact values come from the same chain in whole numbers:
// k^t q(t, j) = j k^(t-1) q(t-1, j) + (k - j + 1) k^(t-1) q(t-1, j-1).
TEST_F(DiceMatching, SixteenDecimalsOfTheLargestTableAreExact) {
  constexpr int n = 2400, k = 9999;
  ASSERT_TRUE(DiceMatchingTable(n, k, Row(), nullptr));
  std::vector<Natural> q(n + 1);
  q[0] = Natural(1);
  for (int t = 1; t <= n; ++t) {
    for (int j = t; j > 0; --j) {
      q[j] *= static_cast<uint32_t>(j);
      Natural enter = q[j - 1];
      enter *= static_cast<uint32_t>(k - j + 1);
      q[j] += enter;
    }
    q[0] = Natural();
  }
  const Natural all = exact::Power(k, n);
  int listed = 0;
  for (int x = 1; x <= n; ++x) {
    const std::string shown = WithoutLeadingBlanks(FormatReal(row[x], 18, 16));
    listed += shown != "0.0000000000000000";
    EXPECT_TRUE(exact::RoundsTo(q[x], all, shown)) << "x " << x << " shows " << shown;
  }
  EXPECT_GT(listed, 200);
}

TEST_F(DiceMatching, ValuesBelowTheTinyLimitAreNotStored) {
  // 2400 rolls of 2400 sides: one value only has probability 2400^-2399.
  ASSERT_TRUE(DiceMatchingTable(2400, 2400, Row(), nullptr));
  EXPECT_EQ(row[1], 0);
  // The mean number of distinct values is about 2400 (1 - 1/e) = 1517, so 1500 lies in the bulk of
  // the distribution.
  EXPECT_GT(row[1500], 0);
}

TEST_F(DiceMatching, ExpectedValuesAndMatchProbability) {
  // 12 (1 - (11/12)^20) = 12 (12^20 - 11^20) / 12^20.
  long double e = exact::Ratio(Natural(12) * (exact::Power(12, 20) - exact::Power(11, 20)),
                               exact::Power(12, 20));
  EXPECT_TRUE(CloseTo(ExpectedDistinctValues(20, 12), e));
  EXPECT_NEAR(static_cast<double>(e), 9.894, 5e-4);
  EXPECT_EQ(ExpectedDistinctValues(2400, 2), 2);  // the power is far below e^-2500
  for (int k : {2, 6, 365, 9999}) EXPECT_TRUE(CloseTo(DiceMatchProbability(2, k), 1.0L / k));
  // With more rolls than sides a repeat is certain. 13 rolls of 12 sides is the first such case;
  // 12 rolls can still all differ, with probability 12!/12^12.
  EXPECT_EQ(DiceMatchProbability(20, 12), 1);
  EXPECT_EQ(DiceMatchProbability(13, 12), 1);
  // 1 - 20 19 18 17 16 / 20^5 = 0.4186.
  EXPECT_TRUE(CloseTo(DiceMatchProbability(5, 20), 0.4186L));
  EXPECT_TRUE(CloseTo(DiceMatchProbability(12, 12),
                      1 - exact::Ratio(exact::Factorial(12), exact::Power(12, 12))));
}

TEST_F(DiceMatching, AStopLeavesTheRowClearedAndSaysSo) {
  EXPECT_FALSE(DiceMatchingTable(2400, 9999, Row(), CountingStop::After(100)));
  // The 100th poll is the one that asks to stop, so this count also shows that the table polls no
  // further after it.
  EXPECT_EQ(CountingStop::calls, 100);
  EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](long double v) { return v == 0; }));
}

using MatchingCards = ProblemTest;

TEST_F(MatchingCards, EveryValueMatchesTheExactProbability) {
  for (int n : {2, 3, 7, 52, 80}) {
    MatchingCardsTable(n, Row());
    for (int x = 0; x <= n; ++x)
      EXPECT_TRUE(CloseTo(row[x], ExactCardMatches(n, x))) << "n " << n << " x " << x;
    // When n - 1 cards are in place the last one must be too. The reference is 0 as well, since
    // D(1) = 1 - 1, and CloseTo then accepts only an exact 0.
    EXPECT_EQ(row[n - 1], 0);
    for (int x = n + 1; x <= LastTableEntry; ++x) ASSERT_EQ(row[x], 0);
  }
  MatchingCardsTable(2, Row());
  EXPECT_EQ(row[0], 0.5L);
  EXPECT_EQ(row[2], 0.5L);
}

TEST_F(MatchingCards, LargestDeckNearTheLimits) {
  MatchingCardsTable(52, Row());
  EXPECT_NEAR(static_cast<double>(row[0]), 0.3678794, 5e-8);
  EXPECT_TRUE(CloseTo(row[52], exact::Ratio(Natural(1), exact::Factorial(52))));
  MatchingCardsTable(400, Row());
  EXPECT_TRUE(CloseTo(row[0], expl(-1.0L), 1e-18L));  // differs from 1/e by about 1/401!
  EXPECT_TRUE(CloseTo(row[1], expl(-1.0L), 1e-18L));
  EXPECT_NEAR(static_cast<double>(Sum(0, 400)), 1.0, 1e-18);
  // Each of the n cards is in place with probability 1/n, so the mean is 1 for every deck size.
  EXPECT_NEAR(static_cast<double>(Mean(0, 400)), 1.0, 1e-18);
  // 1/400! is about 1.6e-869, far below the range of a double but above the tiny limit, so it must
  // be stored.
  EXPECT_TRUE(CloseTo(row[400], exact::Ratio(Natural(1), exact::Factorial(400))));
}
