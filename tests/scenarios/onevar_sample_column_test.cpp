// One column of a data set as the one-variable sample, through numbrix-play:
// Michelson's measurements of the speed of light (data/MICHELSN: experiment,
// run, speed in km/s minus 299000), column 3 chosen with "Use". Every figure
// expected here was computed beforehand in exact rational arithmetic (Python's
// fractions) from the values of data/MICHELSN.FMA. Column 3: n = 100, Min 620,
// Q1 802.5, Median 850, Q3 897.5, Max 1070, Mean 852.4, Mean Dev 61.24, and a
// variance of 6180.24, whose root is 78.61450247886...; the 300 cells
// together have the mean 288.6333... and Q3 807.5.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "michelson_play.h"
#include "platform/png_writer.h"
#include "support/play.h"

namespace {

std::string Row(const std::string& text) {
  return text + std::string(19 - text.size(), ' ');
}

TEST(SampleColumnScenario, TheSpeedColumnHasItsOwnStatistics) {
  play::TempDir dir;
  play::PlayResult r = PlayMichelson("{snap all}U3{Enter}{snap chosen}S", dir);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.Snap("all").Window(3).Row(20), Row("Use: all cells"));
  const play::WindowText chosen = r.Snap("chosen").Window(3);
  EXPECT_EQ(chosen.Row(20), Row("Use: 3 Speed-299000"));
  // New statistics, and the classes start at the column's smallest value.
  EXPECT_EQ(chosen.Row(8), Row("Min value: 620.0000"));
  EXPECT_EQ(chosen.Row(9), Row("Width: 225.00000000"));

  const play::WindowText& box = r.Window(3);
  EXPECT_EQ(box.Row(3), Row("File: MICHELSN"));
  EXPECT_EQ(box.Row(4), Row("   Items: 100"));
  EXPECT_EQ(box.Row(6), Row("     Min: 620.00000"));
  EXPECT_EQ(box.Row(7), Row("Quartile: 802.50000"));
  EXPECT_EQ(box.Row(8), Row("  Median: 850.00000"));
  EXPECT_EQ(box.Row(9), Row("Quartile: 897.50000"));
  EXPECT_EQ(box.Row(10), Row("     Max: 1070.0000"));
  EXPECT_EQ(box.Row(12), Row("   Range: 450.00000"));
  EXPECT_EQ(box.Row(13), Row("MidRange: 845.00000"));
  EXPECT_EQ(box.Row(14), Row("    Mean: 852.40000"));
  EXPECT_EQ(box.Row(16), Row("Mean Dev: 61.240000"));
  EXPECT_EQ(box.Row(17), Row(" Std Dev: 78.614502"));
  EXPECT_EQ(box.Row(19), Row("Col 3: Speed-299000"));
}

TEST(SampleColumnScenario, TheListsAndTheHistogramShowTheColumn) {
  play::TempDir dir;
  // Nine classes of 50 from 620; then the quartiles.
  play::PlayResult r = PlayMichelson(
      "U3{Enter}M620{Enter}W50{Enter}F{snap table}{Esc}{snap histogram}G4{Enter}Q", dir);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText table = r.Snap("table").Window(2);
  EXPECT_TRUE(table.Contains("Speed-299000 range      Freq"));
  // The counts of the speeds in 620..669, 670..719, ..., 1020..1070.
  const struct {
    const char* range;
    int count;
  } classes[] = {
      {"620.000000 669.999999", 2},  {"670.000000 719.999999", 0},  {"720.000000 769.999999", 12},
      {"770.000000 819.999999", 21}, {"820.000000 869.999999", 23}, {"870.000000 919.999999", 21},
      {"920.000000 969.999999", 13}, {"970.000000 1020.00000", 7},  {"1020.00000 1070.00000", 1}};
  for (const auto& c : classes) {
    const std::string count = std::to_string(c.count);
    EXPECT_TRUE(table.Contains(c.range + std::string(7 - count.size(), ' ') + count)) << c.range;
  }
  const play::WindowText histogram = r.Snap("histogram").Window(2);
  EXPECT_TRUE(histogram.Row(29).find("Speed-299000") != std::string::npos) << histogram.Row(29);

  const play::WindowText& quantiles = r.Window(2);
  EXPECT_TRUE(quantiles.Contains("4-Quantiles"));
  EXPECT_TRUE(quantiles.Contains(" 1.   802.500000"));
  EXPECT_TRUE(quantiles.Contains(" 2.   850.000000"));
  EXPECT_TRUE(quantiles.Contains(" 3.   897.500000"));
}

// The columns of window 2's pixel row `y` (VGA 640 x 480: the window starts
// at x 178 and is 456 pixels wide) that hold the colour `rgb`.
std::set<int> ColumnsOfColour(const std::string& png, int y, uint32_t rgb) {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  std::string error;
  EXPECT_TRUE(pngfile::ReadRgb(png, width, height, pixels, error)) << error;
  std::set<int> columns;
  for (int x = 0; x < 456 && y < height; ++x)
    if (pixels[static_cast<size_t>(y) * width + 178 + x] == rgb) columns.insert(x);
  return columns;
}

// The pixel column of x in a box plot from min to max (455 = maxX).
int BoxColumn(long double x, long double min, long double max) {
  return static_cast<int>(std::nearbyint((x - min) * 455 / (max - min)));
}

TEST(SampleColumnScenario, TheBoxPlotStandsOnTheColumnsQuartiles) {
  play::TempDir dir;
  play::PlayResult r = PlayMichelson("U3{Enter}B", dir, "box.png");
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  // A row through the box, between its middle (y 0) and its top (y 1): only
  // the three uprights at Q1, the median and Q3 cross it, in the axes colour
  // (yellow on VGA).
  const std::set<int> uprights = ColumnsOfColour(dir.File("box.png"), 8 + 230, 0xFFFF55);
  const std::set<int> expected = {BoxColumn(802.5L, 620, 1070), BoxColumn(850, 620, 1070),
                                  BoxColumn(897.5L, 620, 1070)};
  EXPECT_EQ(uprights, expected);
}

TEST(SampleColumnScenario, AColumnBeyondTheSheetIsRefusedAndZeroTakesEveryCell) {
  play::TempDir dir;
  play::PlayResult r = PlayMichelson(
      "U3{Enter}M700{Enter}U4{Enter}{snap beyond}U0{Enter}{snap all}U2{Enter}C2{Enter}{snap "
      "narrower}S",
      dir);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText beyond = r.Snap("beyond").Window(3);
  EXPECT_EQ(beyond.Row(29), Row("1..3, or 0 for all"));
  EXPECT_EQ(beyond.Row(20), Row("Use: 3 Speed-299000"));  // the choice stays,
  EXPECT_EQ(beyond.Row(8), Row("Min value: 700.0000"));   // and so do the classes
  EXPECT_EQ(r.Snap("all").Window(3).Row(20), Row("Use: all cells"));
  // Column 2 stays in use with two columns; with one column it could not.
  EXPECT_EQ(r.Snap("narrower").Window(3).Row(20), Row("Use: 2 Run"));
  const play::WindowText& box = r.Window(3);
  EXPECT_EQ(box.Row(4), Row("   Items: 100"));
  EXPECT_EQ(box.Row(14), Row("    Mean: 10.500000"));  // the runs 1..20, five times
  EXPECT_EQ(box.Row(17), Row(" Std Dev:  5.766281"));
}

TEST(SampleColumnScenario, EveryCellIsTheSampleUntilAColumnIsChosen) {
  play::TempDir dir;
  play::PlayResult r = PlayMichelson("S{Esc}U3{Enter}U0{Enter}S", dir);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText& box = r.Window(3);
  EXPECT_EQ(box.Row(4), Row("   Items: 300"));
  EXPECT_EQ(box.Row(9), Row("Quartile: 807.50000"));
  EXPECT_EQ(box.Row(14), Row("    Mean: 288.63333"));
  EXPECT_EQ(box.Row(19), Row(""));  // no column named
}

}  // namespace
