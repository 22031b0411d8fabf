// The window backend without a screen (SDL's dummy video driver): screenshots
// are the shown picture at 4:3, and the picture's place in a window.
#include "platform/sdl_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/png_writer.h"
#include "support/play.h"

namespace {

// Each case gives a window size and the rectangle expected in it. A wide window limits the height:
// 1000 x 500 gives 500 * 4 / 3 = 666, rounded down, and x = (1000 - 666) / 2 = 167. A square one
// limits the width: 800 x 800 gives 600 rows with 100 left above.
TEST(FitFourByThree, CentresTheLargest4By3Picture) {
  const struct {
    int w, h;
    platform::PictureRect r;
  } cases[] = {
      {640, 480, {0, 0, 640, 480}},       {1280, 960, {0, 0, 1280, 960}},
      {1000, 500, {167, 0, 666, 500}},    {800, 800, {0, 100, 800, 600}},
      {1920, 1080, {240, 0, 1440, 1080}},
  };
  for (const auto& c : cases) {
    const platform::PictureRect r = platform::FitFourByThree(c.w, c.h);
    EXPECT_EQ(r.x, c.r.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.r.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.width, c.r.width) << c.w << "x" << c.h;
    EXPECT_EQ(r.height, c.r.height) << c.w << "x" << c.h;
  }
}

class DummyWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when its video part starts, so it must be set before the backend can
    // start SDL.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("NUMBRIX_SCREENSHOTS", dir.Path().c_str(), 1);
    backend = std::make_unique<platform::SdlBackend>();
  }
  void TearDown() override {
    gfx::CloseGraphics();
    backend.reset();
    unsetenv("NUMBRIX_SCREENSHOTS");
  }

  // The graphics layer opens first because the backend is given its current mode. A failed ASSERT
  // leaves only this helper, and the calling test runs on.
  void Open(int device, int mode) {
    std::string error;
    ASSERT_EQ(gfx::OpenGraphics(device, mode, error), 0) << error;
    ASSERT_TRUE(backend->OpenMode(gfx::CurrentMode(), error)) << error;
  }

  // Saves a screenshot and reads the file back, so the tests compare what was really written. The
  // checks are EXPECT because ASSERT needs a function that returns void.
  std::vector<uint32_t> Shot(int& width, int& height) {
    std::string error;
    const std::string path = backend->SaveScreenshot(error);
    EXPECT_FALSE(path.empty()) << error;
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(dir.Path()));
    EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("numbrix-", 0), 0u) << path;
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(pngfile::ReadRgb(path, width, height, pixels, error)) << error;
    return pixels;
  }

  play::TempDir dir;
  std::unique_ptr<platform::SdlBackend> backend;
};

// EGA's 640 x 350 becomes 640 x 480: each row of the picture is the
// framebuffer row at the same height.
TEST_F(DummyWindow, AScreenshotIsTheFramebufferStretchedTo4By3) {
  Open(3, 1);
  // Neighbouring rows differ in colour, so a picture shifted by one row fails.
  for (int y = 0; y < 350; ++y) {
    gfx::SetColour(y % 16);
    gfx::Line(0, y, 639, y);
  }
  // Row 349 was drawn in colour 349 % 16 = 13, so 15 marks the last pixel.
  gfx::PutPixel(639, 349, 15);
  int width = 0, height = 0;
  const std::vector<uint32_t> pixels = Shot(width, height);
  ASSERT_EQ(width, 640);
  ASSERT_EQ(height, 480);
  for (int y = 0; y < 480; ++y) {
    // Integer division picks the source row: y = 1 gives 0, y = 2 gives 1 and y = 479 gives 349.
    ASSERT_EQ(pixels[y * 640 + 10], gfx::ColourRGB((y * 350 / 480) % 16)) << y;
  }
  EXPECT_EQ(pixels[479 * 640 + 639], gfx::ColourRGB(15));
}

TEST_F(DummyWindow, TwoScreenshotsInOneSecondGetTwoNames) {
  Open(9, 2);
  std::string error;
  const std::string first = backend->SaveScreenshot(error);
  const std::string second = backend->SaveScreenshot(error);
  EXPECT_FALSE(first.empty());
  EXPECT_FALSE(second.empty());
  EXPECT_NE(first, second);
}

// In text mode the window shows (and a screenshot keeps) the text screen.
TEST_F(DummyWindow, TextModeShowsTheConsole) {
  Open(9, 2);
  backend->CloseMode();
  gfx::CloseGraphics();
  backend->ConsoleWrite("Which card? ");
  int width = 0, height = 0;
  const std::vector<uint32_t> pixels = Shot(width, height);
  ASSERT_EQ(width, 640);
  ASSERT_EQ(height, 480);
  // A separate text screen given the same text supplies the expected pixels.
  console::TextScreen expected;
  expected.Write("Which card? ");
  const std::vector<uint32_t> text = expected.Render(true);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      // The 200 rendered rows are stretched to 480: y = 2 still reads row 0, y = 3 reads row 1.
      ASSERT_EQ(pixels[y * 640 + x], text[(y * 200 / 480) * 640 + x]) << x << "," << y;
    }
  }
}

}  // namespace
