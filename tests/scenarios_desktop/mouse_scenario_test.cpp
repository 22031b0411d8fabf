// The mouse through the whole program, headless: {click X Y} clicks at a
// framebuffer pixel, {wheel N} turns the wheel. A click on a hot letter does
// what typing the letter does, in menus, boxes and key lists; a click
// anywhere else, or on a letter no longer shown, does nothing. The wheel
// scrolls the viewer and the data grid exactly as Up and Down do.
#include <gtest/gtest.h>

#include <string>

#include "support/play.h"

namespace {

// The middle of cell (column, row) of a window in the VGA 640 x 480 layout
// that numbrix-play starts in: 8 x 16 cells with a margin of 4 pixels; the
// left column (window 3) starts at (6, 8), the plot area (window 2) at (178, 8).
std::string Click(int window, int column, int row) {
  const int x0 = window == 3 ? 6 : 178, y0 = 8;
  const int x = x0 + (column - 1) * 8 + 4 + 3, y = y0 + (row - 1) * 16 + 4 + 3;
  return "{click " + std::to_string(x) + " " + std::to_string(y) + "}";
}

play::PlayResult Play(const std::string& keys, const std::string& dir = "") {
  play::PlayOptions options;
  if (!dir.empty()) options.workDir = dir;
  play::PlayResult r = play::Play(keys, options);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  return r;
}

TEST(MouseScenario, AClickOnAHotLetterChoosesItsItem) {
  const struct {
    std::string keys;
    std::string title;  // window 3's first row afterwards
  } cases[] = {
      {Click(3, 3, 4), " Two-Variable Menu "},                   // "2-variable data"
      {Click(3, 3, 3), " One-Variable Menu "},                   // "1-variable data"
      {Click(3, 5, 5) + Click(3, 6, 3), "   Rolling Dice    "},  // "Simulations", "Roll dice"
      {Click(3, 5, 7) + Click(3, 6, 3), "  Binomial Trials  "},  // "Probability", "Binomial"
      {"{Ctrl-K}" + Click(3, 6, 4), "    Color Menu     "},      // "Ctrl-Hues" is Ctrl-H
      {"{Alt-K}" + Click(3, 5, 5), "       Sizes       "},       // "Alt-Memory info" is Alt-M
  };
  for (const auto& c : cases) {
    const play::PlayResult r = Play(c.keys);
    EXPECT_EQ(r.Window(3).Row(1), c.title) << c.keys << "\n" << r.Window(3).Text();
  }
  // "Help?" in the Main Menu's Ctrl-Keys list is "?": the guide, at its start.
  const play::PlayResult help = Play("{Ctrl-K}" + Click(3, 5, 7));
  EXPECT_EQ(play::Trimmed(help.Window(2).Row(1)), std::string(22, ' ') + "NUMBRIX Help")
      << help.Window(2).Text();
}

TEST(MouseScenario, ClicksElsewhereDoNothing) {
  const play::PlayResult start = Play("");
  for (const std::string& click : {Click(3, 4, 4),    // the "-" after the hot "2"
                                   Click(3, 3, 2),    // an empty row
                                   Click(2, 10, 10),  // the banner's area
                                   std::string("{click 639 479}")}) {
    const play::PlayResult r = Play(click);
    EXPECT_EQ(r.Window(3).Text(), start.Window(3).Text()) << click;
    EXPECT_EQ(r.Window(2).Text(), start.Window(2).Text()) << click;
  }
}

// Rows of a key list are found on the screen; a click on the name's hot
// letter carries the command out as the key does.
TEST(MouseScenario, KeyListNamesStandForTheirKeys) {
  const play::PlayResult list = Play("2{Ctrl-K}");
  const int help = list.Window(3).FindRow("Help?");
  const int end = list.Window(3).FindRow("Ctrl-End program");
  ASSERT_GT(help, 0);
  ASSERT_GT(end, 0);
  const play::PlayResult helped = Play("2{Ctrl-K}" + Click(3, 5, help));
  EXPECT_TRUE(helped.Contains(2, "PgDn etc  ENTER search")) << helped.Window(2).Text();
  // Any of the three hot letters of "End" is Ctrl-End: the program leaves
  // graphics mode and ends (the keys after it are never read).
  const play::PlayResult ended = Play("2{Ctrl-K}" + Click(3, 7, end) + "{Esc}1");
  EXPECT_TRUE(ended.screen.IsConsole());
}

// The Main Menu's "2" is gone once the One-Variable Menu is drawn over it.
TEST(MouseScenario, ALetterNoLongerShownIsNoKey) {
  const play::PlayResult r = Play(Click(3, 3, 3) + Click(3, 3, 4));
  EXPECT_EQ(r.Window(3).Row(1), " One-Variable Menu ");
}

// In the editor's box: "Insert" adds a row, as the key I does.
TEST(MouseScenario, BoxesTakeClicksToo) {
  const play::PlayResult byKey = Play("2EI{Esc}");
  const play::PlayResult byClick = Play("2E" + Click(3, 3, 5) + "{Esc}");
  EXPECT_TRUE(byKey.Contains(3, "Rows: 25")) << byKey.Window(3).Text();
  EXPECT_EQ(byClick.Window(3).Text(), byKey.Window(3).Text());
  EXPECT_EQ(byClick.Window(2).Text(), byKey.Window(2).Text());
}

TEST(MouseScenario, TheWheelScrollsTheGridAndTheViewerLikeTheArrows) {
  play::TempDir dir;
  std::string rows = "x,y\n";
  for (int i = 1; i <= 60; ++i) rows += std::to_string(i) + "," + std::to_string(i * i) + "\n";
  dir.Write("SQUARES.CSV", rows);
  const struct {
    std::string wheel, arrows;
  } cases[] = {
      {"2O{Enter}{wheel -3}", "2O{Enter}{Down}{Down}{Down}"},
      {"2O{Enter}{wheel -4}{wheel 1}", "2O{Enter}{Down}{Down}{Down}{Down}{Up}"},
      {"?{wheel -5}", "?{Down}{Down}{Down}{Down}{Down}"},
      {"?{wheel -2}{wheel 2}", "?"},
  };
  for (const auto& c : cases) {
    const play::PlayResult wheel = Play(c.wheel, dir.Path());
    const play::PlayResult arrows = Play(c.arrows, dir.Path());
    EXPECT_EQ(wheel.Window(2).Text(), arrows.Window(2).Text()) << c.wheel;
    EXPECT_EQ(wheel.Window(3).Text(), arrows.Window(3).Text()) << c.wheel;
  }
  // It did scroll: the grid no longer starts at row 1.
  EXPECT_NE(Play("2O{Enter}{wheel -3}", dir.Path()).Window(2).Text(),
            Play("2O{Enter}", dir.Path()).Window(2).Text());
}

// Where nothing scrolls, the wheel is no key: the file chooser keeps its cursor.
TEST(MouseScenario, TheWheelMovesNothingElse) {
  EXPECT_EQ(Play("{wheel -3}").Window(3).Text(), Play("").Window(3).Text());
  play::TempDir dir;
  dir.Write("A.FMA", "");
  dir.Write("B.FMA", "");
  dir.Write("C.FMA", "");
  dir.Write("D.FMA", "");
  EXPECT_EQ(Play("2O{wheel -1}", dir.Path()).Window(2).Text(),
            Play("2O", dir.Path()).Window(2).Text());
}

}  // namespace
