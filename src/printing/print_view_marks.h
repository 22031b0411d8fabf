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

// The sheets of a stream; false with the reason (and the byte offset) when it
// cannot be read.
bool ReadSheets(const uint8_t* bytes, size_t size, std::vector<SheetMarks>& sheets,
                std::string& error);

}  // namespace printview
