// The colours of the display modes: EGA palette registers, the four CGA
// palettes, black and white, and the 256 colours of the 8514.
#include <algorithm>

#include "platform/graphics.h"
#include "platform/graphics_state.h"

namespace gfx {

namespace {

// Power-on values of the EGA palette registers 0..15.
constexpr int kDefaultRegisters[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// Colours 1..3 of the CGA palettes 0..3 (colour 0 is black).
constexpr uint32_t kCgaPalettes[4][3] = {
    {0x55FF55, 0xFF5555, 0xFFFF55},  // light green, light red, yellow
    {0x55FFFF, 0xFF55FF, 0xFFFFFF},  // light cyan, light magenta, white
    {0x00AA00, 0xAA0000, 0xAA5500},  // green, red, brown
    {0x00AAAA, 0xAA00AA, 0xAAAAAA},  // cyan, magenta, light grey
};

// A 6-bit rgbRGB register value as 0xRRGGBB: the low three bits give 2/3 of
// blue, green and red, the high three 1/3 of each.
uint32_t RegisterRGB(int value) {
  auto level = [value](int twoThirdsBit, int oneThirdBit) {
    return (value & twoThirdsBit ? 0xAAu : 0u) + (value & oneThirdBit ? 0x55u : 0u);
  };
  return level(4, 32) << 16 | level(2, 16) << 8 | level(1, 8);
}

// The 8514's 256 colours: the 16 EGA colours, a 6x6x6 colour cube (16..231)
// and 24 greys from near black to near white (232..255).
uint32_t Colour8514(int index) {
  if (index < 16) return RegisterRGB(kDefaultRegisters[index]);
  if (index < 232) {
    const int cube = index - 16;
    auto level = [](int step) { return static_cast<uint32_t>(step * 0x33); };
    return level(cube / 36) << 16 | level(cube / 6 % 6) << 8 | level(cube % 6);
  }
  const uint32_t grey = static_cast<uint32_t>(8 + 10 * (index - 232));
  return grey << 16 | grey << 8 | grey;
}

}  // namespace

namespace detail {

void ResetPalette() {
  std::copy(std::begin(kDefaultRegisters), std::end(kDefaultRegisters), State().paletteRegisters);
}

}  // namespace detail

void SetPaletteRegister(int reg, int value) {
  if (reg < 0 || reg > 15) return;
  detail::State().paletteRegisters[reg] = std::clamp(value, 0, 63);
  detail::Touch();
}

int GetPaletteRegister(int reg) {
  if (reg < 0 || reg > 15) return -1;
  return detail::State().paletteRegisters[reg];
}

uint32_t ColourRGB(int index) {
  const detail::GraphicsState& s = detail::State();
  index = detail::ReduceColour(index);
  switch (s.mode.colours) {
    case 2:
      return index == 0 ? 0x000000 : 0xFFFFFF;
    case 4:
      if (s.mode.cgaPalette >= 0)
        return index == 0 ? 0x000000 : kCgaPalettes[s.mode.cgaPalette][index - 1];
      return RegisterRGB(s.paletteRegisters[index]);
    case 16:
      return RegisterRGB(s.paletteRegisters[index]);
    case 256:
      return Colour8514(index);
    default:
      return 0x000000;
  }
}

}  // namespace gfx
