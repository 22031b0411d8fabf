// The graph cursor (Ctrl-X): a small box moved over the graph with the
// navigation keys while the left column shows its plot co-ordinates. Its
// pictures and movement also serve the text overlay.
#pragma once

#include <cstdint>

#include "platform/graphics.h"
#include "plot/plot_frame.h"

// Where the graph cursor stands; (0, 0) at program start, kept between uses.
extern WorldPoint CursorPosition;

// The two cursor pictures of this graphics pass, (2 cw + 1) x (2 ch + 1)
// pixels in TextColour: the outline for the graph cursor, the filled box for
// the text overlay.
struct CursorImagesRecord {
  int cw = 0, ch = 0;  // half-width and half-height in pixels
  gfx::Picture outline, filled;
};
extern CursorImagesRecord CursorImages;

// Once at program start: the cursor at (0, 0).
void InitGraphCursor();
// At every graphics start, before the screen is cleared: draws each picture at
// the top-left of the screen, copies it into memory, then clears the screen.
void MakeCursorImages();
// Exclusive-or of a cursor picture centred on the mapped point, in the
// selected PlotWindow; only the part inside the window is drawn, so drawing
// it twice restores the screen.
void DrawCursorImage(const gfx::Picture& picture, WorldPoint p);

// One cursor step for a navigation key: the arrows, Home, End, PgUp and PgDn
// move like the numeric keypad by CursorStepFactor pixels; Ins switches the
// step between 20 and 1 pixel; Del returns to the frame's centre.
void MoveCursorPoint(uint8_t key, WorldPoint& p);
// The Ctrl-X cursor, until Esc.
void GraphCursor();
