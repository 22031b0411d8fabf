// Text with hot letters, and menu titles.
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "ui/hot_clicks.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

namespace {

constexpr size_t TextLimit = 255;

// The text without its "@" marks, and which of its characters are hot: the
// character after an "@" is hot ("@@" a hot "@"; a final "@" vanishes).
struct HotText {
  std::string plain;
  std::vector<bool> hot;
};

HotText SplitHotLetters(const std::string& text) {
  HotText h;
  for (size_t i = 0; i < text.size(); ++i) {
    bool isHot = text[i] == '@';
    if (isHot && ++i == text.size()) break;
    h.plain += text[i];
    h.hot.push_back(isHot);
  }
  return h;
}

// Draws a hot letter again over its normal drawing: in HiliteColour where the
// display has colours, else as a dark letter in a HiliteColour block.
void DrawHotLetter(int x, int y, char letter) {
  std::string s(1, letter);
  if (MaxColour > 1) {
    gfx::SetColour(HiliteColour);
  } else {
    gfx::SetFillStyle(1, HiliteColour);
    gfx::Bar(x, y - CellMargin / 2, x + gfx::TextWidth(s) - 1,
             y + gfx::TextHeight(s) + CellMargin - 1);
    gfx::SetColour(0);
  }
  gfx::OutTextXY(x, y, s);
  RecordHotLetter(x, y, gfx::TextWidth(s), gfx::TextHeight(s), letter);
}

}  // namespace

void WriteHot(const std::string& text) {
  HotText h = SplitHotLetters(text.substr(0, TextLimit));
  size_t width = TextRegion.width > 0 ? TextRegion.width : 0;
  size_t height = TextRegion.height > 0 ? TextRegion.height : 0;
  size_t limit = width * height;
  if (h.plain.size() > limit) h.plain.resize(limit);

  for (size_t start = 0; start < h.plain.size(); start += width) {
    std::string line = h.plain.substr(start, width);
    int x = gfx::GetX(), y = gfx::GetY();
    gfx::SetColour(TextColour);
    gfx::OutTextXY(x, y, line);
    for (size_t j = 0; j < line.size(); ++j) {
      if (h.hot[start + j]) DrawHotLetter(x + gfx::TextWidth(line.substr(0, j)), y, line[j]);
    }
    gfx::MoveTo(CellMargin, y + CellHeight);
  }
  gfx::SetColour(TextColour);
}

void WriteTitle(const std::string& text) {
  int columns = ScreenWindow[0].columns;
  std::string title = text.substr(0, TextLimit);
  while (static_cast<int>(title.size()) + 1 < columns) title = " " + title + " ";
  ClearCells(1, 1, columns, 1);
  int savedTextColour = TextColour;
  TextColour = MessageColour;
  WriteHot(title);
  TextColour = savedTextColour;
  gfx::SetColour(TextColour);
  NewLine();
}
