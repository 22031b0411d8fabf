// The editor's steps on a sheet, apart from drawing: cursor moves, paging the
// grid to the cursor, and inserting, deleting, swapping and transposing.
#include <algorithm>
#include <utility>

#include "datasheet/editor.h"
#include "ui/toolkit.h"

namespace {

// One wrap round the ends, then (for a layout older than the sheet) clamped.
int Wrap(int index, int count) {
  if (index <= 0) index += count;
  if (index > count) index -= count;
  return std::clamp(index, 1, count);
}

// Pages `first` by `shown` until index lies in first .. first + shown - 1,
// never past 1 or the end of the count. True when it moved. (An index past
// the count counts as the last one, so the paging always ends.)
bool PageTo(int index, int& first, int shown, int count) {
  const int before = first;
  count = std::max(1, count);
  index = std::clamp(index, 1, count);
  shown = std::max(1, shown);
  while (index < first) first = std::max(1, first - shown);
  while (index > first + shown - 1) {
    first += shown;
    if (first + shown - 1 > count) first = count + 1 - shown;
  }
  first = std::max(1, first);
  return first != before;
}

void ZeroRow(DataSheet& sheet, int row) {
  sheet.Cells[row - 1].fill(0.0L);
}

}  // namespace

EditorCursor MoveCursor(const DataSheet& sheet, EditorCursor cursor, uint8_t key, int shownRows) {
  int r = cursor.Row, c = cursor.Column;
  switch (key) {
    case KeyHome:
      r = 1;
      break;
    case KeyUp:
      r -= 1;
      break;
    case KeyPgUp:
      r -= shownRows;
      break;
    case KeyLeft:
      c -= 1;
      break;
    case KeyRight:
      c += 1;
      break;
    case KeyEnd:
      r = sheet.RowCount;
      break;
    case KeyDown:
      r += 1;
      break;
    case KeyPgDn:
      r += shownRows;
      break;
    default:
      break;
  }
  return {Wrap(r, sheet.RowCount), Wrap(c, sheet.ColumnCount)};
}

EditorCursor AdvanceCursor(const DataSheet& sheet, EditorCursor cursor) {
  if (sheet.RowByRowInput) {
    if (cursor.Column < sheet.ColumnCount) return {cursor.Row, cursor.Column + 1};
    if (cursor.Row < sheet.RowCount) return {cursor.Row + 1, 1};
  } else {
    if (cursor.Row < sheet.RowCount) return {cursor.Row + 1, cursor.Column};
    if (cursor.Column < sheet.ColumnCount) return {1, cursor.Column + 1};
  }
  return cursor;  // the last cell
}

void PageToCursor(const DataSheet& sheet, GridGeometry& grid, EditorCursor cursor, bool& rowsMoved,
                  bool& columnsMoved) {
  rowsMoved = PageTo(cursor.Row, grid.FirstShownRow, grid.ShownRows, sheet.RowCount);
  columnsMoved = PageTo(cursor.Column, grid.FirstShownColumn, grid.ShownColumns, sheet.ColumnCount);
}

void InsertRow(DataSheet& sheet, int row) {
  if (sheet.RowCount >= MaxRows || row < 1 || row > MaxRows) return;
  for (int i = MaxRows; i > row; --i) sheet.Cells[i - 1] = sheet.Cells[i - 2];
  ZeroRow(sheet, row);
  sheet.RowCount += 1;
}

int DeleteRows(DataSheet& sheet, int row, int below) {
  if (row < 1 || row > sheet.RowCount) return 0;
  const int count = std::min(std::max(0, below), sheet.RowCount - row) + 1;
  // The rest of the 200-row block moves up; what frees up at its bottom is 0.
  for (int i = row; i + count <= MaxRows; ++i) sheet.Cells[i - 1] = sheet.Cells[i + count - 1];
  for (int i = MaxRows + 1 - count; i <= MaxRows; ++i) ZeroRow(sheet, i);
  sheet.RowCount -= count;
  // A sheet has at least one row: deleting them all leaves an empty one.
  if (sheet.RowCount == 0) {
    sheet.RowCount = 1;
    ZeroRow(sheet, 1);
  }
  return count;
}

void SwapColumns(DataSheet& sheet, int left, int right) {
  if (left < 1 || left > MaxColumns || right < 1 || right > MaxColumns) return;
  for (auto& cells : sheet.Cells) std::swap(cells[left - 1], cells[right - 1]);
  std::swap(sheet.Label(left), sheet.Label(right));
}

bool TransposeSheet(DataSheet& sheet) {
  if (sheet.RowCount > MaxColumns) return false;
  for (int i = 1; i <= MaxColumns; ++i)
    for (int j = i + 1; j <= MaxColumns; ++j) std::swap(sheet.Value(i, j), sheet.Value(j, i));
  std::swap(sheet.RowCount, sheet.ColumnCount);
  return true;
}

void KeepColumnChoicesInSheet(DataSheet& sheet) {
  if (sheet.HorColumn > sheet.ColumnCount) sheet.HorColumn = 1;
  if (sheet.VerColumn > sheet.ColumnCount) sheet.VerColumn = std::min(2, sheet.ColumnCount);
  sheet.DestColumn = std::min({sheet.DestColumn, sheet.ColumnCount + 1, MaxColumns});
}
