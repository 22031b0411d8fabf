// "Edit": the cursor over the data grid and the keys of the "Edit" box.
#include "datasheet/editor.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "datasheet/csv_commands.h"
#include "formula/read_number.h"
#include "platform/graphics.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

// The code-page-437 arrows of the box's first line.
constexpr char ArrowUp = 24, ArrowDown = 25, ArrowRight = 26, ArrowLeft = 27;
constexpr uint8_t NoKeyYet = 0;

// One run of the editor. The undo copy holds the cells and counts of the
// moment the editor was opened; the labels are kept too, since swapping
// columns also exchanges their labels.
struct EditorRun {
  EditorCursor cursor;
  int left = 1, right = 1;  // the two columns of "Swap columns"
  uint8_t lastKey = NoKeyYet;
  std::unique_ptr<UndoCopy> undo = std::make_unique<UndoCopy>();
  std::array<std::string, MaxColumns> labels;

  // Gives the copy back and restores the line editor's first-key rule even
  // when the run is cut short (the end of the program).
  ~EditorRun() {
    ReleaseUndoCopy(*undo);
    FirstKeyReplaces = true;
  }
};

int CursorX(const EditorCursor& c) {
  return (c.Column - Grid.FirstShownColumn) * Grid.ColumnWidth + Grid.GridLeft;
}
int CursorY(const EditorCursor& c) {
  return (c.Row - Grid.FirstShownRow) * Sheet.RowHeight + Grid.GridTop;
}

// The cursor frame along the top of the cursor cell, drawn by exclusive-or:
// drawing it a second time erases it.
void ToggleCursorFrame(const EditorCursor& c) {
  SelectWindow(PlotWindow);
  gfx::SetWriteMode(gfx::WriteMode::Xor);
  const int x = CursorX(c), y = CursorY(c);
  FrameBox(x, y, x + Grid.ColumnWidth - 2, y, HiliteColour);
  gfx::SetWriteMode(gfx::WriteMode::Copy);
}

void DrawEditBox() {
  ClearWindow(MenuWindow);
  WriteTitle("Edit");
  WriteHot(std::string("Use ") + ArrowLeft + ArrowUp + ArrowDown + ArrowRight + " to select.");
  NewLine();
  WriteHot("  @Insert   @Delete");
  NewLine();
  WriteHot("   @Swap columns");
  WriteHot("@Left:     @Right:");
  NewLine();
  WriteHot("     @Transpose");
  WriteHot("   @Undo editing");
}

// The key is the entry's first character; the rest is typed in a field over
// the cell and read as a formula. A bad entry keeps the cell (its message
// shows at the next prompt), and the cursor moves on in either case.
void EnterValue(EditorRun& run, uint8_t key) {
  SelectWindow(PlotWindow);
  const int x = CursorX(run.cursor), y = CursorY(run.cursor);
  OpenEntryField(x, y, x + Grid.ColumnWidth - 1, y + Sheet.RowHeight - 1);
  NumberEntryDefault = std::string(1, static_cast<char>(key));
  long double value = 0;
  ReadNumber(value);
  NumberEntryDefault.clear();
  if (MessageNumber == 0) Sheet.Store(run.cursor.Row, run.cursor.Column, value);
  DrawCell(run.cursor.Column, run.cursor.Row);
  run.cursor = AdvanceCursor(Sheet, run.cursor);
  EnsureCursorShown(run.cursor.Row, run.cursor.Column);
}

// "Delete": the cursor row and as many rows below it as the count typed in
// the gap of "curs row +    below" (0 at first). The cursor frame is still
// drawn while the count is typed.
void DeleteCommand(EditorRun& run) {
  SelectWindow(MenuWindow);
  FirstKeyReplaces = true;
  ClearCells(1, 6, 19, 6);
  WriteHot("curs row +    below");
  NumberEntryDefault.assign(1, '0');  // (not = "0": a false -Wrestrict of GCC 12)
  OpenEntryField(12, 6, 13, 6);
  int32_t below = 0;
  ReadIntegerInRange(0, 200, below);
  ClearCells(1, 6, 19, 6);
  NumberEntryDefault.clear();
  FirstKeyReplaces = false;
  ToggleCursorFrame(run.cursor);
  // An empty or bad count deletes nothing, silently.
  if (MessageNumber != 0) {
    MessageNumber = 0;
    return;
  }
  DeleteRows(Sheet, run.cursor.Row, below);
  if (Sheet.RowCount < Grid.ShownRows) Grid.ShownRows = Sheet.RowCount;
  // The view must not reach past the new last row.
  ClampShownPart(Sheet, Grid);
  DrawGrid();
  if (Sheet.RowCount < run.cursor.Row) run.cursor.Row = Sheet.RowCount;
  EnsureCursorShown(run.cursor.Row, run.cursor.Column);
}

// The cursor follows its cell to the mirrored place; the swap columns stay
// within the new column count.
void TransposeCommand(EditorRun& run) {
  if (!TransposeSheet(Sheet)) return;
  run.cursor = {run.cursor.Column, run.cursor.Row};
  if (run.left > Sheet.ColumnCount || run.right > Sheet.ColumnCount) {
    run.left = std::min(run.left, Sheet.ColumnCount);
    run.right = std::min(run.right, Sheet.ColumnCount);
    run.lastKey = NoKeyYet;  // both fields are written again
  }
  KeepColumnChoicesInSheet(Sheet);
  ShowDataSheet();
  EnsureCursorShown(run.cursor.Row, run.cursor.Column);
}

// Everything since the editor was opened is undone.
void UndoEditing(const EditorRun& run) {
  RestoreUndoCells(*run.undo);
  Sheet.RowCount = run.undo->RowCount;
  Sheet.ColumnCount = run.undo->ColumnCount;
  Sheet.ColumnLabels = run.labels;
  KeepColumnChoicesInSheet(Sheet);
  ShowDataSheet();
}

bool IsEntryKey(uint8_t key) {
  return key == '(' || key == '-' || key == '.' || (key >= '0' && key <= '9') || key == '[' ||
         key == '{';
}

bool IsCursorKey(uint8_t key) {
  return key == KeyHome || key == KeyUp || key == KeyPgUp || key == KeyLeft || key == KeyRight ||
         key == KeyEnd || key == KeyDown || key == KeyPgDn;
}

// One key of the box (not Esc and not "U").
void CarryOut(EditorRun& run, uint8_t key) {
  if (key == 'D' && Sheet.RowCount > 1) DeleteCommand(run);
  if (key == 'I' && Sheet.RowCount < MaxRows) {
    InsertRow(Sheet, run.cursor.Row);
    DrawGrid();
  }
  if (key == 'L') run.left = run.left % Sheet.ColumnCount + 1;
  if (key == 'R') run.right = run.right % Sheet.ColumnCount + 1;
  if (key == 'S') {
    SwapColumns(Sheet, run.left, run.right);
    DrawGrid();
    DrawLabelLine();
  }
  if (key == 'T') TransposeCommand(run);
  if (IsEntryKey(key)) EnterValue(run, key);
  if (key == CtrlKey('V')) {  // undone by "U" as every other change
    PasteTable(run.cursor.Row, run.cursor.Column);
    EnsureCursorShown(run.cursor.Row, run.cursor.Column);
  }
  if (IsCursorKey(key)) {
    run.cursor = MoveCursor(Sheet, run.cursor, key, Grid.ShownRows);
    EnsureCursorShown(run.cursor.Row, run.cursor.Column);
  }
}

}  // namespace

void EnsureCursorShown(int row, int column) {
  bool rowsMoved = false, columnsMoved = false;
  PageToCursor(Sheet, Grid, {row, column}, rowsMoved, columnsMoved);
  if (rowsMoved || columnsMoved) DrawGrid();
  if (columnsMoved) DrawLabelLine();
}

void EditData() {
  EditorRun run;
  // The first key of an entry is the one that opened it; the next must not
  // replace it.
  FirstKeyReplaces = false;
  // A grid laid out before the sheet shrank (window refresh off) is drawn anew.
  if (!Sheet.GridShown || !GridFitsSheet(Sheet, Grid)) ShowDataSheet();
  if (!TakeUndoCopy(*run.undo)) return;  // "no more room": no editing without undo
  run.labels = Sheet.ColumnLabels;
  run.cursor = {Grid.FirstShownRow, Grid.FirstShownColumn};
  run.left = 1;
  run.right = Sheet.ColumnCount;
  DrawEditBox();

  const KeySet keys = NavigationKeys + "(-.0123456789DILRSTU[{" + KeySet{CtrlKey('V')};
  while (true) {
    ShowMessage();
    if (run.lastKey == NoKeyYet || run.lastKey == 'L') WriteIntField(7, 8, 8, run.left);
    if (run.lastKey == NoKeyYet || run.lastKey == 'R') WriteIntField(18, 19, 8, run.right);
    ToggleCursorFrame(run.cursor);
    const uint8_t key = ChooseKey(keys);
    // "Delete" keeps the frame while its count is typed and erases it itself.
    if (!(key == 'D' && Sheet.RowCount > 1)) ToggleCursorFrame(run.cursor);
    if (key == KeyEsc) break;
    if (key == 'U') {
      UndoEditing(run);
      break;
    }
    run.lastKey = key;
    CarryOut(run, key);
  }
  Sheet.WorkTouched = true;  // also after "U"
}
