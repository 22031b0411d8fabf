// Selecting and clearing windows, the drawing position in character cells,
// and boxes of cells.
#include "platform/graphics.h"
#include "ui/layout.h"
#include "ui/pulldown_pictures.h"
#include "ui/toolkit.h"

// Maps character cells, counted from 1, to pixels inside the current window, whose record is kept
// as a copy in ScreenWindow[0]. SelectWindow makes that copy and sets the viewport that later
// drawing is relative to. ClearWindow, DrawBox and FrameBox also set TextRegion, the cells that
// later text is laid out in, and leave the drawing position at its first cell.
TextRegionRecord TextRegion;
bool HasGraph[10] = {};

int CellX(int column) {
  return (column - 1) * CellWidth + CellMargin;
}
int CellY(int row) {
  return (row - 1) * CellHeight + CellMargin;
}

void SelectWindow(int window) {
  if (window < 1 || window > 9) return;
  ScreenWindow[0] = ScreenWindow[window];
  const ScreenWindowRecord& w = ScreenWindow[0];
  gfx::SetViewport(w.x1, w.y1, w.x2, w.y2);
}

void ClearWindow(int window) {
  if (window < 1 || window > 9) return;
  // Open pull-down windows under this one keep their pictures; a hidden
  // pull-down that is cleared itself comes back on top first.
  CoverPullDowns(window);
  UncoverPullDown(window);
  const ScreenWindowRecord& w = ScreenWindow[window];
  // Window 4 has no room in the layout used: its clear rectangle is empty.
  if (w.clearX1 <= w.clearX2 && w.clearY1 <= w.clearY2) {
    gfx::SetViewport(w.clearX1, w.clearY1, w.clearX2, w.clearY2);
    gfx::ClearViewport();
  }
  SelectWindow(window);
  TextRegion = {1, 1, w.columns, w.rows};
  MoveToCell(1, 1);
  if (window > 4) {
    gfx::SetColour(HiliteColour);
    gfx::Rectangle(0, 0, w.width1, w.height1);
  }
  gfx::SetColour(TextColour);
  HasGraph[window] = false;
}

void MoveToCell(int column, int row) {
  gfx::MoveTo(CellX(column), CellY(row));
}

void NewLine() {
  gfx::MoveTo(CellMargin, gfx::GetY() + CellHeight);
}

namespace {

// The pixel block of cells (c1, r1)-(c2, r2) that boxes fill and frame.
struct Block {
  int x1, y1, x2, y2;
};

Block BoxBlock(int c1, int r1, int c2, int r2) {
  // With CellWidth 8 and CellMargin 2, columns 3 to 5 give x from 16 to 43, around text from 18 to
  // 41.
  return {(c1 - 1) * CellWidth, (r1 - 1) * CellHeight, c2 * CellWidth + 2 * CellMargin - 1,
          r2 * CellHeight - 1};
}

void SetBoxRegion(int c1, int r1, int c2, int r2) {
  TextRegion = {r1, c1, c2 - c1 + 1, r2 - r1 + 1};
}

}  // namespace

void DrawBox(int c1, int r1, int c2, int r2, int fillColour, int frameColour) {
  SetBoxRegion(c1, r1, c2, r2);
  Block b = BoxBlock(c1, r1, c2, r2);
  gfx::SetFillStyle(1, fillColour);
  gfx::Bar(b.x1, b.y1, b.x2, b.y2);
  gfx::SetColour(frameColour);
  gfx::Rectangle(b.x1, b.y1, b.x2, b.y2);
  gfx::MoveTo(b.x1 + CellMargin, b.y1 + CellMargin);
}

void FrameBox(int c1, int r1, int c2, int r2, int colour) {
  SetBoxRegion(c1, r1, c2, r2);
  Block b = BoxBlock(c1, r1, c2, r2);
  gfx::SetColour(colour);
  // The top edge is one pixel higher than in DrawBox, and nothing is filled, so the inside stays.
  gfx::Rectangle(b.x1, b.y1 - 1, b.x2, b.y2);
  gfx::MoveTo(b.x1 + CellMargin, b.y1 + CellMargin);
}

void ClearCells(int c1, int r1, int c2, int r2) {
  DrawBox(c1, r1, c2, r2, 0, 0);
  gfx::SetColour(TextColour);
}

// Unlike ClearCells, leaves TextRegion and the drawing colour alone; half a margin stays unpainted
// above and below.
void FillCells(int c1, int r1, int c2, int r2, int colour) {
  int halfMargin = CellMargin / 2;
  gfx::SetFillStyle(1, colour);
  gfx::Bar((c1 - 1) * CellWidth + CellMargin, (r1 - 1) * CellHeight + halfMargin,
           c2 * CellWidth + CellMargin - 1, r2 * CellHeight - halfMargin - 1);
  MoveToCell(c1, r1);
}
