// Details of the "Fit Equations" box that a user reads off the screen: the
// correlation's digits when r is negative, and what the box shows after the
// summary points while the interpolation polynomial is on show.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/play.h"

namespace {

std::string Sheet(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string keys = "2R" + std::to_string(rows.size()) + "{Enter}E";
  for (const auto& [x, y] : rows) keys += x + "{Enter}" + y + "{Enter}";
  return keys + "{Esc}";
}

using play::Trimmed;

// r = -5 / sqrt(76/3) = -0.99339926779878... for (1, 6), (2, 4), (3, 1);
// r = -1 exactly for (1, 6), (2, 4), (3, 2). The negative sign takes one of
// the 12 characters, so one decimal goes, rounded: never a digit cut off.
TEST(FitBoxDetails, ANegativeCorrelationShowsRoundedDigitsOnEveryDisplay) {
  struct Case {
    const char* name;
    std::string y3;
    char device;
    int mode;
    const char* corr;
  } cases[] = {
      {"VGA, r = -0.99339926779878", "1", 0, -1, " Corr: -0.993399268"},
      {"VGA, r = -1", "2", 0, -1, " Corr: -1.000000000"},
      {"1024 x 768, r = -0.99339926779878", "1", 'I', 1, " Corr: -0.993399268"},
  };
  for (const Case& c : cases) {
    play::PlayOptions options;
    options.device = c.device;
    options.mode = c.mode;
    play::PlayResult run =
        play::Play(Sheet({{"1", "6"}, {"2", "4"}, {"3", c.y3}}) + "PFL{wait}", options);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(Trimmed(run.Window(3).Row(6)), c.corr) << c.name << "\n" << run.Window(3).Text();
  }
}

// The summary points draw no curve: with the polynomial through (1, 1),
// (2, 4), (3, 9) on show, the box still shows and predicts the polynomial
// (6.25 at X = 2.5), not the median-median line (6.6666... there).
TEST(FitBoxDetails, SummaryPointsKeepTheInterpolationPolynomialOnShow) {
  play::PlayResult run = play::Play(Sheet({{"1", "1"}, {"2", "4"}, {"3", "9"}}) +
                                    "PF{Ctrl-I}{wait}S{wait}{Enter}{snap s}X2.5{Enter}");
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const play::WindowText box = run.Snap("s").Window(3);
  EXPECT_EQ(Trimmed(box.Row(3)), "Lagrange interpola-") << box.Text();
  EXPECT_EQ(Trimmed(run.Window(3).Row(16)), " Y = 6.25000000000") << run.Window(3).Text();
}

}  // namespace

// The equation shown is the parabola y = -x^2 + 6x - 3 through (1, 2),
// (2, 5), (3, 6); after "T" has moved on and the box is drawn again, it still
// shows its own C, and not the correlation of an earlier line.
TEST(FitBoxDetails, TheShownParabolaKeepsItsCAfterTheTypeMovesOn) {
  const std::string points = Sheet({{"1", "2"}, {"2", "5"}, {"3", "6"}});
  struct Case {
    const char* name;
    std::string keys;
  } cases[] = {
      {"line, then parabola, then expon", "L{wait}TTTTL{wait}T"},
      {"parabola, then linear", "TTTTL{wait}TT"},
  };
  for (const Case& c : cases) {
    play::PlayResult run = play::Play(points + "PF" + c.keys + "{Ctrl-K}{Esc}");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const play::WindowText& box = run.Window(3);
    EXPECT_EQ(Trimmed(box.Row(3)), "Y = AXX+BX+C") << c.name << "\n" << box.Text();
    EXPECT_EQ(box.Row(4), " A: -1.000000000000") << c.name;
    EXPECT_EQ(box.Row(5), " B: 6.0000000000000") << c.name;
    EXPECT_EQ(box.Row(6), " C: -3.000000000000") << c.name;
  }
}

// The polynomial through y = 1 at x = 1..24 is the constant 1: no X gives
// Y = 5. Far outside the points its terms cancel to noise, which once gave
// a "crossing" near X = -76 and showed Y = -3577903104.0 there.
TEST(FitBoxDetails, ASearchOnTheInterpolationFindsNoCrossingInRoundingNoise) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (int x = 1; x <= 24; ++x) rows.push_back({std::to_string(x), "1"});
  play::PlayResult run = play::Play(Sheet(rows) + "PF{Ctrl-I}{wait}Y5{Enter}{wait}");
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const play::WindowText& box = run.Window(3);
  EXPECT_EQ(Trimmed(box.Row(box.rows)), "No solution found.") << box.Text();
  EXPECT_EQ(Trimmed(box.Row(15)), " X = 1.00000000000");
  EXPECT_EQ(Trimmed(box.Row(16)), " Y = 1.00000000000");
}
