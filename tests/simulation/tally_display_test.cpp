// The tally as the MenuWindow shows it: the trials count keeps every digit up
// to 2147483647, and a smaller count after it leaves no digit behind.
#include <gtest/gtest.h>

#include <string>

#include "simulation/simulation_window.h"
#include "simulation_fixture.h"
#include "ui/ui_fixture.h"

namespace {

class TallyDisplay : public shelltest::ShellTest {};

// Columns 10..19 of row 8, where the count goes.
std::string TrialsRow() {
  std::string row = shelltest::WindowText(MenuWindow)[7].substr(9);
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return row;
}

TEST_F(TallyDisplay, TheTrialsCountKeepsEveryDigit) {
  StartSimulation(SimulationKind::Dice, 1);
  struct Case {
    int32_t trials;
    const char* row;
  };
  for (const Case c : {Case{999999999, " 999999999"}, Case{1000000000, "1000000000"},
                       Case{2147483647, "2147483647"}, Case{7, " 7"}}) {
    ResultTally.Trials = c.trials;
    ResultTally.Total = 3LL * c.trials;
    ResultTally.Lowest = ResultTally.Highest = 3;
    ShowTally();
    EXPECT_EQ(TrialsRow(), c.row);
  }
  ResetTally();
  ShowTally();
  EXPECT_EQ(TrialsRow(), " 0");
}

// The Trials entry box (row 8, columns 11..19) is gone once the count is
// written again: no pixel of its colour is left in the MenuWindow.
TEST_F(TallyDisplay, TheCountCoversTheTrialsEntryBox) {
  StartSimulation(SimulationKind::Darts, 1);
  SelectWindow(MenuWindow);
  OpenEntryField(11, 8, 19, 8);
  ResultTally.Trials = 1000000000;
  ShowTally();
  const ScreenWindowRecord& w = ScreenWindow[MenuWindow];
  int left = 0;
  for (int y = w.y1 + 1; y < w.y2; ++y)
    for (int x = w.x1 + 1; x < w.x2; ++x) left += shelltest::ScreenPixel(x, y) == HiliteColour;
  EXPECT_EQ(left, 0);
}

}  // namespace
