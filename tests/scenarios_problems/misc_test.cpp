// The Miscellany menu and its two windows, whose tables hold the cumulative
// probability F(x) over Lo x..Hi x only.
#include <gtest/gtest.h>

#include "problems_play.h"

namespace {

using problems::ExpectMenuRows;
using problems::ListedValue;
using problems::MenuRow;
using problems::MessageLine;
using problems::RunProbability;

TEST(MiscellanyMenu, ListsItsProblems) {
  play::PlayResult r = RunProbability("M{snap menu}{Esc}");
  play::ScreenText menu = r.Snap("menu");
  ExpectMenuRows(menu, {
                           {1, "    Miscellany"},
                           {3, " Dice coincidences"},
                           {4, "   Complete set"},
                       });
  EXPECT_EQ(MenuRow(r.screen, 1), " Probability Menu");
}

TEST(DiceCoincidencesWindow, OpensOnTheBirthdayProblemOfATwentySidedDie) {
  play::PlayResult r = RunProbability("MD{wait}{snap open}{Ctrl-T}");
  play::ScreenText open = r.Snap("open");
  ExpectMenuRows(open, {
                           {1, " Dice Coincidences"},
                           {5, "    Sides = 20"},
                           {6, "  Multiplicity 2"},
                           {7, ""},
                           {8, "    X = # rolls"},
                           {11, "  Lo x = 2"},
                           {12, "  Hi x = 20"},
                           {15, ""},  // no range probability in this window
                       });
  EXPECT_TRUE(r.Contains(2, "2-fold Coincidence with 20-sided Dice"));
  EXPECT_EQ(ListedValue(r.screen, 2), "0.0500000000000000");
  EXPECT_EQ(ListedValue(r.screen, 5), "0.4186000000000000");  // 1 - 20 19 18 17 16 / 20^5
}

TEST(DiceCoincidencesWindow, ThreefoldWithASixSidedDie) {
  play::PlayResult r =
      RunProbability("MD{wait}S6{Enter}M{snap m}{Ctrl-T}{wait}{snap list}{Esc}M{snap back}");
  play::ScreenText m = r.Snap("m");
  ExpectMenuRows(m, {
                        {6, "  Multiplicity 3"},
                        {11, "  Lo x = 3"},
                        {12, "  Hi x = 12"},
                    });
  play::ScreenText list = r.Snap("list");
  EXPECT_EQ(ListedValue(list, 3), "0.0277777777777778");   // 1/36
  EXPECT_EQ(ListedValue(list, 12), "0.9965617141060814");  // exact to 16 places
  play::ScreenText back = r.Snap("back");                  // M again: twofold, Lo x 2, Hi x = k
  ExpectMenuRows(back, {
                           {6, "  Multiplicity 2"},
                           {11, "  Lo x = 2"},
                           {12, "  Hi x = 6"},
                       });
}

TEST(DiceCoincidencesWindow, GraphShowsFWithNoMoments) {
  play::PlayResult r = RunProbability("MD{wait}{Ctrl-D}");
  EXPECT_TRUE(r.Contains(2, "Mean:   0.0000")) << r.Window(2).Text();
  EXPECT_TRUE(r.Contains(2, "Standard Dev:    0.00000"));
  EXPECT_TRUE(r.Contains(2, "maxX: 20"));
}

TEST(DiceCoincidencesWindow, HiXAboveTheLargestIsRefused) {
  play::PlayResult r = RunProbability("MD{wait}H21{Enter}{snap h}S2400{Enter}M{snap big}");
  play::ScreenText h = r.Snap("h");
  EXPECT_EQ(MessageLine(h), "out of bounds");
  EXPECT_EQ(MenuRow(h, 12), "  Hi x = 2");  // falls back to Lo x
  // Threefold with 2400 sides: Hi x keeps within the table's 2400 entries.
  play::ScreenText big = r.Snap("big");
  EXPECT_EQ(MenuRow(big, 11), "  Lo x = 3");
  EXPECT_EQ(MenuRow(big, 12), "  Hi x = 2400");
}

TEST(DiceCoincidencesWindow, EscDuringTheGraphsComputationDrawsNothing) {
  play::PlayResult r =
      RunProbability("MD{wait}S200{Enter}M{Ctrl-D}{Esc}{wait}{snap stopped}{Ctrl-D}{wait}");
  play::ScreenText stopped = r.Snap("stopped");
  EXPECT_FALSE(stopped.Contains(2, "Mean:")) << stopped.Window(2).Text();
  // The next Ctrl-D computes the whole range again and draws it.
  EXPECT_TRUE(r.Contains(2, "maxX: 400")) << r.Window(2).Text();
  EXPECT_TRUE(r.Contains(2, "minX: ")) << r.Window(2).Text();
}

TEST(CompleteSetOfTypesWindow, OpensWithTwentyTypes) {
  play::PlayResult r = RunProbability("MC{wait}");
  ExpectMenuRows(r.screen, {
                               {1, "   Complete Set"},
                               {5, "    Types = 20"},
                               {11, "  Lo x = 20"},
                               {12, "  Hi x = 60"},
                           });
  EXPECT_EQ(MenuRow(r.screen, r.Window(3).rows - 3), "    X = # rolls");
}

TEST(CompleteSetOfTypesWindow, TwoAndSixTypes) {
  play::PlayResult r =
      RunProbability("MC{wait}T2{Enter}{Ctrl-T}{wait}{snap two}{Esc}T6{Enter}{Ctrl-T}{wait}");
  play::ScreenText two = r.Snap("two");
  EXPECT_TRUE(two.Contains(2, "Complete Set of 2  Types"));
  EXPECT_EQ(ListedValue(two, 2), "0.5000000000000000");
  EXPECT_EQ(ListedValue(two, 3), "0.7500000000000000");
  EXPECT_EQ(ListedValue(r.screen, 6), "0.0154320987654321");  // 6!/6^6
}

// The end of the largest table, listed with 16 decimals: each value is the
// exact sum over j of (-1)^j C(400, j) (1 - j/400)^x rounded, to the last
// digit (the values were worked out in exact rational arithmetic).
TEST(CompleteSetOfTypesWindow, SixteenDecimalsOfTheLargestTableAreExact) {
  play::PlayResult r = RunProbability("MC{wait}T400{Enter}H2400{Enter}L2382{Enter}{Ctrl-T}{wait}");
  EXPECT_TRUE(r.Contains(2, "Complete Set of 400  Types"));
  EXPECT_EQ(ListedValue(r.screen, 2382), "0.3538936388307302");
  EXPECT_EQ(ListedValue(r.screen, 2383), "0.3548210520294688");
  EXPECT_EQ(ListedValue(r.screen, 2390), "0.3613145431261987");
}

TEST(CompleteSetOfTypesWindow, RangeEntriesMakeTheTableNotValid) {
  play::PlayResult r = RunProbability("MC{wait}L19{Enter}{snap l}H2401{Enter}{snap h}{Ctrl-T}");
  play::ScreenText l = r.Snap("l");
  EXPECT_EQ(MessageLine(l), "out of bounds");
  EXPECT_EQ(MenuRow(l, 11), "  Lo x = 60");  // falls back to Hi x
  play::ScreenText h = r.Snap("h");
  EXPECT_EQ(MessageLine(h), "out of bounds");
  EXPECT_EQ(MenuRow(h, 12), "  Hi x = 60");
  EXPECT_EQ(ListedValue(r.screen, 60), "0.3606052259695390") << r.Window(2).Text();
}

}  // namespace

namespace {

TEST(DiceCoincidencesWindow, NewSidesAfterAStoppedComputation) {
  play::PlayResult r = problems::RunProbability(
      "MD{wait}S2400{Enter}{Ctrl-T}{Esc}{wait}S20{Enter}{Ctrl-T}{wait}{Esc}{Esc}{Esc}{Ctrl-T}");
  // Back in the Probability Menu the table of the last window is listed.
  EXPECT_TRUE(r.Contains(2, "2-fold Coincidence with 20-sided Dice"));
  EXPECT_EQ(problems::ListedValue(r.screen, 5), "0.4186000000000000");
}

// Alt-H lists the table as Ctrl-T does, so a range widened since the last
// computation is computed first: F(61) and F(100) of twenty types are printed
// as they are, not as the 0 the table held beyond the old range.
TEST(CompleteSetOfTypesWindow, AltHPrintsAWidenedRangeComputed) {
  play::TempDir dir;
  play::PlayOptions options;
  options.workDir = dir.Path();
  options.environment = {{"NUMBRIX_LPT1", dir.File("lpt1.out")}};
  play::PlayResult r = play::Play("PMC{wait}H100{Enter}{Alt-H}{wait}", options);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  const std::string printed = dir.Read("lpt1.out");
  // Sum over j of (-1)^j C(20, j) (1 - j/20)^x, in exact fractions.
  EXPECT_NE(printed.find("  61  0.3811217767280172"), std::string::npos) << printed;
  EXPECT_NE(printed.find(" 100  0.8865373398865838"), std::string::npos) << printed;
}

// Left with a table not valid, a window hands the menus only the range it
// computed: a widened range that was never computed, or the rest of a run
// stopped with Esc, holds no F of the problem and is not listed.
TEST(CompleteSetOfTypesWindow, TheMenusListOnlyTheRangeComputed) {
  play::PlayResult widened = RunProbability("MC{wait}H100{Enter}{Esc}{Esc}{Ctrl-T}");
  EXPECT_EQ(ListedValue(widened.screen, 20), "0.0000000232019616");  // 20! / 20^20
  EXPECT_EQ(ListedValue(widened.screen, 21), "0.0000002436205968");
  play::PlayResult end = RunProbability("MC{wait}H100{Enter}{Esc}{Esc}{Ctrl-T}{End}");
  EXPECT_EQ(ListedValue(end.screen, 60), "0.3606052259695390");
  EXPECT_EQ(ListedValue(end.screen, 61), "");
  EXPECT_EQ(ListedValue(end.screen, 100), "");

  // Esc at the first value of 3..400: only F(3) = 1/200^2 was computed.
  play::PlayResult stopped =
      RunProbability("MD{wait}S200{Enter}M{Ctrl-D}{Esc}{wait}{Esc}{Esc}{Ctrl-T}");
  EXPECT_TRUE(stopped.Contains(2, "3-fold Coincidence with 200-sided Dice"));
  EXPECT_EQ(ListedValue(stopped.screen, 3), "0.0000250000000000");
  EXPECT_EQ(ListedValue(stopped.screen, 4), "");
}

}  // namespace
