// Dice and cards with fixed seeds: the sums of two dice against their exact
// distribution, deals without replacement, the statistics, products that do
// not wrap, and the wait modes (UntilAll with funny values, UntilValue stopped
// by Esc).
#include "simulation/dice_cards.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "platform/backend.h"
#include "simulation_fixture.h"

namespace {

void Roll(int n, int d, StatisticKind statistic, SimulationKind kind = SimulationKind::Dice) {
  SimulationSettings.N = static_cast<int16_t>(n);
  SimulationSettings.D = static_cast<int16_t>(d);
  SimulationRun.Kind = kind;
  SimulationRun.Statistic = statistic;
}

// Pearson's chi-square of the 2d6 sums, 10 degrees of freedom: the 0.999
// quantile is 29.59, so a sound generator fails this seed once in a thousand.
TEST(DiceStatistics, SumsOfTwoDiceFollowTheTriangle) {
  StartSimulation(SimulationKind::Dice, 2024);
  Roll(6, 2, StatisticKind::SumVals);
  constexpr int kTrials = 360000;
  for (int i = 0; i < kTrials; ++i) DiceTrial();
  ASSERT_EQ(ResultTally.Trials, kTrials);
  EXPECT_EQ(ResultTally.Lowest, 2);
  EXPECT_EQ(ResultTally.Highest, 12);
  double chi = 0;
  for (int s = 2; s <= 12; ++s) {
    const double expected = kTrials * (6 - std::abs(s - 7)) / 36.0;
    const double d = ResultTally.Counters[s] - expected;
    chi += d * d / expected;
  }
  EXPECT_LT(chi, 29.59);
  // The mean, 7, within five standard errors (variance 35/6).
  EXPECT_NEAR(static_cast<double>(TallyAverage()), 7.0, 5 * std::sqrt(35.0 / 6 / kTrials));
}

TEST(DiceStatistics, TheRunLoopGivesTheSameResultsAsSingleTrials) {
  for (StatisticKind statistic :
       {StatisticKind::SumVals, StatisticKind::LowVal, StatisticKind::HighVal,
        StatisticKind::NumVals, StatisticKind::ProdVal}) {
    for (SimulationKind kind : {SimulationKind::Dice, SimulationKind::Cards}) {
      StartSimulation(kind, 77);
      Roll(6, 3, statistic, kind);
      for (int i = 0; i < 5000; ++i) DiceTrial();
      const ResultTallyRecord single = ResultTally;
      StartSimulation(kind, 77);
      Roll(6, 3, statistic, kind);
      RunDiceTrials(5000);
      EXPECT_EQ(ResultTally.Counters, single.Counters) << StatisticName(statistic);
      EXPECT_EQ(ResultTally.Total, single.Total);
    }
  }
}

TEST(CardStatistics, DealingTheWholeDeckGivesTheSameSumEveryTime) {
  StartSimulation(SimulationKind::Cards, 5);
  Roll(52, 52, StatisticKind::SumVals, SimulationKind::Cards);
  for (int i = 0; i < 2000; ++i) DiceTrial();
  EXPECT_EQ(ResultTally.Counters[52 * 53 / 2], 2000u);
}

// No card comes twice: D cards of distinct values give D different values.
TEST(CardStatistics, ADealNeverRepeatsACard) {
  StartSimulation(SimulationKind::Cards, 6);
  Roll(20, 15, StatisticKind::NumVals, SimulationKind::Cards);
  for (int i = 0; i < 2000; ++i) DiceTrial();
  EXPECT_EQ(ResultTally.Counters[15], 2000u);
}

// Every card is equally likely to be dealt: the highest of 10 of 52 is 52
// with chance 10/52.
TEST(CardStatistics, HighestOfTenCardsOf52) {
  StartSimulation(SimulationKind::Cards, 8);
  Roll(52, 10, StatisticKind::HighVal, SimulationKind::Cards);
  constexpr int kTrials = 200000;
  RunDiceTrials(kTrials);
  const double p = 10.0 / 52;
  EXPECT_NEAR(ResultTally.Counters[52] / double(kTrials), p,
              5 * BernoulliStandardError(p, kTrials));
  EXPECT_GE(ResultTally.Lowest, 10);
  EXPECT_EQ(ResultTally.Highest, 52);
}

TEST(DiceStatistics, OneDieHasOneValue) {
  StartSimulation(SimulationKind::Dice, 9);
  Roll(6, 1, StatisticKind::NumVals);
  for (int i = 0; i < 100; ++i) DiceTrial();
  EXPECT_EQ(ResultTally.Counters[1], 100u);
}

TEST(DiceStatistics, ProductWithAZeroFaceIsZero) {
  StartSimulation(SimulationKind::Dice, 10);
  Roll(2, 30, StatisticKind::ProdVal);
  SimulationSettings.Active[1] = 0;  // faces 0 and 2
  for (int i = 0; i < 1000; ++i) DiceTrial();
  // 2^30 is not recordable, so every recorded product is 0: a 0 was rolled.
  EXPECT_EQ(ResultTally.Trials, ResultTally.Counters[0]);
  EXPECT_GT(ResultTally.Trials, 990);
}

// 999 dice of 200 faces: products far beyond 2^31 saturate instead of
// wrapping into small, recordable numbers.
TEST(DiceStatistics, HugeProductsAreNotRecordable) {
  StartSimulation(SimulationKind::Dice, 11);
  Roll(200, 999, StatisticKind::ProdVal);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(DiceExperiment(), BeyondRecordable);
  for (int i = 0; i < 50; ++i) DiceTrial();
  EXPECT_EQ(ResultTally.Trials, 0);
}

TEST(DiceStatistics, LowAndHighValuesOfTwoDice) {
  StartSimulation(SimulationKind::Dice, 12);
  Roll(6, 2, StatisticKind::LowVal);
  constexpr int kTrials = 100000;
  RunDiceTrials(kTrials);
  // P(low = 1) = 11/36.
  EXPECT_NEAR(ResultTally.Counters[1] / double(kTrials), 11.0 / 36,
              5 * BernoulliStandardError(11.0 / 36, kTrials));
  StartSimulation(SimulationKind::Dice, 13);
  Roll(6, 2, StatisticKind::HighVal);
  RunDiceTrials(kTrials);
  EXPECT_NEAR(ResultTally.Counters[6] / double(kTrials), 11.0 / 36,
              5 * BernoulliStandardError(11.0 / 36, kTrials));
}

// The expected number of rolls of two dice, each showing one of three equally
// likely values, until all three have appeared: a Markov chain on the number
// of values seen. From j seen, a roll adds m new values with chance q[j][m].
double ExpectedRollsToSeeThree() {
  // Two values, each uniform on {1,2,3}: from j seen, P(both old) = (j/3)^2.
  double e[4] = {0, 0, 0, 0};  // e[j]: expected further rolls from j seen
  // From 2 seen: a roll brings the third unless both are old.
  const double stay2 = (2.0 / 3) * (2.0 / 3);
  e[2] = 1 / (1 - stay2);
  // From 1 seen: stay (both old) 1/9; one new value (to 2): ...; two new (to 3).
  const double stay1 = 1.0 / 9;
  const double toThree1 = 2.0 / 9;  // the two other values, in either order
  const double toTwo1 = 1 - stay1 - toThree1;
  e[1] = (1 + toTwo1 * e[2]) / (1 - stay1);
  // From 0 seen: the first roll gives 1 value (both equal, 1/3) or 2.
  e[0] = 1 + (1.0 / 3) * e[1] + (2.0 / 3) * e[2];
  return e[0];
}

TEST(WaitModes, UntilAllWaitsForEveryFunnyValue) {
  StartSimulation(SimulationKind::Dice, 14);
  Roll(6, 2, StatisticKind::SumVals);
  const int16_t funny[] = {1, 1, 2, 2, 3, 3};
  for (int i = 1; i <= 6; ++i) SimulationSettings.Active[i] = funny[i - 1];
  SimulationRun.Wait = WaitMode::UntilAll;
  EXPECT_EQ(DistinctActiveValues(), 3);
  constexpr int kTrials = 50000;
  for (int i = 0; i < kTrials; ++i) DiceTrial();
  ASSERT_EQ(ResultTally.Trials, kTrials);
  EXPECT_EQ(ResultTally.Lowest, 2);  // two dice show at most two of the three values
  // The waits are geometric-like with a standard deviation below 3 rolls.
  EXPECT_NEAR(static_cast<double>(TallyAverage()), ExpectedRollsToSeeThree(),
              5 * 3.0 / std::sqrt(kTrials));
}

// V = 13 is never the sum of two dice: the wait runs until Esc and records
// the count it reached. Each poll after an experiment takes one key; the
// letters are dropped, the sixth key is Esc.
TEST(WaitModes, UntilValueStoppedByEscRecordsItsCount) {
  StartSimulation(SimulationKind::Dice, 15);
  Roll(6, 2, StatisticKind::SumVals);
  SimulationRun.Wait = WaitMode::UntilValue;
  SimulationSettings.V = 13;
  for (char c : std::string("xxxxx")) platform::PushKey(static_cast<uint8_t>(c), 0);
  platform::PushKey(27, 0);
  EXPECT_EQ(DiceTrial(), 6);
  EXPECT_TRUE(StopRequested);
  EXPECT_EQ(ResultTally.Trials, 1);
  EXPECT_EQ(ResultTally.Counters[6], 1u);
}

TEST(WaitModes, UntilValueCountsTheRollsToTheValue) {
  StartSimulation(SimulationKind::Dice, 16);
  Roll(6, 2, StatisticKind::SumVals);
  SimulationRun.Wait = WaitMode::UntilValue;
  SimulationSettings.V = 7;
  constexpr int kTrials = 60000;
  RunDiceTrials(kTrials);
  // Geometric with p = 1/6: mean 6, standard deviation sqrt(30).
  EXPECT_NEAR(static_cast<double>(TallyAverage()), 6.0, 5 * std::sqrt(30.0 / kTrials));
  EXPECT_EQ(ResultTally.Lowest, 1);
}

TEST(DiceSummary, LinesOfTheOneTrialDisplay) {
  StartSimulation(SimulationKind::Dice, 17);
  SimulationSettings.V = 7;
  EXPECT_EQ(DiceSummary(9, 0), "sum vals: 9");
  SimulationRun.Wait = WaitMode::UntilValue;
  EXPECT_EQ(DiceSummary(7, 3), "sum vals: 7   took 3 tries");
  EXPECT_EQ(DiceSummary(7, 1), "sum vals: 7   took 1 try");
  SimulationRun.Wait = WaitMode::UntilAll;
  EXPECT_EQ(DiceSummary(7, 12), "took 12 tries to get all");
  SimulationRun.Wait = WaitMode::Off;
  SimulationRun.Statistic = StatisticKind::ProdVal;
  EXPECT_EQ(DiceSummary(BeyondRecordable, 0), "prod val: beyond 2147483647");
}

// A summary wider than the window is broken where it has room, at its gap
// before "took" first, so that no number is cut at the window's edge.
TEST(DiceSummary, RowsOfANarrowWindow) {
  using Rows = std::vector<std::string>;
  EXPECT_EQ(SummaryRows("sum vals: 68", 18), Rows{"sum vals: 68"});
  EXPECT_EQ(SummaryRows("sum vals: 7   took 3 tries", 56), Rows{"sum vals: 7   took 3 tries"});
  EXPECT_EQ(SummaryRows("sum vals: 7   took 3 tries", 18), (Rows{"sum vals: 7", "took 3 tries"}));
  EXPECT_EQ(SummaryRows("prod val: beyond 2147483647", 18),
            (Rows{"prod val: beyond", "2147483647"}));
  EXPECT_EQ(SummaryRows("took 123456 tries to get all", 18),
            (Rows{"took 123456 tries", "to get all"}));
  EXPECT_EQ(SummaryRows("sum vals: 123456789   took 1234567 tries", 9),
            (Rows{"sum vals:", "123456789", "took", "1234567", "tries"}));
}

TEST(DiceSummary, StatisticsCycleInOrder) {
  StatisticKind k = StatisticKind::SumVals;
  std::string names;
  for (int i = 0; i < 6; ++i, k = NextStatistic(k)) names += std::string(StatisticName(k)) + ",";
  EXPECT_EQ(names, "sum vals,low val,high val,num vals,prod val,sum vals,");
}

}  // namespace
