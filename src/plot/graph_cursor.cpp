// The graph cursor: its pictures, its movement and the Ctrl-X read-out.
#include "plot/graph_cursor.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/memory.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

// Held in world units and kept between calls, so GraphCursor resumes at the last point while that
// is still inside the plot frame.
WorldPoint CursorPosition;
CursorImagesRecord CursorImages;

namespace {

// The picture drawn by exclusive-or and then captured, from the top-left
// corner of a cleared screen.
gfx::Picture CapturedPicture(bool filled, int width1, int height1) {
  gfx::ClearScreen();
  gfx::SetColour(TextColour);
  if (filled) {
    gfx::SetFillStyle(1, TextColour);
    gfx::Bar(0, 0, width1, height1);
  } else {
    gfx::Rectangle(0, 0, width1, height1);
  }
  gfx::Picture picture;
  if (mem::Allocate(gfx::ImageSize(0, 0, width1, height1))) {
    gfx::GetImage(0, 0, width1, height1, picture);
  }
  return picture;
}

// The part of a picture placed at (x, y) that lies inside 0..maxX, 0..maxY.
bool CropToWindow(const gfx::Picture& picture, int& x, int& y, gfx::Picture& part) {
  // Offsets within the picture, right and bottom exclusive. A picture 9 wide at x = -3 gives left
  // 3 and, with room on the right, a part 6 wide; x then becomes 0.
  int left = std::max(0, -x), top = std::max(0, -y);
  int right = std::min(picture.width, PlotMaxX() + 1 - x);
  int bottom = std::min(picture.height, PlotMaxY() + 1 - y);
  if (left >= right || top >= bottom) return false;
  part.width = right - left;
  part.height = bottom - top;
  part.pixels.clear();
  for (int row = top; row < bottom; ++row) {
    auto start = picture.pixels.begin() + static_cast<long>(row) * picture.width;
    part.pixels.insert(part.pixels.end(), start + left, start + right);
  }
  x += left;
  y += top;
  return true;
}

}  // namespace

void InitGraphCursor() {
  CursorPosition = {0, 0};
}

// Clears the screen, so whatever was on it must be drawn again. With MaxX 639 and MaxY 479, cw is
// 4 and ch is 8: corners 0..8 by 0..16, with the point in the middle.
void MakeCursorImages() {
  CursorImages.cw = MaxX / 160 + 1;
  CursorImages.ch = MaxY / 50 - 1;
  int w1 = 2 * CursorImages.cw, h1 = 2 * CursorImages.ch;
  CursorImages.outline = CapturedPicture(false, w1, h1);
  CursorImages.filled = CapturedPicture(true, w1, h1);
  gfx::ClearScreen();
}

// Exclusive-or drawing: a second call with the same picture and point restores the pixels beneath.
void DrawCursorImage(const gfx::Picture& picture, WorldPoint p) {
  // CropToWindow indexes rows by width and height, so a pixel count that disagrees would make it
  // read outside the vector.
  if (picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) return;
  int x = ColumnOf(p.x) - CursorImages.cw, y = RowOf(p.y) - CursorImages.ch;
  gfx::Picture part;
  if (CropToWindow(picture, x, y, part)) gfx::PutImage(x, y, part, gfx::WriteMode::Xor);
}

void MoveCursorPoint(uint8_t key, WorldPoint& p) {
  PlotFrameRecord& f = PlotFrame[PlotWindow];
  if (key == KeyIns) {
    // Ins toggles between two factors whose product is 20: 2 becomes 10, then 2 again. The factor
    // must never be zero.
    f.CursorStepFactor = 20 / f.CursorStepFactor;
    return;
  }
  if (key == KeyDel) {
    p = f.Centre;
    return;
  }
  if (!NavigationKeys.Contains(key)) return;
  // The factor counts pixel columns, as the rest of the expression is the world width of one.
  long double step = f.CursorStepFactor * 2 * f.HalfWidth / PlotMaxX();
  long double verticalStep = step * f.AspectFactor / AspectRatio;
  // The codes 171..181 lie like the numeric keypad: the remainder by 4 gives
  // the column (left, middle, right), the group of four the row.
  int horizontal = 1 - std::abs(key % 4 - 1);
  // Integer division makes 171..173 give 1 (up), 175..177 give 0 and 179..181 give -1.
  int vertical = 1 - (key - 170) / 4;
  p.x += horizontal * step;
  p.y += vertical * verticalStep;
}

void GraphCursor() {
  // The appended letters guarantee that both indexes below exist, even when AxisLetters is empty.
  std::string letters = PlotFrame[PlotWindow].AxisLetters + "XY";
  ClearWindow(MenuWindow);
  WriteTitle("Cursor");
  WriteHot("\x1b\x18\x19\x1a  Home End Page");
  WriteHot("Ins=step  Del-->Cen");
  NewLine();
  WriteHot(std::string(1, letters[0]) + " =");
  WriteHot(std::string(1, letters[1]) + " =");

  SelectWindow(PlotWindow);
  if (!InsidePlotFrame(CursorPosition)) CursorPosition = PlotFrame[PlotWindow].Centre;
  for (;;) {
    SelectWindow(MenuWindow);
    WriteRealField(5, 19, 6, 15, 13, CursorPosition.x);
    WriteRealField(5, 19, 7, 15, 13, CursorPosition.y);
    SelectWindow(PlotWindow);
    DrawCursorImage(CursorImages.outline, CursorPosition);
    uint8_t key = ChooseKey(NavigationKeys);
    // Erases the outline by drawing it again, which must happen before the point moves or a copy
    // would stay behind.
    DrawCursorImage(CursorImages.outline, CursorPosition);
    if (key == KeyEsc) return;
    if (key >= KeyHome && key <= KeyDel) MoveCursorPoint(key, CursorPosition);
  }
}
