// The core of the graphics layer: entering a mode, the viewport and current
// position, colours, pixels, lines and rectangles.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "platform/graphics.h"
#include "platform/graphics_state.h"

namespace gfx {

namespace detail {

namespace {
uint64_t changeCount = 0;
}  // namespace

GraphicsState& State() {
  static GraphicsState state;
  return state;
}

void Touch() {
  ++changeCount;
}

int ReduceColour(int colour) {
  const int maxColour = State().mode.colours - 1;
  if (maxColour < 0) return 0;
  return std::clamp(colour, 0, maxColour);
}

Rect ScreenRect() {
  const DisplayMode& m = State().mode;
  return Rect{0, 0, m.width - 1, m.height - 1};
}

void HorizontalRun(const Rect& rect, int64_t x1, int64_t x2, int64_t y, int colour,
                   WriteMode mode) {
  if (x1 > x2) std::swap(x1, x2);
  if (y < rect.y1 || y > rect.y2) return;
  x1 = std::max<int64_t>(x1, rect.x1);
  x2 = std::min<int64_t>(x2, rect.x2);
  if (x1 > x2) return;
  GraphicsState& s = State();
  uint8_t* row = s.pixels.data() + static_cast<size_t>(y) * s.mode.width;
  if (mode == WriteMode::Copy) {
    std::memset(row + x1, colour, static_cast<size_t>(x2 - x1 + 1));
  } else {
    for (int64_t x = x1; x <= x2; ++x) row[x] ^= static_cast<uint8_t>(colour);
  }
}

namespace {

// Walks the steps first..last of a line that advances one pixel per step
// along its major axis (length major) and minor pixels in total across it.
// The minor offset of step i is i * minor / major rounded to the nearest,
// halves away from the start: floor((2 * i * minor + major) / (2 * major)).
// plot(i, offset) is called for every step.
template <typename PlotStep>
void WalkLine(int64_t first, int64_t last, int64_t major, int64_t minor, PlotStep plot) {
  if (first > last) return;
  if (major == 0) {
    plot(first, 0);
    return;
  }
  const __int128 twoMajor = __int128{2} * major;
  const __int128 start = __int128{2} * first * minor + major;
  int64_t offset = static_cast<int64_t>(start / twoMajor);
  int64_t remainder = static_cast<int64_t>(start % twoMajor);
  for (int64_t i = first; i <= last; ++i) {
    plot(i, offset);
    remainder += 2 * minor;
    if (remainder >= twoMajor) {
      remainder -= static_cast<int64_t>(twoMajor);
      ++offset;
    }
  }
}

}  // namespace

// Only the steps whose major co-ordinate lies inside rect are walked, so a
// line of any length costs at most the width (or height) of rect. The ends
// are put in a fixed order so that a line and its reverse set the same pixels.
void DrawLine(const Rect& rect, int64_t x1, int64_t y1, int64_t x2, int64_t y2, int colour,
              WriteMode mode) {
  if (rect.Empty()) return;
  const int64_t dx = std::llabs(x2 - x1), dy = std::llabs(y2 - y1);
  if (dx >= dy) {
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const int64_t sy = y2 >= y1 ? 1 : -1;
    WalkLine(std::max<int64_t>(0, rect.x1 - x1), std::min<int64_t>(dx, rect.x2 - x1), dx, dy,
             [&](int64_t i, int64_t off) { Plot(rect, x1 + i, y1 + sy * off, colour, mode); });
  } else {
    if (y1 > y2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const int64_t sx = x2 >= x1 ? 1 : -1;
    WalkLine(std::max<int64_t>(0, rect.y1 - y1), std::min<int64_t>(dy, rect.y2 - y1), dy, dx,
             [&](int64_t i, int64_t off) { Plot(rect, x1 + sx * off, y1 + i, colour, mode); });
  }
}

}  // namespace detail

using detail::AbsX;
using detail::AbsY;
using detail::ReduceColour;
using detail::State;
using detail::Touch;

namespace {

// The text a failed OpenGraphics reports for a known device with a wrong mode.
std::string ModeErrorText(int device, int mode) {
  int lowest = std::numeric_limits<int>::max(), highest = -1;
  const char* name = "";
  for (const DisplayMode& m : AllDisplayModes()) {
    if (m.device != device) continue;
    lowest = std::min(lowest, m.mode);
    highest = std::max(highest, m.mode);
    name = m.name;
  }
  std::string range = lowest == highest ? std::to_string(lowest)
                                        : std::to_string(lowest) + " to " + std::to_string(highest);
  return "the " + std::string(name) + " display has no mode " + std::to_string(mode) +
         " (its modes: " + range + ")";
}

bool DeviceExists(int device) {
  return std::any_of(AllDisplayModes().begin(), AllDisplayModes().end(),
                     [device](const DisplayMode& m) { return m.device == device; });
}

void SetClipFromViewport() {
  detail::GraphicsState& s = State();
  const detail::Rect screen = detail::ScreenRect();
  s.clip = detail::Rect{std::max(s.viewport.x1, screen.x1), std::max(s.viewport.y1, screen.y1),
                        std::min(s.viewport.x2, screen.x2), std::min(s.viewport.y2, screen.y2)};
}

int ClampToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int OpenGraphics(int device, int mode, std::string& errorText) {
  const DisplayMode* found = device == 0 ? &DetectedDisplayMode() : FindDisplayMode(device, mode);
  if (found == nullptr) {
    if (!DeviceExists(device)) {
      errorText = "there is no display device " + std::to_string(device) +
                  " (devices: 1 to 10, or 0 to detect)";
      return kUnknownDevice;
    }
    errorText = ModeErrorText(device, mode);
    return kUnknownMode;
  }
  detail::GraphicsState& s = State();
  s = detail::GraphicsState{};
  s.open = true;
  s.mode = *found;
  s.pixels.assign(static_cast<size_t>(found->width) * found->height, 0);
  s.viewport = detail::ScreenRect();
  s.clip = s.viewport;
  s.colour = s.fillColour = found->colours - 1;
  detail::ResetPalette();
  errorText.clear();
  Touch();
  return kGraphicsOk;
}

void CloseGraphics() {
  State() = detail::GraphicsState{};
  Touch();
}

bool GraphicsOpen() {
  return State().open;
}
const DisplayMode& CurrentMode() {
  return State().mode;
}
int MaxX() {
  return State().mode.width - 1;
}
int MaxY() {
  return State().mode.height - 1;
}
int MaxColour() {
  return State().mode.colours - 1;
}

void SetViewport(int x1, int y1, int x2, int y2) {
  detail::GraphicsState& s = State();
  s.viewport = detail::Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  SetClipFromViewport();
  s.x = s.y = 0;
}

void ClearViewport() {
  detail::GraphicsState& s = State();
  for (int y = s.clip.y1; y <= s.clip.y2; ++y) {
    detail::HorizontalRun(s.clip, s.clip.x1, s.clip.x2, y, 0, WriteMode::Copy);
  }
  s.x = s.y = 0;
  Touch();
}

void ClearScreen() {
  detail::GraphicsState& s = State();
  std::fill(s.pixels.begin(), s.pixels.end(), 0);
  s.viewport = detail::ScreenRect();
  s.clip = s.viewport;
  s.x = s.y = 0;
  Touch();
}

void MoveTo(int x, int y) {
  State().x = x;
  State().y = y;
}

void MoveRel(int dx, int dy) {
  detail::GraphicsState& s = State();
  s.x = ClampToInt(int64_t{s.x} + dx);
  s.y = ClampToInt(int64_t{s.y} + dy);
}

int GetX() {
  return State().x;
}
int GetY() {
  return State().y;
}

void SetColour(int colour) {
  State().colour = ReduceColour(colour);
}
int GetColour() {
  return State().colour;
}
void SetWriteMode(WriteMode mode) {
  State().writeMode = mode;
}

void Line(int x1, int y1, int x2, int y2) {
  const detail::GraphicsState& s = State();
  detail::DrawLine(s.clip, AbsX(x1), AbsY(y1), AbsX(x2), AbsY(y2), s.colour, s.writeMode);
  Touch();
}

void LineTo(int x, int y) {
  Line(State().x, State().y, x, y);
  MoveTo(x, y);
}

// Top and bottom rows in full, the sides without the corners, so that in Xor
// mode every pixel of the outline is toggled exactly once.
void Rectangle(int x1, int y1, int x2, int y2) {
  const detail::GraphicsState& s = State();
  const int64_t left = std::min(AbsX(x1), AbsX(x2)), right = std::max(AbsX(x1), AbsX(x2));
  const int64_t top = std::min(AbsY(y1), AbsY(y2)), bottom = std::max(AbsY(y1), AbsY(y2));
  detail::HorizontalRun(s.clip, left, right, top, s.colour, s.writeMode);
  if (bottom != top) detail::HorizontalRun(s.clip, left, right, bottom, s.colour, s.writeMode);
  if (bottom - top >= 2) {
    detail::DrawLine(s.clip, left, top + 1, left, bottom - 1, s.colour, s.writeMode);
    if (right != left) {
      detail::DrawLine(s.clip, right, top + 1, right, bottom - 1, s.colour, s.writeMode);
    }
  }
  Touch();
}

void PutPixel(int x, int y, int colour) {
  detail::Plot(State().clip, AbsX(x), AbsY(y), ReduceColour(colour), WriteMode::Copy);
  Touch();
}

int GetPixel(int x, int y) {
  const detail::GraphicsState& s = State();
  const int64_t ax = AbsX(x), ay = AbsY(y);
  if (!s.clip.Contains(ax, ay)) return 0;
  return s.pixels[static_cast<size_t>(ay) * s.mode.width + static_cast<size_t>(ax)];
}

const uint8_t* FrameBuffer() {
  return State().pixels.data();
}

uint64_t ChangeCount() {
  return detail::changeCount;
}

}  // namespace gfx
