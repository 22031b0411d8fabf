// Alt-F switches every number shown between fixed and floating points.
#include <gtest/gtest.h>

#include "support/play.h"

namespace {

// The grid row that shows the first data row of the Two-Variable Menu.
int FirstDataRow(const play::ScreenText& screen) {
  return screen.Window(2).FindRow("Column   1") + 1;
}

TEST(FloatingPoints, AltFTwiceSwitchesTheGridToFloatingAndBack) {
  // One small value typed into cell (1, 1), then D redraws the grid after each switch.
  play::PlayResult r =
      play::Play("2E0.00012{Enter}{Esc}{Alt-F}{snap on}D{snap floating}{Alt-F}{snap off}D");
  ASSERT_EQ(r.exitStatus, 0) << r.err;

  const play::WindowText on = r.Snap("on").Window(3);
  EXPECT_EQ(on.Row(on.rows), "floating points    ");
  const play::WindowText off = r.Snap("off").Window(3);
  EXPECT_EQ(off.Row(off.rows), "fixed points       ");

  play::ScreenText floating = r.Snap("floating");
  const std::string floatingRow = floating.Window(2).Row(FirstDataRow(floating));
  EXPECT_NE(floatingRow.find("1.20E-4"), std::string::npos) << floatingRow;
  EXPECT_NE(floatingRow.find("0.00E+0"), std::string::npos) << floatingRow;

  const std::string fixedRow = r.Window(2).Row(FirstDataRow(r.screen));
  EXPECT_EQ(fixedRow.find("E-"), std::string::npos) << fixedRow;
  EXPECT_NE(fixedRow.find("0.000       0.000"), std::string::npos) << fixedRow;
}

}  // namespace
