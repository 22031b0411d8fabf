// Text in the 8x8 bitmap font: sizes 1 and 2, horizontal and vertical,
// justified around a point.
#include <algorithm>
#include <climits>
#include <string>
#include <utility>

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

// One glyph in the absolute rectangle cell; pixel(gx, gy) gives the absolute
// top-left corner of the block that shows glyph pixel (gx, gy).
// Cells wholly inside the clip rectangle are written without checks, cells
// wholly outside are skipped.
template <typename Position>
void DrawGlyph(const uint8_t* glyph, const detail::Rect& cell, Position pixel) {
  detail::GraphicsState& s = detail::State();
  const detail::Rect& clip = s.clip;
  if (cell.x2 < clip.x1 || cell.x1 > clip.x2 || cell.y2 < clip.y1 || cell.y1 > clip.y2) return;
  const bool inside =
      cell.x1 >= clip.x1 && cell.x2 <= clip.x2 && cell.y1 >= clip.y1 && cell.y2 <= clip.y2;
  const int size = s.textSize;
  const uint8_t colour = static_cast<uint8_t>(s.colour);
  for (int gy = 0; gy < kGlyphSize; ++gy) {
    for (int gx = 0; gx < kGlyphSize; ++gx) {
      if (!(glyph[gy] & (0x80 >> gx))) continue;
      const auto [x, y] = pixel(gx, gy);
      for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
          if (inside) {
            s.pixels[static_cast<size_t>(y + dy) * s.mode.width + static_cast<size_t>(x + dx)] =
                colour;
          } else {
            detail::Plot(clip, x + dx, y + dy, colour, WriteMode::Copy);
          }
        }
      }
    }
  }
}

// Draws the text with its box's top-left corner at the absolute (left, top).
// Horizontal: glyph pixel (gx, gy) of character k lies at column 8k + gx,
// row gy. Vertical (turned counter-clockwise): the glyph's columns run up
// from the bottom of the box and its rows to the right.
void DrawText(int64_t left, int64_t top, const std::string& text) {
  const detail::GraphicsState& s = detail::State();
  const int size = s.textSize;
  const int64_t step = int64_t{kGlyphSize} * size;
  const int64_t bottom = top + int64_t{TextWidth(text)} - 1;
  auto clamped = [](int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
  };
  for (size_t k = 0; k < text.size(); ++k) {
    const uint8_t* glyph = kFont8x8[static_cast<uint8_t>(text[k])];
    const int64_t along = static_cast<int64_t>(k) * step;
    if (s.textDirection == Direction::Horizontal) {
      const int64_t x0 = left + along;
      const detail::Rect cell{clamped(x0), clamped(top), clamped(x0 + step - 1),
                              clamped(top + step - 1)};
      DrawGlyph(glyph, cell, [&](int gx, int gy) {
        return std::pair{x0 + int64_t{gx} * size, top + int64_t{gy} * size};
      });
    } else {
      const int64_t y0 = bottom - along;  // the bottom row of this character
      const detail::Rect cell{clamped(left), clamped(y0 - step + 1), clamped(left + step - 1),
                              clamped(y0)};
      DrawGlyph(glyph, cell, [&](int gx, int gy) {
        return std::pair{left + int64_t{gy} * size, y0 - int64_t{gx} * size - (size - 1)};
      });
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
