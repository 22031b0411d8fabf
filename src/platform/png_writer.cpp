// PNG files through libpng.
#include "platform/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "platform/graphics.h"

namespace pngfile {

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

}  // namespace

bool WriteRgb(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels,
              std::string& errorText) {
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) {
    errorText = "no picture to write";
    return false;
  }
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
      const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
      row[x * 3] = static_cast<png_byte>(p >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fflush(file.get()) != 0 || std::ferror(file.get())) {
    errorText = "cannot write " + path;
    return false;
  }
  return true;
}

bool ReadRgb(const std::string& path, int& width, int& height, std::vector<uint32_t>& pixels,
             std::string& errorText) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    errorText = "cannot read " + path + ": " + image.message;
    return false;
  }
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
  if (!gfx::GraphicsOpen() || frame == nullptr) return {};
  width = gfx::CurrentMode().width;
  height = gfx::CurrentMode().height;
  uint32_t colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = gfx::ColourRGB(i);
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = colours[frame[i]];
  return pixels;
}

std::vector<uint32_t> ScaleNearest(const std::vector<uint32_t>& pixels, int width, int height,
                                   int newWidth, int newHeight) {
  std::vector<uint32_t> out(static_cast<size_t>(newWidth) * newHeight);
  for (int y = 0; y < newHeight; ++y) {
    const int sy = static_cast<int>(int64_t{y} * height / newHeight);
    for (int x = 0; x < newWidth; ++x) {
      const int sx = static_cast<int>(int64_t{x} * width / newWidth);
      out[static_cast<size_t>(y) * newWidth + x] = pixels[static_cast<size_t>(sy) * width + sx];
    }
  }
  return out;
}

}  // namespace pngfile
