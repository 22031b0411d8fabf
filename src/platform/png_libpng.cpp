// PNG encoding and reading through libpng (the desktop build).
#include <png.h>

#include "platform/png_encode.h"
#include "platform/png_writer.h"

namespace pngfile {

namespace {

// libpng delivers the encoded file in pieces of varying length; appending each one keeps them in
// file order.
void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

}  // namespace

bool Encode(const Picture& picture, std::vector<uint8_t>& out, std::string& errorText) {
  out.clear();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // One test covers both allocations, because info stays null when png is null.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    errorText = "out of memory encoding a picture";
    return false;
  }
  // An error libpng raises in the calls below jumps back here with a non-zero result. The bytes
  // gathered so far are dropped, so a failed call leaves out empty rather than holding half a PNG.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    out.clear();
    errorText = "cannot encode the picture";
    return false;
  }
  png_set_write_fn(png, &out, AppendToVector, nullptr);
  png_set_IHDR(png, info, picture.width, picture.height, picture.depth,
               picture.indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> colours(picture.colours.size());
  for (size_t i = 0; i < colours.size(); ++i) {
    const uint32_t c = picture.colours[i];
    colours[i] = {static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8),
                  static_cast<png_byte>(c)};
  }
  if (picture.indexed) png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
  // Dots per inch become pixels per metre, rounded by adding a half: 300 / 0.0254 is about
  // 11811.02 and is stored as 11811.
  if (picture.dpiX > 0 && picture.dpiY > 0)
    png_set_pHYs(png, info, static_cast<png_uint_32>(picture.dpiX / 0.0254 + 0.5),
                 static_cast<png_uint_32>(picture.dpiY / 0.0254 + 0.5), PNG_RESOLUTION_METER);
  // This writes the chunks that precede the image data, so the palette and resolution must be set
  // before it.
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y)
    png_write_row(png, const_cast<png_bytep>(picture.rows.data() + picture.RowBytes() * y));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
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
  // libpng converts whatever the file holds to three bytes a pixel. Transparency is blended onto
  // the buffer's contents, which start at zero, so it darkens towards black.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows packed without padding, which the i * 3 indexing below relies on.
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

}  // namespace pngfile
