// Pictures: their size, and getting and putting them by copy and Xor.
#include <climits>
#include <string>
#include <vector>

#include "graphics_fixture.h"
#include "platform/graphics.h"

namespace {

using PictureTest = GraphicsTest;
using gfx::WriteMode;

// Both corners count, so (178,8) to (401,239) is 401 - 178 + 1 = 224 wide and 232 high, plus 4
// header bytes. Swapped corners give the same size. Extents that are too large give -1, such as
// INT_MIN to INT_MAX, whose width of 2^32 does not fit an int.
TEST_F(PictureTest, ImageSizeIsOneBytePerPixelPlusHeader) {
  const struct {
    int x1, y1, x2, y2;
    long size;
  } cases[] = {{0, 0, 0, 0, 1 + 4},
               {0, 0, 9, 4, 50 + 4},
               {9, 4, 0, 0, 50 + 4},
               {178, 8, 401, 239, 224L * 232 + 4},
               {0, 0, 1023, 767, 1024L * 768 + 4},
               {0, 0, INT_MAX, INT_MAX, -1},
               {INT_MIN, 0, INT_MAX, 0, -1},
               {0, 0, 99999, 99999, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(gfx::ImageSize(c.x1, c.y1, c.x2, c.y2), c.size)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(PictureTest, CopyPutsTheSavedPixelsBackElsewhere) {
  FillBackground();
  gfx::SetColour(13);
  gfx::OutTextXY(20, 30, "Pic");
  gfx::Picture picture;
  gfx::GetImage(18, 28, 47, 39, picture);
  ASSERT_EQ(picture.width, 30);
  ASSERT_EQ(picture.height, 12);
  ASSERT_EQ(picture.pixels.size(), 360u);
  // Taken before ClearScreen, because the expected values below are read from it.
  const std::vector<uint8_t> before = Screen();
  gfx::ClearScreen();
  gfx::PutImage(300, 200, picture, WriteMode::Copy);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool inside = x >= 300 && x < 330 && y >= 200 && y < 212;
      // Screen (300,200) must show what stood at (18,28), the picture's top left pixel, at index
      // 28 * 640 + 18.
      const int expected = inside ? before[size_t(y - 200 + 28) * 640 + (x - 300 + 18)] : 0;
      ASSERT_EQ(At(x, y), expected) << x << "," << y;
    }
  }
}

// Every picture pixel is 5, so one put turns p into p ^ 5 and a second gives p back. Put at (3,2),
// the 10 x 10 picture ends at (12,11), so (13,11) must keep its value.
TEST_F(PictureTest, XorOncePutsTheDifferenceAndTwiceRestores) {
  gfx::SetFillStyle(1, 5);
  gfx::Bar(0, 0, 9, 9);
  gfx::Picture picture;
  gfx::GetImage(0, 0, 9, 9, picture);
  FillBackground();
  const std::vector<uint8_t> before = Screen();
  gfx::PutImage(3, 2, picture, WriteMode::Xor);
  EXPECT_EQ(At(3, 2), before[2 * 640 + 3] ^ 5);
  EXPECT_EQ(At(12, 11), before[11 * 640 + 12] ^ 5);
  EXPECT_EQ(At(13, 11), before[11 * 640 + 13]);
  gfx::PutImage(3, 2, picture, WriteMode::Xor);
  EXPECT_EQ(Screen(), before);
}

TEST_F(PictureTest, PicturesUseViewportCoordinatesButOnlyTheScreenClips) {
  gfx::PutPixel(95, 95, 7);  // outside the viewport set below
  gfx::SetViewport(100, 100, 199, 199);
  gfx::Picture picture;
  // With the origin at (100,100), (-5,-5) is screen (95,95), the pixel lit before the viewport was
  // set.
  gfx::GetImage(-5, -5, 4, 4, picture);  // reaches out of the viewport
  EXPECT_EQ(picture.pixels[0], 7);
  gfx::PutImage(-5, -3, picture, WriteMode::Copy);
  EXPECT_EQ(At(95, 97), 7);  // written outside the viewport
}

TEST_F(PictureTest, OffScreenPartsReadAsZeroAndAreNotWritten) {
  gfx::SetFillStyle(1, 4);
  gfx::Bar(0, 0, 639, 479);
  gfx::Picture picture;
  // Four columns by two rows: row -1 reads 0 throughout, and in row 0 columns -2 and -1 read 0
  // while columns 0 and 1 read 4.
  gfx::GetImage(-2, -1, 1, 0, picture);
  EXPECT_EQ(picture.pixels, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 4, 4}));
  gfx::ClearScreen();
  gfx::Picture big{100, 100, std::vector<uint8_t>(10000, 9)};
  // Only 40 columns and 30 rows fit from (600,450); the next put lies wholly left of the screen
  // and adds nothing.
  gfx::PutImage(600, 450, big, WriteMode::Copy);
  gfx::PutImage(-2000000000, 0, big, WriteMode::Copy);
  EXPECT_EQ(Count(9), 40 * 30);
  EXPECT_EQ(At(639, 479), 9);
}

TEST_F(PictureTest, MalformedOrTooLargePicturesAreHarmless) {
  gfx::PutImage(0, 0, gfx::Picture{10, 10, std::vector<uint8_t>(99, 3)}, WriteMode::Copy);
  gfx::PutImage(0, 0, gfx::Picture{-1, 5, {}}, WriteMode::Copy);
  EXPECT_EQ(Count(0), 640 * 480);
  // Starts with contents, so the checks show that a refused GetImage empties the picture instead
  // of leaving the old one in it.
  gfx::Picture picture{3, 3, {1}};
  gfx::GetImage(0, 0, INT_MAX, INT_MAX, picture);
  EXPECT_EQ(picture.width, 0);
  EXPECT_TRUE(picture.pixels.empty());
}

// The picture keeps its pixels in its own vector, so it outlives the mode it was read from. In the
// two-colour mode 200 exceeds MaxColour and is stored as 1.
TEST(PictureColours, PictureFromARicherModeIsClamped) {
  std::string error;
  ASSERT_EQ(gfx::OpenGraphics(6, 0, error), gfx::kGraphicsOk);
  gfx::PutPixel(0, 0, 200);
  gfx::PutPixel(1, 0, 1);
  gfx::Picture picture;
  gfx::GetImage(0, 0, 2, 0, picture);
  ASSERT_EQ(gfx::OpenGraphics(7, 0, error), gfx::kGraphicsOk);  // two colours
  gfx::PutImage(0, 0, picture, WriteMode::Copy);
  EXPECT_EQ(gfx::GetPixel(0, 0), 1);
  EXPECT_EQ(gfx::GetPixel(1, 0), 1);
  EXPECT_EQ(gfx::GetPixel(2, 0), 0);
  gfx::CloseGraphics();
}

}  // namespace
