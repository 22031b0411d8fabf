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

// Enters graphics mode. device 0 detects (VGA 640x480x16); otherwise the
// device and mode numbers of display_modes.h. Returns 0 on success, else a
// negative code with errorText set ("graphics hardware not detected", ...).
int OpenGraphics(int device, int mode, std::string& errorText);
void CloseGraphics();
bool GraphicsOpen();
const DisplayMode& CurrentMode();

int MaxX();
int MaxY();
int MaxColour();

// Viewport: absolute screen rectangle; later co-ordinates are relative to its
// top-left corner and clipped to it.
void SetViewport(int x1, int y1, int x2, int y2);
void ClearViewport();  // to colour 0, position (0, 0)
void ClearScreen();    // whole screen to colour 0, viewport = whole screen

void MoveTo(int x, int y);
void MoveRel(int dx, int dy);
int GetX();
int GetY();

void SetColour(int colour);
int GetColour();
void SetWriteMode(WriteMode mode);  // for lines and rectangles

void Line(int x1, int y1, int x2, int y2);
void LineTo(int x, int y);
void Rectangle(int x1, int y1, int x2, int y2);
// pattern 1 is solid; 2..11 are the layer's own 8x8 patterns; 0 fills with colour 0.
void SetFillStyle(int pattern, int colour);
void Bar(int x1, int y1, int x2, int y2);  // filled, no outline
void FillPolygon(const std::vector<Point>& points);  // filled with the fill style, outlined in the colour
void FloodFill(int x, int y, int borderColour);
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);  // 0 outside the viewport

// Text in the 8x8 font. Strings are bytes of code page 437.
void SetTextStyle(Direction direction, int size);  // size 1 or 2
void SetTextJustify(HJustify h, VJustify v);
void OutText(const std::string& text);  // at the current position; advances it (left-justified horizontal)
void OutTextXY(int x, int y, const std::string& text);
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);

// Pictures; co-ordinates relative to the viewport, not clipped by it but by the screen.
long ImageSize(int x1, int y1, int x2, int y2);  // bytes the picture needs; -1 when too large
void GetImage(int x1, int y1, int x2, int y2, Picture& picture);
void PutImage(int x, int y, const Picture& picture, WriteMode mode);

// Palette registers 1..15 (6-bit rgbRGB values) on 16-colour modes.
void SetPaletteRegister(int reg, int value);
int GetPaletteRegister(int reg);

// For the backends: the framebuffer, its RGB colours and a change counter.
const uint8_t* FrameBuffer();
uint32_t ColourRGB(int index);  // 0xRRGGBB of a palette index in the current mode
uint64_t ChangeCount();         // grows whenever a pixel or a palette register may have changed

}  // namespace gfx
