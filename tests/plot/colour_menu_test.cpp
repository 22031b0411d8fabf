// The colour menu: colour cycling and palette levels on the display.
#include "plot/colour_menu.h"

#include "plot_fixture.h"
#include "ui/graphics_start.h"

namespace {

using ColourMenuTest = PlotTest;

TEST_F(ColourMenuTest, RegisterValuesAndLevelsConvertBothWays) {
  ColourLevels l = LevelsOfRegister(46);
  EXPECT_EQ(l.r, 3);
  EXPECT_EQ(l.g, 2);
  EXPECT_EQ(l.b, 1);
  EXPECT_EQ(RegisterOfLevels({3, 2, 2}), 39);
  EXPECT_EQ(RegisterOfLevels({1, 0, 0}), 32);
  EXPECT_EQ(RegisterOfLevels({0, 3, 0}), 18);
  EXPECT_EQ(RegisterOfLevels({0, 0, 2}), 1);
  for (int v = 0; v < 64; ++v) EXPECT_EQ(RegisterOfLevels(LevelsOfRegister(v)), v) << v;
}

TEST_F(ColourMenuTest, MenuShowsTheColoursAndTheLastEntry) {
  RunWithKeys("{Esc}", ColourMenu);
  EXPECT_EQ(MenuRow(1), "    Color Menu     ");
  EXPECT_EQ(MenuRow(3), "         Text: 15  ");
  EXPECT_EQ(MenuRow(4), " Message/axes: 14  ");
  EXPECT_EQ(MenuRow(5).substr(0, 16), " Frame/hilite: 1");
  EXPECT_EQ(MenuRow(8), "Palette entry: 15  ");
  EXPECT_EQ(MenuRow(9), "R: 3   G: 3   B: 3 ");
}

TEST_F(ColourMenuTest, FifteenPressesBringAColourBackAndNeverGiveZero) {
  int start = TextColour;
  RunWithKeys("TTTTTTTTTTTTTT{Esc}", ColourMenu);
  EXPECT_NE(TextColour, start);
  EXPECT_GE(TextColour, 1);
  RunWithKeys("T{Esc}", ColourMenu);
  EXPECT_EQ(TextColour, start);
  TextColour = 0;  // as a settings file could have left it
  RunWithKeys("T{Esc}", ColourMenu);
  EXPECT_EQ(TextColour, 1);
  TextColour = -7;
  RunWithKeys("T{Esc}", ColourMenu);
  EXPECT_GE(TextColour, 1);
  EXPECT_LE(TextColour, 15);
}

TEST_F(ColourMenuTest, EveryColourKeyCyclesItsOwnSetting) {
  int message = MessageColour, drawing = DrawingColour, hilite = HiliteColour;
  RunWithKeys("MDDF{Esc}", ColourMenu);
  EXPECT_EQ(MessageColour, message % 15 + 1);
  EXPECT_EQ(DrawingColour, (drawing % 15 + 1) % 15 + 1);
  EXPECT_EQ(HiliteColour, hilite % 15 + 1);
  // The screen frame is drawn again at once in the new frame colour.
  EXPECT_EQ(ScreenPixel(0, 0), HiliteColour);
  EXPECT_EQ(ScreenPixel(SplitX, MaxY / 2), HiliteColour);
}

TEST_F(ColourMenuTest, PaletteEntryWrapsFromFifteenToOne) {
  RunWithKeys("P{Esc}", ColourMenu);
  EXPECT_EQ(MenuRow(8), "Palette entry: 1   ");
  EXPECT_EQ(MenuRow(9), "R: 0   G: 0   B: 2 ");
  // The entry number is drawn in its own colour.
  EXPECT_GT(CountInWindow(MenuWindow, CellX(16), CellY(8), CellX(17) - 1, CellY(9) - 1, 1), 0);
  EXPECT_EQ(CountInWindow(MenuWindow, CellX(16), CellY(8), CellX(17) - 1, CellY(9) - 1, TextColour),
            0);
}

TEST_F(ColourMenuTest, LevelChangeIsStoredAndLoadedIntoTheDisplay) {
  std::string keys = "PPPPPPPP";  // entry 15 -> 1 -> ... -> 8
  uint32_t before = gfx::ColourRGB(8);
  RunWithKeys(keys + "{snap entry8}B{Esc}", ColourMenu, [&](const std::string&) {
    EXPECT_EQ(MenuRow(8), "Palette entry: 8   ");
    EXPECT_EQ(MenuRow(9), "R: 3   G: 2   B: 1 ");
  });
  EXPECT_EQ(PaletteRegisters[8], 39);
  EXPECT_EQ(gfx::GetPaletteRegister(8), 39);
  EXPECT_NE(gfx::ColourRGB(8), before);
  EXPECT_EQ(MenuRow(9), "R: 3   G: 2   B: 2 ");
  // Four presses of a level come back to where they started.
  RunWithKeys("PPPPPPPPRRRR{Esc}", ColourMenu);
  EXPECT_EQ(PaletteRegisters[8], 39);
}

TEST_F(ColourMenuTest, FewerThanSixteenColoursHaveNothingToShow) {
  StartPass(1, 0);  // CGA 320 x 200, four colours
  ASSERT_LT(MaxColour, 15);
  std::vector<uint8_t> before = Screen();
  RunWithKeys("", ColourMenu);
  EXPECT_EQ(MessageNumber, 25);
  EXPECT_EQ(MessageText(25), "nothing to show");
  EXPECT_EQ(Screen(), before);
}

// The 8514 has 256 colours and no palette of this kind: the entry can pass
// 15, and nothing is stored outside the table of registers 1..15.
TEST_F(ColourMenuTest, EntriesBeyondTheTableStoreNothingOn8514) {
  StartPass(6, 0);
  ASSERT_TRUE(Is8514);
  ASSERT_EQ(MaxColour, 255);
  int saved[16];
  std::copy(std::begin(PaletteRegisters), std::end(PaletteRegisters), saved);
  RunWithKeys("PRGB{Esc}", ColourMenu);
  EXPECT_EQ(MenuRow(8), "Palette entry: 16  ");
  EXPECT_EQ(MenuRow(9), "R: 1   G: 1   B: 1 ");
  EXPECT_TRUE(std::equal(std::begin(saved), std::end(saved), std::begin(PaletteRegisters)));
  std::string toOne(241, 'P');  // 16 -> 255 -> 1
  RunWithKeys(toOne + "R{Esc}", ColourMenu);
  EXPECT_EQ(MenuRow(8), "Palette entry: 1   ");
  EXPECT_NE(PaletteRegisters[1], saved[1]);
}

}  // namespace
