// Pop-up boxes: the screen under a box is saved before the box is drawn and
// put back when it closes, innermost first.
#include "platform/graphics.h"
#include "platform/memory.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

PopupStackRecord PopupStack;

namespace {

// Memory kept free beyond the picture, so the box's own work still fits.
constexpr long PopupReserve = 2000;

void FailPopup() {
  MessageNumber = 38;  // "overflow"
  ++PopupStack.failedAbove[PopupStack.depth];
}

}  // namespace

void OpenPopup(int window, int c1, int r1, int c2, int r2) {
  if (PopupStack.depth >= MaxPopups) {
    FailPopup();
    return;
  }
  SelectWindow(window);
  int x1 = (c1 - 1) * CellWidth, x2 = c2 * CellWidth + 2 * CellMargin;
  int y1 = (r1 - 1) * CellHeight, y2 = r2 * CellHeight + 2 * CellMargin;
  long size = gfx::ImageSize(x1, y1, x2, y2);
  if (size < 0 || mem::LargestFreeBlock() < size + PopupReserve) {
    FailPopup();
    return;
  }
  PopupEntry& entry = PopupStack.entries[PopupStack.depth];
  entry.mark = mem::TakeMark();
  mem::Allocate(size);
  entry.left = x1;
  entry.top = y1;
  gfx::GetImage(x1, y1, x2, y2, entry.picture);
  ++PopupStack.depth;
  PopupStack.failedAbove[PopupStack.depth] = 0;
}

void ClosePopup(int window) {
  // A close that matches a failed open has nothing to put back.
  if (PopupStack.failedAbove[PopupStack.depth] > 0) {
    --PopupStack.failedAbove[PopupStack.depth];
    return;
  }
  if (PopupStack.depth == 0) return;
  SelectWindow(window);
  PopupEntry& entry = PopupStack.entries[--PopupStack.depth];
  gfx::PutImage(entry.left, entry.top, entry.picture, gfx::WriteMode::Copy);
  mem::ReleaseToMark(entry.mark);
  entry.picture = gfx::Picture{};
}

void ResetPopups() {
  PopupStack = PopupStackRecord{};
}
