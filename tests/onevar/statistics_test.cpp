// ComputeStatistics: the summary of small samples, the rank order, and the
// moments of samples whose values are large compared with their spread,
// checked against sums computed exactly in integers.
#include "onevar/statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "onevar_fixture.h"
#include "platform/random.h"

namespace {

using StatisticsTest = OneVarTest;

// What ComputeStatistics should find.
struct Summary {
  long double min, q1, median, q3, max, mean, meanDev, stdDev;
};

struct SampleCase {
  const char* name;
  std::vector<long double> values;
  int columns;
  Summary expected;
};

TEST_F(StatisticsTest, SmallSamplesGiveTheirSummary) {
  // clang-format off
  const std::vector<SampleCase> cases = {
      {"1..4", {1, 2, 3, 4}, 2, {1, 1.25L, 2.5L, 3.75L, 4, 2.5L, 1, std::sqrt(1.25L)}},
      {"1..5", {1, 2, 3, 4, 5}, 5, {1, 2, 3, 4, 5, 3, 1.2L, std::sqrt(2.0L)}},
      {"a single value", {7}, 1, {7, 7, 7, 7, 7, 7, 0, 0}},
      {"100 zeros", std::vector<long double>(100, 0.0L), 5, {0, 0, 0, 0, 0, 0, 0, 0}},
      // n = 6 is not a multiple of 4: the outer quartiles are ranked values.
      {"1..6 scrambled", {4, 6, 1, 5, 3, 2}, 3,
       {1, 2, 3.5L, 5, 6, 3.5L, 1.5L, std::sqrt(35.0L / 12)}},
      // n = 8: Q1 = (3 x(2) + x(3)) / 4, Q3 = (x(6) + 3 x(7)) / 4.
      {"1..8 scrambled", {8, 3, 5, 1, 7, 2, 6, 4}, 4,
       {1, 2.25L, 4.5L, 6.75L, 8, 4.5L, 2, std::sqrt(5.25L)}},
      {"negative values", {-3, -1, -2, -4}, 4,
       {-4, -3.75L, -2.5L, -1.25L, -1, -2.5L, 1, std::sqrt(1.25L)}},
  };
  // clang-format on
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetSample(c.values, c.columns);
    ComputeStatistics();
    const SummaryStatisticsRecord& s = SummaryStatistics;
    constexpr long double tolerance = 1E-18L;
    EXPECT_EQ(s.Items, static_cast<int>(c.values.size()));
    EXPECT_TRUE(NearL(s.Min, c.expected.min, tolerance));
    EXPECT_TRUE(NearL(s.Q1, c.expected.q1, tolerance));
    EXPECT_TRUE(NearL(s.Median, c.expected.median, tolerance));
    EXPECT_TRUE(NearL(s.Q3, c.expected.q3, tolerance));
    EXPECT_TRUE(NearL(s.Max, c.expected.max, tolerance));
    EXPECT_TRUE(NearL(s.Mean, c.expected.mean, tolerance));
    EXPECT_TRUE(NearL(s.MeanDev, c.expected.meanDev, tolerance));
    EXPECT_TRUE(NearL(s.StdDev, c.expected.stdDev, tolerance));
    // The ends of the histogram's and box plot's axis.
    EXPECT_EQ(ScatterState.LeftLabel, s.Min);
    EXPECT_EQ(ScatterState.RightLabel, s.Max);
  }
}

TEST_F(StatisticsTest, TheRankOrderNamesTheCellOfEachRank) {
  SetSample({5, 1, 4, 2, 6, 3}, 3);
  ComputeStatistics();
  const int rows[] = {0, 1, 2, 2, 1, 1, 2};
  const int columns[] = {0, 2, 1, 3, 3, 1, 2};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(RankRow[k], rows[k]) << "rank " << k;
    EXPECT_EQ(RankColumn[k], columns[k]) << "rank " << k;
    EXPECT_EQ(RankedValue(k), k);
  }
}

TEST_F(StatisticsTest, OnlyTheCellsInUseCount) {
  SetSample({1, 2, 3, 4}, 2);
  Sheet.Value(3, 1) = 1000;   // the row below the last in use
  Sheet.Value(1, 3) = -1000;  // the column after the last in use
  ComputeStatistics();
  EXPECT_EQ(SummaryStatistics.Items, 4);
  EXPECT_EQ(SummaryStatistics.Min, 1);
  EXPECT_EQ(SummaryStatistics.Max, 4);
  EXPECT_EQ(SummaryStatistics.Mean, 2.5L);
}

// 4000 copies of 0.1 (not a binary fraction): no spread at all, and every
// middle value is the value itself, not a rounded blend of two neighbours.
TEST_F(StatisticsTest, EqualValuesHaveNoSpreadAndKeepTheirValue) {
  SetSample(std::vector<long double>(MaxSortItems, 0.1L), MaxColumns);
  ComputeStatistics();
  const SummaryStatisticsRecord& s = SummaryStatistics;
  EXPECT_EQ(s.Items, 4000);
  EXPECT_EQ(s.Mean, 0.1L);
  EXPECT_EQ(s.StdDev, 0.0L);
  EXPECT_EQ(s.MeanDev, 0.0L);
  EXPECT_EQ(s.Q1, 0.1L);
  EXPECT_EQ(s.Median, 0.1L);
  EXPECT_EQ(s.Q3, 0.1L);
}

// ---------------------------------------------------------------------------
// Large offsets.

// The exact mean, mean deviation and standard deviation (divisor n) of the
// values as stored. Every long double is an integer times a power of two, so
// with the smallest power 2^E in common each value is an integer M_i, and
// with D_i = M_i - M_1:
//   n^2 variance = n sum D^2 - (sum D)^2,  n^2 mean deviation = sum |n D_i - sum D|
// (times 2^2E and 2^E), both in 128-bit integers. Only the last square root
// and the scaling back are rounded, by less than one unit in the last place.
struct ExactSummary {
  long double mean, meanDev, stdDev;
};

ExactSummary Exactly(const std::vector<long double>& values) {
  int e2 = INT_MAX;
  for (long double v : values) {
    int e = 0;
    if (v != 0) std::frexp(v, &e);
    e2 = std::min(e2, e - 64);
  }
  std::vector<__int128> d;
  const __int128 first = static_cast<__int128>(std::ldexp(values[0], -e2));
  for (long double v : values) d.push_back(static_cast<__int128>(std::ldexp(v, -e2)) - first);
  const __int128 n = static_cast<__int128>(values.size());
  __int128 s1 = 0, s2 = 0;
  for (__int128 di : d) {
    s1 += di;
    s2 += di * di;
  }
  __int128 absolute = 0;
  for (__int128 di : d) absolute += n * di > s1 ? n * di - s1 : s1 - n * di;
  const long double nd = static_cast<long double>(n);
  ExactSummary r;
  r.mean = values[0] + std::ldexp(static_cast<long double>(s1) / nd, e2);
  r.stdDev = std::ldexp(std::sqrt(static_cast<long double>(n * s2 - s1 * s1)) / nd, e2);
  r.meanDev = std::ldexp(static_cast<long double>(absolute) / (nd * nd), e2);
  return r;
}

struct OffsetCase {
  const char* name;
  std::vector<long double> values;
};

std::vector<long double> Steps(long double start, long double step, int count) {
  std::vector<long double> v;
  for (int k = 0; k < count; ++k) v.push_back(start + k * step);
  return v;
}

// Neighbouring representable values: a spread of a few units in the last place.
std::vector<long double> Neighbours(long double start, int count) {
  std::vector<long double> v{start};
  while (static_cast<int>(v.size()) < count) v.push_back(std::nextafter(v.back(), 2 * start));
  return v;
}

std::vector<long double> RandomAround(long double centre, int count) {
  rnd::Seed(7);
  std::vector<long double> v;
  for (int k = 0; k < count; ++k) v.push_back(centre + rnd::UniformInt(1000000) / 1024.0L);
  return v;
}

// The mean square minus the squared mean would lose every digit here (for
// the first case it can even be negative); the deviations from the mean keep
// them.
TEST_F(StatisticsTest, LargeOffsetsKeepTheSpreadExact) {
  const std::vector<OffsetCase> cases = {
      {"1000000000.1, .2, .3", {1000000000.1L, 1000000000.2L, 1000000000.3L}},
      {"-5E15 in quarters", Steps(-5E15L, 0.25L, 100)},
      {"4000 values around 1E12", RandomAround(1E12L, MaxSortItems)},
      {"neighbours of 1E300", Neighbours(1E300L, 10)},
      {"neighbours of -7E-300", Neighbours(-7E-300L, 20)},
  };
  for (const OffsetCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.values.size());
    SetSample(c.values, n % MaxColumns == 0 ? MaxColumns : n);
    ComputeStatistics();
    const ExactSummary exact = Exactly(c.values);
    const SummaryStatisticsRecord& s = SummaryStatistics;
    ASSERT_GT(exact.stdDev, 0);
    EXPECT_TRUE(NearL(s.StdDev / exact.stdDev, 1, 1E-17L));
    EXPECT_TRUE(NearL(s.MeanDev / exact.meanDev, 1, 1E-17L));
    // The mean itself can be no closer than the values' own spacing.
    const long double spacing = std::fabs(std::nextafter(s.Mean, 0.0L) - s.Mean);
    EXPECT_TRUE(NearL(s.Mean, exact.mean, spacing));
  }
}

// 2^40 + k/8 for k = 1..4 (all exactly representable): the deviations from
// the mean 2^40 + 5/16 are -3/16, -1/16, 1/16 and 3/16, so by hand the mean
// deviation is 1/8 and the variance (9 + 1 + 1 + 9) / 4 / 256 = 5/256.
TEST_F(StatisticsTest, AnOffsetOfTwoToTheFortyWorkedByHand) {
  const long double offset = 1099511627776.0L;  // 2^40
  SetSample({offset + 0.125L, offset + 0.25L, offset + 0.375L, offset + 0.5L}, 4);
  ComputeStatistics();
  EXPECT_EQ(SummaryStatistics.Mean, offset + 0.3125L);
  EXPECT_EQ(SummaryStatistics.MeanDev, 0.125L);
  EXPECT_TRUE(NearL(SummaryStatistics.StdDev, std::sqrt(5.0L) / 16, 1E-19L));
  EXPECT_EQ(SummaryStatistics.Q1, offset + 0.15625L);
  EXPECT_EQ(SummaryStatistics.Median, offset + 0.3125L);
}

}  // namespace
