// The plotting density box and what the density changes.
#include "plot/density.h"

#include <numbers>

#include "formula/numlib.h"
#include "plot/plot_draw.h"
#include "plot_fixture.h"

namespace {

using DensityTest = PlotTest;

TEST_F(DensityTest, TypedValuesThatAreNotPositiveGiveOne) {
  struct Case {
    long double typed, density;
  };
  const Case cases[] = {{0, 1},       {-3, 1}, {1e-18L, 1}, {1e-17L, 1e-17L},
                        {0.2L, 0.2L}, {2, 2},  {1000, 1000}};
  // The preset 5 matches none of the expected densities, so a call that leaves the setting alone
  // fails. 1e-18 already counts as zero while 1e-17 is kept, and 1000 itself is still accepted.
  // The fallback to 1 is silent.
  for (const Case& c : cases) {
    PlotDensity = 5;
    MessageNumber = 0;
    AcceptPlotDensity(c.typed);
    EXPECT_EQ(PlotDensity, c.density) << static_cast<double>(c.typed);
    EXPECT_EQ(MessageNumber, 0);
  }
}

// Beyond the limit a plotted curve would need millions of evaluations, and
// a step too small to change x would never end.
TEST_F(DensityTest, DensitiesBeyondTheLimitAreRefused) {
  for (long double typed : {1000.5L, 1e30L, 1e4000L}) {
    PlotDensity = 3;
    MessageNumber = 0;
    AcceptPlotDensity(typed);
    EXPECT_EQ(PlotDensity, 3);
    EXPECT_EQ(MessageNumber, 3);
  }
}

TEST_F(DensityTest, BoxAcceptsFormulasAndUpdatesTheStep) {
  RunWithKeys("D2*PI{Enter}{Esc}", SetPlotDensity);
  EXPECT_EQ(PlotDensity, 2 * std::numbers::pi_v<long double>);
  EXPECT_EQ(MenuRow(1), " Plotting Density  ");
  EXPECT_EQ(MenuRow(3), "Density = 6.2832   ");
  EXPECT_EQ(MenuRow(4), " [1.00 is nominal] ");
  // The default frame is 10 units across 455 column steps, so a density of 2*PI gives a step near
  // 0.0035.
  EXPECT_EQ(PlotStep, 10 / (455 * PlotDensity));
  EXPECT_EQ(PlotTolerance, 1.1L * PlotStep);
}

TEST_F(DensityTest, DoubleDensityHalvesTheStepAndDoublesCircleSides) {
  long double step = PlotStep;
  // Taken at the fixture's density of 1, where radius 5 in the default frame gives 1000 sides;
  // density 2 must give 2000.
  long sides = CircleSides(5);
  RunWithKeys("D2{Enter}{Esc}", SetPlotDensity);
  EXPECT_EQ(PlotStep, step / 2);
  EXPECT_EQ(CircleSides(5), 2 * sides);
}

TEST_F(DensityTest, ZeroEmptyAndFailedEntriesGiveOne) {
  for (const char* keys : {"D0{Enter}{Esc}", "D{Enter}{Esc}", "D-5{Enter}{Esc}"}) {
    PlotDensity = 4;
    RunWithKeys(keys, SetPlotDensity);
    EXPECT_EQ(PlotDensity, 1) << keys;
    EXPECT_EQ(MessageLine(), std::string(19, ' ')) << keys;
    EXPECT_EQ(MenuRow(3), "Density = 1.0000   ") << keys;
  }
  // A malformed formula also falls back to 1, but with a message, whereas the three entries above
  // leave the message line blank.
  PlotDensity = 4;
  RunWithKeys("D2*(3{Enter}{Esc}", SetPlotDensity);
  EXPECT_EQ(PlotDensity, 1);
  EXPECT_EQ(MessageLine(), "check parentheses  ");
}

TEST_F(DensityTest, RefusedDensityIsReportedAndKept) {
  // The first entry sets 3 so that keeping the old density can be told from falling back to 1.
  RunWithKeys("D3{Enter}D1000000{Enter}{Esc}", SetPlotDensity);
  EXPECT_EQ(PlotDensity, 3);
  EXPECT_EQ(MessageLine(), "out of bounds      ");
}

}  // namespace
