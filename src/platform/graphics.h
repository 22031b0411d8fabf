// The pixel graphics layer: a software framebuffer of palette indices with a
// viewport, clipping, lines, bars, fill patterns, polygons, flood fill, pictures
// and 8x8 text. The same code draws in the window and headless; the backends
// only show the framebuffer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display_modes.h"

namespace gfx {

enum class WriteMode { Copy, Xor };
enum class Direction { Horizontal, Vertical };
enum class HJustify { Left, Centre, Right };
enum class VJustify { Bottom, Centre, Top };

struct Point {
  int x, y;
};

// A saved screen rectangle.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // row by row, width * height palette indices
};

// Result codes of OpenGraphics.
constexpr int kGraphicsOk = 0;
constexpr int kUnknownDevice = -4;
constexpr int kUnknownMode = -10;

// Enters graphics mode. device 0 detects (VGA 640x480x16); otherwise the
// device and mode numbers of display_modes.h. Returns 0 on success, else a
// negative code with errorText set (and the previous mode, if any, left as it
// was). A new mode starts with a black screen, the whole screen as viewport,
// colour and solid fill in MaxColour, copy mode, horizontal text of size 1
// justified left and top, and the default palette.
int OpenGraphics(int device, int mode, std::string& errorText);
void CloseGraphics();
bool GraphicsOpen();
const DisplayMode& CurrentMode();

int MaxX();
int MaxY();
int MaxColour();

// Viewport: absolute screen rectangle (corners in any order, parts off the
// screen allowed); later co-ordinates are relative to its top-left corner and
// clipped to it. The current position moves to (0, 0).
void SetViewport(int x1, int y1, int x2, int y2);
void ClearViewport();  // to colour 0, position (0, 0)
void ClearScreen();    // whole screen to colour 0, viewport = whole screen

void MoveTo(int x, int y);
void MoveRel(int dx, int dy);
int GetX();
int GetY();

// Colours above MaxColour (and below 0) given to any drawing call are clamped
// to 0..MaxColour, so that a colour chosen for a richer mode still shows (as
// the brightest colour) instead of vanishing into the background.
void SetColour(int colour);
int GetColour();
// For Line, LineTo and Rectangle: each pixel of one figure is written once,
// so drawing a figure twice in Xor restores the screen.
void SetWriteMode(WriteMode mode);

void Line(int x1, int y1, int x2, int y2);
void LineTo(int x, int y);
void Rectangle(int x1, int y1, int x2, int y2);
// pattern 1 is solid; 2..11 are the layer's own 8x8 patterns (set bits in the
// colour, clear bits in colour 0, aligned to the screen); 0 fills with colour 0.
// Other pattern numbers fill solid.
void SetFillStyle(int pattern, int colour);
void Bar(int x1, int y1, int x2, int y2);  // filled, no outline
// Closed polygon, filled by the even-odd rule with the fill style, then
// outlined in the colour (both in copy mode).
void FillPolygon(const std::vector<Point>& points);
// Fills the 4-connected area around (x, y) that is bounded by pixels of
// borderColour (and the viewport) with the fill style.
void FloodFill(int x, int y, int borderColour);
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);  // 0 outside the viewport

// Text in the 8x8 font. Strings are bytes of code page 437. Only the set
// pixels of the glyphs are drawn, in the colour; clipped to the viewport.
// Vertical text is turned 90 degrees counter-clockwise and reads from bottom
// to top. Justification places the text's box relative to the point along the
// screen's axes: HJustify along x (Left: box starts at x, Centre: at
// x - extent / 2, Right: ends at x - 1), VJustify along y (Top: box starts at
// y, Centre: at y - extent / 2, Bottom: ends at y - 1). The extent along the
// reading direction is TextWidth, across it TextHeight; so for vertical text
// VJustify places the text's length and HJustify its thickness.
void SetTextStyle(Direction direction, int size);  // size 1 or 2 (others clamped)
void SetTextJustify(HJustify h, VJustify v);
// At the current position; advances it by the text's width when the text is
// horizontal and left-justified.
void OutText(const std::string& text);
void OutTextXY(int x, int y, const std::string& text);
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);

// Pictures; co-ordinates relative to the viewport, not clipped by it but by the screen.
long ImageSize(int x1, int y1, int x2, int y2);  // bytes the picture needs; -1 when too large
void GetImage(int x1, int y1, int x2, int y2, Picture& picture);
void PutImage(int x, int y, const Picture& picture, WriteMode mode);

// Palette registers 0..15 hold 6-bit rgbRGB values (bit 0 blue 2/3, bit 1
// green 2/3, bit 2 red 2/3, bits 3..5 the same colours 1/3); they decide the
// colours of the 16-colour modes (and the four of EGA64 mode 1). Values are
// clamped to 0..63; other register numbers are ignored (Get gives -1).
void SetPaletteRegister(int reg, int value);
int GetPaletteRegister(int reg);

// For the backends: the framebuffer, its RGB colours and a change counter.
const uint8_t* FrameBuffer();
uint32_t ColourRGB(int index);  // 0xRRGGBB of a palette index in the current mode
uint64_t ChangeCount();         // grows whenever a pixel or a palette register may have changed

}  // namespace gfx
