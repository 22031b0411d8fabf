// Drawing the data grid in the PlotWindow and scrolling it.
#include "datasheet/display.h"

#include <algorithm>
#include <string>

#include "platform/graphics.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

// Shared by the drawing functions below: laid out by LayoutGridForScreen, then moved by
// ScrollGrid, so a layout must precede drawing.
GridGeometry Grid;

namespace {

const ScreenWindowRecord& Plot() {
  return ScreenWindow[PlotWindow];
}

}  // namespace

void WritePlainText(const std::string& text) {
  gfx::SetColour(TextColour);
  gfx::OutText(text);
}

void LayoutGridForScreen() {
  Grid = LayoutGrid(Sheet, Plot().columns, Plot().rows - 3);
}

void ShowDataSheet() {
  ClearWindow(PlotWindow);
  gfx::SetColour(TextColour);
  LayoutGridForScreen();
  MoveToCell(1, 1);
  WritePlainText(TitleLineText(Sheet));
  DrawLabelLine();
  DrawGrid();
}

void DrawLabelLine() {
  SelectWindow(PlotWindow);
  // No MoveToCell follows, so the labels start where ClearCells leaves the drawing position.
  ClearCells(Grid.GridLeft, Grid.GridTop - 1, Plot().columns, Grid.GridTop - 1);
  WritePlainText(LabelLineText(Sheet, Grid));
}

void DrawCell(int column, int row) {
  // Tested against the sheet's capacity, not the rows in use, so an outdated layout cannot index
  // outside it.
  if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns) return;
  SelectWindow(PlotWindow);
  int y = (row - Grid.FirstShownRow) * Sheet.RowHeight + Grid.GridTop;
  int x = (column - Grid.FirstShownColumn) * Grid.ColumnWidth + Grid.GridLeft;
  ClearCells(x, y, x + Grid.ColumnWidth - 1, y + Sheet.RowHeight - 1);
  WriteHot(CellText(Sheet, Grid, row, column));
}

void DrawGrid() {
  const int lastRow = Grid.FirstShownRow + Grid.ShownRows - 1;
  const int lastColumn = Grid.FirstShownColumn + Grid.ShownColumns - 1;
  for (int r = Grid.FirstShownRow; r <= lastRow; ++r)
    for (int c = Grid.FirstShownColumn; c <= lastColumn; ++c) DrawCell(c, r);

  // Everything below the grid is cleared; the status goes on the last line.
  SelectWindow(PlotWindow);
  const int lines = Plot().rows;
  const int below = (lastRow + 1 - Grid.FirstShownRow) * Sheet.RowHeight + Grid.GridTop;
  // (In a window too small for the grid the status line takes its last line.)
  ClearCells(1, std::min(below, lines), Plot().columns, lines);
  MoveToCell(1, lines);
  WriteHot(StatusLineText(Sheet, Grid));
  // DispatchDataKey scrolls only while this is set.
  Sheet.GridShown = true;
}

void ScrollGrid(uint8_t key) {
  bool columnsChanged = false;
  // False when clamping leaves the shown part unmoved, as with Up at row 1; nothing is redrawn.
  if (!ScrollGeometry(Sheet, Grid, key, columnsChanged)) return;
  DrawGrid();
  if (columnsChanged) DrawLabelLine();
}
