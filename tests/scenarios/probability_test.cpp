// The Probability Menu driven through numbrix-play: the menu, the binomial,
// hypergeometric, dice-sum and normal-curve windows with their entries,
// bounds and fall-backs, the bar graph's texts and bars, the table of values
// on the screen and on the printer. Every check reads the screen (or the
// printer's bytes).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/png_writer.h"
#include "support/play.h"

namespace {

using play::Trimmed;

// A row of the 19-column menu window.
std::string Row(const std::string& text) {
  return text + std::string(19 - text.size(), ' ');
}

std::string MessageLine(const play::WindowText& menu) {
  return Trimmed(menu.Row(menu.rows));
}

play::PlayResult Played(const std::string& keys, play::PlayOptions options = {}) {
  play::PlayResult r = play::Play(keys, options);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  return r;
}

// The three text rows under the bar graph.
struct GraphTexts {
  std::string minMax, meanMode, deviation;
};
GraphTexts TextsUnderGraph(const play::WindowText& w) {
  return {Trimmed(w.Row(w.rows - 2)), Trimmed(w.Row(w.rows - 1)), Trimmed(w.Row(w.rows))};
}

// "left" at the start of the row and "right" ending in the last column but one.
std::string Spread(const play::WindowText& w, const std::string& left, const std::string& right) {
  return left + std::string(w.columns - 1 - left.size() - right.size(), ' ') + right;
}

// The bars of the graph in window 2 of the 640 x 480 layout (x 178..633,
// y 8..471): the axis is the row with the most lit pixels, and each bar is a
// run of lit pixels in the row just above it.
int BarCount(const std::string& png) {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  std::string error;
  EXPECT_TRUE(pngfile::ReadRgb(png, width, height, pixels, error)) << error;
  if (pixels.empty()) return -1;
  auto lit = [&](int x, int y) { return pixels[y * width + x] != 0; };
  int axis = 0, most = 0;
  for (int y = 8; y <= 471; ++y) {
    int n = 0;
    for (int x = 178; x <= 633; ++x) n += lit(x, y);
    if (n > most) most = n, axis = y;
  }
  int bars = 0;
  for (int x = 178; x <= 633; ++x)
    if (lit(x, axis - 1) && !lit(x - 1, axis - 1)) ++bars;
  return bars;
}

int BarsAfter(const std::string& keys) {
  play::TempDir dir;
  play::PlayOptions options;
  options.workDir = dir.Path();
  options.pngPath = dir.File("graph.png");
  Played(keys, options);
  return BarCount(options.pngPath);
}

// Keys typed in a window (opened by its letters first), the message they leave
// and one row of the menu window afterwards.
struct EntryCase {
  std::string keys, message, row;
  int rowNumber;
};
void ExpectEntries(const std::string& open, const std::vector<EntryCase>& cases) {
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.keys);
    const play::PlayResult r = Played(open + c.keys);
    EXPECT_EQ(MessageLine(r.Window(3)), c.message);
    EXPECT_EQ(r.Window(3).Row(c.rowNumber), Row(c.row));
    EXPECT_FALSE(r.Window(2).Contains("nan"));
  }
}

// ---------------------------------------------------------------------------

TEST(ProbabilityScenario, TheMenuListsItsProblems) {
  const play::PlayResult r = Played("P");
  const play::WindowText& menu = r.Window(3);
  const char* rows[] = {" Probability Menu  ", "",
                        "     Binomial",       "  Hypergeometric",
                        "   Summing Dice",     "   Normal table",
                        "Match   Dice  Cards", "   Waiting time",
                        "    Miscellany"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(menu.Row(i + 1), Row(rows[i])) << i + 1;
}

// Before any problem the menu's commands work on the binomial 12, 0.75.
TEST(ProbabilityScenario, CtrlDAtTheMenuDrawsTheBinomialTwelveThreeQuarters) {
  const play::PlayResult r = Played("P{Ctrl-D}");
  const play::WindowText& w = r.Window(2);
  const GraphTexts t = TextsUnderGraph(w);
  EXPECT_EQ(t.minMax, Spread(w, "minX: 4", "maxX: 12"));
  EXPECT_EQ(t.meanMode, Spread(w, "Mean:   9.0000", "Mode: 9"));
  EXPECT_EQ(t.deviation, "Standard Dev:    1.50000");
  // P(3) is below one pixel of the screen's height: bars 4..12.
  EXPECT_EQ(BarsAfter("P{Ctrl-D}"), 9);
}

TEST(ProbabilityScenario, TheBinomialWindowOpensOnItsDefaults) {
  const play::PlayResult r = Played("PB");
  const play::WindowText& menu = r.Window(3);
  EXPECT_EQ(menu.Row(1), Row("  Binomial Trials"));
  EXPECT_EQ(menu.Row(4), Row("Parameters"));
  EXPECT_EQ(menu.Row(5), Row("  N = 12"));
  EXPECT_EQ(menu.Row(6), Row("  p = 0.75000000"));
  EXPECT_EQ(menu.Row(10), Row("Range of x-values:"));
  EXPECT_EQ(menu.Row(11), Row("  Lo x = 0"));
  EXPECT_EQ(menu.Row(12), Row("  Hi x = 12"));
  EXPECT_EQ(menu.Row(14), Row("Cumulative prob is"));
  EXPECT_EQ(menu.Row(15), Row("   1.00000000"));
  EXPECT_EQ(menu.Row(menu.rows - 3), Row("X = # of successes"));
  EXPECT_EQ(menu.Row(menu.rows - 2), Row(" N = # of trials"));
}

// One fair trial: two equal bars; the first of equal maxima is the mode.
TEST(ProbabilityScenario, OneFairTrialDrawsTwoBars) {
  const std::string keys = "PBN1{Enter}P0.5{Enter}{Ctrl-D}";
  const play::PlayResult r = Played(keys);
  const play::WindowText& w = r.Window(2);
  const GraphTexts t = TextsUnderGraph(w);
  EXPECT_EQ(t.minMax, Spread(w, "minX: 0", "maxX: 1"));
  EXPECT_EQ(t.meanMode, Spread(w, "Mean:   0.5000", "Mode: 0"));
  EXPECT_EQ(t.deviation, "Standard Dev:    0.50000");
  EXPECT_EQ(r.Window(3).Row(12), Row("  Hi x = 1"));
  EXPECT_EQ(BarsAfter(keys), 2);
}

TEST(ProbabilityScenario, TheLargestBinomialSumsToOne) {
  const play::PlayResult r = Played("PBN2400{Enter}P0.5{Enter}C{Ctrl-D}");
  EXPECT_EQ(r.Window(3).Row(12), Row("  Hi x = 2400"));
  EXPECT_EQ(r.Window(3).Row(15), Row("   1.00000000"));
  const play::WindowText& w = r.Window(2);
  EXPECT_EQ(TextsUnderGraph(w).meanMode, Spread(w, "Mean: 1200.000", "Mode: 1200"));
  EXPECT_EQ(TextsUnderGraph(w).deviation, "Standard Dev:   24.49490");
}

// Bad p: message and p = 0.5; a distribution on one value: "overflow" and no
// graph.
TEST(ProbabilityScenario, BinomialEntriesOutsideTheirBounds) {
  ExpectEntries("PB", {
                          {"P1{Enter}", "I do not understand", "  p = 0.50000000", 6},
                          {"P0{Enter}", "positive value?", "  p = 0.50000000", 6},
                          {"P1/0{Enter}", "positive value?", "  p = 0.50000000", 6},  // 1/0 gives 0
                          {"N2401{Enter}", "out of bounds", "  N = 12", 5},
                          {"N0{Enter}", "out of bounds", "  N = 12", 5},
                          {"H13{Enter}", "out of bounds", "  Hi x = 12", 12},
                          {"L5{Enter}H3{Enter}", "inconsistent data", "  Hi x = 12", 12},
                          {"L13{Enter}", "out of bounds", "  Lo x = 0", 11},
                      });
  // 1E-17 would read as 1*E-17 in a formula.
  const play::PlayResult r = Played("PBN1{Enter}P1-10^(-17){Enter}{Ctrl-D}");
  EXPECT_EQ(MessageLine(r.Window(3)), "overflow");
  EXPECT_FALSE(r.Window(2).Contains("minX"));
}

// An edited parameter leaves the range probability blank until C (or a
// command that needs the table) computes the distribution again.
TEST(ProbabilityScenario, CRecomputesAfterAParameterChange) {
  const play::PlayResult r =
      Played("PBN20{Enter}H10{Enter}{snap edited}C{snap summed}{Ctrl-K}{Ctrl-D}");
  EXPECT_EQ(r.Snap("edited").Window(3).Row(15), Row(""));
  EXPECT_EQ(r.Snap("summed").Window(3).Row(15), Row("   0.01386442"));  // P(X <= 10), b(20, 3/4)
  const play::WindowText& w = r.Window(2);
  EXPECT_EQ(TextsUnderGraph(w).meanMode, Spread(w, "Mean:  15.0000", "Mode: 15"));
}

TEST(ProbabilityScenario, TheTableOfValuesListsLoXToHiX) {
  const play::PlayResult r = Played("PBL5{Enter}H5{Enter}{Ctrl-T}");
  const play::WindowText& w = r.Window(2);
  EXPECT_EQ(Trimmed(w.Row(1)), std::string(17, ' ') + "Binomial b(12,0.750;x)");
  EXPECT_EQ(w.Row(2), std::string(w.columns, '-'));
  // C(12, 5) 3^5 / 4^12 = 192456 / 16777216 = 0.011471271514892578125
  EXPECT_EQ(Trimmed(w.Row(3)), std::string(19, ' ') + "5  0.0114712715148926");
  EXPECT_EQ(Trimmed(w.Row(4)), "");
}

// A parameter edited but not yet computed leaves the table as it was, and its
// title with it: the menu lists b(12, 3/4) under its own name, not under the
// name of the 20 trials typed last. In the window, Ctrl-T and Alt-H compute
// the new table first and list it under the new name.
TEST(ProbabilityScenario, TheTableKeepsTheTitleOfWhatItHolds) {
  // Over the range it was computed for, 0..12, not the 0..20 typed last.
  const play::PlayResult menu = Played("PBN20{Enter}{Esc}{Ctrl-T}");
  const play::WindowText& w = menu.Window(2);
  EXPECT_EQ(Trimmed(w.Row(1)), std::string(17, ' ') + "Binomial b(12,0.750;x)");
  // 3^12 / 4^12 = 531441 / 16777216 = 0.0316763520240783691...
  EXPECT_EQ(Trimmed(w.Row(15)), std::string(18, ' ') + "12  0.0316763520240784");
  EXPECT_EQ(Trimmed(w.Row(16)), "");

  // C(20, 12) 3^12 / 4^20 = 125970 * 531441 / 1099511627776 = 0.06088668921620410...
  const std::string b20 = "12  0.0608866892162041";
  const play::PlayResult listed = Played("PBN20{Enter}L12{Enter}H12{Enter}{Ctrl-T}");
  const play::WindowText& l = listed.Window(2);
  EXPECT_EQ(Trimmed(l.Row(1)), std::string(17, ' ') + "Binomial b(20,0.750;x)");
  EXPECT_EQ(Trimmed(l.Row(3)), std::string(18, ' ') + b20);

  play::TempDir dir;
  play::PlayOptions options;
  options.workDir = dir.Path();
  options.environment = {{"NUMBRIX_LPT1", dir.File("lpt1.out")}};
  Played("PBN20{Enter}L12{Enter}H12{Enter}{Alt-H}", options);
  const std::string printed = dir.Read("lpt1.out");
  EXPECT_NE(printed.find("Binomial b(20,0.750;x)"), std::string::npos) << printed;
  EXPECT_NE(printed.find("  " + b20), std::string::npos) << printed;
}

TEST(ProbabilityScenario, TheHypergeometricWindowAndItsGraph) {
  const play::PlayResult r = Played("PH{Ctrl-D}");
  const play::WindowText& menu = r.Window(3);
  EXPECT_EQ(menu.Row(1), Row("  Hypergeometric"));
  EXPECT_EQ(menu.Row(5), Row("     Reds = 20"));
  EXPECT_EQ(menu.Row(6), Row("    Blues = 10"));
  EXPECT_EQ(menu.Row(7), Row(" Sample size = 9"));
  EXPECT_EQ(menu.Row(12), Row("  Hi x = 9"));
  EXPECT_EQ(menu.Row(menu.rows - 3), Row("X = #reds in sample"));
  const play::WindowText& w = r.Window(2);
  EXPECT_EQ(TextsUnderGraph(w).meanMode, Spread(w, "Mean:   6.0000", "Mode: 6"));
  // sqrt(10/30 * 6 * 21/29) = sqrt(1.4483)
  EXPECT_EQ(TextsUnderGraph(w).deviation, "Standard Dev:    1.20344");
  EXPECT_EQ(Trimmed(Played("PH{Ctrl-T}").Window(2).Row(1)),
            std::string(14, ' ') + "Hypergeometric h(30,20,9;x)");
}

// No blues: every sample is all red, so the whole mass is on x = 9, which
// cannot be drawn as a graph.
TEST(ProbabilityScenario, AnUrnWithoutBluesPutsEverythingOnTheSampleSize) {
  const play::PlayResult r = Played("PHB0{Enter}{Ctrl-D}{snap graph}{Ctrl-T}");
  EXPECT_EQ(MessageLine(r.Snap("graph").Window(3)), "overflow");
  EXPECT_EQ(r.Snap("graph").Window(3).Row(15), Row("   1.00000000"));
  const play::WindowText& list = r.Window(2);
  EXPECT_EQ(Trimmed(list.Row(3)), std::string(19, ' ') + "0  0.0000000000000000");
  EXPECT_EQ(Trimmed(list.Row(12)), std::string(19, ' ') + "9  1.0000000000000000");
}

TEST(ProbabilityScenario, HypergeometricBoundsAndFallBacks) {
  ExpectEntries("PH", {
                          // Lo x never below Sample size - Blues.
                          {"B5{Enter}L2{Enter}", "", "  Lo x = 4", 11},
                          {"B5{Enter}L6{Enter}", "", "  Lo x = 6", 11},
                          {"B5{Enter}L{Enter}", "", "  Lo x = 4", 11},
                          {"L10{Enter}", "out of bounds", "  Lo x = 0", 11},
                          {"R1000{Enter}", "out of bounds", "     Reds = 1", 5},
                          {"B-1{Enter}", "out of bounds", "    Blues = 0", 6},
                          {"S31{Enter}", "out of bounds", " Sample size = 1", 7},
                          // A sample of four digits (the urn holds up to 1998) shows all four.
                          {"R999{Enter}B999{Enter}S1500{Enter}", "", " Sample size = 1500", 7},
                          {"H0{Enter}", "out of bounds", "  Hi x = 9", 12},
                          // Fewer balls than the sample: said on every pass, and no NaN.
                          {"R1{Enter}B1{Enter}{Ctrl-D}", "inconsistent data", "   0.00000000", 15},
                          {"R1{Enter}B0{Enter}S1{Enter}{Ctrl-D}", "overflow", "   1.00000000", 15},
                      });
}

TEST(ProbabilityScenario, TwoDiceAndOneDie) {
  const play::PlayResult r = Played("PS{Ctrl-D}");
  EXPECT_EQ(r.Window(3).Row(1), Row("     Dice Sum"));
  EXPECT_EQ(r.Window(3).Row(5), Row("  N = 2"));
  EXPECT_EQ(r.Window(3).Row(6), Row("  k = 6"));
  EXPECT_EQ(r.Window(3).Row(r.Window(3).rows - 3), Row(" N dice of k faces"));
  const play::WindowText& w = r.Window(2);
  EXPECT_EQ(TextsUnderGraph(w).minMax, Spread(w, "minX: 2", "maxX: 12"));
  EXPECT_EQ(TextsUnderGraph(w).meanMode, Spread(w, "Mean:   7.0000", "Mode: 7"));
  EXPECT_EQ(TextsUnderGraph(w).deviation, "Standard Dev:    2.41523") << "sqrt(35/6)";
  EXPECT_EQ(BarsAfter("PS{Ctrl-D}"), 11);

  const play::PlayResult one = Played("PSN1{Enter}{Ctrl-T}");
  const play::WindowText& list = one.Window(2);
  EXPECT_EQ(Trimmed(list.Row(1)), std::string(16, ' ') + "Sum of 1 Dice of 6 Sides");
  for (int face = 1; face <= 6; ++face)
    EXPECT_EQ(Trimmed(list.Row(2 + face)),
              std::string(19, ' ') + std::to_string(face) + "  0.1666666666666667");
  EXPECT_EQ(Trimmed(list.Row(9)), "");
}

// N k stays within the table's 2400.
TEST(ProbabilityScenario, DiceSumsKeepTheirSumsWithinTheTable) {
  const struct {
    std::string keys, message, n, k, hi;
  } cases[] = {
      {"N400{Enter}", "", "400", "6", "2400"},
      {"N401{Enter}", "out of bounds", "2", "6", "12"},
      {"K99{Enter}N24{Enter}", "", "24", "99", "2376"},
      {"K99{Enter}N25{Enter}", "out of bounds", "2", "99", "198"},
      {"N1200{Enter}", "out of bounds", "2", "6", "12"},
      {"K2{Enter}N1200{Enter}C", "", "1200", "2", "2400"},
      {"K2{Enter}N1200{Enter}K3{Enter}", "out of bounds", "1200", "2", "2400"},
      {"K100{Enter}", "out of bounds", "2", "6", "12"},
      {"H13{Enter}", "out of bounds", "2", "6", "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const play::PlayResult r = Played("PS" + c.keys);
    const play::WindowText& menu = r.Window(3);
    EXPECT_EQ(MessageLine(menu), c.message);
    EXPECT_EQ(menu.Row(5), Row("  N = " + c.n));
    EXPECT_EQ(menu.Row(6), Row("  k = " + c.k));
    EXPECT_EQ(menu.Row(12), Row("  Hi x = " + c.hi));
  }
  const play::PlayResult r = Played("PSK2{Enter}N1200{Enter}{Ctrl-D}");
  EXPECT_EQ(r.Window(3).Row(15), Row("   1.00000000"));
  EXPECT_EQ(TextsUnderGraph(r.Window(2)).deviation, "Standard Dev:   17.32051") << "sqrt(300)";
}

TEST(ProbabilityScenario, TheNormalCurveShadesTheRangeAndGivesItsArea) {
  const play::PlayResult r = Played("PNC");
  const play::WindowText& menu = r.Window(3);
  EXPECT_EQ(menu.Row(1), Row("   Normal Curve"));
  EXPECT_EQ(menu.Row(5), Row(" Mean =   0.00000"));
  EXPECT_EQ(menu.Row(6), Row("Sigma =   1.00000"));
  EXPECT_EQ(menu.Row(11), Row("  Lo x =  -1.00000"));
  EXPECT_EQ(menu.Row(12), Row("  Hi x =   1.50000"));
  EXPECT_EQ(menu.Row(15), Row("   0.77453754"));
  EXPECT_EQ(MessageLine(menu), "done");

  const struct {
    std::string keys, message;
  } refused[] = {
      {"L1{Enter}H1{Enter}C", "inconsistent data"},
      {"L2{Enter}C", "inconsistent data"},
      {"S0{Enter}C", "positive value?"},
      {"S-1{Enter}C", "positive value?"},
      {"L-2000{Enter}C", "out of bounds"},
      {"S1/1000{Enter}H2{Enter}C", "out of bounds"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.keys);
    const play::PlayResult bad = Played("PN" + c.keys);
    EXPECT_EQ(MessageLine(bad.Window(3)), c.message);
    EXPECT_EQ(bad.Window(3).Row(15), Row(""));
  }
  // An edit of any of the four values clears the area until the next C.
  for (const char* edit : {"M1{Enter}", "S2{Enter}", "L0{Enter}", "H3{Enter}", "L{Esc}"}) {
    SCOPED_TRACE(edit);
    EXPECT_EQ(Played("PNC" + std::string(edit)).Window(3).Row(15), Row(""));
  }
  EXPECT_EQ(Played("PNCL0{Enter}C").Window(3).Row(15), Row("   0.43319280"));
  // Mean 100, Sigma 15: 85..130 is -1..2 standard units.
  const play::PlayResult iq = Played("PNM100{Enter}S15{Enter}L85{Enter}H130{Enter}C");
  EXPECT_EQ(iq.Window(3).Row(15), Row("   0.81859461"));
}

// A Sigma the formula reader refuses keeps the reader's message; only a Sigma
// it read, too small to divide by, is the silent "nothing entered".
TEST(ProbabilityScenario, ARefusedSigmaSaysWhy) {
  const struct {
    std::string keys, message, sigma;
  } cases[] = {
      {"S)({Enter}", "check parentheses", "Sigma =   0.00000"},
      {"S2*{Enter}", "missing operator", "Sigma =   0.00000"},
      {"S0{Enter}", "", "Sigma =   0.00000"},
      {"S-3{Enter}", "", "Sigma =  -3.00000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const play::PlayResult r = Played("PN" + c.keys);
    EXPECT_EQ(MessageLine(r.Window(3)), c.message);
    EXPECT_EQ(r.Window(3).Row(6), Row(c.sigma));
  }
}

// The normal curve names only its own graph: printed, the plot area bears
// "Std Normal Curve"; the table left by the last discrete problem keeps its
// name, in the listing on the printer, at the menu, and over its bars.
TEST(ProbabilityScenario, TheNormalCurveLeavesTheTableItsTitle) {
  play::TempDir dir;
  play::PlayOptions options;
  options.workDir = dir.Path();
  options.environment = {{"NUMBRIX_LPT1", dir.File("lpt1.out")}};
  const play::PlayResult printed = Played("PNC{Ctrl-P}P", options);
  EXPECT_EQ(Trimmed(printed.Window(2).Row(1)), std::string(20, ' ') + "Std Normal Curve");

  play::TempDir listDir;
  options.workDir = listDir.Path();
  options.environment = {{"NUMBRIX_LPT1", listDir.File("lpt1.out")}};
  Played("PS{Esc}NC{Alt-H}", options);
  const std::string listing = listDir.Read("lpt1.out");
  EXPECT_EQ(listing.substr(0, listing.find('\r')),
            std::string(28, ' ') + "Sum of 2 Dice of 6 Sides");

  const play::PlayResult menu = Played("PNC{Esc}{Ctrl-T}");
  EXPECT_EQ(Trimmed(menu.Window(2).Row(1)), std::string(24, ' ') + "Binomial");

  play::TempDir barsDir;
  options.workDir = barsDir.Path();
  options.environment = {{"NUMBRIX_LPT1", barsDir.File("lpt1.out")}};
  const play::PlayResult bars = Played("PNC{Ctrl-D}{Ctrl-P}P", options);
  EXPECT_EQ(Trimmed(bars.Window(2).Row(1)), std::string(24, ' ') + "Binomial");
}

// The normal window after the keys: how many pixels are lit in the row a
// little above the axis between z = from and z = to (of how many).
struct ShadedRow {
  int lit = 0, width = 0;
};
ShadedRow RowOfNormalWindow(const std::string& keys, double from, double to) {
  play::TempDir dir;
  play::PlayOptions options;
  options.workDir = dir.Path();
  options.pngPath = dir.File("normal.png");
  Played("PN" + keys, options);
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  std::string error;
  EXPECT_TRUE(pngfile::ReadRgb(options.pngPath, width, height, pixels, error)) << error;
  if (pixels.empty()) return {};
  // Window 2 spans x 178..633; the frame -4..4 maps 455 pixels.
  auto column = [](double z) { return 178 + static_cast<int>((z + 4) * 455 / 8 + 0.5); };
  int axis = 0, most = 0;
  for (int y = 8; y <= 471; ++y) {
    int n = 0;
    for (int x = 178; x <= 633; ++x) n += pixels[y * width + x] != 0;
    if (n > most) most = n, axis = y;
  }
  ShadedRow row;
  row.width = column(to) - column(from) + 1;
  for (int x = column(from); x <= column(to); ++x) row.lit += pixels[(axis - 20) * width + x] != 0;
  return row;
}

// The shaded region lies under the curve: pattern pixels between the verticals
// at -1 and 1.5, none beside them, where only the curve crosses the row.
TEST(ProbabilityScenario, TheShadingStaysInsideTheRange) {
  const ShadedRow inside = RowOfNormalWindow("C", -0.9, 1.4);
  EXPECT_GT(inside.lit, inside.width / 4) << "a pattern, not solid and not empty";
  EXPECT_LT(inside.lit, inside.width * 3 / 4);
  EXPECT_LE(RowOfNormalWindow("C", -3.5, -1.1).lit, 3);
  EXPECT_LE(RowOfNormalWindow("C", 1.6, 3.5).lit, 3);
}

// A range narrower than two pixel columns has no inside to shade: the fill
// must not pour over the whole curve through the gap left where the y axis
// is cleared, and a range that touches the axis column stays closed too.
TEST(ProbabilityScenario, ANarrowRangeShadesNothingBesideIt) {
  for (const char* keys :
       {"L-0.001{Enter}H0.001{Enter}C", "L-0.001{Enter}H0{Enter}C", "L0{Enter}H0.001{Enter}C"}) {
    SCOPED_TRACE(keys);
    EXPECT_LE(RowOfNormalWindow(keys, -3.5, -0.3).lit, 3);
    EXPECT_LE(RowOfNormalWindow(keys, 0.3, 3.5).lit, 3);
  }
  // Just across the axis, the part right of it is shaded and the left of
  // -0.1 is not.
  const std::string across = "L-0.001{Enter}H1{Enter}C";
  const ShadedRow right = RowOfNormalWindow(across, 0.1, 0.9);
  EXPECT_GT(right.lit, right.width / 4);
  EXPECT_LE(RowOfNormalWindow(across, -3.5, -0.1).lit, 3);
}

TEST(ProbabilityScenario, AltHPrintsTheTableOfValues) {
  play::TempDir dir;
  play::PlayOptions options;
  options.workDir = dir.Path();
  options.environment = {{"NUMBRIX_LPT1", dir.File("lpt1.out")}};
  Played("PSL6{Enter}H8{Enter}{Alt-H}", options);
  const std::string title = "Sum of 2 Dice of 6 Sides";
  std::string want =
      std::string((80 - title.size()) / 2, ' ') + title + "\r\n" + std::string(80, '-') + "\r\n";
  const char* lines[] = {"   6  0.1388888888888889", "   7  0.1666666666666667",
                         "   8  0.1388888888888889"};
  for (const char* l : lines) want += std::string(28, ' ') + l + "\r\n";
  for (int n = 5; n < 66; ++n) want += "\r\n";  // a line printer's page of 66 lines
  EXPECT_EQ(dir.Read("lpt1.out"), want);

  play::PlayOptions refused = options;
  refused.environment = {{"NUMBRIX_LPT1", dir.File("missing/lpt1.out")}};
  EXPECT_EQ(MessageLine(Played("PS{Alt-H}", refused).Window(3)), "check printer");
}

TEST(ProbabilityScenario, TheMenuNeedsRoomForItsTable) {
  play::PlayOptions options;
  options.memory = 20000;
  const play::PlayResult r = Played("P", options);
  EXPECT_EQ(r.Window(3).Row(1), Row("     Main Menu"));
  EXPECT_EQ(MessageLine(r.Window(3)), "no more room");
}

// Graphs go to the current pull-down window; Ctrl-Z scatters dots over the
// plot window until a key.
TEST(ProbabilityScenario, PullDownWindowsAndDots) {
  play::TempDir pulled;
  const play::PlayResult r = Played("P{F1}{Ctrl-D}", play::WithPullDowns(pulled, 1));
  // Window 5 is the top-left quarter of the plot area, framed.
  const play::WindowText& w = r.Window(2);
  EXPECT_EQ(w.Row(w.rows / 2 - 1).rfind("Mean:   9.0000     Mode: 9 \u2502", 0), 0u);
  EXPECT_FALSE(w.Row(w.rows).find("Standard Dev") != std::string::npos);

  play::TempDir dir;
  play::PlayOptions options;
  options.workDir = dir.Path();
  const play::PlayResult dots = Played("P{Ctrl-Z}{snap dots}x{snap after}", options);
  EXPECT_EQ(dots.Snap("after").Window(3).Row(1), Row(" Probability Menu"));
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  std::string error;
  ASSERT_TRUE(pngfile::ReadRgb(dir.File("dots.png"), width, height, pixels, error)) << error;
  int lit = 0;
  for (int y = 8; y <= 471; ++y)
    for (int x = 178; x <= 633; ++x) lit += pixels[y * width + x] != 0;
  EXPECT_GT(lit, 20);
}

// The context's names while the menu is open, the data context's again after.
TEST(ProbabilityScenario, KeyListsNameTheProbabilityCommands) {
  const play::PlayResult r = Played("P{Ctrl-K}{snap ctrl}{Esc}{Alt-K}{snap alt}{Esc}{Esc}{Alt-K}");
  const play::ScreenText ctrlScreen = r.Snap("ctrl");
  const play::WindowText& ctrl = ctrlScreen.Window(3);
  for (const char* name : {"Ctrl-Display graph", "Ctrl-Hues", "Ctrl-Print screen",
                           "Ctrl-Table values", "Ctrl-End program"})
    EXPECT_TRUE(ctrl.Contains(name)) << name;
  EXPECT_TRUE(r.Snap("alt").Window(3).Contains("Alt-Hard copy"));
  EXPECT_TRUE(r.Snap("alt").Window(3).Contains("Alt-Floating pt sw"));
  EXPECT_TRUE(r.Window(3).Contains("Alt-Hold setup data"));
}

TEST(ProbabilityScenario, AltFSwitchesTheFormOfSmallNumbers) {
  const play::PlayResult r = Played("PB{Alt-F}{snap on}L0{Enter}H0{Enter}{Ctrl-T}");
  EXPECT_EQ(MessageLine(r.Snap("on").Window(3)), "floating points");
  // P(0) = 4^-12 = 5.96...E-8
  EXPECT_TRUE(r.Window(2).Contains("0  5.9604644775391E-8")) << r.Window(2).Text();
}

// Help from the Probability Menu opens at its section; afterwards the window
// is drawn again.
TEST(ProbabilityScenario, HelpOpensAtTheProbabilitySection) {
  const play::PlayResult r = Played("PB?{snap help}{Esc}");
  EXPECT_EQ(Trimmed(r.Snap("help").Window(2).Row(1)), "PROBABILITY MENU");
  EXPECT_EQ(r.Window(3).Row(1), Row("  Binomial Trials"));
  EXPECT_EQ(r.Window(3).Row(5), Row("  N = 12"));
}

// Random keys in every window: entries of any size and sign, commands in any
// order. The program never fails, never hangs and shows only numbers.
TEST(ProbabilityScenario, RandomKeysLeaveOnlyNumbersOnTheScreen) {
  const std::vector<std::string> pieces = {"N",        "P",
                                           "K",        "R",
                                           "B",        "S",
                                           "L",        "H",
                                           "C",        "M",
                                           "0",        "1",
                                           "7",        "-3",
                                           "999",      "2400",
                                           "1E9",      "0.5",
                                           "1/0",      "{Enter}",
                                           "{Ctrl-D}", "{Ctrl-T}{Esc}",
                                           "{Esc}",    "{Alt-F}",
                                           "{Ctrl-K}", "-1E-20",
                                           "99",       "1395",
                                           "SQR(2)"};
  uint64_t state = 12345;
  auto next = [&state](size_t n) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<size_t>((state >> 33) % n);
  };
  for (int run = 0; run < 24; ++run) {
    std::string keys = "P";
    keys += "BHSN"[run % 4];
    for (int i = 0; i < 40; ++i) keys += pieces[next(pieces.size())];
    SCOPED_TRACE(keys);
    const play::PlayResult r = play::Play(keys);
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_NE(r.Window(3).Row(1), Row("     Main Menu")) << "still in a window";
    for (const auto& [number, window] : r.screen.windows) {
      for (const char* bad : {"nan", "inf", "NAN", "INF"})
        EXPECT_FALSE(window.Contains(bad)) << "window " << number << ": " << bad;
    }
  }
}
}  // namespace
