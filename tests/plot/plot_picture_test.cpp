// The worksheet picture of the plot window: colours on white, the scale, the
// 4:3 shape and the pixels themselves, taken from a headless screen; and the
// numbered names of the picture files.
#include "plot/plot_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_fixture.h"
#include "support/pictures.h"

namespace {

using PlotPictureTest = PlotTest;

TEST_F(PlotPictureTest, LightColoursAreDarkenedToReadOnWhiteAndDarkOnesKept) {
  // Dark enough already: kept exactly.
  for (uint32_t rgb : {0x000000u, 0xAA0000u, 0x0000AAu, 0x00AA00u, 0xFF5555u}) {
    EXPECT_GE(ContrastOnWhite(rgb), 3.0) << std::hex << rgb;
    EXPECT_EQ(InkOnWhite(rgb), rgb) << std::hex << rgb;
  }
  // Too light: darkened to the contrast 3:1, within the rounding of a
  // channel, with the order of the channels (the hue) kept.
  for (uint32_t rgb : {0xFFFF55u, 0x55FF55u, 0x55FFFFu, 0xFFFFFFu, 0xAAAAAAu}) {
    const uint32_t ink = InkOnWhite(rgb);
    EXPECT_NEAR(ContrastOnWhite(ink), 3.0, 0.03) << std::hex << rgb;
    const uint32_t r = ink >> 16, g = ink >> 8 & 0xFF, b = ink & 0xFF;
    const uint32_t r0 = rgb >> 16, g0 = rgb >> 8 & 0xFF, b0 = rgb & 0xFF;
    EXPECT_EQ(r0 > g0, r > g) << std::hex << rgb;
    EXPECT_EQ(g0 > b0, g > b) << std::hex << rgb;
    EXPECT_EQ(r0 == b0, r == b) << std::hex << rgb;
  }
}

TEST_F(PlotPictureTest, TheBackgroundIsWhiteTheTextBlackTheGraphColoursKept) {
  const std::vector<uint32_t> palette = WorksheetPalette();
  ASSERT_EQ(palette.size(), 16u);
  EXPECT_EQ(palette[0], 0xFFFFFFu);
  EXPECT_EQ(palette[TextColour], 0x000000u);
  EXPECT_EQ(palette[4], gfx::ColourRGB(4));  // red, dark enough
  EXPECT_EQ(palette[14], InkOnWhite(gfx::ColourRGB(14)));
  // A colour set to look like the background showed nothing on screen.
  gfx::SetPaletteRegister(5, 0);
  EXPECT_EQ(WorksheetPalette()[5], 0xFFFFFFu);
}

// The block each screen pixel becomes, for the plot windows of the displays
// (their widths as the layout gives them) and for narrow or wide windows.
TEST_F(PlotPictureTest, EachPixelBecomesAWholeBlockInTheDisplaysShape) {
  const struct {
    int window, screenWidth, screenHeight, across, down;
  } cases[] = {
      {456, 640, 480, 3, 3},    // VGA: square pixels, 1368 across
      {824, 1024, 768, 3, 3},   // 8514: square pixels
      {464, 640, 200, 5, 12},   // 2.4 times as high as wide: exact
      {456, 640, 400, 5, 6},    // 1.2: exact
      {144, 320, 200, 10, 12},  // 1.2, twice over to reach 1440 across
      {456, 640, 350, 5, 7},    // 1.371...: 1.4 is the nearest of 5 across or fewer
      {536, 720, 348, 5, 8},    // 1.552...: 1.6 (1.5 lies further off)
      {536, 720, 350, 4, 6},    // 1.543...: 1.5, from 2 x 3 doubled to reach 3
      {1000, 640, 480, 3, 3},   // never less than 3
      {400, 640, 480, 3, 3},    // 1200 across
      {399, 640, 480, 4, 4},    // 1197 would be too narrow
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.window << " on " << c.screenWidth << "x" << c.screenHeight);
    const PictureBlock block = PictureScale(c.window, c.screenWidth, c.screenHeight);
    EXPECT_EQ(block.across, c.across);
    EXPECT_EQ(block.down, c.down);
  }
}

// A dot and a line drawn into window 2: every picture pixel is the screen
// pixel under it, 3 times across and 3 times down on a 640 x 480 screen.
TEST_F(PlotPictureTest, EachScreenPixelBecomesABlockOfThePicture) {
  ClearWindow(2);
  gfx::PutPixel(10, 20, TextColour);
  gfx::PutPixel(11, 20, 4);
  const ScreenWindowRecord& w = ScreenWindow[2];
  const platform::IndexedPicture p = PlotWindowPicture();
  ASSERT_EQ(p.width, 3 * (w.x2 - w.x1 + 1));
  ASSERT_EQ(p.height, 3 * (w.y2 - w.y1 + 1));
  EXPECT_EQ(p.dotsPerInch, 300);
  const uint8_t* frame = gfx::FrameBuffer();
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const uint8_t screen = frame[(w.y1 + y / 3) * (gfx::MaxX() + 1) + w.x1 + x / 3];
      ASSERT_EQ(p.indices[static_cast<size_t>(y) * p.width + x], screen) << x << ", " << y;
    }
  EXPECT_EQ(p.indices[static_cast<size_t>(3 * 20) * p.width + 3 * 10], TextColour);
  EXPECT_EQ(p.indices[static_cast<size_t>(3 * 20 + 2) * p.width + 3 * 11 + 2], 4);
}

// 640 x 200 pixels are shown as 4:3, each pixel 2.4 times as high as wide:
// a block of 5 x 12 picture pixels, every row of it alike.
TEST_F(PlotPictureTest, TallPixelsBecomeBlocksOfFiveByTwelve) {
  StartPass(3, 0);  // EGA 640 x 200
  ASSERT_EQ(gfx::MaxY(), 199);
  ClearWindow(2);
  const ScreenWindowRecord& w = ScreenWindow[2];
  gfx::PutPixel(7, 9, TextColour);
  gfx::PutPixel(7, 10, 4);
  const platform::IndexedPicture p = PlotWindowPicture();
  ASSERT_EQ(p.width, 5 * (w.x2 - w.x1 + 1));
  ASSERT_EQ(p.height, 12 * (w.y2 - w.y1 + 1));
  const uint8_t* frame = gfx::FrameBuffer();
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const uint8_t screen = frame[(w.y1 + y / 12) * (gfx::MaxX() + 1) + w.x1 + x / 5];
      ASSERT_EQ(p.indices[static_cast<size_t>(y) * p.width + x], screen) << x << ", " << y;
    }
  EXPECT_EQ(p.indices[static_cast<size_t>(12 * 9 + 11) * p.width + 5 * 7 + 4], TextColour);
  EXPECT_EQ(p.indices[static_cast<size_t>(12 * 10) * p.width + 5 * 7], 4);
}

TEST(PictureNames, TheNextNumberFollowsTheHighestOne) {
  EXPECT_EQ(platform::PictureName("plot", 1), "plot-001.png");
  EXPECT_EQ(platform::PictureName("plot", 1234), "plot-1234.png");
  EXPECT_EQ(platform::HighestPictureNumber("plot", {}), 0);
  EXPECT_EQ(platform::HighestPictureNumber(
                "plot", {"plot-001.png", "plot-007.png", "plot-003.png", "plot-1000.png.bak",
                         "plot-12.png", "plot-x01.png", "plots-050.png", "numbrix-1.png"}),
            7);
  EXPECT_EQ(platform::HighestPictureNumber("plot", {"plot-0042.png", "plot-9.png"}), 42);
}

}  // namespace
