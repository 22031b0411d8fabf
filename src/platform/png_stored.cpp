// A PNG encoder of our own: signature, IHDR, PLTE, pHYs, IDAT and IEND chunks,
// each with its CRC-32; the image data a zlib stream of stored deflate blocks
// (at most 65535 bytes each) closed by the Adler-32 of the filtered rows.
#include <array>

#include "platform/png_encode.h"

namespace pngfile {

namespace {

const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

uint32_t Crc32(const uint8_t* data, size_t length) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < length; ++i) c = CrcTable()[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutBig32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

// The rows each led by filter type 0 (none), wrapped as a zlib stream.
std::vector<uint8_t> ZlibStored(const Picture& picture) {
  std::vector<uint8_t> raw;
  const size_t rowBytes = picture.RowBytes();
  raw.reserve((rowBytes + 1) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    raw.push_back(0);
    const auto row = picture.rows.begin() + static_cast<std::ptrdiff_t>(rowBytes * y);
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
  }
  std::vector<uint8_t> z = {0x78, 0x01};  // deflate, 32K window, no dictionary
  size_t done = 0;
  do {
    const size_t length = std::min<size_t>(raw.size() - done, 65535);
    const bool last = done + length == raw.size();
    z.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
    z.push_back(static_cast<uint8_t>(length));
    z.push_back(static_cast<uint8_t>(length >> 8));
    z.push_back(static_cast<uint8_t>(~length));
    z.push_back(static_cast<uint8_t>(~length >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(done),
             raw.begin() + static_cast<std::ptrdiff_t>(done + length));
    done += length;
  } while (done < raw.size());
  PutBig32(z, Adler32(raw));
  return z;
}

}  // namespace

std::vector<uint8_t> StoredPng(const Picture& picture) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBig32(header, static_cast<uint32_t>(picture.width));
  PutBig32(header, static_cast<uint32_t>(picture.height));
  header.push_back(static_cast<uint8_t>(picture.depth));
  header.push_back(picture.indexed ? 3 : 2);  // colour type: palette or RGB
  header.insert(header.end(), {0, 0, 0});     // deflate, adaptive filters, no interlace
  PutChunk(png, "IHDR", header);
  if (picture.indexed) {
    std::vector<uint8_t> palette;
    for (uint32_t c : picture.colours)
      palette.insert(palette.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                     static_cast<uint8_t>(c)});
    PutChunk(png, "PLTE", palette);
  }
  if (picture.dpiX > 0 && picture.dpiY > 0) {
    std::vector<uint8_t> phys;
    PutBig32(phys, static_cast<uint32_t>(picture.dpiX / 0.0254 + 0.5));
    PutBig32(phys, static_cast<uint32_t>(picture.dpiY / 0.0254 + 0.5));
    phys.push_back(1);  // pixels per metre
    PutChunk(png, "pHYs", phys);
  }
  PutChunk(png, "IDAT", ZlibStored(picture));
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace pngfile
