// Probability texts in the 18-column plot window of the 320 x 200 layout: the
// mean under a bar graph stops short of "Mode: ", the standard deviation at the
// window's edge, and the table of values keeps to the window; each number is
// shortened to what fits, never cut into a different number.
#include <gtest/gtest.h>

#include <string>

#include "support/play.h"

namespace {

using play::Trimmed;

TEST(NarrowGraphTexts, MeanAndDeviationFitBesideTheMode) {
  struct Case {
    std::string p, meanMode, deviation;
  };
  // First success with p: mean 1/p, deviation sqrt(1 - p) / p, mode 1.
  for (const Case& c : {Case{"0.4", "Mean: 2.5 Mode: 1", "Standard Dev: 1.94"},
                        Case{"0.000001", "Mean: *** Mode: 1", "Standard Dev: 1E+6"}}) {
    SCOPED_TRACE(c.p);
    play::PlayOptions options;
    options.device = 'C';
    options.mode = 0;
    const play::PlayResult r = play::Play("PWBP" + c.p + "{Enter}{Ctrl-D}{wait}", options);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const play::WindowText& w = r.Window(2);
    ASSERT_EQ(w.columns, 18);
    EXPECT_EQ(Trimmed(w.Row(w.rows - 1)), c.meanMode) << w.Text();
    EXPECT_EQ(Trimmed(w.Row(w.rows)), c.deviation) << w.Text();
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
