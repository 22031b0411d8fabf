// Filled shapes: fill styles and patterns, bars, polygons and flood fill.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/graphics_state.h"

namespace gfx {

namespace {

constexpr int kEmptyPattern = 0, kSolidPattern = 1, kLastPattern = 11;

// The 8x8 patterns 2..11, row by row from the top, bit 7 = leftmost pixel.
// They repeat across the screen from its top-left corner, so that bars side
// by side join without seams.
constexpr uint8_t kPatterns[kLastPattern + 1][8] = {
    {},
    {},
    {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // 2: horizontal lines
    {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88},  // 3: vertical lines
    {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88},  // 4: thin rising diagonals (/)
    {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11},  // 5: thin falling diagonals (\)
    {0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99},  // 6: thick rising diagonals
    {0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66, 0x33, 0x99},  // 7: thick falling diagonals
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // 8: square cross-hatch
    {0x99, 0x66, 0x66, 0x99, 0x99, 0x66, 0x66, 0x99},  // 9: diagonal cross-hatch
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},  // 10: sparse dots
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},  // 11: checkerboard (half tone)
};

// A run of the fill style on row y from x1 to x2 (absolute, x1 <= x2), clipped.
void FillRun(const detail::Rect& rect, int64_t x1, int64_t x2, int64_t y) {
  const detail::GraphicsState& s = detail::State();
  if (s.fillPattern == kEmptyPattern || s.fillPattern == kSolidPattern) {
    detail::HorizontalRun(rect, x1, x2, y, detail::FillColourAt(0, 0), WriteMode::Copy);
    return;
  }
  if (y < rect.y1 || y > rect.y2) return;
  x1 = std::max<int64_t>(x1, rect.x1);
  x2 = std::min<int64_t>(x2, rect.x2);
  for (int64_t x = x1; x <= x2; ++x) {
    detail::Plot(rect, x, y, detail::FillColourAt(static_cast<int>(x), static_cast<int>(y)),
                 WriteMode::Copy);
  }
}

struct AbsPoint {
  int64_t x, y;
};

// The x co-ordinates where the polygon's edges cross row y. An edge counts
// for the rows from its upper end up to, not including, its lower end, so a
// vertex shared by two edges is counted once when the outline passes through
// it and twice (or not at all) at a peak.
std::vector<double> RowCrossings(const std::vector<AbsPoint>& corners, int64_t y) {
  std::vector<double> xs;
  for (size_t i = 0; i < corners.size(); ++i) {
    AbsPoint a = corners[i], b = corners[(i + 1) % corners.size()];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    if (y < a.y || y >= b.y) continue;
    xs.push_back(static_cast<double>(a.x) + static_cast<double>(y - a.y) *
                                                static_cast<double>(b.x - a.x) /
                                                static_cast<double>(b.y - a.y));
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

}  // namespace

namespace detail {

int FillColourAt(int x, int y) {
  const GraphicsState& s = State();
  if (s.fillPattern == kEmptyPattern) return 0;
  if (s.fillPattern == kSolidPattern) return s.fillColour;
  return kPatterns[s.fillPattern][y & 7] & (0x80 >> (x & 7)) ? s.fillColour : 0;
}

}  // namespace detail

void SetFillStyle(int pattern, int colour) {
  detail::GraphicsState& s = detail::State();
  s.fillPattern = pattern >= kEmptyPattern && pattern <= kLastPattern ? pattern : kSolidPattern;
  s.fillColour = detail::ReduceColour(colour);
}

void Bar(int x1, int y1, int x2, int y2) {
  const detail::Rect& clip = detail::State().clip;
  const int64_t left = std::min(detail::AbsX(x1), detail::AbsX(x2));
  const int64_t right = std::max(detail::AbsX(x1), detail::AbsX(x2));
  const int64_t top = std::max<int64_t>(std::min(detail::AbsY(y1), detail::AbsY(y2)), clip.y1);
  const int64_t bottom = std::min<int64_t>(std::max(detail::AbsY(y1), detail::AbsY(y2)), clip.y2);
  for (int64_t y = top; y <= bottom; ++y) FillRun(clip, left, right, y);
  detail::Touch();
}

// Scan-line fill by the even-odd rule: on each row, the pixels between the
// first and second crossing, the third and fourth, and so on.
void FillPolygon(const std::vector<Point>& points) {
  const detail::GraphicsState& s = detail::State();
  if (points.empty()) return;
  std::vector<AbsPoint> corners;
  int64_t top = detail::AbsY(points[0].y), bottom = top;
  for (const Point& p : points) {
    corners.push_back({detail::AbsX(p.x), detail::AbsY(p.y)});
    top = std::min(top, corners.back().y);
    bottom = std::max(bottom, corners.back().y);
  }
  top = std::max<int64_t>(top, s.clip.y1);
  bottom = std::min<int64_t>(bottom, s.clip.y2);
  // Crossings far off the clip rectangle are pulled to just outside it.
  const double lowest = s.clip.x1 - 1.0, highest = s.clip.x2 + 1.0;
  for (int64_t y = top; y <= bottom; ++y) {
    const std::vector<double> xs = RowCrossings(corners, y);
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      const double from = std::ceil(std::clamp(xs[i], lowest, highest));
      const double to = std::floor(std::clamp(xs[i + 1], lowest, highest));
      if (from <= to) FillRun(s.clip, static_cast<int64_t>(from), static_cast<int64_t>(to), y);
    }
  }
  for (size_t i = 0; i < corners.size(); ++i) {
    const AbsPoint a = corners[i], b = corners[(i + 1) % corners.size()];
    detail::DrawLine(s.clip, a.x, a.y, b.x, b.y, s.colour, WriteMode::Copy);
  }
  detail::Touch();
}

// Span fill with an explicit stack: each popped seed grows into the longest
// run of fillable pixels on its row, which is painted; the rows above and
// below get one seed per run of fillable pixels next to it. A pixel is
// fillable while it is not of the border colour and not yet visited (the
// visited marks are needed because a pattern paints some pixels in colour 0).
void FloodFill(int x, int y, int borderColour) {
  const detail::GraphicsState& s = detail::State();
  const detail::Rect& clip = s.clip;
  const int64_t startX = detail::AbsX(x), startY = detail::AbsY(y);
  if (!clip.Contains(startX, startY)) return;
  const int border = detail::ReduceColour(borderColour);
  const int width = clip.x2 - clip.x1 + 1, height = clip.y2 - clip.y1 + 1;
  std::vector<uint8_t> visited(static_cast<size_t>(width) * height, 0);
  uint8_t* pixels = detail::State().pixels.data();
  const int screenWidth = s.mode.width;
  auto fillable = [&](int px, int py) {
    return !visited[static_cast<size_t>(py - clip.y1) * width + (px - clip.x1)] &&
           pixels[static_cast<size_t>(py) * screenWidth + px] != border;
  };
  std::vector<std::pair<int, int>> seeds{{static_cast<int>(startX), static_cast<int>(startY)}};
  while (!seeds.empty()) {
    const auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!fillable(sx, sy)) continue;
    int left = sx, right = sx;
    while (left > clip.x1 && fillable(left - 1, sy)) --left;
    while (right < clip.x2 && fillable(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) {
      visited[static_cast<size_t>(sy - clip.y1) * width + (px - clip.x1)] = 1;
      pixels[static_cast<size_t>(sy) * screenWidth + px] =
          static_cast<uint8_t>(detail::FillColourAt(px, sy));
    }
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < clip.y1 || ny > clip.y2) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool open = fillable(px, ny);
        if (open && !inRun) seeds.emplace_back(px, ny);
        inRun = open;
      }
    }
  }
  detail::Touch();
}

}  // namespace gfx
