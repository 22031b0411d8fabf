// The Waiting Times menu and its four windows as a user meets them.
#include <gtest/gtest.h>

#include "problems_play.h"

namespace {

using problems::ExpectMenuRows;
using problems::ListedValue;
using problems::MenuRow;
using problems::MessageLine;
using problems::RunProbability;

// Plays key strings through the Waiting Times menu and its windows, then compares menu rows,
// messages, statistics and table entries with values worked out by hand. A {snap name} in the keys
// keeps the screen of that moment, read back with Snap, while r.screen and r.Contains look at the
// end of the run. One run can therefore check several steps, and the order of its keys matters.
// Window 3 holds the fields and messages, window 2 the tables and statistics.
TEST(WaitingTimesMenu, ListsItsProblemsAndReturnsToTheProbabilityMenu) {
  play::PlayResult r = RunProbability("W{snap menu}{Esc}");
  play::ScreenText menu = r.Snap("menu");
  ExpectMenuRows(menu, {
                           {1, "   Waiting Times"},
                           {3, "    Complete set"},
                           {4, "   Matching dice"},
                           {5, "     First ace"},
                           {6, "  Binomial success"},
                           {7, ""},
                           {8, " X = waiting time"},
                       });
  // The final Esc leaves the submenu, so the last screen must differ from the snapshot taken
  // before it.
  EXPECT_EQ(MenuRow(r.screen, 1), " Probability Menu");
}

TEST(CompleteSetWindow, FourPrizes) {
  // Esc closes the table before Ctrl-D, so window 2 ends up showing the mean and deviation.
  play::PlayResult r = RunProbability("WC{wait}{snap open}{Ctrl-T}{Esc}{Ctrl-D}");
  play::ScreenText open = r.Snap("open");
  ExpectMenuRows(open, {
                           {1, "   Complete Set"},
                           {5, "   Size = 4"},
                           {11, "  Lo x = 4"},
                           {12, "  Hi x = 50"},
                           {15, "   0.99999773"},  // P(X <= 50)
                       });
  EXPECT_TRUE(r.Contains(2, "Mean:   8.3333")) << r.Window(2).Text();  // 4 (1 + 1/2 + 1/3 + 1/4)
  // The variance adds (1 - p) / p^2 for p = 1, 3/4, 1/2 and 1/4: 0 + 4/9 + 2 + 12 = 130/9.
  EXPECT_TRUE(r.Contains(2, "Standard Dev:    3.80058"));              // sqrt(130/9)
}

TEST(CompleteSetWindow, TableStartsAtTheSetSize) {
  play::PlayResult r = RunProbability("WC{wait}{Ctrl-T}");
  EXPECT_TRUE(r.Contains(2, "Waiting times for 4 prizes"));
  EXPECT_EQ(ListedValue(r.screen, 4), "0.0937500000000000");  // 4!/4^4
  // The last prize is new at draw 5 and the four draws before it cover the other three: 4 x (81 -
  // 48 + 3) / 4^5 = 144/1024.
  EXPECT_EQ(ListedValue(r.screen, 5), "0.1406250000000000");  // 36/256
}

TEST(CompleteSetWindow, SizeAndHiXComputeAtOnce) {
  // Size 400 with Hi x 2400: the largest table the window allows.
  play::PlayResult r =
      RunProbability("WC{wait}S400{Enter}{wait}{snap size}H2400{Enter}{wait}L2400{Enter}");
  play::ScreenText size = r.Snap("size");
  // Lo x follows the new size, as 400 different prizes need at least 400 draws.
  EXPECT_EQ(MenuRow(size, 11), "  Lo x = 400");
  // Three times the size: 3 x 400.
  EXPECT_EQ(MenuRow(size, 12), "  Hi x = 1200");
  ExpectMenuRows(
      r.screen,
      {
          {12, "  Hi x = 2400"}, {11, "  Lo x = 2400"}, {15, "   0.00092777"},  // P(X = 2400)
      });
}

TEST(CompleteSetWindow, BadEntriesAndEscBringBackTheDefaults) {
  // Three refusals in one run: a size of 1, a Hi x one above the limit of 2400, and a long
  // computation cut off by Esc.
  play::PlayResult r = RunProbability(
      "WC{wait}S1{Enter}{wait}{snap s}H2401{Enter}{wait}{snap h}S400{Enter}{Esc}{wait}");
  play::ScreenText s = r.Snap("s");
  EXPECT_EQ(MessageLine(s), "out of bounds");
  // A refused size falls back to 12, not to the 4 that stood there before, and Hi x becomes 3 x
  // 12.
  EXPECT_EQ(MenuRow(s, 5), "   Size = 12");
  EXPECT_EQ(MenuRow(s, 12), "  Hi x = 36");
  EXPECT_EQ(MenuRow(r.Snap("h"), 12), "  Hi x = 36");  // 3 Size
  // The computation stopped with Esc: the next pass resets Size 4, Lo x 4, Hi x 50.
  ExpectMenuRows(r.screen, {
                               {5, "   Size = 4"},
                               {12, "  Hi x = 50"},
                               {15, "   0.99999773"},
                           });
}

TEST(FirstDiceMatchWindow, BirthdayProblem) {
  // No {wait} follows H23, so the snapshot also shows that the new probability is there at once.
  play::PlayResult r = RunProbability("WM{wait}{snap open}H23{Enter}{snap h22}H22{Enter}");
  play::ScreenText open = r.Snap("open");
  ExpectMenuRows(open, {
                           {1, " First Dice Match"},
                           {5, "   k = 365 sides"},
                           {11, "  Lo x = 2"},  // moved to the computed range
                           {12, "  Hi x = 366"},
                       });
  // One minus the chance that 23 birthdays all differ. Starting at Lo x = 2 loses nothing, as a
  // match needs two throws.
  EXPECT_EQ(MenuRow(r.Snap("h22"), 15), "   0.50729723");  // P(X <= 23)
  EXPECT_EQ(MenuRow(r.screen, 15), "   0.47569531");       // P(X <= 22)
}

TEST(FirstDiceMatchWindow, ThreeSides) {
  play::PlayResult r = RunProbability("WMK3{Enter}{snap k}{Ctrl-T}{Esc}{Ctrl-D}");
  play::ScreenText k = r.Snap("k");
  EXPECT_EQ(MenuRow(k, 11), "  Lo x = 2");
  // With k sides, throw k + 1 must repeat a value, so 3 sides give 4, as 365 give 366 above.
  EXPECT_EQ(MenuRow(k, 12), "  Hi x = 4");
  // Each term is x P(X = x): 2 x 1/3, 3 x 4/9 and 4 x 2/9.
  EXPECT_TRUE(r.Contains(2, "Mean:   2.8889")) << r.Window(2).Text();  // 2/3 + 4/3 + 8/9
}

TEST(FirstDiceMatchWindow, ThreeSidesList) {
  play::PlayResult r = RunProbability("WMK3{Enter}{Ctrl-T}");
  EXPECT_TRUE(r.Contains(2, "1st match time [3 sides]"));
  EXPECT_EQ(ListedValue(r.screen, 2), "0.3333333333333333");
  // The second throw differs (2/3), then the third matches one of two values (2/3): 4/9. For x = 4
  // the third differs too: 2/3 x 1/3 = 2/9.
  EXPECT_EQ(ListedValue(r.screen, 3), "0.4444444444444444");
  EXPECT_EQ(ListedValue(r.screen, 4), "0.2222222222222222");
}

TEST(FirstDiceMatchWindow, RejectedEntries) {
  // Both entries are refused with the same message, so the snapshot is needed to tell the first
  // refusal from the second.
  play::PlayResult r = RunProbability("WMK1000{Enter}{snap k}L1{Enter}");
  EXPECT_EQ(MessageLine(r.Snap("k")), "out of bounds");
  EXPECT_EQ(MenuRow(r.Snap("k"), 5), "   k = 365 sides");
  EXPECT_EQ(MessageLine(r.screen), "out of bounds");
  EXPECT_EQ(MenuRow(r.screen, 11), "  Lo x = 365");  // a rejected Lo x becomes k
}

TEST(FirstAceWindow, FullDeck) {
  // The first table is caught for position 1; Lo x then moves to 48 so that the second one lists
  // position 49.
  play::PlayResult r = RunProbability("WF{snap open}{Ctrl-T}{snap first}{Esc}L48{Enter}{Ctrl-T}");
  play::ScreenText open = r.Snap("open");
  ExpectMenuRows(open, {
                           {1, "     First Ace"},
                           {5, "   Deck size = 52"},
                           {6, " No. of aces = 4"},
                           {11, "  Lo x = 1"},
                           {12, "  Hi x = 49"},
                           {15, "   1.00000000"},
                       });
  EXPECT_TRUE(r.Contains(2, "1st ace pos [52 cards; 4 aces]"));
  EXPECT_EQ(ListedValue(r.Snap("first"), 1), "0.0769230769230769");  // 4/52
  // The first ace can be no later than 52 - 4 + 1 = 49, and only when the aces are the last four
  // cards.
  EXPECT_EQ(ListedValue(r.screen, 49), "0.0000036937852064");        // 1 / C(52, 4)
}

TEST(FirstAceWindow, NewDeckIsComputedWhenACommandNeedsIt) {
  play::PlayResult r = RunProbability("WFD400{Enter}N1{Enter}{snap entered}C{wait}{Ctrl-D}");
  play::ScreenText entered = r.Snap("entered");
  // Hi x is already 400 - 1 + 1 = 400 although nothing has been computed; the probability row
  // stays blank until C.
  EXPECT_EQ(MenuRow(entered, 12), "  Hi x = 400");
  EXPECT_EQ(MenuRow(entered, 15), "");  // not valid yet
  EXPECT_EQ(MenuRow(r.screen, 15), "   1.00000000");
  // A single ace is equally likely in all 400 places, so the mean is (1 + 400) / 2.
  EXPECT_TRUE(r.Contains(2, "Mean: 200.5000")) << r.Window(2).Text();
}

TEST(FirstAceWindow, ADeckWithNoCardBesidesTheAcesIsRefused) {
  // Four cards with four aces are refused, which restores 52 cards; 52 aces in that deck are
  // refused in turn.
  play::PlayResult r = RunProbability("WFD4{Enter}{snap d}N52{Enter}");
  play::ScreenText d = r.Snap("d");
  EXPECT_EQ(MessageLine(d), "inconsistent data");
  EXPECT_EQ(MenuRow(d, 5), "   Deck size = 52");      // a + 48
  EXPECT_EQ(MessageLine(r.screen), "out of bounds");  // at most n - 1 aces
  EXPECT_EQ(MenuRow(r.screen, 6), " No. of aces = 1");
  // With the ace count reset to 1, the limit is 52 - 1 + 1.
  EXPECT_EQ(MenuRow(r.screen, 12), "  Hi x = 52");
}

TEST(FirstSuccessWindow, GeometricWaitingTime) {
  play::PlayResult r = RunProbability("WB{snap open}{Ctrl-D}");
  play::ScreenText open = r.Snap("open");
  // 0.6^49 is about 1.3e-11, so the probability reads as 1 in eight decimals.
  ExpectMenuRows(open, {
                           {1, "   First Success"},
                           {5, "   p = 0.400000"},
                           {11, "  Lo x = 1"},
                           {12, "  Hi x = 49"},
                           {15, "   1.00000000"},  // 1 - 0.6^49
                       });
  EXPECT_TRUE(r.Contains(2, "Mean:   2.5000")) << r.Window(2).Text();
  EXPECT_TRUE(r.Contains(2, "Standard Dev:    1.93649"));  // sqrt(0.6) / 0.4
}

TEST(FirstSuccessWindow, CertainSuccessAndTinyProbabilities) {
  // With p = 1 the first trial must succeed, so Hi x shrinks to 1. The tiny p is accepted although
  // its six decimals show as zero.
  play::PlayResult r = RunProbability("WBP1{Enter}{snap one}P10^-17{Enter}H2400{Enter}C");
  play::ScreenText one = r.Snap("one");
  EXPECT_EQ(MenuRow(one, 12), "  Hi x = 1");
  ExpectMenuRows(
      r.screen,
      {
          {5, "   p = 0.000000"}, {12, "  Hi x = 2400"}, {15, "   0.00000000"},  // 2.4e-14
      });
}

TEST(FirstSuccessWindow, ProbabilitiesOutsideZeroToOneAreRefused) {
  // Zero and 1.5 draw different messages but both bring back 0.4. H1 is refused as well, being no
  // higher than Lo x = 1.
  play::PlayResult r = RunProbability("WBP0{Enter}{snap zero}P1.5{Enter}{snap above}H1{Enter}");
  play::ScreenText zero = r.Snap("zero");
  EXPECT_EQ(MessageLine(zero), "positive value?");
  EXPECT_EQ(MenuRow(zero, 5), "   p = 0.400000");
  play::ScreenText above = r.Snap("above");
  EXPECT_EQ(MessageLine(above), "out of bounds");
  EXPECT_EQ(MenuRow(above, 5), "   p = 0.400000");
  EXPECT_EQ(MenuRow(above, 12), "  Hi x = 49");
  // A rejected Hi x becomes Lo x + 40, computed at once.
  EXPECT_EQ(MessageLine(r.screen), "out of bounds");
  // Lo x is 1 here, so 1 + 40.
  EXPECT_EQ(MenuRow(r.screen, 12), "  Hi x = 41");
}

}  // namespace
