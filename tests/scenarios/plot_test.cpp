// The plot subsystem's commands as a user reaches them from the main menu:
// the colour menu (Ctrl-H, also from the Ctrl-Keys list), its palette shown
// at once in the picture, and the keys the main menu does not accept.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/png_writer.h"
#include "support/play.h"

namespace {

// How many pixels of a snapshot have the colour.
int CountColour(const play::PlayResult& r, const std::string& snap, uint32_t rgb) {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  std::string error;
  if (!pngfile::ReadRgb(r.workDir + "/" + snap + ".png", width, height, pixels, error)) {
    ADD_FAILURE() << error;
    return -1;
  }
  int n = 0;
  for (uint32_t p : pixels) n += (p & 0xFFFFFF) == rgb;
  return n;
}

TEST(PlotScenario, CtrlHOpensTheColourMenuAndEscReturnsToTheMainMenu) {
  play::PlayResult r = play::Play("{Ctrl-H}{snap colours}{Esc}");
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  play::ScreenText menu = r.Snap("colours");
  const play::WindowText& w = menu.Window(3);
  EXPECT_EQ(w.Row(1), "    Color Menu     ");
  EXPECT_EQ(w.Row(3), "         Text: 15  ");
  EXPECT_EQ(w.Row(4), " Message/axes: 14  ");
  EXPECT_EQ(w.Row(6).substr(0, 15), "      Drawing: ");
  EXPECT_EQ(w.Row(8), "Palette entry: 15  ");
  EXPECT_EQ(w.Row(9), "R: 3   G: 3   B: 3 ");
  EXPECT_EQ(r.Window(3).Row(1), "     Main Menu     ");
}

TEST(PlotScenario, TheColourMenuIsAlsoChosenFromTheCtrlKeysList) {
  play::PlayResult r = play::Play("{Ctrl-K}{snap list}{Ctrl-H}{snap colours}");
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_TRUE(r.Snap("list").Contains(3, "Ctrl-Hues"));
  EXPECT_EQ(r.Snap("colours").Window(3).Row(1), "    Color Menu     ");
}

// Entry 15 is the text colour (white at the start): taking its red away shows
// every white pixel of the screen in cyan in the very next picture.
TEST(PlotScenario, APaletteChangeIsSeenAtOnce) {
  play::PlayResult r = play::Play("{Ctrl-H}{snap before}R{snap after}");
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const uint32_t white = 0xFFFFFF, cyan = 0x00FFFF;
  int whiteBefore = CountColour(r, "before", white);
  int cyanBefore = CountColour(r, "before", cyan);
  EXPECT_GT(whiteBefore, 0);
  EXPECT_EQ(CountColour(r, "after", white), 0);
  EXPECT_GT(CountColour(r, "after", cyan), cyanBefore);
  EXPECT_EQ(r.Snap("after").Window(3).Row(9), "R: 0   G: 3   B: 3 ");
}

TEST(PlotScenario, FourColourDisplaysHaveNothingToShow) {
  play::PlayOptions options;
  options.device = 'C';
  options.mode = 0;
  play::PlayResult r = play::Play("{Ctrl-H}", options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_TRUE(r.Contains(3, "nothing to show"));
  EXPECT_TRUE(r.Contains(3, "Main Menu"));
}

// The main menu accepts only its own keys: the density, cursor, overlay and
// pull-down commands wait for the data menus.
TEST(PlotScenario, TheMainMenuIgnoresThePlotCommands) {
  play::PlayResult r = play::Play("{snap menu}{Ctrl-D}{Ctrl-X}{Ctrl-O}{F1}{Ctrl-F1}{snap after}");
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.Snap("after").Window(3).Text(), r.Snap("menu").Window(3).Text());
  EXPECT_EQ(r.Snap("after").Window(2).Text(), r.Snap("menu").Window(2).Text());
  EXPECT_FALSE(r.Snap("after").HasWindow(5));
}

}  // namespace
