// The One-Variable Menu driven through numbrix-play: entering and leaving it,
// loading a data file and reading the "Statistics" box, the frequency table
// and quantile lists, the graphs, bad entries and printing. Data files are
// written here by a small writer of our own (10-byte x87 reals, row by row
// after the row and column counts), and every check reads the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/png_writer.h"
#include "support/play.h"

namespace {

// One real in the x87 layout: a 64-bit significand with its integer bit,
// then the biased exponent and the sign, little-endian.
std::string X87(long double v) {
  uint8_t b[10] = {};
  if (v != 0) {
    int e = 0;
    const long double f = std::frexp(std::fabs(v), &e);  // v = f 2^e, f in [0.5, 1)
    const uint64_t m = static_cast<uint64_t>(std::ldexp(f, 64));
    const unsigned exponent = static_cast<unsigned>(e - 1 + 16383) | (v < 0 ? 0x8000u : 0u);
    for (int i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(m >> (8 * i));
    b[8] = static_cast<uint8_t>(exponent);
    b[9] = static_cast<uint8_t>(exponent >> 8);
  }
  return std::string(reinterpret_cast<const char*>(b), 10);
}

// A value file: the counts, the values row by row, and, when given, the
// display format.
std::string ValueFile(int rows, int columns, const std::vector<long double>& values,
                      int fieldWidth = 0, int places = 0) {
  std::string bytes = X87(rows) + X87(columns);
  for (long double v : values) bytes += X87(v);
  if (fieldWidth > 0) bytes += X87(fieldWidth) + X87(places);
  return bytes;
}

std::vector<long double> OneTo(int n) {
  std::vector<long double> v;
  for (int k = 1; k <= n; ++k) v.push_back(k);
  return v;
}

// Runs the keys in a directory holding SAMPLE.FMA (the only data file, so
// that "O" and Enter choose it).
play::PlayResult PlayWithFile(const std::string& fileBytes, const std::string& keys,
                              play::TempDir& dir) {
  dir.Write("SAMPLE.FMA", fileBytes);
  play::PlayOptions options;
  options.workDir = dir.Path();
  return play::Play(keys, options);
}

std::string Row(const std::string& text) {
  return text + std::string(19 - text.size(), ' ');
}

// No value shown anywhere is "not a number".
void ExpectOnlyNumbers(const play::ScreenText& screen) {
  for (const auto& [number, window] : screen.windows) {
    EXPECT_FALSE(window.Contains("undefined")) << "window " << number;
    EXPECT_FALSE(window.Contains("overflow")) << "window " << number;
    EXPECT_FALSE(window.Contains("nan")) << "window " << number;
  }
}

TEST(OneVariableScenario, TheMenuOpensOnTwentyRowsOfFiveZeros) {
  play::PlayResult r = play::Play("1");
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText& menu = r.Window(3);
  EXPECT_EQ(menu.Row(1), " One-Variable Menu ");
  EXPECT_EQ(menu.Row(3), Row("Rows: 20   Cols: 5"));
  EXPECT_EQ(menu.Row(4), Row(" Old  Edit   Zeros"));
  EXPECT_EQ(menu.Row(7), Row("     Histogram"));
  EXPECT_EQ(menu.Row(8), Row("Min value: 0.000000"));
  EXPECT_EQ(menu.Row(9), Row("Width: 1.0000000000"));
  EXPECT_EQ(menu.Row(10), Row("     Groups: 2"));
  EXPECT_EQ(menu.Row(12), Row("  Frequency table"));
  EXPECT_EQ(menu.Row(14), Row(" Box and Whiskers"));
  EXPECT_EQ(menu.Row(18), Row("  Normal overlay"));
  const play::WindowText& grid = r.Window(2);
  EXPECT_TRUE(grid.Contains("Data NONAME is"));
  EXPECT_TRUE(grid.Contains("Unnamed"));
  EXPECT_TRUE(grid.Contains("    0.000    0.000    0.000    0.000    0.000"));
}

TEST(OneVariableScenario, AfterLoadingTheStatisticsBoxDescribesTheFile) {
  play::TempDir dir;
  play::PlayResult r = PlayWithFile(ValueFile(5, 2, OneTo(10)), "1O{Enter}{snap loaded}S", dir);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText loaded = r.Snap("loaded").Window(3);
  EXPECT_EQ(loaded.Row(3), Row("Rows: 5    Cols: 2"));
  EXPECT_EQ(loaded.Row(8), Row("Min value: 1.000000"));
  EXPECT_EQ(loaded.Row(9), Row("Width: 4.5000000000"));
  const play::WindowText& box = r.Window(3);
  EXPECT_EQ(box.Row(1), "    Statistics     ");
  EXPECT_EQ(box.Row(3), Row("File: SAMPLE"));
  EXPECT_EQ(box.Row(4), Row("   Items: 10"));
  EXPECT_EQ(box.Row(6), Row("     Min:   1.000"));
  EXPECT_EQ(box.Row(7), Row("Quartile:   3.000"));
  EXPECT_EQ(box.Row(8), Row("  Median:   5.500"));
  EXPECT_EQ(box.Row(9), Row("Quartile:   8.000"));
  EXPECT_EQ(box.Row(10), Row("     Max:  10.000"));
  EXPECT_EQ(box.Row(12), Row("   Range:   9.000"));
  EXPECT_EQ(box.Row(13), Row("MidRange:   5.500"));
  EXPECT_EQ(box.Row(14), Row("    Mean:   5.500"));
  EXPECT_EQ(box.Row(16), Row("Mean Dev:   2.500"));
  EXPECT_EQ(box.Row(17), Row(" Std Dev:   2.872"));
  EXPECT_EQ(box.Row(29), Row("press any key"));
}

// Three values a billion apart from zero and a tenth apart from each other,
// shown to six places by the file's own format: the spread is the exact one,
// sqrt(0.02 / 3) = 0.0816497 and 0.2 / 3 = 0.0666667.
TEST(OneVariableScenario, LargeValuesKeepTheirSpreadOnTheScreen) {
  play::TempDir dir;
  const std::string file = ValueFile(1, 3, {1000000000.1L, 1000000000.2L, 1000000000.3L}, 9, 6);
  play::PlayResult r = PlayWithFile(file, "1O{Enter}S", dir);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText& box = r.Window(3);
  EXPECT_EQ(box.Row(4), Row("   Items: 3"));
  EXPECT_EQ(box.Row(12), Row("   Range:  0.200000"));
  EXPECT_EQ(box.Row(16), Row("Mean Dev:  0.066667"));
  EXPECT_EQ(box.Row(17), Row(" Std Dev:  0.081650"));
  ExpectOnlyNumbers(r.screen);
}

TEST(OneVariableScenario, EscLeavesAtOnceUntilWorkIsTouched) {
  play::PlayResult untouched = play::Play("1{Esc}");
  ASSERT_EQ(untouched.exitStatus, 0) << untouched.err;
  EXPECT_EQ(untouched.Window(3).Row(1), "     Main Menu     ");

  play::TempDir dir;
  play::PlayResult r = PlayWithFile(ValueFile(5, 2, OneTo(10)),
                                    "1O{Enter}{Esc}{snap asked}N{snap stayed}{Esc}Y", dir);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_TRUE(r.Snap("asked").Contains(2, "discard work, Y/N?"));
  EXPECT_EQ(r.Snap("stayed").Window(3).Row(1), " One-Variable Menu ");
  EXPECT_EQ(r.Window(3).Row(1), "     Main Menu     ");
}

// Typing into the editor changes the sample: the statistics and the classes
// follow at once.
TEST(OneVariableScenario, AnEditedValueEntersTheStatistics) {
  play::PlayResult r = play::Play("1E5{Enter}{Esc}{snap edited}S");
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText menu = r.Snap("edited").Window(3);
  EXPECT_EQ(menu.Row(8), Row("Min value: 0.000000"));
  EXPECT_EQ(menu.Row(9), Row("Width: 2.5000000000"));
  EXPECT_EQ(r.Window(3).Row(10), Row("     Max:   5.000"));
  EXPECT_EQ(r.Window(3).Row(14), Row("    Mean:   0.050"));
}

TEST(OneVariableScenario, TheFrequencyTableIsFollowedByTheHistogram) {
  play::TempDir dir;
  play::PlayResult r = PlayWithFile(ValueFile(5, 2, OneTo(10)), "1O{Enter}F{snap list}{Esc}", dir);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText list = r.Snap("list").Window(2);
  EXPECT_EQ(list.Row(1), "                 No label range    Freq                 ");
  EXPECT_EQ(list.Row(2), std::string(56, '-'));
  EXPECT_EQ(list.Row(3), "                   1.000   5.499      5                 ");
  EXPECT_EQ(list.Row(4), "                   5.500  10.000      5                 ");
  // The histogram's axis: the smallest value, the label, the last limit, in
  // this order and each inside the frame's class of room at either end.
  const std::string bottom = r.Window(2).Row(29);
  const size_t left = bottom.find("1.000"), name = bottom.find("No label"),
               right = bottom.find("10.000");
  ASSERT_NE(right, std::string::npos) << bottom;
  EXPECT_LT(left, name) << bottom;
  EXPECT_LT(name, right) << bottom;
  EXPECT_GT(left, 0u) << bottom;
  EXPECT_LT(right + 6, bottom.size()) << bottom;
}

TEST(OneVariableScenario, FourGroupsListTheQuartilesBesideTheFirstThreeClasses) {
  play::TempDir dir;
  play::PlayResult r = PlayWithFile(ValueFile(4, 2, OneTo(8)),
                                    "1O{Enter}G4{Enter}{snap groups}Q{snap list}{Esc}", dir);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.Snap("groups").Window(3).Row(10), Row("     Groups: 4"));
  EXPECT_EQ(r.Snap("groups").Window(3).Row(9), Row("Width: 1.7500000000"));
  const play::WindowText list = r.Snap("list").Window(2);
  EXPECT_TRUE(list.Row(1).find("4-Quantiles") != std::string::npos) << list.Row(1);
  EXPECT_NE(list.Row(3).find("1.     2.250"), std::string::npos) << list.Row(3);
  EXPECT_NE(list.Row(4).find("2.     4.500"), std::string::npos) << list.Row(4);
  EXPECT_NE(list.Row(5).find("3.     6.750"), std::string::npos) << list.Row(5);
  EXPECT_EQ(list.Row(6), std::string(56, ' '));
  // Afterwards the grid is shown again.
  EXPECT_TRUE(r.Window(2).Contains("Data SAMPLE is"));
}

// Entries out of range are refused; with Min value above every value no
// width fits, "H" draws nothing and "W" with 0 gives a width of 1.
TEST(OneVariableScenario, BadGroupSettingsGiveMessagesAndSensibleValues) {
  play::TempDir dir;
  const std::string keys =
      "1O{Enter}R0{Enter}{snap rows}M100{Enter}{snap min}H{snap histogram}"
      "W0{Enter}{snap width}G500{Enter}{snap groups}F{snap list}{Esc}";
  play::PlayResult r = PlayWithFile(ValueFile(5, 2, OneTo(10)), keys, dir);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.Snap("min").Window(3).Row(8), Row("Min value: 100.0000"));
  const play::WindowText h = r.Snap("histogram").Window(3);
  EXPECT_EQ(h.Row(29), Row("At least 2 groups."));
  EXPECT_EQ(h.Row(10), Row("     Groups: 10"));
  EXPECT_TRUE(r.Snap("histogram").Contains(2, "Data SAMPLE is"));  // no histogram
  const play::WindowText w = r.Snap("width").Window(3);
  EXPECT_EQ(w.Row(9), Row("Width: 1.0000000000"));
  EXPECT_EQ(w.Row(10), Row("     Groups: 20"));
  const play::WindowText g = r.Snap("groups").Window(3);
  EXPECT_EQ(g.Row(29), Row("out of bounds"));
  EXPECT_EQ(g.Row(10), Row("     Groups: 10"));
  const play::WindowText rows = r.Snap("rows").Window(3);
  EXPECT_EQ(rows.Row(29), Row("out of bounds"));
  EXPECT_EQ(rows.Row(3), Row("Rows: 5    Cols: 2"));
  // Every value lies more than a width below 100: ten empty classes.
  const play::WindowText list = r.Snap("list").Window(2);
  EXPECT_NE(list.Row(3).find("100.000 100.999      0"), std::string::npos) << list.Row(3);
  EXPECT_NE(list.Row(12).find("109.000 110.000      0"), std::string::npos) << list.Row(12);
  ExpectOnlyNumbers(r.Snap("list"));
}

// A value too wide for its menu field is written shorter, never cut at the
// window's edge: with Alt-F on, -10^(-100) as Min value was "-1.0E-10".
TEST(OneVariableScenario, AValueTooWideForItsFieldIsShortenedNotCut) {
  play::PlayResult r = play::Play("1{Alt-F}M-10^(-100){Enter}{snap min}M10^200{Enter}");
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.Snap("min").Window(3).Row(8), Row("Min value:  -1E-100"));
  EXPECT_EQ(r.Window(3).Row(8), Row("Min value: 1.0E+200"));
}

TEST(OneVariableScenario, ASampleWithoutSpreadGetsPicturesAndNoCurve) {
  play::PlayResult r = play::Play("1B{snap box}N");
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.Snap("box").Window(3).Row(29), Row(""));
  EXPECT_EQ(r.Window(3).Row(29), Row("nothing to show"));
  EXPECT_NE(r.Window(2).Row(29).find("0.000"), std::string::npos);  // the histogram's frame
  ExpectOnlyNumbers(r.screen);
  ExpectOnlyNumbers(r.Snap("box"));
}

// The normal curve ends the script: while it is drawn every key is read (Esc
// would stop it), so nothing may follow it.
TEST(OneVariableScenario, TheNormalOverlayGoesOverTheHistogram) {
  play::TempDir dir;
  play::PlayResult r = PlayWithFile(ValueFile(5, 2, OneTo(10)), "1O{Enter}HN", dir);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.Window(3).Row(1), " One-Variable Menu ");
  EXPECT_NE(r.Window(2).Row(29).find("1.000"), std::string::npos);  // the histogram's labels
  EXPECT_NE(r.Window(2).Row(29).find("10.000"), std::string::npos);
  EXPECT_EQ(r.Window(3).Row(29), Row(""));
}

// A curve is drawn in class units: after the classes change, it gets a frame
// of the new classes instead of going over the old histogram, so the picture
// is the one the new classes give without a histogram before.
TEST(OneVariableScenario, TheNormalOverlayFollowsChangedClasses) {
  play::TempDir dir;
  const std::string file = ValueFile(5, 2, {1, 2, 2, 3, 3, 3, 4, 4, 5, 9});
  auto plotArea = [&](const std::string& keys, const std::string& png) {
    dir.Write("SAMPLE.FMA", file);
    play::PlayOptions options;
    options.workDir = dir.Path();
    options.pngPath = dir.File(png);
    play::PlayResult r = play::Play(keys, options);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    std::string error;
    EXPECT_TRUE(pngfile::ReadRgb(options.pngPath, width, height, pixels, error)) << error;
    std::vector<uint32_t> area;  // window 2 of the 640 x 480 layout
    for (int y = 8; y <= 471 && y < height; ++y) {
      for (int x = 178; x <= 633 && x < width; ++x) area.push_back(pixels[y * width + x]);
    }
    return area;
  };
  const std::vector<uint32_t> fresh = plotArea("1O{Enter}G6{Enter}N", "fresh.png");
  const std::vector<uint32_t> changed = plotArea("1O{Enter}HG6{Enter}N", "changed.png");
  ASSERT_FALSE(fresh.empty());
  EXPECT_TRUE(fresh == changed);
}

TEST(OneVariableScenario, PrintPutsBothListsOnThePrinter) {
  play::TempDir dir;
  play::PlayResult r = PlayWithFile(ValueFile(5, 2, OneTo(10)), "1O{Enter}P", dir);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const std::string printed = dir.Read("LPT1.PRN");
  EXPECT_NE(printed.find("No label range    Freq           2-Quantiles \r\n"), std::string::npos);
  EXPECT_NE(printed.find("  1.000   5.499      5           1.     5.500\r\n"), std::string::npos);
  EXPECT_NE(printed.find("  5.500  10.000      5"), std::string::npos);
  EXPECT_EQ(r.Window(3).Row(1), " One-Variable Menu ");
}

// LPT1 names a file in a directory that does not exist: "Print" says so and
// neither prints nor shows the lists on the screen instead.
TEST(OneVariableScenario, PrintWithThePrinterNotReadySaysCheckPrinter) {
  play::TempDir dir;
  dir.Write("SAMPLE.FMA", ValueFile(5, 2, OneTo(10)));
  play::PlayOptions options;
  options.workDir = dir.Path();
  options.environment = {{"NUMBRIX_LPT1", dir.File("missing/lpt1.out")}};
  play::PlayResult r = play::Play("1O{Enter}{snap loaded}P", options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.Window(3).Row(1), " One-Variable Menu ");
  EXPECT_EQ(r.Window(3).Row(29), Row("check printer"));
  EXPECT_EQ(r.Window(2).Text(), r.Snap("loaded").Window(2).Text());
  EXPECT_FALSE(dir.Exists("missing"));
  EXPECT_FALSE(dir.Exists("LPT1.PRN"));
}

TEST(OneVariableScenario, HelpIsFollowedByTheDataAgain) {
  play::PlayResult r = play::Play("1?{snap help}{Esc}");
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_FALSE(r.Snap("help").Contains(2, "Data NONAME is"));
  EXPECT_TRUE(r.Window(2).Contains("Data NONAME is"));
  EXPECT_EQ(r.Window(3).Row(1), " One-Variable Menu ");
}

}  // namespace
