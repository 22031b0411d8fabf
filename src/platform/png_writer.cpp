// PNG files through libpng.
#include "platform/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/graphics.h"

namespace pngfile {

namespace {

struct FileCloser {
  // unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
  // fclose.
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  // The pointer is the one handed to png_set_write_fn, so EncodeIndexed's out vector must outlive
  // the writing. libpng calls this repeatedly, and each call adds to the end.
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

png_uint_32 PixelsPerMetre(int dpi) {
  // An inch is 0.0254 m, and adding 0.5 rounds to nearest: 96 dpi is 3779.53 per metre and gives
  // 3780.
  return static_cast<png_uint_32>(dpi / 0.0254 + 0.5);
}

}  // namespace

bool EncodeIndexed(int width, int height, const std::vector<uint8_t>& indices,
                   const std::vector<uint32_t>& palette, int dpiX, int dpiY,
                   std::vector<uint8_t>& out, std::string& errorText) {
  out.clear();
  // The exact size match is what keeps the row pointers below inside indices. The cast makes the
  // product a size_t, so a large picture does not overflow int.
  if (width <= 0 || height <= 0 || indices.size() != static_cast<size_t>(width) * height ||
      palette.empty() || palette.size() > 256) {
    errorText = "no picture to encode";
    return false;
  }
  // Checked before encoding because with 4-bit packing an index above 15 could not be represented.
  for (uint8_t index : indices)
    if (index >= palette.size()) {
      errorText = "a pixel outside the palette";
      return false;
    }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers both failures, as info stays null when png could not be created;
  // png_destroy_write_struct accepts a pointer to a null png.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    errorText = "out of memory encoding a picture";
    return false;
  }
  // libpng reports errors by jumping back here, where setjmp then returns non-zero. It must
  // therefore come before the first png call that can fail.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    // Some bytes may already have been appended, and a partial picture must not be returned.
    out.clear();
    errorText = "cannot encode the picture";
    return false;
  }
  png_set_write_fn(png, &out, AppendToVector, nullptr);
  // Up to 16 colours fit two pixels to a byte; a 17th switches the whole picture to 8 bits.
  const int depth = palette.size() <= 16 ? 4 : 8;
  png_set_IHDR(png, info, width, height, depth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> colours(palette.size());
  for (size_t i = 0; i < palette.size(); ++i)
    colours[i] = {static_cast<png_byte>(palette[i] >> 16), static_cast<png_byte>(palette[i] >> 8),
                  static_cast<png_byte>(palette[i])};
  png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
  // The resolution is optional: unless both values are positive, the chunk is left out and the
  // picture carries no physical size.
  if (dpiX > 0 && dpiY > 0)
    png_set_pHYs(png, info, PixelsPerMetre(dpiX), PixelsPerMetre(dpiY), PNG_RESOLUTION_METER);
  png_write_info(png, info);
  if (depth < 8) png_set_packing(png);  // one index per byte in, two per byte out
  for (int y = 0; y < height; ++y)
    png_write_row(png, const_cast<png_bytep>(indices.data() + static_cast<size_t>(y) * width));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool WriteRgb(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels,
              std::string& errorText) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) {
    errorText = "no picture to write";
    return false;
  }
  // Opened only after the size check, since "wb" empties an existing file at once.
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    errorText = "cannot create " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    errorText = "out of memory writing " + path;
    return false;
  }
  // One row is reused for the whole picture. It is built before setjmp, so the error return still
  // destroys it properly.
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    errorText = "cannot write " + path;
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Pixels are 0xRRGGBB: 0x123456 is written as the bytes 12, 34, 56 (hex). The top byte is
      // ignored.
      const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
      row[x * 3] = static_cast<png_byte>(p >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // stdio may still hold the last bytes in its buffer, so a full disk can show up only at this
  // flush. Success is reported only after it.
  if (std::fflush(file.get()) != 0 || std::ferror(file.get())) {
    errorText = "cannot write " + path;
    return false;
  }
  return true;
}

// Uses libpng's simplified reader, which reports failure by return value and needs no setjmp.
// width, height and pixels are touched only once the whole picture has been read.
bool ReadRgb(const std::string& path, int& width, int& height, std::vector<uint32_t>& pixels,
             std::string& errorText) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    errorText = "cannot read " + path + ": " + image.message;
    return false;
  }
  // Must be set before PNG_IMAGE_SIZE, which works out the buffer size from it. libpng converts
  // palette, grey or 16-bit pictures to 3 bytes per pixel.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
    errorText = "cannot read " + path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  pixels.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < pixels.size(); ++i) {
    pixels[i] =
        uint32_t{buffer[i * 3]} << 16 | uint32_t{buffer[i * 3 + 1]} << 8 | buffer[i * 3 + 2];
  }
  return true;
}

std::vector<uint32_t> FramebufferRgb(int& width, int& height) {
  width = height = 0;
  const uint8_t* frame = gfx::FrameBuffer();
  // With no graphics mode open, the caller gets an empty vector and a size of 0 by 0.
  if (!gfx::GraphicsOpen() || frame == nullptr) return {};
  width = gfx::CurrentMode().width;
  height = gfx::CurrentMode().height;
  uint32_t colours[256];
  // Looks each colour up once instead of once per pixel. All 256 entries are filled, so any byte
  // in the frame is a valid index.
  for (int i = 0; i < 256; ++i) colours[i] = gfx::ColourRGB(i);
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = colours[frame[i]];
  return pixels;
}

std::vector<uint32_t> ScaleNearest(const std::vector<uint32_t>& pixels, int width, int height,
                                   int newWidth, int newHeight) {
  std::vector<uint32_t> out(static_cast<size_t>(newWidth) * newHeight);
  for (int y = 0; y < newHeight; ++y) {
    // Rounds down, so the source row stays below height: going from 200 rows to 400, row 1 reads 0
    // and row 399 reads 199. The 64-bit product cannot overflow.
    const int sy = static_cast<int>(int64_t{y} * height / newHeight);
    for (int x = 0; x < newWidth; ++x) {
      const int sx = static_cast<int>(int64_t{x} * width / newWidth);
      out[static_cast<size_t>(y) * newWidth + x] = pixels[static_cast<size_t>(sy) * width + sx];
    }
  }
  return out;
}

}  // namespace pngfile
