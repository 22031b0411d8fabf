// Pictures read back from PNG files (numbrix-play's screens, saved pictures)
// and the contrast of a colour against white paper.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/png_writer.h"

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
  uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

inline Picture ReadPicture(const std::string& path) {
  Picture p;
  std::string error;
  EXPECT_TRUE(pngfile::ReadRgb(path, p.width, p.height, p.rgb, error)) << path << ": " << error;
  return p;
}

// The contrast of a 0xRRGGBB colour against white as the accessibility
// guidelines define it: (1 + 0.05) / (L + 0.05), L the relative luminance of
// the colour's linear-light channels.
inline double ContrastOnWhite(uint32_t rgb) {
  auto linear = [](uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double l = 0.2126 * linear(rgb >> 16 & 0xFF) + 0.7152 * linear(rgb >> 8 & 0xFF) +
                   0.0722 * linear(rgb & 0xFF);
  return 1.05 / (l + 0.05);
}
