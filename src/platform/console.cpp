// The text console: forwarded to the backend, and the 80 x 25 text screen the
// backends keep for it.
#include "platform/console.h"

#include <cstring>

#include "platform/backend.h"
#include "platform/font8x8.h"
#include "platform/keyboard.h"

namespace console {

void Write(const std::string& text) {
  platform::CurrentBackend().ConsoleWrite(text);
}

void NewLine() {
  platform::CurrentBackend().ConsoleNewLine();
}

uint8_t ReadKey() {
  return kbd::ReadKeyByte();
}

void TextScreen::Clear() {
  std::memset(cells_, ' ', sizeof cells_);
  column_ = 0;
  row_ = 0;
}

// Moves rows 1 to 24 up over rows 0 to 23 and blanks the last one. The two ranges overlap, which
// memmove allows and memcpy does not. The cursor is left to the caller.
void TextScreen::Scroll() {
  std::memmove(cells_[0], cells_[1], sizeof cells_ - sizeof cells_[0]);
  std::memset(cells_[kRows - 1], ' ', kColumns);
}

void TextScreen::NewLine() {
  column_ = 0;
  if (++row_ == kRows) {
    Scroll();
    row_ = kRows - 1;
  }
}

void TextScreen::Write(const std::string& text) {
  for (char c : text) {
    // The wrap waits for the next character: after exactly 80 characters the column stays at 80,
    // so a NewLine that follows leaves no blank row in between.
    if (column_ == kColumns) NewLine();
    cells_[row_][column_++] = c;
  }
}

std::vector<std::string> TextScreen::Lines() const {
  std::vector<std::string> lines;
  for (int r = 0; r < kRows; ++r) {
    std::string line(cells_[r], kColumns);
    // For a blank row the search returns npos, and npos + 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

std::vector<uint32_t> TextScreen::Render(bool showCursor) const {
  constexpr uint32_t kInk = 0xAAAAAA;  // the text screen's light grey on black
  std::vector<uint32_t> pixels(static_cast<size_t>(kPixelWidth) * kPixelHeight, 0);
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      // Without the cast, codes above 127 would give a negative index where char is signed.
      const uint8_t* glyph = gfx::kFont8x8[static_cast<uint8_t>(cells_[r][c])];
      for (int y = 0; y < 8; ++y) {
        uint32_t* row = &pixels[static_cast<size_t>(r * 8 + y) * kPixelWidth + c * 8];
        for (int x = 0; x < 8; ++x) {
          if (glyph[y] & (0x80 >> x)) row[x] = kInk;
        }
      }
    }
  }
  // With a wrap pending the column is 80, outside the row, so no cursor is drawn.
  if (showCursor && column_ < kColumns) {
    for (int y = 6; y < 8; ++y) {
      uint32_t* row = &pixels[static_cast<size_t>(row_ * 8 + y) * kPixelWidth + column_ * 8];
      for (int x = 0; x < 8; ++x) row[x] = kInk;
    }
  }
  return pixels;
}

}  // namespace console
