// State shared by the files of the graphics layer (not for the program: it
// uses graphics.h). Drawing works in absolute screen co-ordinates against the
// clip rectangle, the part of the viewport that lies on the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics.h"

namespace gfx::detail {

// An inclusive rectangle; empty when x1 > x2 or y1 > y2.
struct Rect {
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  bool Empty() const { return x1 > x2 || y1 > y2; }
  bool Contains(int64_t x, int64_t y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

struct GraphicsState {
  bool open = false;
  DisplayMode mode;
  std::vector<uint8_t> pixels;  // mode.width * mode.height palette indices, row by row
  Rect viewport;                // as set, absolute; may reach off the screen
  Rect clip;                    // viewport intersected with the screen
  int x = 0, y = 0;             // current position, relative to the viewport
  int colour = 0;
  WriteMode writeMode = WriteMode::Copy;
  int fillPattern = 1;
  int fillColour = 0;
  Direction textDirection = Direction::Horizontal;
  int textSize = 1;
  HJustify hJustify = HJustify::Left;
  VJustify vJustify = VJustify::Top;
  int paletteRegisters[16] = {};
};

GraphicsState& State();
// Records that pixels or colours may have changed (for ChangeCount).
void Touch();
// A colour the current mode can show (see ReduceColour in graphics_core.cpp).
int ReduceColour(int colour);
// Resets the palette registers to the defaults of the current mode.
void ResetPalette();
Rect ScreenRect();

// Absolute co-ordinates of a viewport-relative point.
inline int64_t AbsX(int x) {
  return int64_t{x} + State().viewport.x1;
}
inline int64_t AbsY(int y) {
  return int64_t{y} + State().viewport.y1;
}

// Writes one pixel (absolute) when it lies inside rect; colour already reduced.
inline void Plot(const Rect& rect, int64_t x, int64_t y, int colour, WriteMode mode) {
  if (!rect.Contains(x, y)) return;
  GraphicsState& s = State();
  uint8_t& p = s.pixels[static_cast<size_t>(y) * s.mode.width + static_cast<size_t>(x)];
  p = mode == WriteMode::Xor ? static_cast<uint8_t>(p ^ colour) : static_cast<uint8_t>(colour);
}

// A horizontal run of pixels x1..x2 (any order) on row y, clipped to rect.
void HorizontalRun(const Rect& rect, int64_t x1, int64_t x2, int64_t y, int colour, WriteMode mode);
// A line between two absolute points, both ends included, clipped to rect.
void DrawLine(const Rect& rect, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int colour,
              WriteMode mode);
// The colour the fill style gives the absolute pixel (x, y).
int FillColourAt(int x, int y);

}  // namespace gfx::detail
