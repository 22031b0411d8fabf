// The colours each mode shows, and the effect of the palette registers.
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "graphics_fixture.h"
#include "platform/graphics.h"

namespace {

using PaletteTest = GraphicsTest;

// The sixteen colours of a PC's EGA/VGA text and graphics modes.
constexpr uint32_t kEgaColours[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                      0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                      0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

TEST_F(PaletteTest, SixteenColourModesStartWithTheEgaColours) {
  for (auto [device, mode] : {std::pair{3, 0}, {3, 1}, {4, 0}, {9, 0}, {9, 1}, {9, 2}}) {
    Open(device, mode);
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(gfx::ColourRGB(i), kEgaColours[i]) << device << "/" << mode << " colour " << i;
    }
  }
}

TEST_F(PaletteTest, RegisterValuesMapByTheRgbRGBBits) {
  const struct {
    int reg, value;
    uint32_t rgb;
  } cases[] = {
      {1, 0, 0x000000},   {1, 63, 0xFFFFFF},    {2, 1, 0x0000AA},   {2, 8, 0x000055},
      {3, 9, 0x0000FF},   {4, 2, 0x00AA00},     {4, 16, 0x005500},  {5, 18, 0x00FF00},
      {6, 4, 0xAA0000},   {7, 32, 0x550000},    {8, 36, 0xFF0000},  {9, 20, 0xAA5500},
      {10, 56, 0x555555}, {11, 7, 0xAAAAAA},    {12, 44, 0xFF0055}, {15, 27, 0x00FFFF},
      {13, 64, 0xFFFFFF}, {13, 1000, 0xFFFFFF}, {14, -5, 0x000000},  // clamped to 0..63
  };
  for (const auto& c : cases) {
    gfx::SetPaletteRegister(c.reg, c.value);
    EXPECT_EQ(gfx::ColourRGB(c.reg), c.rgb) << "register " << c.reg << " value " << c.value;
    EXPECT_GE(gfx::GetPaletteRegister(c.reg), 0);
    EXPECT_LE(gfx::GetPaletteRegister(c.reg), 63);
  }
  // Only the register set changes; the pixels keep their index.
  EXPECT_EQ(gfx::ColourRGB(0), 0x000000u);
  EXPECT_EQ(gfx::GetPaletteRegister(8), 36);
}

TEST_F(PaletteTest, OtherRegisterNumbersAreIgnoredAndANewModeResets) {
  gfx::SetPaletteRegister(16, 4);
  gfx::SetPaletteRegister(-1, 4);
  EXPECT_EQ(gfx::GetPaletteRegister(16), -1);
  EXPECT_EQ(gfx::GetPaletteRegister(-1), -1);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(gfx::ColourRGB(i), kEgaColours[i]);
  gfx::SetPaletteRegister(6, 63);
  EXPECT_EQ(gfx::ColourRGB(6), 0xFFFFFFu);
  Open(9, 1);
  EXPECT_EQ(gfx::GetPaletteRegister(6), 20);
  EXPECT_EQ(gfx::ColourRGB(6), 0xAA5500u);
}

TEST_F(PaletteTest, CgaPalettesHaveTheirFixedColours) {
  const uint32_t palettes[4][4] = {
      {0x000000, 0x55FF55, 0xFF5555, 0xFFFF55},  // light green, light red, yellow
      {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF},  // light cyan, light magenta, white
      {0x000000, 0x00AA00, 0xAA0000, 0xAA5500},  // green, red, brown
      {0x000000, 0x00AAAA, 0xAA00AA, 0xAAAAAA},  // cyan, magenta, light grey
  };
  for (int device : {1, 2, 8}) {
    for (int mode = 0; mode < 4; ++mode) {
      Open(device, mode);
      gfx::SetPaletteRegister(1, 63);  // no effect on a CGA palette
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gfx::ColourRGB(i), palettes[mode][i]) << device << "/" << mode << " " << i;
      }
      EXPECT_EQ(gfx::ColourRGB(9), palettes[mode][3]);  // beyond MaxColour: clamped
    }
  }
}

TEST_F(PaletteTest, TwoColourModesAreBlackAndWhite) {
  for (auto [device, mode] :
       {std::pair{1, 4}, {2, 4}, {2, 5}, {5, 3}, {7, 0}, {8, 4}, {8, 5}, {10, 0}}) {
    Open(device, mode);
    EXPECT_EQ(gfx::ColourRGB(0), 0x000000u) << device << "/" << mode;
    EXPECT_EQ(gfx::ColourRGB(1), 0xFFFFFFu) << device << "/" << mode;
  }
}

TEST_F(PaletteTest, The8514Has256DistinctColoursStartingWithTheEgaOnes) {
  Open(6, 1);
  std::set<uint32_t> colours;
  for (int i = 0; i < 256; ++i) {
    if (i < 16) {
      EXPECT_EQ(gfx::ColourRGB(i), kEgaColours[i]);
    }
    colours.insert(gfx::ColourRGB(i));
  }
  // Only black and white appear twice (among the EGA colours and in the ramp).
  EXPECT_EQ(colours.size(), 254u);
  gfx::SetPaletteRegister(1, 63);  // the 8514's colours are fixed
  EXPECT_EQ(gfx::ColourRGB(1), 0x0000AAu);
}

}  // namespace
