// The end of a script while the program only waits for a key as it draws:
// Ctrl-Z in the Probability Menu scatters dots until a key is pressed. The
// run ends there as it ends in any wait once the keys are used up, and a key
// held back by {wait} reaches the dots.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/png_writer.h"
#include "support/play.h"

namespace {

// Lit pixels of the plot area (VGA 640 x 480) in a picture of the run.
int LitPlotPixels(const std::string& png) {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  std::string error;
  EXPECT_TRUE(pngfile::ReadRgb(png, width, height, pixels, error)) << error;
  int lit = 0;
  for (int y = 8; y < 472 && y < height; ++y)
    for (int x = 178; x < 634 && x < width; ++x) lit += pixels[y * width + x] != 0;
  return lit;
}

play::PlayResult PlayIn(const play::TempDir& dir, const std::string& keys) {
  play::PlayOptions options;
  options.workDir = dir.Path();
  options.pngPath = dir.File("final.png");
  return play::Play(keys, options);
}

// The script ends inside the dots: the run ends (it went on until it was
// killed) with the dots on the screen and the menu still waiting for them.
TEST(IdlePoll, AScriptThatEndsInTheDotsEndsTheRun) {
  play::TempDir dir;
  const play::PlayResult r = PlayIn(dir, "P{snap menu}{Ctrl-Z}");
  ASSERT_FALSE(r.timedOut);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.Window(3).Row(1), " Probability Menu  ");
  EXPECT_GT(LitPlotPixels(dir.File("final.png")), LitPlotPixels(dir.File("menu.png")) + 20);
}

// A key after {wait} is held back until the program waits for one; the
// dots wait for a key, so it ends them, exactly as the same key typed
// straight after Ctrl-Z does.
TEST(IdlePoll, AKeyHeldBackByWaitEndsTheDots) {
  play::TempDir waited, typed;
  const play::PlayResult w = PlayIn(waited, "P{Ctrl-Z}{wait}x{snap after}B");
  const play::PlayResult t = PlayIn(typed, "P{Ctrl-Z}x{snap after}B");
  ASSERT_FALSE(w.timedOut);
  ASSERT_EQ(w.exitStatus, 0) << w.err;
  ASSERT_EQ(t.exitStatus, 0) << t.err;
  EXPECT_EQ(waited.Read("after.png"), typed.Read("after.png"));
  // B after it reached the menu: the binomial window is open.
  EXPECT_EQ(w.Window(3).Text(), t.Window(3).Text());
  EXPECT_NE(w.Window(3).Row(1), " Probability Menu  ") << w.Window(3).Text();
}

}  // namespace
