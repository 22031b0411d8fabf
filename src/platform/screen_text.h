// Reading the screen the way a user does: each character cell of a window is
// matched against the 8x8 font, using only the framebuffer's pixels. The
// caller supplies where the windows and cells are (the layout); nothing of the
// program's state is consulted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace screentext {

// Palette indices, row by row; pixels outside the picture read as 0.
struct PixelImage {
  int width = 0, height = 0;
  const uint8_t* pixels = nullptr;
  int At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[static_cast<size_t>(y) * width + x];
  }
};

struct CellMetrics {
  int cellWidth = 8, cellHeight = 8, cellMargin = 0;
};

// A window's outer rectangle (absolute pixels) and its grid of cells.
struct WindowGrid {
  int number = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int columns = 0, rows = 0;
};

constexpr int kNoMatch = -1;

// The code-page-437 code shown by the 8x8 glyph whose top-left pixel is
// (x, y): ' ' for a cell of one colour, kNoMatch when no glyph fits. Every
// colour of the cell is tried as the background (colour 0 first, then the
// most frequent); the glyph is the set of pixels that differ from it and must
// match exactly. So text on colour 0 always reads right; a glyph drawn in 0 on
// a colour reads right unless its inverse is a glyph too (as with the bullet
// and the inverse bullet).
int DecodeGlyph(const PixelImage& image, int x, int y);

// The rows of a window, each exactly `columns` characters of UTF-8 text
// ('?' for a cell that matches no glyph). Cell (c, r) starts at
// ((c - 1) * cellWidth + cellMargin, (r - 1) * cellHeight + cellMargin) from
// the outer rectangle's top-left corner.
std::vector<std::string> DecodeWindow(const PixelImage& image, const WindowGrid& window,
                                      const CellMetrics& cells);

// True when the window's outer rectangle is outlined: every pixel of its four
// edges has one and the same non-zero colour (a framed pull-down or animation
// window).
bool IsFramed(const PixelImage& image, const WindowGrid& window);

// The screen text: for each window of `always`, then each window of
// `ifFramed` that IsFramed, a line "window N COLSxROWS" and its rows.
std::string DescribeScreen(const PixelImage& image, const std::vector<WindowGrid>& always,
                           const std::vector<WindowGrid>& ifFramed, const CellMetrics& cells);

}  // namespace screentext
