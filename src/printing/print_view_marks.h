// The marks a printer stream leaves on each sheet, in physical positions,
// before they are rendered at the page's resolution.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace printview {

// Positions are in 1/10800 inch, which every density of the protocols
// (60, 72, 75, 80, 90, 100, 120, 150, 180, 240, 300, 360 per inch) divides.
constexpr long TicksPerInch = 10800;
constexpr long SheetWidth = TicksPerInch * 17 / 2;  // 8.5 inches
constexpr long SheetHeight = TicksPerInch * 11;
constexpr long CharacterWidth = TicksPerInch / 10;
constexpr long SixthInch = TicksPerInch / 6;

// Dots of one band or one raster graphic: inks (or Paper) row by row.
struct DotBlock {
  long x = 0, y = 0;
  int dpiX = 0, dpiY = 0;
  int columns = 0, rows = 0;
  std::vector<uint8_t> inks;
};

struct TextMark {
  long x = 0, y = 0;  // top left of the character box
  uint8_t code = 0;   // code page 437
};

struct SheetMarks {
  std::vector<DotBlock> blocks;
  std::vector<TextMark> text;
  bool Empty() const { return blocks.empty() && text.empty(); }
};

// How far the marks of a sheet reach and the finest resolution among them,
// which decide the size of its page.
struct SheetExtent {
  int dpiX = 0, dpiY = 0;  // 0 while the sheet holds no graphics
  long right = SheetWidth, bottom = SheetHeight;
  void AddBlock(long x, long y, int dpiX, int dpiY, long columns, long rows);
  void AddText(long x, long y);
};

// The page of a sheet: at least a sheet, more where the marks reach further,
// at the finest resolution of its graphics (80 dots per inch for text alone).
struct PageSize {
  int dpiX = 0, dpiY = 0;
  long width = 0, height = 0;  // pixels
};
PageSize PageSizeOf(const SheetExtent& extent);
// The renderer holds a page of at most this many pixels a side and in all.
constexpr long LargestPageSide = 16384;
constexpr long LargestPageArea = 64L * 1024 * 1024;
bool PageFits(const PageSize& size);

// The sheets of a stream; false with the reason (and the byte offset) when it
// cannot be read, among them a page that would not fit the renderer, which
// is refused when the command that makes it too large is read, before its
// dots are held.
bool ReadSheets(const uint8_t* bytes, size_t size, std::vector<SheetMarks>& sheets,
                std::string& error);

}  // namespace printview
