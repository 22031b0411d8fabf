// Decoding character cells from pixels by matching them against the 8x8 font.
#include "platform/screen_text.h"

#include <algorithm>
#include <unordered_map>

#include "platform/cp437.h"
#include "platform/font8x8.h"

namespace screentext {

namespace {

// A glyph as 64 bits: row 0 in the top byte, bit 7 of each row the leftmost pixel.
uint64_t GlyphBits(int code) {
  uint64_t bits = 0;
  // Row 0 is shifted up to the top byte by the seven rows after it, and DecodeGlyph packs its
  // pixels in the same order, so the two values can be compared directly.
  for (int row = 0; row < 8; ++row) bits = bits << 8 | gfx::kFont8x8[code][row];
  return bits;
}

// Glyph bits -> code. Where two codes share a picture, printable ASCII wins.
const std::unordered_map<uint64_t, uint8_t>& GlyphTable() {
  static const std::unordered_map<uint64_t, uint8_t> table = [] {
    std::unordered_map<uint64_t, uint8_t> t;
    const auto add = [&](int code) {
      const uint64_t bits = GlyphBits(code);
      // A blank glyph is left out; DecodeGlyph answers ' ' for a one-colour cell before it looks
      // anything up. emplace keeps an entry already present, so the first code added for a picture
      // owns it.
      if (bits != 0) t.emplace(bits, static_cast<uint8_t>(code));
    };
    // The order of these three loops sets the priority between codes with equal pictures:
    // printable ASCII, then 1 to 31, then 127 to 255.
    for (int code = 32; code < 127; ++code) add(code);
    for (int code = 1; code < 32; ++code) add(code);
    for (int code = 127; code < 256; ++code) add(code);
    return t;
  }();
  return table;
}

struct ColourCount {
  int colour, count;
};

}  // namespace

int DecodeGlyph(const PixelImage& image, int x, int y) {
  int pixels[64];
  std::vector<ColourCount> colours;
  for (int i = 0; i < 64; ++i) {
    pixels[i] = image.At(x + i % 8, y + i / 8);
    auto it = std::find_if(colours.begin(), colours.end(),
                           [&](const ColourCount& c) { return c.colour == pixels[i]; });
    if (it == colours.end()) {
      colours.push_back({pixels[i], 1});
    } else {
      ++it->count;
    }
  }
  // This also covers a cell filled with one non-zero colour, so a solid block reads as a space.
  if (colours.size() == 1) return ' ';
  // Colour 0, the screen's background, is tried first, then the others by how
  // many pixels they have: text on 0 always reads right, whatever its glyph.
  std::sort(colours.begin(), colours.end(), [](const ColourCount& a, const ColourCount& b) {
    if ((a.colour == 0) != (b.colour == 0)) return a.colour == 0;
    if (a.count != b.count) return a.count > b.count;
    // Each colour is listed once, so this last tie-break makes the order, and with it the result,
    // independent of where the pixels lie.
    return a.colour < b.colour;
  });
  const auto& table = GlyphTable();
  for (const ColourCount& background : colours) {
    uint64_t bits = 0;
    // Every colour but the background counts as ink. With colours 0 and 7, background 0 sets the
    // bits of the 7 pixels and background 7 gives exactly the inverse.
    for (int i = 0; i < 64; ++i) bits = bits << 1 | (pixels[i] != background.colour ? 1 : 0);
    auto found = table.find(bits);
    if (found != table.end()) return found->second;
  }
  return kNoMatch;
}

std::vector<std::string> DecodeWindow(const PixelImage& image, const WindowGrid& window,
                                      const CellMetrics& cells) {
  std::vector<std::string> rows;
  for (int r = 1; r <= window.rows; ++r) {
    std::string line;
    // With y1 = 10, cellHeight = 10 and cellMargin = 1, row 3 starts at 10 + 2 * 10 + 1 = 31.
    const int y = window.y1 + (r - 1) * cells.cellHeight + cells.cellMargin;
    for (int c = 1; c <= window.columns; ++c) {
      const int x = window.x1 + (c - 1) * cells.cellWidth + cells.cellMargin;
      const int code = DecodeGlyph(image, x, y);
      // One cell may add several bytes, so a line can be longer in bytes than window.columns.
      line += code == kNoMatch ? std::string("?") : cp437::ToUtf8(static_cast<uint8_t>(code));
    }
    rows.push_back(line);
  }
  return rows;
}

bool IsFramed(const PixelImage& image, const WindowGrid& w) {
  if (w.x2 <= w.x1 || w.y2 <= w.y1) return false;
  const int colour = image.At(w.x1, w.y1);
  // Pixels outside the picture read as 0, so a window whose top-left corner lies outside counts as
  // unframed.
  if (colour == 0) return false;
  // x2 and y2 belong to the rectangle, hence the inclusive bounds.
  for (int x = w.x1; x <= w.x2; ++x) {
    if (image.At(x, w.y1) != colour || image.At(x, w.y2) != colour) return false;
  }
  for (int y = w.y1; y <= w.y2; ++y) {
    if (image.At(w.x1, y) != colour || image.At(w.x2, y) != colour) return false;
  }
  return true;
}

std::string DescribeScreen(const PixelImage& image, const std::vector<WindowGrid>& always,
                           const std::vector<WindowGrid>& ifFramed, const CellMetrics& cells) {
  std::string text;
  const auto describe = [&](const WindowGrid& w) {
    text += "window " + std::to_string(w.number) + " " + std::to_string(w.columns) + "x" +
            std::to_string(w.rows) + "\n";
    for (const std::string& row : DecodeWindow(image, w, cells)) text += row + "\n";
  };
  for (const WindowGrid& w : always) describe(w);
  for (const WindowGrid& w : ifFramed) {
    if (IsFramed(image, w)) describe(w);
  }
  return text;
}

}  // namespace screentext
