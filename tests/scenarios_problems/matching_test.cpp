// Dice Matching and Matching Cards as a user meets them: the parameters
// window, the fields computed on every pass, the table listing, the graph,
// bad entries and Esc during a long computation.
#include <gtest/gtest.h>

#include "problems_play.h"

namespace {

using problems::ExpectMenuRows;
using problems::ListedValue;
using problems::MenuRow;
using problems::MessageLine;
using problems::RunProbability;

TEST(DiceMatchingWindow, OpensWithTheDefaultsAndTheirExpectedValues) {
  play::PlayResult r = RunProbability("D");
  const int rows = r.Window(3).rows;
  ExpectMenuRows(r.screen, {
                               {1, "   Dice Matching"},
                               {5, "  N = 20"},
                               {6, "  k = 12"},
                               {11, "  Lo x = 1"},
                               {12, "  Hi x = 12"},
                               {15, "   1.00000000"},
                               {rows - 7, "Expected number of"},
                               {rows - 6, "values:   9.8942344"},  // 12 (1 - (11/12)^20)
                               {rows - 5, "Probability of a"},
                               {rows - 4, "match: 1.0000000"},  // 20 rolls, 12 sides
                               {rows - 1, "  X = # of values"},
                           });
}

TEST(DiceMatchingWindow, TwoRollsMatchWithProbabilityOneOverK) {
  // N 2 and k 6: one value with probability 1/6, two with 5/6.
  play::PlayResult r = RunProbability("D{wait}N2{Enter}K6{Enter}{snap entered}C{wait}{Ctrl-T}");
  play::ScreenText entered = r.Snap("entered");
  const int rows = entered.Window(3).rows;
  ExpectMenuRows(entered, {
                              {rows - 4, "match: 0.1666667"},
                              {rows - 6, "values:   1.8333333"},
                              {12, "  Hi x = 2"},
                              {15, ""},  // not valid until a command computes it
                          });
  EXPECT_TRUE(r.Contains(2, "# vals [2 6-sided dice]"));
  EXPECT_EQ(ListedValue(r.screen, 1), "0.1666666666666667");
  EXPECT_EQ(ListedValue(r.screen, 2), "0.8333333333333333");
}

TEST(DiceMatchingWindow, MoreRollsThanSidesAlwaysMatchAndShowAtMostKValues) {
  play::PlayResult r = RunProbability("D{wait}N30{Enter}K6{Enter}C{wait}{snap c}H7{Enter}");
  play::ScreenText c = r.Snap("c");
  EXPECT_EQ(MenuRow(c, c.Window(3).rows - 4), "match: 1.0000000");
  EXPECT_EQ(MenuRow(c, 12), "  Hi x = 6");
  EXPECT_EQ(MenuRow(c, 15), "   1.00000000");
  // Hi x above min(N, k) is out of bounds and falls back to it.
  EXPECT_EQ(MessageLine(r.screen), "out of bounds");
  EXPECT_EQ(MenuRow(r.screen, 12), "  Hi x = 6");
}

TEST(DiceMatchingWindow, GraphShowsTheMeanOfTheTable) {
  play::PlayResult r = RunProbability("D{wait}{Ctrl-D}");
  EXPECT_TRUE(r.Contains(2, "Mean:   9.8942")) << r.Window(2).Text();
  EXPECT_TRUE(r.Contains(2, "Mode: 10"));
  EXPECT_TRUE(r.Contains(2, "maxX: 12"));
}

TEST(DiceMatchingWindow, EscDuringTheLargestComputationDropsTheGraph) {
  // The Esc typed after Ctrl-D reaches the computation's poll and stops it.
  play::PlayResult r =
      RunProbability("D{wait}N2400{Enter}K9999{Enter}{Ctrl-D}{Esc}{wait}{snap stopped}C");
  play::ScreenText stopped = r.Snap("stopped");
  EXPECT_FALSE(stopped.Contains(2, "Mean:")) << stopped.Window(2).Text();
  EXPECT_EQ(MenuRow(stopped, 15), "");  // the table is not valid
  // C computes it again, whole: the range 1..2400 holds all of it.
  EXPECT_EQ(MenuRow(r.screen, 12), "  Hi x = 2400");
  EXPECT_EQ(MenuRow(r.screen, 15), "   1.00000000");
  const int rows = r.Window(3).rows;
  EXPECT_EQ(MenuRow(r.screen, rows - 6), "values: 2133.791214");  // 9999 (1 - (9998/9999)^2400)
}

TEST(DiceMatchingWindow, RejectedEntriesTakeTheirFallBacks) {
  play::PlayResult r = RunProbability("D{wait}N1{Enter}{snap n}K10000{Enter}{snap k}L30{Enter}");
  EXPECT_EQ(MessageLine(r.Snap("n")), "out of bounds");
  EXPECT_EQ(MenuRow(r.Snap("n"), 5), "  N = 20");
  EXPECT_EQ(MenuRow(r.Snap("k"), 6), "  k = 12");
  EXPECT_EQ(MessageLine(r.screen), "out of bounds");  // Lo x above N
  EXPECT_EQ(MenuRow(r.screen, 11), "  Lo x = 1");
}

TEST(MatchingCardsWindow, FullDeckAndTheProbabilityOfNoMatch) {
  play::PlayResult r = RunProbability("C");
  ExpectMenuRows(r.screen, {
                               {1, "  Matching Cards"},
                               {5, "  Deck size = 52"},
                               {17, "Expected number of"},
                               {18, "matches = 1"},
                               {19, "Probability of no"},
                               {20, "matches: 0.3678794"},
                           });
  EXPECT_EQ(MenuRow(r.screen, r.Window(3).rows - 1), " X = # of matches");
  EXPECT_EQ(MenuRow(r.screen, 12), "  Hi x = 52");
}

TEST(MatchingCardsWindow, TheLastValuesOfASmallDeck) {
  play::PlayResult r = RunProbability("CD5{Enter}{snap five}L4{Enter}{Ctrl-T}");
  play::ScreenText five = r.Snap("five");
  EXPECT_EQ(MenuRow(five, 12), "  Hi x = 5");
  EXPECT_EQ(MenuRow(five, 20), "matches: 0.3666667");  // 11/30
  EXPECT_TRUE(r.Contains(2, "# matches for 5-card deck"));
  EXPECT_EQ(ListedValue(r.screen, 5), "0.0083333333333333");  // 1/5!
  EXPECT_EQ(ListedValue(r.screen, 4), "0.0000000000000000");  // never all but one
  EXPECT_EQ(ListedValue(r.screen, 3), "");                    // only Lo x..Hi x
}

TEST(MatchingCardsWindow, TwoCardsAreBothInPlaceOrNeither) {
  play::PlayResult r = RunProbability("CD2{Enter}{Ctrl-T}");  // two cards: both in place or neither
  EXPECT_EQ(ListedValue(r.screen, 0), "0.5000000000000000");
  EXPECT_EQ(ListedValue(r.screen, 1), "0.0000000000000000");
  EXPECT_EQ(ListedValue(r.screen, 2), "0.5000000000000000");
}

TEST(MatchingCardsWindow, AllCardsInPlaceHasTheChanceOneOverNFactorial) {
  // Floating points show the tiny value's digits: 1/52! = 1.2397999308571...E-68.
  play::PlayResult r = RunProbability("C{Alt-F}L51{Enter}{Ctrl-T}");
  EXPECT_EQ(ListedValue(r.screen, 52), "1.239799930857E-68");
  EXPECT_EQ(ListedValue(r.screen, 51), "0.0000000000000E+0");
}

TEST(MatchingCardsWindow, RejectedEntriesTakeTheirFallBacks) {
  play::PlayResult r = RunProbability("CD401{Enter}{snap d}L52{Enter}{snap l}H0{Enter}");
  EXPECT_EQ(MessageLine(r.Snap("d")), "out of bounds");
  EXPECT_EQ(MenuRow(r.Snap("d"), 5), "  Deck size = 52");
  EXPECT_EQ(MenuRow(r.Snap("l"), 11), "  Lo x = 0");
  EXPECT_EQ(MessageLine(r.screen), "out of bounds");
  EXPECT_EQ(MenuRow(r.screen, 12), "  Hi x = 52");
}

}  // namespace

namespace {

TEST(DiceMatchingWindow, NewParametersAfterAStoppedComputation) {
  play::PlayResult r = problems::RunProbability(
      "D{wait}N2400{Enter}{Ctrl-T}{Esc}{wait}N2{Enter}K6{Enter}{Ctrl-T}{wait}");
  EXPECT_TRUE(r.Contains(2, "# vals [2 6-sided dice]"));
  EXPECT_EQ(problems::ListedValue(r.screen, 1), "0.1666666666666667");
  EXPECT_EQ(problems::ListedValue(r.screen, 2), "0.8333333333333333");
}

// Left with a table not valid, the window hands the menus the table it holds,
// over the range it was computed for: after a new N the old 20 rolls of 12
// sides are drawn whole (not cut to the new range 1..2, which would be
// "overflow"); after a stopped run, which gives no value, nothing is listed.
TEST(DiceMatchingWindow, TheMenuGetsTheTableItHolds) {
  play::PlayResult edited = RunProbability("D{wait}N2{Enter}{Esc}{Ctrl-D}");
  EXPECT_EQ(MessageLine(edited.screen), "");
  EXPECT_TRUE(edited.Contains(2, "Mean:   9.8942")) << edited.Window(2).Text();
  EXPECT_TRUE(edited.Contains(2, "maxX: 12")) << edited.Window(2).Text();

  play::PlayResult stopped =
      RunProbability("D{wait}N2400{Enter}K9999{Enter}C{Esc}{wait}{Esc}{Ctrl-T}");
  EXPECT_TRUE(stopped.Contains(2, "# vals [2400 9999-sided dice]"));
  EXPECT_EQ(ListedValue(stopped.screen, 1), "");
  EXPECT_EQ(ListedValue(stopped.screen, 2134), "");
}

}  // namespace
