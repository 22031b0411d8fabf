// The Simulation Menu as a user meets it: the menu and the four windows with
// their rows, the tally after a Trials command, the one-trial display and its
// summary line, the wait modes, S and Esc during runs, the values editor and
// the funny switch, bad entries and their fall-backs, a menu refused for want
// of memory, and a data set saved and loaded into the Two-Variable Menu. The
// screen is read back from its pixels; every run has a fixed seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/x87.h"
#include "support/play.h"

namespace {

play::PlayResult PlaySim(const std::string& keys, const play::PlayOptions& options = {}) {
  play::PlayResult r = play::Play(keys, options);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_FALSE(r.timedOut);
  return r;
}

using play::Trimmed;

std::string Row(const play::ScreenText& screen, int window, int row) {
  return Trimmed(screen.Window(window).Row(row));
}

std::string MessageLine(const play::ScreenText& screen) {
  const play::WindowText& menu = screen.Window(3);
  return Trimmed(menu.Row(menu.rows));
}

// The last text row of the plot window: where a trial's summary goes.
std::string SummaryLine(const play::ScreenText& screen) {
  const play::WindowText& plot = screen.Window(2);
  return Trimmed(plot.Row(plot.rows));
}

using RowTexts = std::vector<std::pair<int, std::string>>;

// The menu window's rows as listed (trailing blanks dropped).
void ExpectRows(const play::ScreenText& screen, const RowTexts& rows) {
  for (const auto& [row, text] : rows) EXPECT_EQ(Row(screen, 3, row), text) << "row " << row;
}

// Mode 0 of the 320 x 200 CGA display: an 18-column plot window.
play::PlayOptions NarrowDisplay() {
  play::PlayOptions options;
  options.device = 'C';
  options.mode = 0;
  return options;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TEST(SimulationScenario, TheMenuAndTheDiceWindowShowTheirRows) {
  play::PlayResult r = PlaySim("S{snap menu}R");
  ExpectRows(r.Snap("menu"), {{1, "  Simulation Menu"},
                              {3, "     Roll dice"},
                              {4, "    Throw darts"},
                              {5, "    Deal cards"},
                              {6, "   Pitch pennies"}});
  ExpectRows(r.screen, {{1, "   Rolling Dice"},
                        {3, "   Num faces: 6"},
                        {4, "      Roll: 2"},
                        {5, "Statistic: sum vals"},
                        {7, "  One trial  Many"},
                        {8, "  Trials: 0"},
                        {10, "Lo stat:"},
                        {11, "Av stat:"},
                        {12, "Hi stat:"},
                        {14, "  Frequency table"},
                        {16, "  Wait mode: off"},
                        {17, ""}});
  const int last = r.Window(3).rows;
  EXPECT_EQ(Row(r.screen, 3, last - 2), "Data points: 0");
  EXPECT_EQ(Row(r.screen, 3, last - 1), "Vbls: RA");
}

TEST(SimulationScenario, TrialsFillTheTallyAndAddADataPoint) {
  // A target equal to the count runs nothing and still adds a point.
  play::PlayResult r =
      PlaySim("SRT1000{Enter}{wait}{snap run}T1000{Enter}{wait}{snap again}F{wait}{snap table}");
  const play::ScreenText run = r.Snap("run");
  EXPECT_EQ(Row(run, 3, 8), "  Trials: 1000");
  EXPECT_EQ(Row(run, 3, 10), "Lo stat: 2");
  EXPECT_EQ(Row(run, 3, 12), "Hi stat: 12");
  const std::vector<std::string> average = Words(Row(run, 3, 11));
  ASSERT_EQ(average.size(), 3u);
  EXPECT_NEAR(std::stod(average[2]), 7.0, 0.4);  // 5 standard errors of 1000 sums
  EXPECT_EQ(average[2].size(), 10u);             // 8 decimals fill the field
  const int last = run.Window(3).rows;
  EXPECT_EQ(Row(run, 3, last - 2), "Data points: 1");
  EXPECT_EQ(Row(r.Snap("again"), 3, 8), "  Trials: 1000");
  EXPECT_EQ(Row(r.Snap("again"), 3, last - 2), "Data points: 2");

  // The table lists the sums 2..12, whose counts add up to the trials.
  const play::ScreenText table = r.Snap("table");
  EXPECT_EQ(Trimmed(table.Window(2).Row(1)), "               val   frequency         pct");
  int total = 0, values = 0;
  for (int row = 3; row <= 13; ++row) {
    const std::vector<std::string> w = Words(table.Window(2).Row(row));
    ASSERT_EQ(w.size(), 3u) << row;
    EXPECT_EQ(std::stoi(w[0]), row - 1);
    total += std::stoi(w[1]);
    ++values;
  }
  EXPECT_EQ(values, 11);
  EXPECT_EQ(total, 1000);
  EXPECT_EQ(Trimmed(table.Window(2).Row(14)), "");
}

// V = 99 is never the sum of two dice: the trial runs until Esc; the five
// letters before it are dropped by the polls, one per roll.
TEST(SimulationScenario, AWaitThatEscStopsRecordsItsCount) {
  play::PlayResult r = PlaySim("SRWV99{Enter}Oxxxxx{Esc}");
  EXPECT_EQ(Row(r.screen, 3, 16), "  Wait mode: on");
  EXPECT_EQ(Row(r.screen, 3, 17), "     Value: 99");
  EXPECT_EQ(Row(r.screen, 3, 10), "Lo wait: 6");
  EXPECT_EQ(Row(r.screen, 3, 8), "  Trials: 1");
  EXPECT_EQ(SummaryLine(r.screen), "sum vals: 99   took 6 tries");
  // Each roll is printed, followed by "* " for the wait.
  const std::vector<std::string> shown = Words(r.Window(2).Row(1));
  ASSERT_EQ(shown.size(), 18u);
  for (int roll = 0; roll < 6; ++roll) EXPECT_EQ(shown[3 * roll + 2], "*");
}

// V may be any 32-bit count: row 17 shows up to 7 digits as typed and a
// larger V rounded in exponent form, never a V cut to its first digits.
TEST(SimulationScenario, TheWaitValueIsShownWhole) {
  for (const auto& [typed, shown] :
       {std::pair<std::string, std::string>{"1234567", "1234567"}, {"2147483647", "2.15E+9"}}) {
    SCOPED_TRACE(typed);
    play::PlayResult r = PlaySim("SRW{wait}V" + typed + "{Enter}{wait}{snap typed}WWW");
    EXPECT_EQ(Row(r.Snap("typed"), 3, 17), "     Value: " + shown);
    EXPECT_EQ(Row(r.screen, 3, 17), "     Value: " + shown);
  }
}

// V can be typed in any wait mode; row 17 shows what the mode says, not the
// entry box over it.
TEST(SimulationScenario, TheValueEntryLeavesRow17AsTheWaitModeShowsIt) {
  play::PlayResult r = PlaySim("SRV5{Enter}{wait}{snap off}WWV6{Enter}{wait}{snap all}W");
  EXPECT_EQ(Row(r.Snap("off"), 3, 17), "");
  EXPECT_EQ(Row(r.Snap("all"), 3, 17), "  Waiting for all");
  EXPECT_EQ(Row(r.screen, 3, 17), "");
}

TEST(SimulationScenario, UntilAllWaitsForAllValues) {
  play::PlayResult r = PlaySim("SRWWO");
  EXPECT_EQ(Row(r.screen, 3, 17), "  Waiting for all");
  const std::vector<std::string> w = Words(SummaryLine(r.screen));
  ASSERT_EQ(w.size(), 6u) << SummaryLine(r.screen);
  EXPECT_EQ(w[0], "took");
  EXPECT_GE(std::stoi(w[1]), 3);  // two dice cannot show six faces in fewer rolls
}

// S stops the counter from following the trials; the results still count.
TEST(SimulationScenario, TheShowSwitchFreezesTheCounterDuringMany) {
  play::PlayResult r =
      PlaySim("SRMxxx{snap shown}x{Esc}{wait}{snap ended}{Esc}RMSxx{snap hidden}x{Esc}");
  EXPECT_EQ(Row(r.Snap("shown"), 3, 8), "  Trials: 4");
  EXPECT_EQ(Row(r.Snap("ended"), 3, 8), "  Trials: 5");
  EXPECT_EQ(MessageLine(r.Snap("shown")), "S=Show     Esc=Quit");
  EXPECT_EQ(Row(r.Snap("hidden"), 3, 8), "  Trials: 1");
  EXPECT_EQ(Row(r.screen, 3, 8), "  Trials: 5");
}

TEST(SimulationScenario, ThePauseEndsWithEscAndStopsTheRun) {
  play::PlayResult r = PlaySim("SRMxP{Esc}{wait}");
  EXPECT_EQ(Row(r.screen, 3, 8), "  Trials: 2");
}

TEST(SimulationScenario, NineHundredNinetyNineDiceWrapAt56Columns) {
  play::PlayResult r = PlaySim("SRR999{Enter}O");
  const play::WindowText& plot = r.Window(2);
  EXPECT_EQ(Words(plot.Row(1)).size(), 28u);  // 28 values of "d " fill 56 columns
  EXPECT_EQ(Words(plot.Row(2)).size(), 28u);
  EXPECT_EQ(SummaryLine(r.screen).rfind("sum vals: ", 0), 0u) << SummaryLine(r.screen);
  EXPECT_EQ(Row(r.screen, 3, 4), "      Roll: 999");
}

// The one-trial display wraps at its window's width: every value of the roll
// shows, and the values add up to the summary's sum.
TEST(SimulationScenario, TheOneTrialDisplayWrapsAtTheWindowsWidth) {
  struct Display {
    char device;
    int mode, columns;
  };
  for (const Display& d : {Display{'C', 0, 18}, Display{'M', 0, 18}, Display{'A', 0, 18},
                           Display{'E', 0, 58}, Display{'V', 2, 56}}) {
    SCOPED_TRACE(std::string(1, d.device) + std::to_string(d.mode));
    play::PlayOptions options;
    options.device = d.device;
    options.mode = d.mode;
    play::PlayResult r = PlaySim("SRR60{Enter}O{wait}", options);
    const play::WindowText& plot = r.Window(2);
    ASSERT_EQ(plot.columns, d.columns);
    int values = 0, sum = 0;
    for (int row = 1; row < plot.rows; ++row) {
      const std::vector<std::string> words = Words(plot.Row(row));
      if (row < 60 * 2 / d.columns) {
        EXPECT_EQ(words.size(), size_t(d.columns / 2)) << row;
      }
      for (const std::string& w : words) {
        ++values;
        sum += std::stoi(w);
      }
    }
    EXPECT_EQ(values, 60) << plot.Text();
    EXPECT_EQ(SummaryLine(r.screen), "sum vals: " + std::to_string(sum));
  }
}

// A summary wider than the 18 columns takes the last two rows, broken before
// "took", and its count is that of the experiments shown (a "*" after each).
TEST(SimulationScenario, ANarrowWindowShowsTheWholeSummary) {
  play::PlayResult r = PlaySim("SRWV7{Enter}O{wait}", NarrowDisplay());
  const play::WindowText& plot = r.Window(2);
  EXPECT_EQ(Trimmed(plot.Row(plot.rows - 1)), "sum vals: 7") << plot.Text();
  int stars = 0;
  for (int row = 1; row < plot.rows - 1; ++row)
    for (const std::string& w : Words(plot.Row(row))) stars += w == "*";
  const std::string count = std::to_string(stars);
  EXPECT_EQ(SummaryLine(r.screen), "took " + count + (stars == 1 ? " try" : " tries"));
}

// On the 18 columns of the 320-pixel displays the frequency table keeps its
// three columns: value, count and a percentage that is the count's share.
TEST(SimulationScenario, TheFrequencyTableKeepsEveryColumnWhenNarrow) {
  play::PlayResult r = PlaySim("SRT700{Enter}{wait}F", NarrowDisplay());
  const play::WindowText& list = r.Window(2);
  ASSERT_EQ(list.columns, 18);
  EXPECT_EQ(list.Row(1), "val freq       pct");
  int counted = 0;
  for (int row = 3; row < list.rows; ++row) {
    const std::vector<std::string> words = Words(list.Row(row));
    if (words.empty()) break;
    ASSERT_EQ(words.size(), 3u) << list.Row(row);
    const int count = std::stoi(words[1]);
    counted += count;
    char pct[32];
    std::snprintf(pct, sizeof pct, "%.5f", 100.0 * count / 700);
    EXPECT_EQ(words[2], pct) << list.Row(row);
  }
  EXPECT_GT(counted, 0);
}

TEST(SimulationScenario, FunnyValuesAndTheirEditor) {
  play::PlayResult r = PlaySim(
      "SR{Ctrl-F}{wait}{snap funny}{Ctrl-A}{wait}{snap editor}{Up}{wait}{snap wrapped}"
      "V0{Enter}{Esc}S{Ctrl-F}{wait}{snap normal}");
  EXPECT_EQ(MessageLine(r.Snap("funny")), "Funny dice in play");
  const play::ScreenText editor = r.Snap("editor");
  EXPECT_EQ(Row(editor, 3, 1), "    Face Values");
  EXPECT_EQ(Row(editor, 3, 3), "Face: 1    \u2191\u2193");
  EXPECT_EQ(Row(editor, 3, 4), "Value: 1");
  EXPECT_EQ(Row(r.Snap("wrapped"), 3, 3), "Face: 6    \u2191\u2193");
  EXPECT_EQ(Row(r.Snap("wrapped"), 3, 4), "Value: 6");
  EXPECT_EQ(MessageLine(r.Snap("normal")), "Normal dice in play");
  EXPECT_EQ(Row(r.Snap("normal"), 3, 5), "Statistic: low val");
}

TEST(SimulationScenario, BadEntriesFallBack) {
  play::PlayResult r = PlaySim(
      "SDN300{Enter}{wait}{snap faces}D60{Enter}{wait}{snap deal}V-1{Enter}{wait}{snap v}"
      "{Alt-V}R2{Enter}{wait}{snap list}{Esc}RN5{Enter}R10{Enter}{Esc}D");
  EXPECT_EQ(MessageLine(r.Snap("faces")), "out of bounds");
  EXPECT_EQ(Row(r.Snap("faces"), 3, 3), "   Num cards: 12");
  EXPECT_EQ(MessageLine(r.Snap("deal")), "out of bounds");
  EXPECT_EQ(Row(r.Snap("deal"), 3, 4), "      Deal: 6");
  EXPECT_EQ(MessageLine(r.Snap("v")), "out of bounds");
  const int last = r.Window(3).rows;
  EXPECT_EQ(Row(r.Snap("list"), 3, last - 1), "Vbls:");
  // Five faces and ten dice: the cards window deals 5 div 2 of 5 cards.
  EXPECT_EQ(Row(r.screen, 3, 3), "   Num cards: 5");
  EXPECT_EQ(Row(r.screen, 3, 4), "      Deal: 2");
}

TEST(SimulationScenario, DartsChecksItsRadiusAndSide) {
  play::PlayResult r = PlaySim(
      "ST{wait}{snap darts}R2{Enter}{wait}{snap big}R0{Enter}{wait}{snap zero}S1{Enter}"
      "{wait}{snap side}R1.5{Enter}{wait}{snap fits}O{wait}{snap one}W{wait}{snap wait}O");
  ExpectRows(r.Snap("darts"), {{1, "  Throwing Darts"},
                               {3, "Radius: 1.000000000"},
                               {4, "  Side: 3.000000000"},
                               {5, ""},
                               {10, "Lo hits:"},
                               {14, "  Frequency Table"},
                               {16, "  Wait Mode: off"},
                               {17, ""}});
  EXPECT_EQ(MessageLine(r.Snap("big")), "inconsistent data");
  EXPECT_EQ(MessageLine(r.Snap("zero")), "positive value?");
  EXPECT_EQ(MessageLine(r.Snap("side")), "inconsistent data");
  EXPECT_EQ(Row(r.Snap("side"), 3, 4), "  Side: 3.000000000");
  EXPECT_EQ(Row(r.Snap("fits"), 3, 3), "Radius: 1.500000000");
  const std::string one = SummaryLine(r.Snap("one"));
  EXPECT_TRUE(one == "hit" || one == "miss") << one;
  EXPECT_EQ(Row(r.Snap("wait"), 3, 16), "  Wait Mode: on");
  EXPECT_EQ(Row(r.Snap("wait"), 3, 11), "Av wait:");
  const std::string took = SummaryLine(r.screen);
  EXPECT_EQ(took.rfind("It took ", 0), 0u) << took;
}

TEST(SimulationScenario, PenniesWinOrLose) {
  play::PlayResult r = PlaySim("SPR0.5{Enter}O{wait}{snap one}T20000{Enter}{wait}{snap many}WO");
  EXPECT_EQ(Row(r.Snap("one"), 3, 1), " Pitching Pennies");
  const std::string one = SummaryLine(r.Snap("one"));
  EXPECT_TRUE(one == "winner" || one == "loser") << one;
  const std::vector<std::string> average = Words(Row(r.Snap("many"), 3, 11));
  ASSERT_EQ(average.size(), 3u);
  EXPECT_EQ(average[1], "wins:");
  // 4/9 within five standard errors of 20000 pennies.
  EXPECT_NEAR(std::stod(average[2]), 4.0 / 9, 5 * 0.0035);
  const std::string took = SummaryLine(r.screen);
  EXPECT_TRUE(took == "It took 1 penny." || took.find(" pennies.") != std::string::npos) << took;
}

TEST(SimulationScenario, CtrlEEmptiesTheTally) {
  play::PlayResult r = PlaySim("SRT50{Enter}{wait}{Ctrl-E}");
  EXPECT_EQ(Row(r.screen, 3, 8), "  Trials: 0");
  EXPECT_EQ(Row(r.screen, 3, 10), "Lo stat:");
}

TEST(SimulationScenario, TooLittleMemoryKeepsTheMainMenu) {
  play::PlayOptions options;
  options.memory = 14000;
  play::PlayResult r = PlaySim("S", options);
  EXPECT_EQ(Row(r.screen, 3, 1), "     Main Menu");
  EXPECT_EQ(MessageLine(r.screen), "");
}

// Room for the tally but not for one data point: the Trials command runs and
// reports at once that its point was refused; the next key shows no stale news.
TEST(SimulationScenario, ARefusedPointIsReportedWithItsTrials) {
  play::PlayOptions options;
  options.memory = 17730;  // 12004 bytes for the tally, under 94 for a point
  play::PlayResult r = PlaySim("SRT3{Enter}{wait}{snap trials}S{wait}{snap next}", options);
  EXPECT_EQ(Row(r.Snap("trials"), 3, 8), "  Trials: 3");
  EXPECT_EQ(MessageLine(r.Snap("trials")), "no more room");
  EXPECT_EQ(Row(r.Snap("trials"), 3, r.Window(3).rows - 2), "Data points: 0");
  EXPECT_EQ(MessageLine(r.Snap("next")), "");
}

TEST(SimulationScenario, SettingsOutliveTheMenuButDataPointsDoNot) {
  play::PlayResult r = PlaySim("SRN10{Enter}T10{Enter}{wait}{Esc}{Esc}SR");
  EXPECT_EQ(Row(r.screen, 3, 3), "   Num faces: 10");
  EXPECT_EQ(Row(r.screen, 3, r.Window(3).rows - 2), "Data points: 0");
}

std::vector<long double> Reals(const std::string& bytes) {
  std::vector<long double> values;
  for (size_t at = 0; at + 10 <= bytes.size(); at += 10)
    values.push_back(x87::FromBytes(reinterpret_cast<const uint8_t*>(bytes.data() + at)));
  return values;
}

// "DA": the number of dice and the average sum, one point per Trials command;
// saved, then loaded into the Two-Variable Menu as a 2 x 2 sheet. A set of no
// points, saved first, is refused there.
TEST(SimulationScenario, ASavedDataSetLoadsIntoTheTwoVariableMenu) {
  play::PlayResult r = PlaySim(
      "S{Alt-S}EMPTY{Enter}{Alt-V}da{Enter}RT100{Enter}{wait}R3{Enter}T100{Enter}{wait}"
      "{Alt-S}SIMSET{Enter}{wait}{snap saved}{Esc}{Esc}2O{wait}{Enter}{wait}{snap "
      "refused}O{wait}{Right}{Enter}");
  EXPECT_EQ(MessageLine(r.Snap("saved")), "done");
  EXPECT_EQ(Row(r.Snap("saved"), 3, r.Window(3).rows - 1), "Vbls: DA");
  play::TempDir* dir = r.ownDir.get();
  ASSERT_NE(dir, nullptr);
  EXPECT_EQ(Reals(dir->Read("EMPTY.FMA")), (std::vector<long double>{0, 2}));
  const std::vector<long double> saved = Reals(dir->Read("SIMSET.FMA"));
  ASSERT_EQ(saved.size(), 6u);
  EXPECT_EQ(saved[0], 2);
  EXPECT_EQ(saved[1], 2);
  EXPECT_EQ(saved[2], 2);
  EXPECT_NEAR(static_cast<double>(saved[3]), 7.0, 1.5);
  EXPECT_EQ(saved[4], 3);
  EXPECT_NEAR(static_cast<double>(saved[5]), 10.5, 1.5);

  // No points: the data sheet refuses the file.
  EXPECT_EQ(MessageLine(r.Snap("refused")), "cannot open file");
  EXPECT_EQ(Row(r.screen, 3, 1), " Two-Variable Menu");
  EXPECT_TRUE(r.Contains(2, "Data SIMSET is")) << r.Window(2).Text();
  const int labels = r.Window(2).FindRow("No label  No label");
  ASSERT_GT(labels, 0);
  const std::vector<std::string> first = Words(r.Window(2).Row(labels + 1));
  const std::vector<std::string> second = Words(r.Window(2).Row(labels + 2));
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(first[0], "2.000");
  EXPECT_EQ(second[0], "3.000");
  EXPECT_NEAR(std::stod(first[1]), static_cast<double>(saved[3]), 0.001);
  EXPECT_NEAR(std::stod(second[1]), static_cast<double>(saved[5]), 0.001);
}

// Ctrl-P at the Simulation Menu itself: the print is made there, on the menu's
// next cycle, not kept for the first window or for a later menu.
TEST(SimulationScenario, APrintAskedForAtTheMenuIsMadeThere) {
  play::TempDir dir;
  play::PlayOptions options;
  options.workDir = dir.Path();
  options.environment = {{"NUMBRIX_LPT1", dir.File("lpt1.out")}};
  play::PlayResult r = PlaySim("S{Ctrl-P}P{wait}{snap printed}", options);
  EXPECT_EQ(Row(r.Snap("printed"), 3, 1), "  Simulation Menu");
  EXPECT_FALSE(dir.Read("lpt1.out").empty());
}

// Alt-V at the menu: the list is typed in the menu's last-but-one row; the
// menu is drawn again afterwards, so no entry box with the text as typed stays.
TEST(SimulationScenario, TheVariableListEntryLeavesTheMenuClean) {
  play::PlayResult r = PlaySim("S{Alt-V}dA{Enter}{wait}{snap typed}R");
  const play::ScreenText typed = r.Snap("typed");
  EXPECT_EQ(Row(typed, 3, 1), "  Simulation Menu");
  EXPECT_EQ(Row(typed, 3, typed.Window(3).rows - 1), "");
  EXPECT_EQ(Row(r.screen, 3, r.Window(3).rows - 1), "Vbls: DA");
}

}  // namespace
