// The data editor and the grid as a user meets them in the two-variable menu:
// values and formulas typed, the input direction switched with Ctrl-I, rows
// inserted and deleted, editing undone, the grid scrolled with the cursor
// keys, its format changed with Ctrl-F and the sheet printed with Ctrl-P.
// Every check reads the screen back from its pixels, or the printer's file.
#include <gtest/gtest.h>

#include <string>

#include "support/play.h"

namespace {

// A run in a directory of its own (result.ownDir), which ends when the keys do.
play::PlayResult PlayIn(const std::string& keys) {
  play::PlayResult result = play::Play(keys);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  return result;
}

using play::Trimmed;

// The 24 x 2 sheet of the two-variable menu: columns of 12 from column 17,
// labels on line 3, row i on line 3 + i.
std::string GridRow(const play::WindowText& plot, int row) {
  return Trimmed(plot.Row(3 + row));
}
std::string At17(const std::string& text) {
  return std::string(16, ' ') + text;
}

TEST(EditorScenario, ValuesFormulasAndCursorKeys) {
  // 5, then (2+3)*2 in the next column; the cursor wraps from column 1 to 2
  // of row 3 for -1.5; a bad entry over that cell leaves it alone.
  const play::PlayResult run =
      PlayIn("2E5{Enter}(2+3)*2{Enter}{Down}{Left}-1.5{Enter}{Up}{Right}4){Enter}{snap bad}{Esc}");
  const play::WindowText& plot = run.Window(2);
  EXPECT_EQ(Trimmed(plot.Row(1)), "Data NONAME is");
  EXPECT_EQ(Trimmed(plot.Row(3)), At17(" Column   1  Column   2"));
  EXPECT_EQ(GridRow(plot, 1), At17("    5.000      10.000"));
  EXPECT_EQ(GridRow(plot, 3), At17("    0.000      -1.500"));
  // The entry's error shows once, at the editor's next prompt.
  const play::ScreenText badScreen = run.Snap("bad");
  const play::WindowText& bad = badScreen.Window(3);
  EXPECT_EQ(Trimmed(bad.Row(bad.rows)), "check parentheses");
  const play::WindowText& menu = run.Window(3);
  EXPECT_EQ(Trimmed(menu.Row(1)), " Two-Variable Menu");
  EXPECT_EQ(Trimmed(menu.Row(menu.rows)), "");
}

TEST(EditorScenario, AnEntryThatRunsTooLongStoresNothing) {
  // Over the 5 of row 1, a nest of sums that would run for hours ends at
  // once with its message and leaves the 5. In row 2, Esc typed after a long
  // double sum stops it: nothing is stored, the same message shows, and the
  // editor goes on (that Esc does not leave it). In row 3 the double sum of
  // 3200 by 3200 terms completes.
  play::PlayOptions options;
  options.timeoutSeconds = 30;
  const play::PlayResult run = play::Play(
      "2E5{Enter}{Left}(SUM(32767,SUM(32767,SUM(32767,1)))){Enter}{wait}{snap long}"
      "{Down}{Left}(SUM(7000,SUM(7000,N))){Enter}{Esc}{wait}{snap stopped}"
      "{Left}{Down}(SUM(3200,SUM(3200,N))){Enter}",
      options);
  ASSERT_FALSE(run.timedOut);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  for (const char* snap : {"long", "stopped"}) {
    const play::ScreenText screen = run.Snap(snap);
    const play::WindowText& menu = screen.Window(3);
    EXPECT_EQ(Trimmed(menu.Row(menu.rows)), "too long to compute") << snap;
  }
  const play::ScreenText longScreen = run.Snap("long");
  EXPECT_EQ(GridRow(longScreen.Window(2), 1), At17("    5.000  ?    0.000  \u2502"));
  const play::WindowText& plot = run.Window(2);
  EXPECT_EQ(GridRow(plot, 1), At17("    5.000       0.000"));
  EXPECT_EQ(GridRow(plot, 2), At17("    0.000       0.000"));
  EXPECT_EQ(GridRow(plot, 3).substr(0, 25), At17("  1.6E+10"));
  const play::WindowText& menu = run.Window(3);
  EXPECT_EQ(Trimmed(menu.Row(1)), "       Edit");
}

TEST(EditorScenario, ColumnByColumnInputAfterCtrlI) {
  const play::PlayResult run = PlayIn("2{Ctrl-I}{snap switched}E1{Enter}2{Enter}3{Enter}{Esc}");
  const play::ScreenText switched = run.Snap("switched");
  const play::WindowText& menu = switched.Window(3);
  EXPECT_EQ(Trimmed(menu.Row(menu.rows)), "Col-by-col input.");
  const play::WindowText& plot = run.Window(2);
  EXPECT_EQ(GridRow(plot, 1), At17("    1.000       0.000"));
  EXPECT_EQ(GridRow(plot, 2), At17("    2.000       0.000"));
  EXPECT_EQ(GridRow(plot, 3), At17("    3.000       0.000"));
}

TEST(EditorScenario, InsertDeleteAndTheCountOfRows) {
  // Rows 1..3 hold 1, 2, 3 (typed down the column); a row is inserted before
  // row 2, then row 3 (the old row 2) and the one below it are deleted.
  const play::PlayResult run =
      PlayIn("2{Ctrl-I}E1{Enter}2{Enter}3{Enter}{Home}{Down}I{snap inserted}{Down}D1{Enter}{Esc}");
  const play::ScreenText insertedScreen = run.Snap("inserted");
  const play::WindowText& inserted = insertedScreen.Window(2);
  // (Row 2, the new one, carries the cursor frame here.)
  EXPECT_EQ(GridRow(inserted, 1), At17("    1.000       0.000"));
  EXPECT_EQ(GridRow(inserted, 3), At17("    2.000       0.000"));
  EXPECT_EQ(GridRow(inserted, 4), At17("    3.000       0.000"));
  const play::WindowText& plot = run.Window(2);
  EXPECT_EQ(GridRow(plot, 1), At17("    1.000       0.000"));
  EXPECT_EQ(GridRow(plot, 2), At17("    0.000       0.000"));
  EXPECT_EQ(GridRow(plot, 3), At17("    0.000       0.000"));
  // The menu's row count follows the editor: 24 + 1 - 2.
  const play::WindowText& menu = run.Window(3);
  EXPECT_EQ(Trimmed(menu.Row(3)), "Rows: 23   Cols: 2");
}

TEST(EditorScenario, UndoEndsTheEditorButTheWorkCountsAsTouched) {
  const play::PlayResult run = PlayIn("2E5{Enter}I9{Enter}U{snap undone}{Esc}");
  const play::ScreenText undone = run.Snap("undone");
  EXPECT_EQ(GridRow(undone.Window(2), 1), At17("    0.000       0.000"));
  EXPECT_EQ(Trimmed(undone.Window(3).Row(3)), "Rows: 24   Cols: 2");
  // Esc out of the menu asks first.
  EXPECT_TRUE(run.Contains(2, "discard work, Y/N?")) << run.Window(2).Text();
}

TEST(GridScenario, CursorKeysScrollTheGridAndCtrlFChangesItsFormat) {
  const play::PlayResult run =
      PlayIn("2R200{Enter}{PgDn}{Down}{snap scrolled}{Ctrl-F}S{snap format}{Esc}");
  const play::ScreenText scrolledScreen = run.Snap("scrolled");
  const play::WindowText& scrolled = scrolledScreen.Window(2);
  EXPECT_EQ(Trimmed(scrolled.Row(29)), "Rows 28..53 of 200; \u2191 \u2193 for more");
  // Skip lines: 13 rows of two lines each, from row 1 again.
  const play::WindowText& plot = run.Window(2);
  EXPECT_EQ(Trimmed(plot.Row(29)), "Rows 1..13 of 200; \u2191 \u2193 for more");
  EXPECT_EQ(Trimmed(plot.Row(3)), At17("    0.000       0.000"));
  EXPECT_EQ(Trimmed(plot.Row(4)), "");
  EXPECT_EQ(Trimmed(plot.Row(5)), At17("    0.000       0.000"));
  const play::ScreenText formatScreen = run.Snap("format");
  const play::WindowText& format = formatScreen.Window(3);
  EXPECT_EQ(Trimmed(format.Row(1)), "      Format");
  EXPECT_EQ(Trimmed(format.Row(6)), "Skip lines: yes");
  // The menu is drawn again afterwards.
  EXPECT_EQ(Trimmed(run.Window(3).Row(1)), " Two-Variable Menu");
}

TEST(GridScenario, CtrlPPrintsTheSheetWhenNoGraphIsShown) {
  const play::PlayResult run = PlayIn("2E7{Enter}{Esc}LCL{Ctrl-Y}{Enter}{Esc}{Ctrl-P}");
  const std::string printed = run.ownDir->Read("LPT1.PRN");
  // Title, labels (column 2's label emptied), then the 24 rows.
  const std::string expected = std::string("Data NONAME is \r\n") + " Column   1 " +
                               std::string(12, ' ') + "\r\n" + "    7.000       0.000   \r\n";
  EXPECT_EQ(printed.substr(0, expected.size()), expected);
  size_t lines = 0;
  for (char c : printed) lines += c == '\n';
  EXPECT_EQ(lines, 26u);
  EXPECT_EQ(Trimmed(run.Window(3).Row(run.Window(3).rows)), "");
}

}  // namespace
