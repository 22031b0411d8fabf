// The two-variable menu as a user reaches it: values typed into the editor
// (one of them a formula), labels edited, the set saved, cleared with Zeros,
// loaded back, sorted, transformed and plotted, with the XY cursor over the
// plot; the Window refresh switch; the counts and column choices; and the
// global keys the menu hands on. Every run has a directory of its own; the
// screen is read back from the pixels and the files byte by byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/x87.h"
#include "support/play.h"

namespace {

// Rows 3 x 2: x 3, 1, 2 and y 30, 10 and (2+3)*4 typed as a formula.
const std::string TypeValues =
    "2R3{Enter}E3{Enter}30{Enter}1{Enter}10{Enter}2{Enter}(2+3)*4{Enter}{Esc}";
const std::string EditLabels = "LLheight{Enter}CLweight{Enter}{Esc}";
const std::string SaveAsRoad = "{Ctrl-S}ROAD{Enter}";
const std::string ZerosAndLoad = "ZY{snap zeros}O{Enter}{snap loaded}";
// Column 1 descending, then X (bound to column 1) + Y (column 2) into column 3.
const std::string SortAndTransform = "SMG{Esc}TCFX+Y{Enter}G{snap transformed}{Esc}";

// A run in a new temporary directory of its own (r.ownDir).
play::PlayResult PlayIn(const std::string& keys) {
  play::PlayResult r = play::Play(keys);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  return r;
}

using play::Trimmed;

std::string MessageLine(const play::WindowText& menu) {
  return Trimmed(menu.Row(menu.rows));
}

// The reals of a value file.
std::vector<long double> Reals(const std::string& bytes) {
  std::vector<long double> values;
  for (size_t at = 0; at + 10 <= bytes.size(); at += 10)
    values.push_back(x87::FromBytes(reinterpret_cast<const uint8_t*>(bytes.data() + at)));
  return values;
}

// The label file of these labels, the rest as a fresh two-variable sheet
// names them.
std::string LabelBytes(const std::vector<std::string>& labels) {
  std::string out;
  for (int k = 1; k <= 20; ++k) {
    std::string label;
    if (k <= static_cast<int>(labels.size())) {
      label = labels[k - 1];
    } else {
      label = "Column " + std::string(k < 10 ? "  " : " ") + std::to_string(k);
    }
    out += static_cast<char>(label.size());
    out += label;
  }
  return out;
}

// The grid's rows that hold values, trimmed, from the line after the labels.
std::vector<std::string> GridRows(const play::WindowText& plot, const std::string& labelText,
                                  int count) {
  std::vector<std::string> rows;
  const int labels = plot.FindRow(labelText);
  EXPECT_GT(labels, 0) << plot.Text();
  if (labels == 0) return rows;
  for (int r = labels + 1; r <= labels + count; ++r) {
    std::string row = plot.Row(r);
    row.erase(0, row.find_first_not_of(' '));
    rows.push_back(Trimmed(row));
  }
  return rows;
}

TEST(TwoVarScenario, TypedValuesAndLabelsAreSavedInTheFileLayout) {
  play::PlayResult run = PlayIn(TypeValues + "{snap typed}" + EditLabels + SaveAsRoad);
  const play::WindowText typed = run.Snap("typed").Window(2);
  EXPECT_EQ(
      GridRows(typed, "Column   1  Column   2", 3),
      (std::vector<std::string>{"3.000      30.000", "1.000      10.000", "2.000      20.000"}))
      << typed.Text();
  EXPECT_EQ(MessageLine(run.Window(3)), "done");
  EXPECT_TRUE(run.Contains(3, "Rows: 3    Cols: 2"));

  const std::string fma = run.ownDir->Read("ROAD.FMA");
  EXPECT_EQ(fma.size(), 10u * (3 * 2 + 4));
  EXPECT_EQ(Reals(fma), (std::vector<long double>{3, 2, 3, 30, 1, 10, 2, 20, 7, 3}));
  EXPECT_EQ(run.ownDir->Read("ROAD.TXT"), LabelBytes({"height", "weight"}));
  EXPECT_FALSE(run.ownDir->Exists("ROAD.TEX"));
}

TEST(TwoVarScenario, ZerosClearsTheSheetAndOldLoadsItBack) {
  play::PlayResult run =
      PlayIn(TypeValues + EditLabels + SaveAsRoad + "ZN{snap kept}" + ZerosAndLoad);
  const play::ScreenText kept = run.Snap("kept");
  EXPECT_TRUE(kept.Contains(2, "height   weight")) << "N must keep the data";

  const play::WindowText zeros = run.Snap("zeros").Window(2);
  EXPECT_EQ(Trimmed(zeros.Row(1)), "Data NONAME is");
  EXPECT_EQ(
      GridRows(zeros, "Column   1  Column   2", 3),
      (std::vector<std::string>{"0.000       0.000", "0.000       0.000", "0.000       0.000"}));

  const play::ScreenText loaded = run.Snap("loaded");
  EXPECT_EQ(Trimmed(loaded.Window(2).Row(1)), "Data ROAD is");
  EXPECT_EQ(GridRows(loaded.Window(2), "height   weight", 3),
            (std::vector<std::string>{"3.000   30.000", "1.000   10.000", "2.000   20.000"}));
  EXPECT_TRUE(loaded.Contains(3, "Rows: 3    Cols: 2"));
  EXPECT_TRUE(loaded.Contains(3, "   Hor 1  Ver 2"));
}

TEST(TwoVarScenario, SortDescendingThenTransformXPlusYIntoANewColumn) {
  play::PlayResult run = PlayIn(TypeValues + EditLabels + SaveAsRoad + ZerosAndLoad +
                                SortAndTransform + "{snap menu}{Ctrl-S}{Enter}Y");
  const play::WindowText grid = run.Snap("transformed").Window(2);
  EXPECT_EQ(GridRows(grid, "height   weight   Transf", 3),
            (std::vector<std::string>{"3.000   30.000   33.000", "2.000   20.000   22.000",
                                      "1.000   10.000   11.000"}))
      << grid.Text();
  EXPECT_TRUE(run.Snap("menu").Contains(3, "Rows: 3    Cols: 3"));

  // Saved again over the old files (after "it exists; OK? Y/N").
  EXPECT_EQ(Reals(run.ownDir->Read("ROAD.FMA")),
            (std::vector<long double>{3, 3, 3, 30, 33, 2, 20, 22, 1, 10, 11, 7, 3}));
  EXPECT_EQ(run.ownDir->Read("ROAD.TXT"), LabelBytes({"height", "weight", "Transf"}));
}

// The plot of column 1 (1..3) against column 2 (10..30) in the 56 x 29
// window: the frame's centre is x = 2 - 3/56 and y = 20 - 10/29, where the
// XY cursor starts.
TEST(TwoVarScenario, PlotThenTheXYCursorReadsPlotCoordinates) {
  play::PlayResult run =
      PlayIn(TypeValues + EditLabels + SaveAsRoad + ZerosAndLoad + SortAndTransform +
             "P{snap plot}{Ctrl-X}{snap cursor}{Right}{snap right}{Esc}");
  const play::ScreenText plot = run.Snap("plot");
  const play::WindowText& w = plot.Window(2);
  EXPECT_EQ(w.Row(29), "1.000                   height                     3.000");
  EXPECT_EQ(plot.Window(3).Row(1), " Two-Variable Menu ");

  const play::WindowText cursor = run.Snap("cursor").Window(3);
  EXPECT_EQ(cursor.Row(1), "      Cursor       ");
  EXPECT_EQ(cursor.Row(6), "X = 1.9464285714286");
  EXPECT_EQ(cursor.Row(7), "Y = 19.655172413793");
  // One step right is 20 pixels of the 455: 20 x (2 + 16/56) / 455.
  EXPECT_EQ(run.Snap("right").Window(3).Row(6), "X = 2.0468995290424");
  // Esc: back in the menu, the plot still shown.
  EXPECT_EQ(run.Window(3).Row(1), " Two-Variable Menu ");
  EXPECT_EQ(run.Window(2).Text(), w.Text());
}

// ---------------------------------------------------------------------------
// Window refresh.

TEST(TwoVarScenario, WithWindowRefreshOffTheDrawingKeysAreRefused) {
  play::PlayResult run =
      PlayIn(TypeValues + "P{Ctrl-W}{snap off}D{snap D}E{snap E}L{snap L}S{snap S}" +
             "?{snap help}F{snap F}");
  const play::ScreenText off = run.Snap("off");
  EXPECT_EQ(MessageLine(off.Window(3)), "Window refresh off");
  for (const char* snap : {"D", "E", "L", "S", "help", "F"}) {
    const play::ScreenText s = run.Snap(snap);
    EXPECT_EQ(MessageLine(s.Window(3)), "Window refresh off") << snap;
    EXPECT_EQ(s.Window(3).Row(1), " Two-Variable Menu ") << snap;
    EXPECT_EQ(s.Window(2).Text(), off.Window(2).Text()) << snap << ": the graph must stay";
  }
}

TEST(TwoVarScenario, CtrlWActsOnlyWhileAGraphIsShown) {
  play::PlayResult run =
      PlayIn(TypeValues + "D{Ctrl-W}{snap grid}P{Ctrl-W}{snap off}{Ctrl-W}{snap on}");
  EXPECT_EQ(MessageLine(run.Snap("grid").Window(3)), "");
  EXPECT_EQ(MessageLine(run.Snap("off").Window(3)), "Window refresh off");
  EXPECT_EQ(MessageLine(run.Snap("on").Window(3)), "Window refresh on");
}

// Transform shows the grid even with refresh off; a plot then goes over the
// grid, and Ctrl-W can still switch refresh on again.
TEST(TwoVarScenario, RefreshCanBeSwitchedOnAgainAfterPointsOverTheGrid) {
  play::PlayResult run =
      PlayIn(TypeValues + "P{Ctrl-W}T{Esc}{snap grid}P{snap points}{Ctrl-W}{snap on}D");
  EXPECT_TRUE(run.Snap("grid").Contains(2, "Column   1  Column   2"));
  const play::ScreenText points = run.Snap("points");
  EXPECT_TRUE(points.Contains(2, "Column   1  Column   2")) << "the grid is not cleared";
  EXPECT_EQ(MessageLine(run.Snap("on").Window(3)), "Window refresh on");
  EXPECT_EQ(Trimmed(run.Window(2).Row(1)), "Data NONAME is");
}

// ---------------------------------------------------------------------------
// Counts and column choices.

TEST(TwoVarScenario, CountsAndColumnChoicesFollowEachOther) {
  play::PlayResult run = PlayIn(
      "2C5{Enter}{snap five}HHHHVVV{snap chosen}C3{Enter}{snap three}C1{Enter}{snap one}"
      "R0{Enter}{snap row0}R2*100{Enter}{snap rows}");
  auto menu = [&](const char* snap) { return run.Snap(snap).Window(3); };
  EXPECT_EQ(menu("five").Row(3), "Rows: 24   Cols: 5 ");
  EXPECT_EQ(menu("chosen").Row(10), "   Hor 5  Ver 5    ");  // V: 2 -> 3 -> 4 -> 5
  // Fewer columns than Hor and Ver: they go back to 1 and 2.
  EXPECT_EQ(menu("three").Row(3), "Rows: 24   Cols: 3 ");
  EXPECT_EQ(menu("three").Row(10), "   Hor 1  Ver 2    ");
  EXPECT_EQ(MessageLine(menu("one")), "out of bounds");
  EXPECT_EQ(menu("one").Row(3), "Rows: 24   Cols: 3 ");
  EXPECT_EQ(MessageLine(menu("row0")), "out of bounds");
  EXPECT_EQ(menu("rows").Row(3), "Rows: 200  Cols: 3 ");
  // The grid follows each accepted count.
  EXPECT_TRUE(run.Snap("rows").Contains(2, "Rows 1..26 of 200;")) << run.Window(2).Text();
}

// ---------------------------------------------------------------------------
// Leaving, and keys that do nothing yet.

TEST(TwoVarScenario, LeavingAsksBeforeTouchedWorkIsLost) {
  play::PlayResult run =
      PlayIn("2{Esc}{snap main}2E1{Enter}{Esc}{Esc}{snap ask}N{snap stay}{Esc}Y");
  EXPECT_EQ(run.Snap("main").Window(3).Row(1), "     Main Menu     ");
  EXPECT_TRUE(run.Snap("ask").Contains(2, "discard work, Y/N?"));
  EXPECT_EQ(run.Snap("stay").Window(3).Row(1), " Two-Variable Menu ");
  EXPECT_EQ(run.Window(3).Row(1), "     Main Menu     ");
}

// ---------------------------------------------------------------------------
// Global keys handed on by the menu.

TEST(TwoVarScenario, GlobalKeysWorkFromTheMenu) {
  play::PlayResult run =
      PlayIn(TypeValues +
             "P{Ctrl-O}{snap overlay}{Esc}{Ctrl-D}{snap density}{Esc}{Ctrl-K}{snap list}"
             "{Ctrl-A}{snap acc}{Ctrl-A}{snap acc2}");
  EXPECT_EQ(run.Snap("overlay").Window(3).Row(1), "  Add/Delete Text  ");
  EXPECT_EQ(run.Snap("density").Window(3).Row(1), " Plotting Density  ");
  const play::WindowText list = run.Snap("list").Window(3);
  EXPECT_TRUE(list.Contains("Ctrl-Window switch")) << list.Text();
  EXPECT_TRUE(list.Contains("Ctrl-XY cursor")) << list.Text();
  EXPECT_TRUE(list.Contains("Ctrl-Accumulator sw")) << list.Text();
  // A command chosen from the list is carried out and the menu drawn again.
  const play::WindowText acc = run.Snap("acc").Window(3);
  EXPECT_EQ(acc.Row(1), " Two-Variable Menu ");
  EXPECT_EQ(MessageLine(acc), "Accumulator on");
  EXPECT_EQ(MessageLine(run.Snap("acc2").Window(3)), "Accumulator off");
}

// Help opens where the documentation speaks of this menu; afterwards the data
// are shown again in place of the help text.
TEST(TwoVarScenario, HelpOpensAtThisMenuAndTheDataComeBack) {
  play::PlayResult run = PlayIn(TypeValues + "P?{snap help}{Esc}");
  const play::WindowText help = run.Snap("help").Window(2);
  EXPECT_NE(help.Row(1).find("TWO-VARIABLE"), std::string::npos) << help.Text();
  EXPECT_EQ(Trimmed(run.Window(2).Row(1)), "Data NONAME is");
  EXPECT_EQ(GridRows(run.Window(2), "Column   1  Column   2", 1),
            (std::vector<std::string>{"3.000      30.000"}));
  EXPECT_EQ(run.Window(3).Row(1), " Two-Variable Menu ");
}

// With one pull-down window in the settings file, F1 makes window 5 the plot
// window and Ctrl-F1 puts it away again.
TEST(TwoVarScenario, APlotGoesIntoAPulledDownWindow) {
  play::TempDir dir;
  std::string ini(44, '\0');
  const int16_t words[7] = {15, 12, 14, 12, 1, 0, 1};  // word 7: one pull-down window
  for (int w = 0; w < 7; ++w) {
    ini[2 * w] = static_cast<char>(words[w] & 0xFF);
    ini[2 * w + 1] = static_cast<char>((words[w] >> 8) & 0xFF);
  }
  dir.Write("NUMBRIX.INI", ini);
  play::PlayOptions options;
  options.workDir = dir.Path();
  play::PlayResult r = play::Play(TypeValues + "D{snap grid}{F1}P{snap pulled}{Ctrl-F1}", options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::ScreenText pulled = r.Snap("pulled");
  ASSERT_TRUE(pulled.HasWindow(5));
  const play::WindowText& w5 = pulled.Window(5);
  EXPECT_EQ(w5.Row(w5.rows), "1.000   Column   1    3.000");
  EXPECT_EQ(r.Window(2).Text(), r.Snap("grid").Window(2).Text());
}

}  // namespace
