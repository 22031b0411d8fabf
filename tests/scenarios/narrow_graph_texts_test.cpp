// Probability texts in the 18-column plot window of the 320 x 200 layout: the
// texts under a bar graph share a row only where they fit side by side (else
// each pair takes two rows), the mean always shows, the standard deviation
// ends at the window's edge, and the table of values keeps to the window;
// each number is shortened to what fits, never cut into a different number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/play.h"

namespace {

using play::Trimmed;

// The last rows of the plot window, trailing blanks removed.
std::vector<std::string> LastRows(const play::WindowText& w, int count) {
  std::vector<std::string> rows;
  for (int r = w.rows - count + 1; r <= w.rows; ++r) rows.push_back(Trimmed(w.Row(r)));
  return rows;
}

// Mode 0 of a 320 x 200 display.
play::PlayOptions NarrowDisplay(char device = 'C') {
  play::PlayOptions options;
  options.device = device;
  options.mode = 0;
  return options;
}

TEST(NarrowGraphTexts, MeanAndDeviationFitBesideTheMode) {
  // First success with p = 0.4: mean 2.5 (fewer digits beside "Mode: 1"),
  // deviation sqrt(0.6) / 0.4.
  const play::PlayResult r = play::Play("PWBP0.4{Enter}{Ctrl-D}{wait}", NarrowDisplay());
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText& w = r.Window(2);
  ASSERT_EQ(w.columns, 18);
  EXPECT_EQ(LastRows(w, 3), (std::vector<std::string>{"minX: 1  maxX: 11", "Mean: 2.5 Mode: 1",
                                                      "Standard Dev: 1.94"}))
      << w.Text();
}

// Where a pair of texts does not fit one row of the window, each takes a row
// of its own and the bars leave room for them: no number drawn over another,
// and the mean always shows.
TEST(NarrowGraphTexts, PairsThatDoNotFitTakeTwoRows) {
  struct Case {
    std::string keys;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      // b(1000, 0.5): mean 500, mode 500, sd sqrt(250) = 15.811...
      {"PBN1000{Enter}P0.5{Enter}{Ctrl-D}{wait}",
       {"minX: 449", "maxX: 551", "Mean: 500.0000", "Mode: 500", "Standard Dev: 15.8"}},
      // b(2400, 0.9): mean 2160, sd sqrt(216) = 14.696...
      {"PBN2400{Enter}P0.9{Enter}{Ctrl-D}{wait}",
       {"minX: 2112", "maxX: 2206", "Mean: 2160.000", "Mode: 2160", "Standard Dev: 14.7"}},
      // First success with p = 1E-6: mean 1000000, deviation about 1E+6.
      {"PWBP0.000001{Enter}{Ctrl-D}{wait}",
       {"minX: 1  maxX: 49", "Mean:  1000000", "Mode: 1", "Standard Dev: 1E+6"}},
  };
  for (char device : {'C', 'M', 'A'}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(1, device) + " " + c.keys);
      const play::PlayResult r = play::Play(c.keys, NarrowDisplay(device));
      ASSERT_EQ(r.exitStatus, 0) << r.err;
      const play::WindowText& w = r.Window(2);
      ASSERT_EQ(w.columns, 18);
      EXPECT_EQ(LastRows(w, static_cast<int>(c.rows.size())), c.rows) << w.Text();
      // The row above the texts belongs to the bars and the axis.
      EXPECT_EQ(w.FindRow("minX: "), w.rows - static_cast<int>(c.rows.size()) + 1);
    }
  }
}

// The wide plot window of the default display keeps each pair on one row.
TEST(NarrowGraphTexts, TheWideWindowKeepsThePairsOnOneRow) {
  const play::PlayResult r = play::Play("PBN1000{Enter}P0.5{Enter}{Ctrl-D}{wait}");
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText& w = r.Window(2);
  EXPECT_EQ(LastRows(w, 3), (std::vector<std::string>{
                                "minX: 445" + std::string(w.columns - 19, ' ') + "maxX: 555",
                                "Mean: 500.0000" + std::string(w.columns - 24, ' ') + "Mode: 500",
                                "Standard Dev:   15.81139"}))
      << w.Text();
}

// A pull-down window of the 320 x 200 display has 9 columns: a label with its
// number that does not fit takes two rows ("Standard" above "Dev: 1.50"), and
// every number shows. The window's cells lie on the plot area's (the two
// start at the same pixel); its frame covers the outer pixels of its first
// and last columns and of its last row, so the columns between are read.
TEST(NarrowGraphTexts, ANineColumnPullDownWindowShowsEveryNumber) {
  struct Case {
    std::string keys;
    std::vector<std::string> rows;  // columns 2..8 of the rows above the last
  };
  const std::vector<Case> cases = {
      // b(12, 0.75): mean 9, sd 1.5.
      {"PB{F1}{Ctrl-D}{wait}", {"inX: 4 ", "axX: 12", "ean: 9.", "ode: 9 ", "tandard"}},
      // b(2400, 0.999): every number on a row of its own.
      {"PBN2400{Enter}P0.999{Enter}{F1}{Ctrl-D}{wait}",
       {"inX:   ", "392    ", "axX:   ", "400    ", "ean:   ", "397.600", "ode:   ", "398    ",
        "tandard"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const play::PlayResult r = play::Play("{Ctrl-G}C04" + c.keys);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const play::WindowText& w = r.Window(2);
    const int last = 12, first = last - static_cast<int>(c.rows.size());
    std::vector<std::string> inside;
    for (int row = first; row < last; ++row) inside.push_back(w.Row(row).substr(1, 7));
    EXPECT_EQ(inside, c.rows) << w.Text();
  }
}

}  // namespace

// The table of values of b(12, 0.75) in the same window: P(3) is
// 220 * 27 / 4^12 = 0.00035405158996582..., rounded to the ten places that fit.
TEST(NarrowGraphTexts, TableOfValuesRoundsToTheWindow) {
  play::PlayOptions options;
  options.device = 'C';
  options.mode = 0;
  const play::PlayResult r = play::Play("PB{Ctrl-T}{wait}", options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText& w = r.Window(2);
  EXPECT_TRUE(w.Contains("   2  0.0000354052")) << w.Text();
  EXPECT_TRUE(w.Contains("   3  0.0003540516")) << w.Text();
}

// The scatter plot's column label between the x labels of the same window:
// centred, it would be written over "0.000" and "1.2E+29" ("112E+29"), so it
// is cut to the room the two values leave.
TEST(NarrowGraphTexts, TheColumnLabelLeavesTheXLabelsWhole) {
  play::PlayOptions options;
  options.device = 'C';
  options.mode = 0;
  const play::PlayResult r = play::Play("2E1.2*10^29{Enter}3.4*10^29{Enter}{Esc}P", options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText& w = r.Window(2);
  ASSERT_EQ(w.columns, 18);
  EXPECT_EQ(w.Row(w.rows), "0.000 Colu 1.2E+29") << w.Text();
}
