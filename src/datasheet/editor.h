// The data editor: a cursor over the data grid, values typed into cells as
// formulas, rows inserted and deleted, two columns swapped, the sheet
// transposed, and everything undone since the editor was opened; and the
// "Edit Labels" box for the column labels.
#pragma once

#include <cstdint>

#include "datasheet/display.h"
#include "datasheet/sheet.h"

// "Edit": runs until Esc or "U" (undo, which also leaves). Afterwards the
// work counts as touched. Message 17 "no more room" (and no editing) when the
// budget cannot hold the copy that undo needs.
void EditData();
// "Edit Labels": runs until Esc. In the one-variable mode a new label is
// stored for every column; otherwise for the chosen one.
void EditLabels();

// Pages the screen's grid so that the cell (row, column) is shown, and draws
// the grid (and the labels, when the columns moved) again if it moved.
void EnsureCursorShown(int row, int column);

// ---------------------------------------------------------------------------
// The editing steps on a sheet, without drawing.

struct EditorCursor {
  int Row = 1;
  int Column = 1;
};

// Home, Up, PgUp, Left, Right, End, Down, PgDn: the cursor's new cell. A move
// past either end wraps round once; the result always lies within the rows
// and columns in use.
EditorCursor MoveCursor(const DataSheet& sheet, EditorCursor cursor, uint8_t key, int shownRows);
// The cell after an entry: along the row (row by row) or down the column;
// the last cell of the sheet stays.
EditorCursor AdvanceCursor(const DataSheet& sheet, EditorCursor cursor);
// FirstShownRow and FirstShownColumn paged so that the cursor's cell is shown.
// Returns whether the rows and whether the columns moved.
void PageToCursor(const DataSheet& sheet, GridGeometry& grid, EditorCursor cursor, bool& rowsMoved,
                  bool& columnsMoved);

// A new row of zeros at row (the rows from there move down; row 200 is lost).
void InsertRow(DataSheet& sheet, int row);
// Deletes the row and up to `below` rows after it (as many as the sheet has),
// moving the rest up and filling the freed rows at the bottom of the block
// with zeros. One row always remains: deleting them all leaves one row of
// zeros. Returns the number of rows deleted.
int DeleteRows(DataSheet& sheet, int row, int below);
// Exchanges the cells (all 200 rows) and the labels of two columns.
void SwapColumns(DataSheet& sheet, int left, int right);
// Mirrors the 20 x 20 block of rows 1..20 and columns 1..20 and exchanges
// RowCount and ColumnCount; only for sheets of at most 20 rows (else false,
// nothing changed). Labels stay.
bool TransposeSheet(DataSheet& sheet);
// After the column count changed (transpose, undo): a plot column past the
// last column goes back to column 1 (x) or 2 (y), as after "Cols"; a
// destination past ColumnCount + 1 becomes ColumnCount + 1 (at most 20).
void KeepColumnChoicesInSheet(DataSheet& sheet);
