// The window's opening size: the largest whole multiple of the mode's 4:3
// picture that fits the desktop's usable area.
#include "platform/window_size.h"

#include <gtest/gtest.h>

namespace {

using platform::ChooseWindowSize;
using platform::FourByThreePicture;
using platform::WindowSize;

TEST(WindowSize, FourByThreePictureOfEachModeWidth) {
  const struct {
    int modeWidth;
    WindowSize picture;
  } cases[] = {{640, {640, 480}}, {320, {320, 240}}, {720, {720, 540}}, {1024, {1024, 768}}};
  for (const auto& c : cases) {
    const WindowSize p = FourByThreePicture(c.modeWidth);
    EXPECT_EQ(p.width, c.picture.width) << c.modeWidth;
    EXPECT_EQ(p.height, c.picture.height) << c.modeWidth;
  }
}

TEST(WindowSize, LargestWholeMultipleThatFitsTheUsableArea) {
  const struct {
    WindowSize picture, usable, expected;
  } cases[] = {
      {{640, 480}, {1920, 1080}, {1280, 960}},   // a full-HD desktop
      {{640, 480}, {1920, 1040}, {1280, 960}},   // with a task bar
      {{640, 480}, {1280, 960}, {1280, 960}},    // exactly two pictures
      {{640, 480}, {1279, 960}, {640, 480}},     // one pixel short of two
      {{640, 480}, {3840, 2160}, {2560, 1920}},  // 4K: five times would be 2400 high
      {{640, 480}, {2560, 1440}, {1920, 1440}},
      {{640, 480}, {2560, 1400}, {1280, 960}},  // the same with a dock
      {{640, 480}, {1024, 768}, {640, 480}},
      {{320, 240}, {1920, 1080}, {1280, 960}},  // CGA: four times its picture
      {{720, 540}, {1920, 1080}, {1440, 1080}},
      {{720, 540}, {1920, 1050}, {720, 540}},
      {{1024, 768}, {1920, 1080}, {1024, 768}},
  };
  for (const auto& c : cases) {
    const WindowSize got = ChooseWindowSize(c.picture, c.usable);
    EXPECT_EQ(got.width, c.expected.width) << c.picture.width << "x" << c.picture.height << " on "
                                           << c.usable.width << "x" << c.usable.height;
    EXPECT_EQ(got.height, c.expected.height) << c.picture.width << "x" << c.picture.height << " on "
                                             << c.usable.width << "x" << c.usable.height;
  }
}

// A picture larger than the desktop keeps its shape at the largest size that fits.
TEST(WindowSize, APictureLargerThanTheDesktopShrinksToFit) {
  const WindowSize got = ChooseWindowSize({1024, 768}, {800, 600});
  EXPECT_EQ(got.width, 800);
  EXPECT_EQ(got.height, 600);
  const WindowSize wide = ChooseWindowSize({1024, 768}, {1000, 500});
  EXPECT_EQ(wide.height, 500);
  EXPECT_EQ(wide.width, 666);
}

TEST(WindowSize, AnUnknownDesktopGivesThePictureItself) {
  const WindowSize got = ChooseWindowSize({640, 480}, {0, 0});
  EXPECT_EQ(got.width, 640);
  EXPECT_EQ(got.height, 480);
}

}  // namespace
