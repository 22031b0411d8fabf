// Alt-P, the picture of the plot window for a worksheet, through numbrix-play:
// the file named on the message line, read back with libpng and compared
// pixel by pixel with the screen the player wrote at the same moment; the
// numbering, the directory ($NUMBRIX_SCREENSHOTS or the current one), a
// directory that cannot be written, and the key in every context's lists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "michelson_play.h"
#include "support/pictures.h"
#include "support/play.h"

namespace {

std::string Row(const std::string& text) {
  return text + std::string(19 - text.size(), ' ');
}

play::PlayOptions InDirectory(const std::string& shots) {
  play::PlayOptions options;
  options.environment = {{"NUMBRIX_SCREENSHOTS", shots}};
  return options;
}

// The histogram of Michelson's speeds on VGA: window 2 is (178, 8)-(633, 471),
// 456 x 464 pixels, so the picture is 1368 x 1392. Black becomes white, the
// text colour (white) black, every other colour keeps its pixels and stands
// out against white at least 3 to 1 (unchanged when it did already).
TEST(PlotPictureScenario, ThePlotWindowIsSavedInkOnWhiteAtThreeTimesItsSize) {
  play::TempDir dir, shots;
  play::PlayResult r = PlayMichelson("U3{Enter}G9{Enter}H{Alt-P}{snap saved}{Alt-P}", dir, "",
                                     InDirectory(shots.Path()));
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.Snap("saved").Window(3).Row(29), Row("saved plot-001.png"));
  EXPECT_EQ(r.Window(3).Row(29), Row("saved plot-002.png"));
  EXPECT_TRUE(shots.Exists("plot-002.png"));
  EXPECT_FALSE(dir.Exists("plot-001.png"));  // beside the screenshots only

  const Picture screen = ReadPicture(r.workDir + "/saved.png");
  const Picture picture = ReadPicture(shots.File("plot-001.png"));
  ASSERT_EQ(picture.width, 1368);
  ASSERT_EQ(picture.height, 1392);
  std::map<uint32_t, uint32_t> inks;  // screen colour -> picture colour
  int text = 0, coloured = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t s = screen.At(178 + x / 3, 8 + y / 3), p = picture.At(x, y);
      if (s == 0x000000) {
        ASSERT_EQ(p, 0xFFFFFFu) << x << ", " << y;
      } else if (s == 0xFFFFFF) {
        ASSERT_EQ(p, 0x000000u) << x << ", " << y;
        ++text;
      } else {
        ++coloured;
        auto [at, fresh] = inks.emplace(s, p);
        ASSERT_EQ(at->second, p) << "one ink for each screen colour, " << x << ", " << y;
      }
    }
  EXPECT_GT(text, 0);      // the labels and the bars' patterns
  EXPECT_GT(coloured, 0);  // the frame and the bars' outlines
  for (const auto& [s, p] : inks) {
    if (ContrastOnWhite(s) >= 3)
      EXPECT_EQ(p, s) << std::hex << s;
    else
      EXPECT_NEAR(ContrastOnWhite(p), 3.0, 0.03) << std::hex << s;
  }
  EXPECT_EQ(inks.count(0xFFFF55u), 1u);  // the yellow frame is there, darkened
}

// 640 x 200 pixels (EGA mode 0) are 2.4 times as high as wide on a 4:3
// screen: the picture is 3 times as wide and 7.2 times as high as the window.
TEST(PlotPictureScenario, TallPixelsGiveAFourByThreePicture) {
  play::TempDir shots;
  play::PlayOptions options = InDirectory(shots.Path());
  options.device = 'E';
  options.mode = 0;
  play::PlayResult r = play::Play("1H{Alt-P}", options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText& plot = r.Window(2);
  ASSERT_EQ(r.Window(3).Row(r.Window(3).rows), Row("saved plot-001.png"));
  const Picture picture = ReadPicture(shots.File("plot-001.png"));
  const int width = plot.columns * 8, height = plot.rows * 8;  // cells of 8 x 8
  EXPECT_EQ(picture.width, 3 * width);
  EXPECT_EQ(picture.height, static_cast<int>(std::lround(3 * height * 2.4)));
}

TEST(PlotPictureScenario, WithoutTheVariableThePictureGoesToTheCurrentDirectory) {
  play::TempDir dir;
  play::PlayOptions options = InDirectory("");
  options.workDir = dir.Path();
  dir.Write("plot-041.png", "an older picture, kept");
  play::PlayResult r = play::Play("1H{Alt-P}", options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.Window(3).Row(29), Row("saved plot-042.png"));
  EXPECT_EQ(dir.Read("plot-041.png"), "an older picture, kept");
  EXPECT_EQ(ReadPicture(dir.File("plot-042.png")).width, 1368);
}

TEST(PlotPictureScenario, ADirectoryThatCannotTakeThePictureSaysSo) {
  play::TempDir dir;
  play::PlayResult r = play::Play("1H{Alt-P}", InDirectory(dir.File("missing")));
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.Window(3).Row(29), Row("cannot save picture"));
  EXPECT_FALSE(dir.Exists("missing"));
}

// Every context has graphs: Alt-P is in each Alt-Keys list and saves the
// binomial bars of the Probability Menu and the dice of the Simulation Menu.
TEST(PlotPictureScenario, EveryContextListsAndTakesThePictureKey) {
  const struct {
    const char* name;
    std::string keys;
  } contexts[] = {{"data", "1"}, {"probability", "PB{Ctrl-D}{wait}"}, {"simulation", "SRO{wait}"}};
  for (const auto& c : contexts) {
    SCOPED_TRACE(c.name);
    play::TempDir shots;
    play::PlayResult r =
        play::Play(c.keys + "{Alt-P}{snap saved}{Alt-K}", InDirectory(shots.Path()));
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.Snap("saved").Window(3).Row(29), Row("saved plot-001.png"));
    EXPECT_TRUE(shots.Exists("plot-001.png"));
    EXPECT_TRUE(r.Window(3).Contains("Alt-Picture to PNG"));
  }
}

}  // namespace

// A "}" typed at a menu has the code Alt-P arrives with, but it is a typed
// character: no picture is saved, in any context, and the menu waits on.
TEST(PlotPictureScenario, ATypedBraceIsNoPictureKey) {
  const char* contexts[] = {"1", "2", "PB{Ctrl-D}{wait}", "SRO{wait}"};
  for (const char* keys : contexts) {
    SCOPED_TRACE(keys);
    play::TempDir shots;
    play::PlayResult r = play::Play(std::string(keys) + "}}", InDirectory(shots.Path()));
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_FALSE(shots.Exists("plot-001.png"));
    EXPECT_FALSE(r.Window(3).Contains("saved plot")) << r.Window(3).Text();
  }
}
