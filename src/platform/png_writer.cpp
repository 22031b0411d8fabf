// PNG pictures: the checks and the packing of samples, shared by the
// desktop's libpng encoder and the web edition's own (png_encode.h).
#include "platform/png_writer.h"

#include <cstdio>
#include <memory>

#include "platform/graphics.h"
#include "platform/png_encode.h"

namespace pngfile {

namespace {

// Lets File close its handle on every return path; unique_ptr skips the deleter for a null
// pointer, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

}  // namespace

bool EncodeIndexed(int width, int height, const std::vector<uint8_t>& indices,
                   const std::vector<uint32_t>& palette, int dpiX, int dpiY,
                   std::vector<uint8_t>& out, std::string& errorText) {
  out.clear();
  if (width <= 0 || height <= 0 || indices.size() != static_cast<size_t>(width) * height ||
      palette.empty() || palette.size() > 256) {
    errorText = "no picture to encode";
    return false;
  }
  // Checked before packing: with 16 colours or fewer an index that passes is at most 15, so it
  // fits its nibble and cannot spill into its neighbour's.
  for (uint8_t index : indices)
    if (index >= palette.size()) {
      errorText = "a pixel outside the palette";
      return false;
    }
  Picture picture{width, height, true, palette.size() <= 16 ? 4 : 8, palette, dpiX, dpiY, {}};
  if (picture.depth == 8) {
    picture.rows = indices;
  } else {  // two indices a byte, the left one in the high nibble
    // Rows start on a byte boundary. A width of 5 gives (5 * 4 + 7) / 8 = 3 bytes, the last low
    // nibble staying 0; indices 3 and 10 side by side become 0x3A. The rows must start zeroed
    // because the nibbles are ORed in.
    const size_t rowBytes = picture.RowBytes();
    picture.rows.assign(rowBytes * height, 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        picture.rows[rowBytes * y + x / 2] |=
            static_cast<uint8_t>(indices[static_cast<size_t>(y) * width + x] << (x % 2 ? 0 : 4));
  }
  return Encode(picture, out, errorText);
}

bool WriteRgb(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels,
              std::string& errorText) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) {
    errorText = "no picture to write";
    return false;
  }
  Picture picture{width, height, false, 8, {}, 0, 0, {}};
  picture.rows.reserve(pixels.size() * 3);
  for (uint32_t p : pixels)
    picture.rows.insert(
        picture.rows.end(),
        {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)});
  std::vector<uint8_t> png;
  // The whole PNG is built in memory first, so a failed encoding leaves an existing file at path
  // untouched; opening with "wb" would empty it.
  if (!Encode(picture, png, errorText)) return false;
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    errorText = "cannot create " + path;
    return false;
  }
  // The flush pushes out what stdio still buffers, so that a full disk, say, is reported here; the
  // closer ignores the result of fclose.
  if (std::fwrite(png.data(), 1, png.size(), file.get()) != png.size() ||
      std::fflush(file.get()) != 0) {
    errorText = "cannot write " + path;
    return false;
  }
  return true;
}

std::vector<uint32_t> FramebufferRgb(int& width, int& height) {
  // Zeroed first, so that the caller gets 0 x 0 with the empty result when no graphics mode is
  // open.
  width = height = 0;
  const uint8_t* frame = gfx::FrameBuffer();
  if (!gfx::GraphicsOpen() || frame == nullptr) return {};
  width = gfx::CurrentMode().width;
  height = gfx::CurrentMode().height;
  uint32_t colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = gfx::ColourRGB(i);
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  // The frame is read as one byte a pixel with no gap between rows, and a byte cannot index past
  // the 256 colours.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = colours[frame[i]];
  return pixels;
}

std::vector<uint32_t> ScaleNearest(const std::vector<uint32_t>& pixels, int width, int height,
                                   int newWidth, int newHeight) {
  std::vector<uint32_t> out(static_cast<size_t>(newWidth) * newHeight);
  for (int y = 0; y < newHeight; ++y) {
    // Rounding down keeps the source row inside the picture: from 200 rows to 480, the last row
    // 479 reads 479 * 200 / 480 = 199. The 64-bit product cannot overflow.
    const int sy = static_cast<int>(int64_t{y} * height / newHeight);
    for (int x = 0; x < newWidth; ++x) {
      const int sx = static_cast<int>(int64_t{x} * width / newWidth);
      out[static_cast<size_t>(y) * newWidth + x] = pixels[static_cast<size_t>(sy) * width + sx];
    }
  }
  return out;
}

}  // namespace pngfile
