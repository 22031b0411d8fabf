// Alt-P, the picture of the plot window for a worksheet, through numbrix-play:
// the file named on the message line, read back with libpng and compared
// pixel by pixel with the screen the player wrote at the same moment; the
// numbering, the directory ($NUMBRIX_SCREENSHOTS or the current one), a
// directory that cannot be written, and the key in every context's lists.
#include <gtest/gtest.h>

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

// Every screen pixel of the plot window is a uniform block of whole numbers
// of picture pixels in the display's 4:3 shape: square pixels 3 x 3; 640 x
// 200, 2.4 times as high as wide, 5 x 12; 320 x 200, 1.2 times, 5 x 6 twice
// over (10 x 12) to reach 1200 pixels across. The block has the ink of the
// screen pixel: white for black, one ink for each screen colour, none white.
TEST(PlotPictureScenario, EveryScreenPixelIsAWholeBlockOfItsInk) {
  const struct {
    const char* name;
    char device;
    int mode;
    int x1, y1, width, height;  // window 2 as the layout places it
    int across, down;
  } displays[] = {
      {"VGA 640x480", 'V', 2, 178, 8, 456, 464, 3, 3},
      {"EGA 640x200", 'E', 0, 170, 4, 464, 192, 5, 12},
      {"CGA 320x200", 'C', 0, 170, 4, 144, 192, 10, 12},
  };
  for (const auto& d : displays) {
    SCOPED_TRACE(d.name);
    play::TempDir dir, shots;
    play::PlayOptions options = InDirectory(shots.Path());
    options.device = d.device;
    options.mode = d.mode;
    play::PlayResult r = PlayMichelson("U3{Enter}G9{Enter}H{Alt-P}", dir, "screen.png", options);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(r.Window(3).Row(r.Window(3).rows), Row("saved plot-001.png"));
    const Picture screen = ReadPicture(dir.File("screen.png"));
    const Picture picture = ReadPicture(shots.File("plot-001.png"));
    ASSERT_EQ(picture.width, d.across * d.width);
    ASSERT_EQ(picture.height, d.down * d.height);
    std::map<uint32_t, uint32_t> inks;  // screen colour -> picture colour
    for (int sy = 0; sy < d.height; ++sy)
      for (int sx = 0; sx < d.width; ++sx) {
        const uint32_t s = screen.At(d.x1 + sx, d.y1 + sy);
        const uint32_t ink = inks.emplace(s, picture.At(sx * d.across, sy * d.down)).first->second;
        for (int y = sy * d.down; y < (sy + 1) * d.down; ++y)
          for (int x = sx * d.across; x < (sx + 1) * d.across; ++x)
            ASSERT_EQ(picture.At(x, y), ink) << "screen pixel " << sx << ", " << sy;
      }
    ASSERT_GE(inks.size(), 3u);  // paper, text and the graph's colours
    for (const auto& [s, p] : inks)
      EXPECT_EQ(p == 0xFFFFFFu, s == 0x000000u) << std::hex << s << " -> " << p;
  }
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
