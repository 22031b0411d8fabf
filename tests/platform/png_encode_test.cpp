// The PNG encoder of our own (the web edition's, which has no libpng): what it
// writes, libpng reads back pixel for pixel, palette pictures of 4 and 8 bits
// and RGB alike, over several stored blocks, with the resolution recorded.
#include "platform/png_encode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "platform/png_writer.h"
#include "support/play.h"

namespace {

// PNG integers are stored most significant byte first. The caller must make sure that four bytes
// exist from at on, as nothing here checks it.
uint32_t Big32(const std::vector<uint8_t>& bytes, size_t at) {
  return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
         bytes[at + 3];
}

// The chunk types in order, and the data of the pHYs chunk.
std::string Chunks(const std::vector<uint8_t>& png, std::vector<uint8_t>& phys) {
  std::string types;
  // Starts past the 8-byte PNG signature and goes on while a length and a type, 4 bytes each, can
  // still be read.
  for (size_t at = 8; at + 8 <= png.size();) {
    const uint32_t length = Big32(png, at);
    const std::string type(png.begin() + static_cast<long>(at) + 4,
                           png.begin() + static_cast<long>(at) + 8);
    if (type == "pHYs")
      phys.assign(png.begin() + static_cast<long>(at) + 8,
                  png.begin() + static_cast<long>(at) + 8 + length);
    types += type + " ";
    // The length counts the data alone; the 12 are the length field, the type and the CRC, 4 bytes
    // each.
    at += 12 + length;
  }
  return types;
}

// Decodes png through libpng into 0xRRGGBB pixels.
std::vector<uint32_t> Decoded(const std::vector<uint8_t>& png, int& width, int& height) {
  play::TempDir dir;
  {
    // The inner block closes the stream, so that the bytes are in the file before libpng opens it.
    std::ofstream out(dir.File("p.png"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  std::vector<uint32_t> pixels;
  std::string error;
  EXPECT_TRUE(pngfile::ReadRgb(dir.File("p.png"), width, height, pixels, error)) << error;
  return pixels;
}

TEST(StoredPng, LibpngReadsEveryKindBackPixelForPixel) {
  std::mt19937 random(5);
  struct Case {
    int width, height, colours;  // colours 0: RGB
  } cases[] = {{13, 7, 16}, {1, 1, 2}, {333, 260, 256}, {300, 90, 0}};
  // The odd width 13 ends each 4-bit row in a half-used byte. The last two pictures hold 333 * 260
  // = 86580 and 300 * 90 * 3 = 81000 bytes, more than the 65535 that one stored block can take.
  for (const Case& c : cases) {
    pngfile::Picture picture;
    picture.width = c.width, picture.height = c.height;
    picture.indexed = c.colours > 0;
    picture.depth = c.colours > 0 && c.colours <= 16 ? 4 : 8;
    for (int i = 0; i < c.colours; ++i) picture.colours.push_back(random() & 0xFFFFFF);
    picture.dpiX = 150, picture.dpiY = 72;
    std::vector<uint32_t> expected;
    // The rows must start as zeros because 4-bit pixels are ORed in below.
    picture.rows.assign(picture.RowBytes() * c.height, 0);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        uint8_t* row = picture.rows.data() + picture.RowBytes() * y;
        if (!picture.indexed) {
          const uint32_t rgb = random() & 0xFFFFFF;
          row[3 * x] = static_cast<uint8_t>(rgb >> 16);
          row[3 * x + 1] = static_cast<uint8_t>(rgb >> 8);
          row[3 * x + 2] = static_cast<uint8_t>(rgb);
          expected.push_back(rgb);
          continue;
        }
        const uint8_t index = static_cast<uint8_t>(random() % c.colours);
        // At 4 bits the even x takes the high half of the byte: x = 4 and x = 5 share byte 2, with
        // 4 on top.
        if (picture.depth == 8)
          row[x] = index;
        else
          row[x / 2] |= static_cast<uint8_t>(index << (x % 2 ? 0 : 4));
        expected.push_back(picture.colours[index]);
      }
    const std::vector<uint8_t> png = pngfile::StoredPng(picture);
    int width = 0, height = 0;
    EXPECT_EQ(Decoded(png, width, height), expected) << c.width << "x" << c.height;
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    std::vector<uint8_t> phys;
    // However many stored blocks a picture needs, they must all lie in a single IDAT chunk.
    EXPECT_EQ(Chunks(png, phys),
              picture.indexed ? "IHDR PLTE pHYs IDAT IEND " : "IHDR pHYs IDAT IEND ");
    // Stops the test here if pHYs is absent or short, since the reads below index into it.
    ASSERT_EQ(phys.size(), 9u);
    // 150 / 0.0254 = 5905.5 and 72 / 0.0254 = 2834.6, both rounded to the nearest whole number.
    EXPECT_EQ(Big32(phys, 0), 5906u);  // 150 dpi in pixels per metre
    EXPECT_EQ(Big32(phys, 4), 2835u);
    // Unit 1 means the metre.
    EXPECT_EQ(phys[8], 1);
  }
}

}  // namespace
