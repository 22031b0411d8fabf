// The picture a PNG file holds, ready for an encoder: the platform encodes it
// with libpng on the desktop and with its own stored-block encoder in the web
// edition (which has no libpng).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pngfile {

struct Picture {
  int width = 0, height = 0;
  bool indexed = false;           // palette indices; else 8-bit RGB
  int depth = 8;                  // bits per sample: 8, or 4 for indices of 16 colours or fewer
  std::vector<uint32_t> colours;  // the palette, 0xRRGGBB, when indexed
  int dpiX = 0, dpiY = 0;         // recorded in a pHYs chunk when both are positive
  std::vector<uint8_t> rows;      // height rows of packed samples, no filter bytes

  size_t RowBytes() const {
    const int samples = indexed ? 1 : 3;
    return (static_cast<size_t>(width) * samples * depth + 7) / 8;
  }
};

// The platform's encoder; false with errorText when encoding fails.
bool Encode(const Picture& picture, std::vector<uint8_t>& png, std::string& errorText);

// A complete PNG of the picture whose image data are deflate blocks stored
// without compression: valid for every reader, and needing no zlib.
std::vector<uint8_t> StoredPng(const Picture& picture);

}  // namespace pngfile
