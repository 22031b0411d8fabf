// The text-list viewer's arithmetic.
#include "help/textlist_model.h"

#include <algorithm>

#include "ui/toolkit.h"

namespace {

// Changes only a to z and keeps the length, so a position found in the raised copy is also the
// position in the original text.
std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

std::string CentreText(const std::string& text, int width) {
  int length = static_cast<int>(text.size());
  if (length >= width) return text;
  return std::string((width - length) / 2, ' ') + text;
}

int ScrollTop(uint8_t key, int top, int visible, int lineCount) {
  switch (key) {
    case KeyUp:
      return top > 1 ? top - 1 : top;
    case KeyDown:
      return top < lineCount ? top + 1 : top;
    case KeyPgUp:
      return std::max(1, top - visible + 1);
    case KeyPgDn: {
      int next = top + visible - 1;
      // Keeps the last page full: with 20 rows and 50 lines, top 20 would give 39, which leaves 12
      // lines, so it becomes 31.
      if (lineCount - next + 1 < visible) next = lineCount - visible + 1;
      return std::max(1, next);
    }
    case KeyHome:
      return 1;
    case KeyEnd:
      return std::max(1, lineCount - visible + 1);
    default:
      return top;
  }
}

int FindLine(const std::vector<std::string>& lines, int after, const std::string& searchText) {
  if (searchText.empty()) return 0;
  std::string wanted = UpperCase(searchText);
  for (int n = std::max(after, 0) + 1; n <= static_cast<int>(lines.size()); ++n) {
    if (UpperCase(lines[n - 1]).find(wanted) != std::string::npos) return n;
  }
  return 0;
}

std::string HighlightMatch(const std::string& text, const std::string& searchText) {
  size_t at = UpperCase(text).find(UpperCase(searchText));
  // The empty search text needs its own test, because find reports it at position 0.
  if (searchText.empty() || at == std::string::npos) return text;
  std::string copy = text.substr(0, at);
  for (size_t i = at; i < at + searchText.size(); ++i) {
    copy += '@';
    copy += text[i];
  }
  return copy + text.substr(at + searchText.size());
}

int TopForFoundLine(int found, int visible, int lineCount) {
  int top = found;
  if (top + visible - 1 > lineCount) top = lineCount - visible + 1;
  return std::max(1, top);
}
