// The text console used before graphics mode: the device question and the
// "Graphics Error" lines. In the window it is a text screen; headless it is
// standard output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace console {

void Write(const std::string& text);
void NewLine();
uint8_t ReadKey();  // the character of a key (0 then a scan code for extended keys)

// The 80 x 25 character screen of text mode, as the backends keep it: text is
// written at the cursor, wraps at the right edge and scrolls at the bottom.
class TextScreen {
 public:
  static constexpr int kColumns = 80, kRows = 25;
  static constexpr int kPixelWidth = kColumns * 8, kPixelHeight = kRows * 8;

  TextScreen() { Clear(); }
  void Clear();                         // blank screen, cursor at the top-left corner
  void Write(const std::string& text);  // bytes of code page 437
  void NewLine();
  int CursorColumn() const { return column_; }
  int CursorRow() const { return row_; }
  // The rows as written, trailing blanks removed.
  std::vector<std::string> Lines() const;
  // The screen drawn with the 8x8 font, light grey on black, as 0xRRGGBB
  // pixels (kPixelWidth x kPixelHeight); the cursor shows as an underline.
  std::vector<uint32_t> Render(bool showCursor) const;

 private:
  void Scroll();
  char cells_[kRows][kColumns];
  int column_ = 0, row_ = 0;
};

}  // namespace console
