// Clicks on hot letters and the wheel, turned into keys.
#include "ui/hot_clicks.h"

#include <algorithm>
#include <cstddef>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "ui/layout.h"

namespace {

// A hot letter as drawn: the rectangle a click may hit, the glyph's pixels
// at the moment it was drawn (a later drawing over the cell makes it stale),
// and the key bytes it types.
struct HotCell {
  int x = 0, y = 0, width = 0, height = 0;  // absolute screen pixels of the glyph
  int hitTop = 0, hitHeight = 0;            // the cell's rows a click may hit
  std::vector<uint8_t> pixels;
  int byteCount = 0;
  uint8_t bytes[2] = {0, 0};
};

// Enough for several screens of menus; stale records are pruned first.
constexpr size_t kMaxCells = 1024;
constexpr int kMaxWheelSteps = 8;  // per event, so the key queue never fills

std::vector<HotCell> gCells;
int gKeyCount = -1;  // -1: hot letters type their own character
uint8_t gKey[2] = {0, 0};
int gWheelScopes = 0;
bool (*gWheelCondition)() = nullptr;
const KeySet* gWaitingFor = nullptr;

std::vector<uint8_t> PixelsAt(int x, int y, int width, int height) {
  std::vector<uint8_t> out;
  if (!gfx::GraphicsOpen()) return out;
  const int screenW = gfx::MaxX() + 1, screenH = gfx::MaxY() + 1;
  const uint8_t* frame = gfx::FrameBuffer();
  out.reserve(static_cast<size_t>(width) * height);
  for (int row = y; row < y + height; ++row)
    for (int col = x; col < x + width; ++col) {
      const bool on = col >= 0 && row >= 0 && col < screenW && row < screenH;
      out.push_back(on ? frame[static_cast<size_t>(row) * screenW + col] : 0);
    }
  return out;
}

bool StillShown(const HotCell& cell) {
  return PixelsAt(cell.x, cell.y, cell.width, cell.height) == cell.pixels;
}

void Prune() {
  if (gCells.size() < kMaxCells) return;
  std::erase_if(gCells, [](const HotCell& c) { return !StillShown(c); });
  if (gCells.size() >= kMaxCells) gCells.erase(gCells.begin(), gCells.begin() + kMaxCells / 2);
}

void Push(const uint8_t* bytes, int count) {
  if (count == 1) platform::PushKey(bytes[0], 0);
  if (count == 2) platform::PushKey(0, bytes[1]);
}

bool WheelWanted() {
  if (gWaitingFor == nullptr || !gWaitingFor->Contains(KeyUp) || !gWaitingFor->Contains(KeyDown))
    return false;
  return gWheelScopes > 0 || (gWheelCondition != nullptr && gWheelCondition());
}

void OnPointer(const platform::PointerEvent& event) {
  if (gWaitingFor == nullptr) return;  // only a waiting menu, box or list takes clicks
  if (event.kind == platform::PointerEvent::Kind::Click) {
    const std::vector<uint8_t> bytes = HotKeyBytesAt(event.x, event.y);
    Push(bytes.data(), static_cast<int>(bytes.size()));
    return;
  }
  if (!WheelWanted()) return;
  const int steps = std::clamp(event.steps, -kMaxWheelSteps, kMaxWheelSteps);
  const uint8_t scan = steps > 0 ? 72 : 80;  // the PC scan codes of Up and Down
  for (int i = 0; i < (steps > 0 ? steps : -steps); ++i) platform::PushKey(0, scan);
}

}  // namespace

void InstallHotClicks() {
  platform::SetPointerHandler(OnPointer);
}

HotLetterKey::HotLetterKey(uint8_t code, bool extended) : savedCount_(gKeyCount) {
  saved_[0] = gKey[0], saved_[1] = gKey[1];
  if (code == 0) {
    gKeyCount = 0;
  } else if (extended) {
    gKeyCount = 2, gKey[0] = 0, gKey[1] = static_cast<uint8_t>(code - 100);
  } else {
    gKeyCount = 1, gKey[0] = code;
  }
}

HotLetterKey::~HotLetterKey() {
  gKeyCount = savedCount_;
  gKey[0] = saved_[0], gKey[1] = saved_[1];
}

WheelScrolls::WheelScrolls() {
  ++gWheelScopes;
}
WheelScrolls::~WheelScrolls() {
  --gWheelScopes;
}

void SetWheelScrollCondition(bool (*condition)()) {
  gWheelCondition = condition;
}

ChooseKeyWaiting::ChooseKeyWaiting(const KeySet& keys) : saved_(gWaitingFor) {
  gWaitingFor = &keys;
}
ChooseKeyWaiting::~ChooseKeyWaiting() {
  gWaitingFor = saved_;
}

void RecordHotLetter(int x, int y, int width, int height, char letter) {
  if (gKeyCount == 0 || !gfx::GraphicsOpen()) return;
  HotCell cell;
  cell.x = ScreenWindow[0].x1 + x;
  cell.y = ScreenWindow[0].y1 + y;
  cell.width = width, cell.height = height;
  // The whole character cell around the glyph answers a click.
  cell.hitTop = cell.y - CellMargin / 2;
  cell.hitHeight = std::max(height, CellHeight);
  cell.pixels = PixelsAt(cell.x, cell.y, width, height);
  if (gKeyCount < 0) {
    cell.byteCount = 1, cell.bytes[0] = static_cast<uint8_t>(letter);
  } else {
    cell.byteCount = gKeyCount, cell.bytes[0] = gKey[0], cell.bytes[1] = gKey[1];
  }
  std::erase_if(gCells, [&](const HotCell& c) { return c.x == cell.x && c.y == cell.y; });
  Prune();
  gCells.push_back(std::move(cell));
}

std::vector<uint8_t> HotKeyBytesAt(int x, int y) {
  for (auto it = gCells.rbegin(); it != gCells.rend(); ++it) {
    const HotCell& c = *it;
    const bool hit = x >= c.x && x < c.x + c.width && y >= c.hitTop && y < c.hitTop + c.hitHeight;
    if (hit && StillShown(c)) return {c.bytes, c.bytes + c.byteCount};
  }
  return {};
}

void ForgetHotLetters() {
  gCells.clear();
}
