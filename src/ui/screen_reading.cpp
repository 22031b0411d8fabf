// Reading the windows of the current layout from the framebuffer.
#include "ui/screen_reading.h"

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "platform/screen_text.h"
#include "ui/layout.h"

namespace {

// The cell counts come from SetWindow, so ComputeLayout must have run for the current mode before
// the grid means anything.
screentext::WindowGrid Grid(int number) {
  const ScreenWindowRecord& w = ScreenWindow[number];
  return screentext::WindowGrid{number, w.x1, w.y1, w.x2, w.y2, w.columns, w.rows};
}

}  // namespace

std::string DescribeGraphicsScreen() {
  if (!gfx::GraphicsOpen()) return "";
  const screentext::PixelImage image{gfx::CurrentMode().width, gfx::CurrentMode().height,
                                     gfx::FrameBuffer()};
  const screentext::CellMetrics cells{CellWidth, CellHeight, CellMargin};
  return screentext::DescribeScreen(image, {Grid(3), Grid(2), Grid(1)},
                                    {Grid(5), Grid(6), Grid(7), Grid(8), Grid(9)}, cells);
}

std::string DescribeScreen(const console::TextScreen& textScreen) {
  if (gfx::GraphicsOpen()) return DescribeGraphicsScreen();
  std::string text = "console 80x25\n";
  for (const std::string& line : textScreen.Lines()) {
    std::string row;
    // Where char is signed, codes 128..255 would be negative; the cast restores the CP437 code.
    for (char c : line) row += cp437::ToUtf8(static_cast<uint8_t>(c));
    // Padding counts the line's CP437 bytes, one per column, not row's UTF-8 bytes, which can be
    // more: a 3-character line gets 77 spaces. A line longer than 80 would make the unsigned
    // subtraction wrap.
    text += row + std::string(console::TextScreen::kColumns - line.size(), ' ') + "\n";
  }
  return text;
}
