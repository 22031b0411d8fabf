// Looking at a print: a printer stream as the program writes it (the
// LPT1.PRN file, or what a pipe carries) turned into pictures of its pages.
//
// The stream may hold any number of jobs one after another: text lines, the
// bit-image bands of the dot-matrix types (Esc K, Esc L, Esc * m) and the
// raster graphics of the page printers (Esc *t ... Esc *rB), with 1 to 4
// colour planes. The paper is modelled as the printers move it:
//   - text at 10 characters per inch, lines 1/6 inch apart (or as Esc "3" n
//     sets them: n/216 inch with the IBM commands, n/180 with the Epson ones),
//     drawn with the screen's 8x8 font in a box of 1/10 x 1/10 inch;
//   - a bit-image band is printed at the head and does not move the paper;
//     CR LF then moves it by the line spacing;
//   - raster rows go down the page one dot row each;
//   - a page ends at Esc "E" (the page printers' reset), at a form feed, and
//     when line feeds pass the 11 inches of a sheet; pages without a mark are
//     not given out.
// A page is at least 8.5 x 11 inches, larger when its marks reach further,
// and is rendered at the finest resolution of the graphics on it (80 dots per
// inch for text alone), so a print of one type comes out one pixel per dot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "printing/print_view_marks.h"

namespace printview {

// What a pixel of a page shows: the inks 0..14 by their names ("black",
// "dk red", ... "lt yell") and paper. One-plane dots are black; a colour dot
// is the ink its planes spell (the highest ink of the planes is "no ink",
// that is paper).
constexpr uint8_t Paper = 15;
uint32_t InkColour(uint8_t ink);  // 0xRRGGBB

struct Page {
  int width = 0, height = 0;  // pixels
  int dpiX = 0, dpiY = 0;
  std::vector<uint8_t> pixels;  // an ink (or Paper) per pixel, row by row
  uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A stream read, with every page known to fit the renderer.
struct PrintStream {
  std::vector<SheetMarks> sheets;
};

// Reads the stream. false, with a message that names the byte where reading
// stopped, when the stream is truncated, holds a command this viewer does not
// know or a count that runs past its end, or makes a page too large to
// render; then the stream holds no page.
bool ReadPrinterStream(const uint8_t* bytes, size_t size, PrintStream& stream, std::string& error);
// Page i (from 0) of a stream that was read.
Page RenderPage(const PrintStream& stream, size_t i);
// Both steps for every page at once (for a stream of few pages).
bool RenderPrinterStream(const uint8_t* bytes, size_t size, std::vector<Page>& pages,
                         std::string& error);

// The page as a 4-bit palette PNG with its resolution recorded (pHYs).
bool EncodePagePng(const Page& page, std::vector<uint8_t>& png, std::string& error);
// Renders and writes the pages one at a time as prefix-001.png,
// prefix-002.png, ...; each file is written whole beside its name and then
// renamed into place, so none is ever half written. The names written go to
// `written`.
bool WritePages(const PrintStream& stream, const std::string& prefix,
                std::vector<std::string>& written, std::string& error);

}  // namespace printview
