// Text in the 8x8 bitmap font: sizes 1 and 2, horizontal and vertical,
// justified around a point.
#include <algorithm>
#include <string>

#include "platform/font8x8.h"
#include "platform/graphics.h"
#include "platform/graphics_state.h"

namespace gfx {

namespace {

constexpr int kGlyphSize = 8;

// How far the start of a text box of the given extent lies before the point.
int64_t LeadOf(HJustify h, int64_t extent) {
  return h == HJustify::Left ? 0 : h == HJustify::Centre ? extent / 2 : extent;
}
int64_t LeadOf(VJustify v, int64_t extent) {
  return v == VJustify::Top ? 0 : v == VJustify::Centre ? extent / 2 : extent;
}

// A size x size block of the text's colour at the absolute point (x, y).
void Block(int64_t x, int64_t y, int size) {
  const detail::GraphicsState& s = detail::State();
  for (int dy = 0; dy < size; ++dy) {
    for (int dx = 0; dx < size; ++dx)
      detail::Plot(s.clip, x + dx, y + dy, s.colour, WriteMode::Copy);
  }
}

// Draws the text with its box's top-left corner at the absolute (left, top).
// Horizontal: glyph pixel (gx, gy) of character k lies at column 8k + gx,
// row gy. Vertical (turned counter-clockwise): the glyph's columns run up
// from the bottom of the box and its rows to the right.
void DrawText(int64_t left, int64_t top, const std::string& text) {
  const detail::GraphicsState& s = detail::State();
  const int size = s.textSize;
  const int64_t bottom = top + int64_t{TextWidth(text)} - 1;
  for (size_t k = 0; k < text.size(); ++k) {
    const uint8_t* glyph = kFont8x8[static_cast<uint8_t>(text[k])];
    for (int gy = 0; gy < kGlyphSize; ++gy) {
      for (int gx = 0; gx < kGlyphSize; ++gx) {
        if (!(glyph[gy] & (0x80 >> gx))) continue;
        const int64_t along = (static_cast<int64_t>(k) * kGlyphSize + gx) * size;
        if (s.textDirection == Direction::Horizontal) {
          Block(left + along, top + int64_t{gy} * size, size);
        } else {
          Block(left + int64_t{gy} * size, bottom - along - (size - 1), size);
        }
      }
    }
  }
}

}  // namespace

void SetTextStyle(Direction direction, int size) {
  detail::GraphicsState& s = detail::State();
  s.textDirection = direction;
  s.textSize = std::clamp(size, 1, 2);
}

void SetTextJustify(HJustify h, VJustify v) {
  detail::State().hJustify = h;
  detail::State().vJustify = v;
}

int TextWidth(const std::string& text) {
  return static_cast<int>(std::min<size_t>(text.size(), 1 << 24)) * kGlyphSize *
         detail::State().textSize;
}

int TextHeight(const std::string&) {
  return kGlyphSize * detail::State().textSize;
}

void OutTextXY(int x, int y, const std::string& text) {
  const detail::GraphicsState& s = detail::State();
  const int64_t length = TextWidth(text), thickness = TextHeight(text);
  const bool horizontal = s.textDirection == Direction::Horizontal;
  const int64_t left = detail::AbsX(x) - LeadOf(s.hJustify, horizontal ? length : thickness);
  const int64_t top = detail::AbsY(y) - LeadOf(s.vJustify, horizontal ? thickness : length);
  DrawText(left, top, text);
  detail::Touch();
}

void OutText(const std::string& text) {
  detail::GraphicsState& s = detail::State();
  OutTextXY(s.x, s.y, text);
  if (s.textDirection == Direction::Horizontal && s.hJustify == HJustify::Left) {
    MoveRel(TextWidth(text), 0);
  }
}

}  // namespace gfx
