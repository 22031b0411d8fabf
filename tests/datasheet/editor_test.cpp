// The data editor: cursor moves and paging, the row and column operations on
// the sheet, and "Edit" and "Edit Labels" driven by keys on a headless screen.
#include "datasheet/editor.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "platform/memory.h"
#include "ui/toolkit.h"

namespace {

using gridtest::GridScreenTest;

DataSheet MakeSheet(int rows, int columns) {
  DataSheet s;
  s.DataMode = 2;
  s.RowCount = rows;
  s.ColumnCount = columns;
  return s;
}

// Column 1 of every one of the 200 rows holds the row's number, also below
// the rows in use.
void NumberRows(DataSheet& s) {
  for (int i = 1; i <= MaxRows; ++i) s.Value(i, 1) = i;
}

// ---------------------------------------------------------------------------
// Cursor moves, advancing after an entry, paging.

struct MoveCase {
  const char* name;
  int row, column, key;
  int expectRow, expectColumn;
};

TEST(EditorCursor, MovesWrapOnceAroundTheSheet) {
  const MoveCase cases[] = {
      {"Up on row 1 goes to the last row", 1, 1, KeyUp, 45, 1},
      {"PgUp from row 3 with 10 shown", 3, 1, KeyPgUp, 38, 1},
      {"PgDn near the end", 40, 1, KeyPgDn, 5, 1},
      {"Down on the last row", 45, 2, KeyDown, 1, 2},
      {"Home goes to row 1", 30, 3, KeyHome, 1, 3},
      {"End goes to the last row", 2, 3, KeyEnd, 45, 3},
      {"Left on column 1", 7, 1, KeyLeft, 7, 5},
      {"Right on the last column", 7, 5, KeyRight, 7, 1},
      {"Ins does nothing", 7, 3, KeyIns, 7, 3},
      {"Del does nothing", 7, 3, KeyDel, 7, 3},
  };
  const DataSheet s = MakeSheet(45, 5);
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorCursor moved = MoveCursor(s, {c.row, c.column}, static_cast<uint8_t>(c.key), 10);
    EXPECT_EQ(moved.Row, c.expectRow);
    EXPECT_EQ(moved.Column, c.expectColumn);
  }
}

// A page longer than the sheet (a layout older than the sheet) still lands
// on a row in use.
TEST(EditorCursor, MovesStayInTheSheetWhateverThePage) {
  const DataSheet s = MakeSheet(5, 2);
  EXPECT_EQ(MoveCursor(s, {4, 1}, KeyPgDn, 30).Row, 5);
  EXPECT_EQ(MoveCursor(s, {2, 1}, KeyPgUp, 30).Row, 1);
}

struct AdvanceCase {
  const char* name;
  bool rowByRow;
  int row, column;
  int expectRow, expectColumn;
};

TEST(EditorCursor, EntriesAdvanceAlongTheRowOrDownTheColumn) {
  const AdvanceCase cases[] = {
      {"next column", true, 3, 2, 3, 3},
      {"last column to the next row", true, 3, 4, 4, 1},
      {"last cell stays (rows)", true, 10, 4, 10, 4},
      {"next row", false, 3, 2, 4, 2},
      {"last row to the next column", false, 10, 2, 1, 3},
      {"last cell stays (columns)", false, 10, 4, 10, 4},
  };
  DataSheet s = MakeSheet(10, 4);
  for (const AdvanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    s.RowByRowInput = c.rowByRow;
    EditorCursor next = AdvanceCursor(s, {c.row, c.column});
    EXPECT_EQ(next.Row, c.expectRow);
    EXPECT_EQ(next.Column, c.expectColumn);
  }
}

struct PageCase {
  const char* name;
  int firstRow, firstColumn, row, column;
  int expectFirstRow, expectFirstColumn;
  bool rowsMoved, columnsMoved;
};

// 45 rows by 20 columns, 10 rows and 4 columns shown.
TEST(EditorCursor, GridPagesUntilTheCursorIsShown) {
  const PageCase cases[] = {
      {"shown: nothing moves", 11, 5, 15, 6, 11, 5, false, false},
      {"down by pages", 1, 1, 25, 1, 21, 1, true, false},
      {"the last page ends at the last row", 1, 1, 45, 1, 36, 1, true, false},
      {"up by pages, not before row 1", 36, 1, 3, 1, 1, 1, true, false},
      {"columns page the same way", 1, 1, 1, 20, 1, 17, false, true},
      {"a row past the end counts as the last", 1, 1, 60, 1, 36, 1, true, false},
  };
  const DataSheet s = MakeSheet(45, 20);
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    GridGeometry g;
    g.ShownRows = 10;
    g.ShownColumns = 4;
    g.FirstShownRow = c.firstRow;
    g.FirstShownColumn = c.firstColumn;
    bool rows = false, columns = false;
    PageToCursor(s, g, {c.row, c.column}, rows, columns);
    EXPECT_EQ(g.FirstShownRow, c.expectFirstRow);
    EXPECT_EQ(g.FirstShownColumn, c.expectFirstColumn);
    EXPECT_EQ(rows, c.rowsMoved);
    EXPECT_EQ(columns, c.columnsMoved);
  }
}

// ---------------------------------------------------------------------------
// Rows and columns.

TEST(EditorRows, InsertMakesAnEmptyRowAndLosesRow200) {
  DataSheet s = MakeSheet(5, 2);
  NumberRows(s);
  s.Value(3, 20) = 33;
  InsertRow(s, 3);
  EXPECT_EQ(s.RowCount, 6);
  for (int j = 1; j <= MaxColumns; ++j) EXPECT_EQ(s.Value(3, j), 0) << "column " << j;
  EXPECT_EQ(s.Value(2, 1), 2);
  EXPECT_EQ(s.Value(4, 1), 3);
  EXPECT_EQ(s.Value(4, 20), 33);
  EXPECT_EQ(s.Value(200, 1), 199);

  DataSheet full = MakeSheet(MaxRows, 2);
  NumberRows(full);
  InsertRow(full, 1);
  EXPECT_EQ(full.RowCount, MaxRows);
  EXPECT_EQ(full.Value(1, 1), 1);
}

struct DeleteCase {
  const char* name;
  int rowCount, row, below;
  int expectRowCount, expectDeleted;
};

TEST(EditorRows, DeleteTakesTheCursorRowAndRowsBelowIt) {
  const DeleteCase cases[] = {
      {"count 0 removes only the cursor row", 20, 5, 0, 19, 1},
      {"count 3", 20, 5, 3, 16, 4},
      {"count 200 on row 5 of 20", 20, 5, 200, 4, 16},
      {"the last row", 20, 20, 5, 19, 1},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.name);
    DataSheet s = MakeSheet(c.rowCount, 2);
    NumberRows(s);
    EXPECT_EQ(DeleteRows(s, c.row, c.below), c.expectDeleted);
    EXPECT_EQ(s.RowCount, c.expectRowCount);
    EXPECT_EQ(s.Value(c.row - 1, 1), c.row - 1);
    // The rest of the block, rows beyond those in use too, moves up...
    EXPECT_EQ(s.Value(c.row, 1), c.row + c.expectDeleted);
    EXPECT_EQ(s.Value(MaxRows - c.expectDeleted, 1), MaxRows);
    // ...and the rows freed at the bottom of the block are 0.
    for (int i = MaxRows - c.expectDeleted + 1; i <= MaxRows; ++i) EXPECT_EQ(s.Value(i, 1), 0);
  }
}

TEST(EditorRows, DeletingEveryRowLeavesOneEmptyRow) {
  DataSheet s = MakeSheet(20, 2);
  NumberRows(s);
  s.Value(21, 2) = 5;  // below the rows in use: would move into row 1
  EXPECT_EQ(DeleteRows(s, 1, 200), 20);
  EXPECT_EQ(s.RowCount, 1);
  EXPECT_EQ(s.Value(1, 1), 0);
  EXPECT_EQ(s.Value(1, 2), 0);
  EXPECT_EQ(s.Value(2, 1), 22);
}

TEST(EditorColumns, SwapExchangesEveryRowAndTheLabels) {
  DataSheet s = MakeSheet(3, 3);
  s.Label(1) = "A";
  s.Label(2) = "B";
  s.Label(3) = "C";
  s.Value(1, 1) = 1;
  s.Value(1, 3) = 3;
  s.Value(200, 1) = -1;
  s.Value(200, 3) = -3;
  SwapColumns(s, 1, 3);
  EXPECT_EQ(s.Value(1, 1), 3);
  EXPECT_EQ(s.Value(1, 3), 1);
  EXPECT_EQ(s.Value(200, 1), -3);
  EXPECT_EQ(s.Value(200, 3), -1);
  EXPECT_EQ(s.Label(1), "C");
  EXPECT_EQ(s.Label(2), "B");
  EXPECT_EQ(s.Label(3), "A");
  SwapColumns(s, 2, 2);
  EXPECT_EQ(s.Label(2), "B");
}

TEST(EditorColumns, TransposeMirrorsTheBlockOfTwentyAndSwapsTheCounts) {
  DataSheet s = MakeSheet(3, 2);
  for (int i = 1; i <= 20; ++i)
    for (int j = 1; j <= 20; ++j) s.Value(i, j) = 100 * i + j;
  s.Label(1) = "x";
  ASSERT_TRUE(TransposeSheet(s));
  EXPECT_EQ(s.RowCount, 2);
  EXPECT_EQ(s.ColumnCount, 3);
  EXPECT_EQ(s.Value(1, 3), 301);  // the old cell (3, 1)
  EXPECT_EQ(s.Value(2, 1), 102);
  EXPECT_EQ(s.Value(19, 20), 2019);
  EXPECT_EQ(s.Value(5, 5), 505);
  EXPECT_EQ(s.Label(1), "x");

  DataSheet tall = MakeSheet(21, 2);
  tall.Value(21, 1) = 7;
  EXPECT_FALSE(TransposeSheet(tall));
  EXPECT_EQ(tall.RowCount, 21);
  EXPECT_EQ(tall.Value(21, 1), 7);
}

TEST(EditorColumns, PlotColumnsStayWithinAShrunkSheet) {
  DataSheet s = MakeSheet(2, 2);
  s.HorColumn = 4;
  s.VerColumn = 5;
  s.DestColumn = 6;
  KeepColumnChoicesInSheet(s);
  EXPECT_EQ(s.HorColumn, 1);
  EXPECT_EQ(s.VerColumn, 2);
  EXPECT_EQ(s.DestColumn, 3);
  s.ColumnCount = 20;
  s.DestColumn = 21;
  KeepColumnChoicesInSheet(s);
  EXPECT_EQ(s.DestColumn, 20);
}

// ---------------------------------------------------------------------------
// "Edit" on the screen. The sheet is 24 x 2 (columns of 12 from column 17,
// rows from line 4) unless a test says otherwise.

class EditorTest : public GridScreenTest {
 protected:
  // Some plot row holds a cell that no glyph matches: the cursor frame (or
  // another stray drawing) was left on the grid.
  static bool GridHasStrayPixels() {
    for (const std::string& row : PlotRows())
      if (row.find('?') != std::string::npos) return true;
    return false;
  }
  static std::string At17(const std::string& text) { return std::string(16, ' ') + text; }
};

TEST_F(EditorTest, TypedValuesAndFormulasAreStored) {
  StartScript("{snap box}5{Enter}(2+3)*2{Enter}{Esc}");
  UseSheet(2, 24, 2);
  EditData();
  EXPECT_EQ(Sheet.Value(1, 1), 5);
  EXPECT_EQ(Sheet.Value(1, 2), 10);
  EXPECT_TRUE(Sheet.WorkTouched);
  EXPECT_EQ(Trim(PlotRow(4)), At17("    5.000      10.000"));
  EXPECT_FALSE(GridHasStrayPixels());

  EXPECT_EQ(SnapMenu("box", 1), "       Edit");
  EXPECT_EQ(SnapMenu("box", 3), "Use \u2190\u2191\u2193\u2192 to select.");
  EXPECT_EQ(SnapMenu("box", 5), "  Insert   Delete");
  EXPECT_EQ(SnapMenu("box", 7), "   Swap columns");
  EXPECT_EQ(SnapMenu("box", 8), "Left: 1   Right: 2");
  EXPECT_EQ(SnapMenu("box", 10), "     Transpose");
  EXPECT_EQ(SnapMenu("box", 11), "   Undo editing");
}

TEST_F(EditorTest, KeysWithoutAnActionChangeNothing) {
  StartScript("{Ins}{Del}{Alt-M}{Ctrl-End}x{Ctrl-F}8{Enter}{Esc}");
  UseSheet(2, 24, 2);
  EditData();
  EXPECT_EQ(Sheet.Value(1, 1), 8);  // the cursor had not moved
  EXPECT_EQ(Sheet.Value(1, 2), 0);
}

TEST_F(EditorTest, BadEntryKeepsTheCellShowsItsMessageAndMovesOn) {
  StartScript("(2{Enter}{snap bad}9{Enter}{Esc}");
  UseSheet(2, 24, 2);
  Sheet.Value(1, 1) = 7;
  EditData();
  EXPECT_EQ(SnapMenu("bad", 29), "check parentheses");
  EXPECT_EQ(Sheet.Value(1, 1), 7);
  EXPECT_EQ(Sheet.Value(1, 2), 9);
  EXPECT_EQ(Trim(PlotRow(4)), At17("    7.000       9.000"));
  EXPECT_EQ(Trim(MessageLine()), "");  // shown once
}

TEST_F(EditorTest, ColumnByColumnInputGoesDownTheColumn) {
  StartScript("1{Enter}2{Enter}{Esc}");
  UseSheet(2, 24, 2);
  Sheet.RowByRowInput = false;
  EditData();
  EXPECT_EQ(Sheet.Value(1, 1), 1);
  EXPECT_EQ(Sheet.Value(2, 1), 2);
  EXPECT_EQ(Sheet.Value(1, 2), 0);
}

TEST_F(EditorTest, CursorWrapsToTheLastRowAndTheGridFollows) {
  StartScript("{Up}7{Enter}{Esc}");
  UseSheet(2, 45, 2);  // 26 rows shown, from line 3
  EditData();
  EXPECT_EQ(Sheet.Value(45, 1), 7);
  EXPECT_EQ(Trim(PlotRow(29)), "Rows 20..45 of 45; \u2191 \u2193 for more");
  EXPECT_EQ(Trim(PlotRow(28)), At17("    7.000       0.000"));
  EXPECT_FALSE(GridHasStrayPixels());
}

TEST_F(EditorTest, InsertOpensAnEmptyRowAtTheCursor) {
  StartScript("{Down}{Down}I{Esc}");
  UseSheet(2, 10, 2);  // 10 rows shown from line 11
  NumberRows(Sheet);
  EditData();
  EXPECT_EQ(Sheet.RowCount, 11);
  EXPECT_EQ(Sheet.Value(3, 1), 0);
  EXPECT_EQ(Sheet.Value(4, 1), 3);
  EXPECT_EQ(Trim(PlotRow(13)), At17("    0.000       0.000"));
  EXPECT_EQ(Trim(PlotRow(14)), At17("    3.000       0.000"));
  // The grid keeps its size: the new last row is below it.
  EXPECT_EQ(Trim(PlotRow(29)), "Rows 1..10 of 11; \u2191 \u2193 for more");
}

struct DeleteScreenCase {
  const char* name;
  const char* script;
  int rowCount;
  int expectRowCount;
  long double expectRow5;  // column 1 of row 5 afterwards
};

TEST_F(EditorTest, DeleteReadsItsCountAndIgnoresBadOnes) {
  const DeleteScreenCase cases[] = {
      {"count 0", "{Down}{Down}{Down}{Down}D{Enter}{Esc}", 10, 9, 6},
      {"count 200 on row 5 of 20", "{Down}{Down}{Down}{Down}D200{Enter}{Esc}", 20, 4, 21},
      {"empty count", "{Down}{Down}{Down}{Down}D{Backspace}{Enter}{Esc}", 10, 10, 5},
      {"bad count", "{Down}{Down}{Down}{Down}D){Enter}{Esc}", 10, 10, 5},
      {"count out of bounds", "{Down}{Down}{Down}{Down}D201{Enter}{Esc}", 10, 10, 5},
  };
  for (const DeleteScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartScript(c.script);
    UseSheet(2, c.rowCount, 2);
    NumberRows(Sheet);
    EditData();
    EXPECT_EQ(Sheet.RowCount, c.expectRowCount);
    EXPECT_EQ(Sheet.Value(5, 1), c.expectRow5);
    EXPECT_EQ(Trim(MessageLine()), "");
    EXPECT_EQ(Trim(MenuRow(6)), "");  // the count's line is cleared again
    EXPECT_FALSE(GridHasStrayPixels());
  }
}

TEST_F(EditorTest, DeleteAsksForTheCountBelowTheCursorRow) {
  StartScript("D{snap count}{Enter}{Esc}");
  UseSheet(2, 10, 2);
  EditData();
  EXPECT_EQ(SnapMenu("count", 6).substr(0, 10), "curs row +");
  EXPECT_EQ(SnapMenu("count", 6).substr(14), "below");
}

// Deleting from the top of a scrolled grid: the grid is pulled back so that it
// ends at the new last row, and the cursor stays on the grid.
TEST_F(EditorTest, DeleteNearTheEndPullsTheGridBack) {
  // The entry after the deletion goes to the new last row.
  StartScript("{PgDn}D200{Enter}5{Enter}{Esc}");
  UseSheet(2, 45, 2);  // PgDn: cursor row 27, rows 20..45 shown
  NumberRows(Sheet);
  EditData();
  EXPECT_EQ(Sheet.RowCount, 26);
  EXPECT_EQ(Sheet.Value(26, 1), 5);
  EXPECT_EQ(Sheet.Value(27, 1), 46);  // row 46 moved up, below the rows in use
  EXPECT_EQ(Trim(PlotRow(3)), At17("    1.000       0.000"));
  EXPECT_EQ(Trim(PlotRow(28)), At17("    5.000       0.000"));
  EXPECT_EQ(Trim(PlotRow(29)), "");  // every row shows
  EXPECT_FALSE(GridHasStrayPixels());
}

TEST_F(EditorTest, DeleteOnTheOnlyRowLeavesNoCursorBehind) {
  StartScript("D{Esc}");
  UseSheet(2, 1, 2);
  ShowDataSheet();
  const std::vector<std::string> before = PlotRows();
  EditData();
  EXPECT_EQ(Sheet.RowCount, 1);
  EXPECT_EQ(PlotRows(), before);
}

TEST_F(EditorTest, SwapColumnsExchangesValuesAndLabels) {
  StartScript("{snap start}S{Esc}");
  UseSheet(2, 24, 3);  // columns of 12 from column 11
  Sheet.Value(1, 1) = 1;
  Sheet.Value(1, 3) = 3;
  EditData();
  EXPECT_EQ(SnapMenu("start", 8), "Left: 1   Right: 3");
  EXPECT_EQ(Sheet.Value(1, 1), 3);
  EXPECT_EQ(Sheet.Value(1, 3), 1);
  EXPECT_EQ(Sheet.Label(1), "Column   3");
  EXPECT_EQ(Trim(PlotRow(3)), std::string(10, ' ') + " Column   3  Column   2  Column   1");
  EXPECT_EQ(Trim(PlotRow(4)), std::string(10, ' ') + "    3.000       0.000       1.000");
}

TEST_F(EditorTest, LeftAndRightCycleThroughTheColumns) {
  StartScript("LLR{snap lr}LS{Esc}");
  UseSheet(2, 24, 3);
  Sheet.Value(1, 1) = 1;
  EditData();
  EXPECT_EQ(SnapMenu("lr", 8), "Left: 3   Right: 1");
  EXPECT_EQ(Sheet.Value(1, 1), 1);  // columns 1 and 1: nothing moves
  EXPECT_EQ(Sheet.Label(3), "Column   3");
}

TEST_F(EditorTest, TransposeTurnsRowsIntoColumns) {
  StartScript("T{Esc}");
  UseSheet(2, 3, 2);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j) Sheet.Value(i, j) = 10 * i + j;
  EditData();
  EXPECT_EQ(Sheet.RowCount, 2);
  EXPECT_EQ(Sheet.ColumnCount, 3);
  EXPECT_EQ(Sheet.Value(1, 3), 31);
  // 2 rows of 3 columns, from column 11 and line 15.
  EXPECT_EQ(Trim(PlotRow(15)), std::string(10, ' ') + "   11.000      21.000      31.000");
  EXPECT_EQ(Trim(PlotRow(16)), std::string(10, ' ') + "   12.000      22.000      32.000");
  EXPECT_FALSE(GridHasStrayPixels());
}

TEST_F(EditorTest, TransposeTakesTheCursorAlongAndRefusesTallSheets) {
  // The cursor on (3, 2) goes with its cell to (2, 3): the entry lands there.
  StartScript("{Down}{Down}{Right}T5{Enter}{Esc}");
  UseSheet(2, 3, 2);
  EditData();
  EXPECT_EQ(Sheet.Value(2, 3), 5);

  StartScript("T{Esc}");
  UseSheet(2, 24, 2);
  EditData();
  EXPECT_EQ(Sheet.RowCount, 24);
  EXPECT_EQ(Sheet.ColumnCount, 2);
}

TEST_F(EditorTest, UndoRestoresCellsCountsAndLabelsAndLeaves) {
  StartScript("IS5{Enter}U");  // no Esc: "U" ends the editor
  UseSheet(2, 24, 3);
  Sheet.Value(1, 1) = 2;
  const int64_t freeBefore = mem::FreeMemory();
  EditData();
  EXPECT_EQ(Sheet.RowCount, 24);
  EXPECT_EQ(Sheet.ColumnCount, 3);
  EXPECT_EQ(Sheet.Value(1, 1), 2);
  EXPECT_EQ(Sheet.Value(2, 1), 0);
  EXPECT_EQ(Sheet.Label(1), "Column   1");
  EXPECT_EQ(Sheet.Label(3), "Column   3");
  EXPECT_TRUE(Sheet.WorkTouched);
  EXPECT_EQ(mem::FreeMemory(), freeBefore);  // the copy is given back
  EXPECT_EQ(Trim(PlotRow(3)), std::string(10, ' ') + " Column   1  Column   2  Column   3");
  EXPECT_EQ(Trim(PlotRow(4)), std::string(10, ' ') + "    2.000       0.000       0.000");
}

TEST_F(EditorTest, AStaleGridIsShownAfreshBeforeEditing) {
  StartScript("{Esc}");
  UseSheet(2, 40, 2);
  ShowDataSheet();
  Sheet.RowCount = 5;  // changed while the window was not refreshed
  EditData();
  // 5 rows from line 13; nothing below them, no status line.
  EXPECT_EQ(Trim(PlotRow(17)), At17("    0.000       0.000"));
  EXPECT_EQ(Trim(PlotRow(18)), "");
  EXPECT_EQ(Trim(PlotRow(29)), "");
}

TEST_F(EditorTest, WithoutRoomForTheUndoCopyNothingIsEdited) {
  const mem::Mark mark = mem::TakeMark();
  ASSERT_TRUE(mem::Allocate(mem::FreeMemory() - UndoCopyBytes + 1));
  EditData();  // no keys pushed: a wait for one would end the test
  EXPECT_EQ(MessageNumber, 17);
  EXPECT_FALSE(Sheet.WorkTouched);
  mem::ReleaseToMark(mark);
}

// Long runs of random editor keys (counts and values typed into the fields)
// keep the sheet within its limits and the grid on the sheet, and leave no
// cursor frame behind.
TEST_F(EditorTest, RandomKeysKeepTheSheetWithinItsLimits) {
  const std::vector<std::string> keys = {
      "I",       "I",      "D",      "D",       "T",           "S",      "L",      "R",
      "{Up}",    "{Down}", "{Left}", "{Right}", "{PgUp}",      "{PgDn}", "{Home}", "{End}",
      "0",       "7",      "-",      "(",       ".",           "[",      "{{",     "{Enter}",
      "{Enter}", ")",      "*",      "9",       "{Backspace}", "{Ins}",  "{Del}"};
  std::mt19937 rng(12345);
  for (int run = 0; run < 6; ++run) {
    SCOPED_TRACE(run);
    std::string script;
    for (int k = 0; k < 500; ++k) script += keys[rng() % keys.size()];
    // Enter ends a pending entry; Esc then leaves (Esc in an entry acts as Enter).
    StartScript(script + "{Enter}{Esc}{Esc}{Esc}");
    UseSheet(2, 1 + static_cast<int>(rng() % 30), 2 + static_cast<int>(rng() % 4));
    EditData();
    EXPECT_GE(Sheet.RowCount, 1);
    EXPECT_LE(Sheet.RowCount, MaxRows);
    EXPECT_GE(Sheet.ColumnCount, 1);
    EXPECT_LE(Sheet.ColumnCount, MaxColumns);
    EXPECT_TRUE(GridFitsSheet(Sheet, Grid));
    EXPECT_LE(Sheet.HorColumn, Sheet.ColumnCount);
    EXPECT_LE(Sheet.VerColumn, Sheet.ColumnCount);
    EXPECT_FALSE(GridHasStrayPixels());
  }
}

// ---------------------------------------------------------------------------
// "Edit Labels".

TEST_F(EditorTest, LabelsOfTheChosenColumns) {
  StartScript("LHeight{Enter}CLWeight{Enter}{snap w}{Esc}");
  UseSheet(2, 24, 2);
  EditLabels();
  EXPECT_EQ(Sheet.Label(1), "Height");
  EXPECT_EQ(Sheet.Label(2), "Weight");
  EXPECT_FALSE(Sheet.WorkTouched);
  EXPECT_EQ(SnapMenu("w", 1), "    Edit Labels");
  EXPECT_EQ(SnapMenu("w", 3), "     Column 2");
  EXPECT_EQ(SnapMenu("w", 4), "Label: Weight");
  // Columns of 9 from column 20.
  EXPECT_EQ(Trim(PlotRow(3)), std::string(19, ' ') + " Height   Weight");
}

TEST_F(EditorTest, OneVariableLabelIsStoredForEveryColumnAndShownOnce) {
  StartScript("CCLSize{Enter}{Esc}");
  UseSheet(1, 20, 5);
  EditLabels();
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(Sheet.Label(j), "Size") << "column " << j;
  EXPECT_EQ(Sheet.Label(6), "Unnamed");
  EXPECT_EQ(Trim(PlotRow(5)), "       Size");
}

struct LabelCase {
  const char* name;
  const char* script;
  const char* label;
};

TEST_F(EditorTest, LabelEntriesAreCutKeptAsTypedAndMayBeEmpty) {
  const LabelCase cases[] = {
      {"cut to 12", "LABCDEFGHIJKLMNOP{Enter}{Esc}", "ABCDEFGHIJKL"},
      {"not upper-cased", "Lheight{Enter}{Esc}", "height"},
      {"empty", "L{Ctrl-Y}{Enter}{Esc}", ""},
      {"an @ is a character", "La@b{Enter}{Esc}", "a@b"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartScript(c.script);
    UseSheet(2, 24, 2);
    EditLabels();
    EXPECT_EQ(Sheet.Label(1), c.label);
    EXPECT_EQ(MessageNumber, 0);
    EXPECT_EQ(Trim(MenuRow(4)), Trim(std::string("Label: ") + c.label));
  }
}

TEST_F(EditorTest, LabelsOverAGraphShowTheSheetFirst) {
  StartScript("{Esc}");
  UseSheet(2, 24, 2);
  HasGraph[2] = true;
  Sheet.GridShown = false;
  EditLabels();
  EXPECT_TRUE(Sheet.GridShown);
  EXPECT_EQ(Trim(PlotRow(1)), "Data NONAME is");
}

}  // namespace
