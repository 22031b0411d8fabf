// Waiting times against exact rational values.
#include <gtest/gtest.h>

#include <cmath>

#include "probability/exact.h"
#include "probability/waiting_dist.h"
#include "problem_fixture.h"

using exact::Natural;

namespace {

// P(X = x) for a complete set of n prizes:
// sum_{j=0..n-2} (-1)^j C(n-1, j) (n - j - 1)^(x-1) / n^(x-1).
long double ExactCompleteSet(int n, int x) {
  exact::SignedSum s;
  for (int j = 0; j <= n - 2; ++j)
    s.Add(exact::Binomial(n - 1, j) * exact::Power(n - j - 1, x - 1), j % 2 == 1);
  return exact::Ratio(s.Value(), exact::Power(n, x - 1));
}

// The same in extended reals, where the terms are small enough not to cancel
// (many trials after the set is likely complete).
long double LateCompleteSet(int n, int x) {
  long double s = 0, c = 1;  // c = C(n - 1, j)
  for (int j = 0; j <= n - 2; ++j) {
    s += (j % 2 ? -c : c) * powl(1 - (j + 1.0L) / n, x - 1);
    c = c * (n - 1 - j) / (j + 1);
  }
  return s;
}

// P(first repeat at roll x) = k!/(k - x + 1)! (x - 1) / k^x.
long double ExactFirstMatch(int k, int x) {
  Natural num(x - 1);
  for (int i = 0; i < x - 1; ++i) num *= static_cast<uint32_t>(k - i);
  return exact::Ratio(num, exact::Power(k, x));
}

}  // namespace

using CompleteSet = ProblemTest;

TEST_F(CompleteSet, FourPrizes) {
  WaitingResult r = CompleteSetTable(4, 50, Row(), nullptr);
  EXPECT_FALSE(r.stopped);
  EXPECT_EQ(r.low, 4);
  EXPECT_EQ(r.high, 51);  // one past the last value computed
  EXPECT_TRUE(CloseTo(r.mean, 25.0L / 3));
  EXPECT_TRUE(CloseTo(row[4], 0.09375L));
  // Variance n^2 sum 1/i^2 - n H = 16 (1 + 1/4 + 1/9 + 1/16) - 25/3 = 130/9.
  EXPECT_TRUE(CloseTo(r.standardDeviation, sqrtl(130.0L / 9)));
  EXPECT_EQ(row[3], 0);
  EXPECT_EQ(row[51], 0);
}

TEST_F(CompleteSet, EveryValueMatchesTheExactSum) {
  const int cases[][2] = {{2, 60}, {4, 50}, {10, 200}, {30, 300}, {60, 400}};
  for (auto [n, largest] : cases) {
    CompleteSetTable(n, largest, Row(), nullptr);
    for (int x = n; x <= largest; ++x)
      EXPECT_TRUE(CloseTo(row[x], ExactCompleteSet(n, x))) << "n " << n << " x " << x;
  }
}

TEST_F(CompleteSet, LargestSetUpToTheLastEntry) {
  WaitingResult r = CompleteSetTable(400, 2400, Row(), nullptr);
  EXPECT_EQ(r.high, LastTableEntry);  // never one past the table
  // 400!/400^400, formed from logarithms: about e^-396.
  EXPECT_TRUE(CloseTo(row[400], expl(lgammal(401) - 400 * logl(400)), 1e-15L));
  for (int x : {2000, 2400}) EXPECT_TRUE(CloseTo(row[x], LateCompleteSet(400, x), 1e-16L)) << x;
  EXPECT_TRUE(CloseTo(
      r.mean, 400 * (logl(400) + 0.57721566490153286061L + 1 / 800.0L - 1 / (12.0L * 400 * 400)),
      1e-10L));
  // Two prizes: the tail halves at every trial and stays above the tiny limit.
  CompleteSetTable(2, 2400, Row(), nullptr);
  EXPECT_TRUE(CloseTo(row[2400], ldexpl(1.0L, -2399)));
  EXPECT_NEAR(static_cast<double>(Sum(2, 2400)), 1.0, 1e-18);
}

TEST_F(CompleteSet, AStopKeepsTheValuesSoFar) {
  WaitingResult r = CompleteSetTable(10, 100, Row(), CountingStop::After(5));
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.high, 15);
  EXPECT_TRUE(CloseTo(row[14], ExactCompleteSet(10, 14)));
  EXPECT_EQ(row[15], 0);
}

using FirstDiceMatch = ProblemTest;

TEST_F(FirstDiceMatch, ThreeSides) {
  WaitingResult r = FirstDiceMatchTable(3, Row());
  EXPECT_EQ(r.low, 2);
  EXPECT_EQ(r.high, 4);
  EXPECT_TRUE(CloseTo(row[2], 1.0L / 3));
  EXPECT_TRUE(CloseTo(row[3], 4.0L / 9));
  EXPECT_TRUE(CloseTo(row[4], 2.0L / 9));
  EXPECT_EQ(row[1], 0);
  EXPECT_EQ(row[5], 0);
}

TEST_F(FirstDiceMatch, BirthdayProblemAndExactValues) {
  for (int k : {3, 4, 10, 365, 999}) {
    WaitingResult r = FirstDiceMatchTable(k, Row());
    EXPECT_EQ(r.low, 2);
    EXPECT_EQ(r.high, k + 1);
    for (int x = 2; x <= k + 1; ++x)
      EXPECT_TRUE(CloseTo(row[x], ExactFirstMatch(k, x), 1e-16L)) << "k " << k << " x " << x;
  }
  FirstDiceMatchTable(365, Row());
  EXPECT_LT(Sum(2, 22), 0.5L);
  EXPECT_GT(Sum(2, 23), 0.5L);
  EXPECT_NEAR(static_cast<double>(Sum(2, 23)), 0.5072972343, 1e-10);
}

using FirstAce = ProblemTest;

TEST_F(FirstAce, FullDeckAndExactValues) {
  WaitingResult r = FirstAceTable(52, 4, Row());
  EXPECT_EQ(r.low, 1);
  EXPECT_EQ(r.high, 49);
  EXPECT_TRUE(CloseTo(row[1], 4.0L / 52));
  const int cases[][2] = {{52, 4}, {2, 1}, {500, 1}, {500, 499}, {500, 250}, {120, 7}};
  for (auto [n, a] : cases) {
    r = FirstAceTable(n, a, Row());
    EXPECT_EQ(r.high, n + 1 - a);
    // P(X = x) = C(n - x, a - 1) / C(n, a).
    for (int x = 1; x <= r.high; ++x)
      EXPECT_TRUE(CloseTo(
          row[x], exact::Ratio(exact::Binomial(n - x, a - 1), exact::Binomial(n, a)), 1e-16L))
          << n << " " << a << " " << x;
    EXPECT_NEAR(static_cast<double>(Sum(1, r.high)), 1.0, 1e-17);
  }
}

using FirstSuccess = ProblemTest;

TEST_F(FirstSuccess, GeometricValues) {
  WaitingResult r = FirstSuccessTable(0.4L, 49, Row());
  EXPECT_EQ(r.high, 49);
  EXPECT_TRUE(CloseTo(r.mean, 2.5L));
  EXPECT_TRUE(CloseTo(r.standardDeviation, sqrtl(0.6L) / 0.4L));
  for (int x = 1; x <= 49; ++x)  // (2/5)(3/5)^(x-1)
    EXPECT_TRUE(
        CloseTo(row[x], exact::Ratio(Natural(2) * exact::Power(3, x - 1), exact::Power(5, x))))
        << x;
  EXPECT_EQ(row[50], 0);

  r = FirstSuccessTable(1, 49, Row());
  EXPECT_EQ(r.high, 1);
  EXPECT_EQ(row[1], 1);
  EXPECT_EQ(row[2], 0);
  EXPECT_EQ(r.standardDeviation, 0);
}

TEST_F(FirstSuccess, TinyProbabilityToTheLastEntry) {
  const long double p = 1e-17L;
  WaitingResult r = FirstSuccessTable(p, 2400, Row());
  EXPECT_EQ(r.high, 2400);
  EXPECT_TRUE(CloseTo(row[1], p));
  // (1 - p)^2399 = 1 - 2399 p + C(2399, 2) p^2 - ...
  EXPECT_TRUE(CloseTo(row[2400], p * (1 - 2399 * p + 2399 * 1199 * p * p)));
  // Sum = 1 - (1 - p)^2400.
  EXPECT_TRUE(CloseTo(Sum(1, 2400), 2400 * p - 2400 * 2399 / 2 * p * p, 1e-15L));
  // Stops where the next value would fall below the tiny limit (e^-2500, about
  // 1.8e-1086): P(1086) = 9e-1086 is stored, P(1087) = 9e-1087 is not.
  r = FirstSuccessTable(0.9L, 2400, Row());
  EXPECT_EQ(r.high, 1086);
  EXPECT_GE(row[1086], TinyLimit);
  EXPECT_EQ(row[1087], 0);
}
