// The plot window as a worksheet picture.
#include "plot/plot_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/graphics.h"
#include "ui/layout.h"
#include "ui/messages.h"

namespace {

constexpr int MinimumWidth = 1200;
constexpr int MinimumScale = 3;
// The largest block across whose shape is tried: 5 gives the 200-line
// displays their exact 5 x 12 and 5 x 6.
constexpr int64_t MaxAcross = 5;
constexpr int DotsPerInch = 300;
constexpr uint32_t White = 0xFFFFFF, Black = 0x000000;
// Relative luminance of a colour with the contrast 3:1 against white:
// (1 + 0.05) / (L + 0.05) = 3.
constexpr double LightestInk = 0.3;
constexpr size_t MessageLine = 19;  // cells of the message line

// sRGB channels (0..255) to linear light (0..1) and back.
double Linear(uint32_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
uint32_t Encoded(double linear) {
  const double c = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  return static_cast<uint32_t>(std::clamp(std::lround(c * 255), 0L, 255L));
}

}  // namespace

uint32_t InkOnWhite(uint32_t rgb) {
  const double r = Linear(rgb >> 16 & 0xFF), g = Linear(rgb >> 8 & 0xFF), b = Linear(rgb & 0xFF);
  const double luminance = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  if (luminance <= LightestInk) return rgb;
  // Scaling linear light scales the luminance alike and keeps the hue.
  const double k = LightestInk / luminance;
  return Encoded(r * k) << 16 | Encoded(g * k) << 8 | Encoded(b * k);
}

std::vector<uint32_t> WorksheetPalette() {
  const int colours = gfx::MaxColour() + 1;
  const uint32_t background = gfx::ColourRGB(0);
  std::vector<uint32_t> palette(colours);
  for (int i = 0; i < colours; ++i) {
    const uint32_t rgb = gfx::ColourRGB(i);
    if (i == 0 || rgb == background)
      palette[i] = White;
    else if (i == TextColour)
      palette[i] = Black;
    else
      palette[i] = InkOnWhite(rgb);
  }
  return palette;
}

PictureBlock PictureScale(int windowWidth, int screenWidth, int screenHeight) {
  // A pixel is 3 W / (4 H) of its width high: down / across should be tall / wide.
  const int64_t tall = 3 * int64_t{screenWidth}, wide = 4 * int64_t{std::max(screenHeight, 1)};
  // The nearest down / across with across at most MaxAcross, the smaller of
  // two as near. down / across lies |down * wide - across * tall| / across
  // (over wide) from the shape.
  int64_t across = 1, down = 1, miss = -1;
  for (int64_t a = 1; a <= MaxAcross; ++a) {
    const int64_t b = std::max<int64_t>(1, (2 * a * tall + wide) / (2 * wide));  // rounded
    const int64_t m = std::abs(b * wide - a * tall);
    if (miss < 0 || m * across < miss * a) {
      across = a;
      down = b;
      miss = m;
    }
  }
  // The smallest whole multiple of that block with both sides at least 3 and
  // the picture at least MinimumWidth across.
  const int64_t width = std::max(windowWidth, 1);
  int64_t k = std::max((MinimumScale + across - 1) / across, (MinimumScale + down - 1) / down);
  k = std::max(k, (MinimumWidth + across * width - 1) / (across * width));
  return {static_cast<int>(k * across), static_cast<int>(k * down)};
}

platform::IndexedPicture PlotWindowPicture() {
  const ScreenWindowRecord& w = ScreenWindow[PlotWindow];
  const int width = w.x2 - w.x1 + 1, height = w.y2 - w.y1 + 1;
  const int screenWidth = gfx::MaxX() + 1;
  const PictureBlock block = PictureScale(width, screenWidth, gfx::MaxY() + 1);
  platform::IndexedPicture picture;
  picture.width = block.across * width;
  picture.height = block.down * height;
  picture.palette = WorksheetPalette();
  picture.dotsPerInch = DotsPerInch;
  picture.indices.resize(static_cast<size_t>(picture.width) * picture.height);
  const uint8_t* frame = gfx::FrameBuffer();
  for (int y = 0; y < picture.height; ++y) {
    const uint8_t* row = frame + static_cast<size_t>(w.y1 + y / block.down) * screenWidth + w.x1;
    uint8_t* out = picture.indices.data() + static_cast<size_t>(y) * picture.width;
    for (int x = 0; x < picture.width; ++x) out[x] = row[x / block.across];
  }
  return picture;
}

void SavePlotPicture() {
  std::string error;
  const std::string name = platform::SavePicture("plot", PlotWindowPicture(), error);
  if (name.empty()) {
    ShowComposed("cannot save picture");
    return;
  }
  const std::string text = "saved " + name;
  ShowComposed(text.size() <= MessageLine ? text : name);
}
