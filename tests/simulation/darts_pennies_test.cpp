// Darts and pennies: the hit and win rules at their edges, the reduction to a
// cell, and the hit and win rates of many trials with fixed seeds.
#include "simulation/darts_pennies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "simulation_fixture.h"

namespace {

TEST(DartRule, ADartOnTheCircleMisses) {
  EXPECT_EQ(DartResult(1, 0, 1.5L, 1), 0);
  EXPECT_EQ(DartResult(0.6L, 0.8L - 1e-15L, 1.5L, 1), 1);
  EXPECT_EQ(DartResult(-0.99L, 0, 1.5L, 1), 1);
  EXPECT_EQ(DartResult(1.2L, 1.2L, 1.5L, 1), 0);
}

TEST(PennyRule, TouchingALineStillWins) {
  // s 1.5, R 0.5: the centre may lie up to 1 from its cell's centre.
  EXPECT_EQ(PennyResult(1, 1, 1.5L, 0.5L), 1);
  EXPECT_EQ(PennyResult(1.0001L, 0, 1.5L, 0.5L), 0);
  // Cells are centred on multiples of 3 (2s).
  EXPECT_EQ(PennyResult(3 + 0.9L, -6 - 0.9L, 1.5L, 0.5L), 1);
  EXPECT_EQ(PennyResult(3 + 1.1L, 0, 1.5L, 0.5L), 0);
  // R equal to s: only the exact centre of a cell wins.
  EXPECT_EQ(PennyResult(6, -3, 1.5L, 1.5L), 1);
  EXPECT_EQ(PennyResult(6.0001L, -3, 1.5L, 1.5L), 0);
}

TEST(PennyRule, CoordinatesAreReducedToTheCellAboutZero) {
  EXPECT_EQ(ReduceToCell(7.4L, 1.5L), 7.4L - 6);
  EXPECT_EQ(ReduceToCell(-7.4L, 1.5L), -7.4L + 6);
  EXPECT_EQ(ReduceToCell(1.5L, 1.5L), 1.5L);
  EXPECT_EQ(ReduceToCell(-1.5L, 1.5L), -1.5L);
  EXPECT_EQ(ReduceToCell(0.25L, 1.5L), 0.25L);
}

struct RateCase {
  SimulationKind kind;
  long double radius, halfSide;
  double chance;
  uint64_t seed;
};

class HitRates : public testing::TestWithParam<RateCase> {};

// The average of many 0/1 trials within five standard errors of the chance.
TEST_P(HitRates, AverageApproachesTheChance) {
  const RateCase& c = GetParam();
  StartSimulation(c.kind, c.seed);
  SimulationSettings.Radius = c.radius;
  SimulationSettings.HalfSide = c.halfSide;
  constexpr int kTrials = 400000;
  RunGeometricTrials(kTrials);
  ASSERT_EQ(ResultTally.Trials, kTrials);
  EXPECT_NEAR(static_cast<double>(TallyAverage()), c.chance,
              5 * BernoulliStandardError(c.chance, kTrials));
}

INSTANTIATE_TEST_SUITE_P(
    Simulations, HitRates,
    testing::Values(RateCase{SimulationKind::Darts, 1, 1.5L, std::numbers::pi / 9, 21},
                    RateCase{SimulationKind::Darts, 1.5L, 1.5L, std::numbers::pi / 4, 22},
                    RateCase{SimulationKind::Pennies, 0.5L, 1.5L, 4.0 / 9, 23},
                    RateCase{SimulationKind::Pennies, 1, 1.5L, 1.0 / 9, 24}));

TEST(GeometricWait, CountsTheDartsToTheFirstHit) {
  StartSimulation(SimulationKind::Darts, 25);
  SimulationRun.Wait = WaitMode::UntilValue;
  constexpr int kTrials = 100000;
  RunGeometricTrials(kTrials);
  const double p = std::numbers::pi / 9;
  // Geometric: mean 1/p, standard deviation sqrt(1 - p) / p.
  EXPECT_NEAR(static_cast<double>(TallyAverage()), 1 / p,
              5 * std::sqrt(1 - p) / p / std::sqrt(kTrials));
  EXPECT_EQ(ResultTally.Lowest, 1);
}

TEST(GeometricSummary, SingularBelowTwo) {
  StartSimulation(SimulationKind::Darts, 1);
  EXPECT_EQ(GeometricSummary(1), "hit");
  EXPECT_EQ(GeometricSummary(0), "miss");
  SimulationRun.Wait = WaitMode::UntilValue;
  EXPECT_EQ(GeometricSummary(1), "It took 1 dart.");
  EXPECT_EQ(GeometricSummary(4), "It took 4 darts.");
  SimulationRun.Kind = SimulationKind::Pennies;
  EXPECT_EQ(GeometricSummary(1), "It took 1 penny.");
  EXPECT_EQ(GeometricSummary(12), "It took 12 pennies.");
  SimulationRun.Wait = WaitMode::Off;
  EXPECT_EQ(GeometricSummary(1), "winner");
  EXPECT_EQ(GeometricSummary(0), "loser");
}

}  // namespace
