// Pictures: screen rectangles saved into memory and put back by copy or
// exclusive-or.
#include <algorithm>
#include <cstdlib>

#include "platform/graphics.h"
#include "platform/graphics_state.h"

namespace gfx {

namespace {

// A saved picture is its two sizes (two bytes each) and one byte per pixel.
constexpr long kPictureHeader = 4;
// Larger pictures (16 times the largest screen) are refused as impossible.
constexpr int64_t kMaxPicturePixels = int64_t{1} << 24;

int64_t PixelCount(int x1, int y1, int x2, int y2) {
  const int64_t width = std::llabs(int64_t{x2} - x1) + 1, height = std::llabs(int64_t{y2} - y1) + 1;
  if (width > kMaxPicturePixels || height > kMaxPicturePixels) return -1;
  const int64_t count = width * height;
  return count > kMaxPicturePixels ? -1 : count;
}

}  // namespace

long ImageSize(int x1, int y1, int x2, int y2) {
  const int64_t count = PixelCount(x1, y1, x2, y2);
  return count < 0 ? -1 : static_cast<long>(count) + kPictureHeader;
}

// Pixels of the rectangle that lie off the screen are saved as colour 0.
void GetImage(int x1, int y1, int x2, int y2, Picture& picture) {
  picture = Picture{};
  if (PixelCount(x1, y1, x2, y2) < 0) return;
  const detail::GraphicsState& s = detail::State();
  const detail::Rect screen = detail::ScreenRect();
  const int64_t left = std::min(detail::AbsX(x1), detail::AbsX(x2));
  const int64_t top = std::min(detail::AbsY(y1), detail::AbsY(y2));
  picture.width = static_cast<int>(std::llabs(int64_t{x2} - x1) + 1);
  picture.height = static_cast<int>(std::llabs(int64_t{y2} - y1) + 1);
  picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, 0);
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      const int64_t x = left + column, y = top + row;
      if (!screen.Contains(x, y)) continue;
      picture.pixels[static_cast<size_t>(row) * picture.width + column] =
          s.pixels[static_cast<size_t>(y) * s.mode.width + static_cast<size_t>(x)];
    }
  }
}

// A picture whose pixel count does not match its sizes is not drawn.
void PutImage(int x, int y, const Picture& picture, WriteMode mode) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height) {
    return;
  }
  const detail::Rect screen = detail::ScreenRect();
  const int64_t left = detail::AbsX(x), top = detail::AbsY(y);
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      const int colour =
          detail::ReduceColour(picture.pixels[static_cast<size_t>(row) * picture.width + column]);
      detail::Plot(screen, left + column, top + row, colour, mode);
    }
  }
  detail::Touch();
}

}  // namespace gfx
