// The plot window as a worksheet picture.
#include "plot/plot_picture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/graphics.h"
#include "ui/layout.h"
#include "ui/messages.h"

namespace {

constexpr int MinimumWidth = 1200;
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

int PictureScale(int width) {
  return std::max(3, (MinimumWidth + width - 1) / std::max(width, 1));
}

platform::IndexedPicture PlotWindowPicture() {
  const ScreenWindowRecord& w = ScreenWindow[PlotWindow];
  const int width = w.x2 - w.x1 + 1, height = w.y2 - w.y1 + 1;
  const int screenWidth = gfx::MaxX() + 1, screenHeight = gfx::MaxY() + 1;
  const int k = PictureScale(width);
  platform::IndexedPicture picture;
  picture.width = k * width;
  // The screen is shown as a 4:3 picture, so a pixel is 3 W / (4 H) of its
  // width high.
  picture.height = static_cast<int>((int64_t{k} * height * 3 * screenWidth + 2 * screenHeight) /
                                    (4 * int64_t{screenHeight}));
  picture.palette = WorksheetPalette();
  picture.dotsPerInch = DotsPerInch;
  picture.indices.resize(static_cast<size_t>(picture.width) * picture.height);
  const uint8_t* frame = gfx::FrameBuffer();
  for (int y = 0; y < picture.height; ++y) {
    const int sy = w.y1 + static_cast<int>(int64_t{y} * height / picture.height);
    const uint8_t* row = frame + static_cast<size_t>(sy) * screenWidth + w.x1;
    uint8_t* out = picture.indices.data() + static_cast<size_t>(y) * picture.width;
    for (int x = 0; x < picture.width; ++x) out[x] = row[x / k];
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
