// Entry boxes and the one-line editor every typed entry goes through.
#include <algorithm>
#include <string>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

int EntryPrefix = 0;
int EntryCursor = 0;
int EntryCapacity = 0;
bool FirstKeyReplaces = true;
gfx::Picture TextCursorPicture;

namespace {

constexpr size_t TextLimit = 255;
constexpr int BlinkPhaseMs = 100;

int CellRightX(int x) {
  return x + CellWidth - 1;
}
// The last pixel row of a text cell in the entry box that blinking may
// repaint. With a margin, the cell's bottom row is the gap under the text; on
// the box's last row of cells it is the box's dark frame, which must stay.
int CellBottomY(int y) {
  return y + CellHeight - CellMargin - 1 - (CellMargin > 0 ? 1 : 0);
}

void OpenCursor(int x, int y) {
  int thickness = 2, lift = 3;
  if (CellMargin == 0) thickness = lift = 1;
  int top = y + (CellHeight - CellMargin) - 1 - lift;
  gfx::SetFillStyle(1, 0);
  gfx::Bar(x, top, CellRightX(x), top + thickness - 1);
  gfx::GetImage(x, y, CellRightX(x), CellBottomY(y), TextCursorPicture);
  gfx::SetFillStyle(1, HiliteColour);
  gfx::Bar(x, top, CellRightX(x), top + thickness - 1);
}

// The text being edited, shown from cell `prefix` of the TextRegion on.
class LineEditor {
 public:
  explicit LineEditor(std::string& text)
      : text_(text),
        prefix_(EntryPrefix),
        capacity_(EntryCapacity),
        rowWidth_(std::max(1, TextRegion.width)),
        shown_(std::max(0, EntryCapacity - EntryPrefix)) {}

  void Run();

 private:
  int Length() const { return static_cast<int>(text_.size()); }
  int X(int cell) const { return CellX(TextRegion.left + cell % rowWidth_); }
  int Y(int cell) const { return CellY(TextRegion.top + cell / rowWidth_); }
  char CharAt(int cell) const {
    int i = cell - prefix_;
    return i >= 0 && i < Length() ? text_[i] : ' ';
  }
  void DrawCell(int cell, bool withCursor);
  void RedrawFrom(int cell);
  void BlinkUntilKey();
  void Insert(char c);
  // Carries out one key; false when it ends the edit.
  bool HandleKey(int code, bool extended);

  std::string& text_;
  int prefix_, capacity_, rowWidth_;
  int shown_;  // characters on screen after the prefix, to wipe what was deleted
  int cursor_ = 0;
};

void LineEditor::DrawCell(int cell, bool withCursor) {
  int x = X(cell), y = Y(cell);
  if (withCursor) {
    gfx::PutImage(x, y, TextCursorPicture, gfx::WriteMode::Copy);
  } else {
    gfx::SetFillStyle(1, HiliteColour);
    gfx::Bar(x, y, CellRightX(x), CellBottomY(y));
  }
  gfx::SetColour(0);
  gfx::OutTextXY(x, y, std::string(1, CharAt(cell)));
}

void LineEditor::RedrawFrom(int cell) {
  int end = std::min(capacity_, std::max(Length(), shown_) + prefix_ + 1);
  for (int i = cell; i < end; ++i) DrawCell(i, false);
  shown_ = Length();
}

// The cursor blinks in two phases of 100 ms; a key ends the phase at once and
// leaves the cell without the cursor.
void LineEditor::BlinkUntilKey() {
  if (cursor_ >= capacity_) return;  // past the box: no cursor
  do {
    DrawCell(cursor_, true);
    kbd::WaitForKey(BlinkPhaseMs);
    DrawCell(cursor_, false);
    if (kbd::KeyWaiting()) break;
    kbd::WaitForKey(BlinkPhaseMs);
  } while (!kbd::KeyWaiting());
}

void LineEditor::Insert(char c) {
  if (text_.size() >= TextLimit) return;
  text_.insert(text_.begin() + (cursor_ - prefix_), c);
  RedrawFrom(cursor_);
  ++cursor_;
}

bool LineEditor::HandleKey(int code, bool extended) {
  if (extended) {
    switch (code) {
      case KeyHome:
        cursor_ = prefix_;
        break;
      case KeyEnd:
        cursor_ = Length() + prefix_;
        break;
      case KeyLeft:
        cursor_ = std::max(prefix_, cursor_ - 1);
        break;
      case KeyRight:
        if (cursor_ - prefix_ < Length()) ++cursor_;
        break;
      case KeyUp:
        cursor_ = std::max(prefix_, cursor_ - rowWidth_);
        break;
      case KeyDown:
        cursor_ = std::min(Length() + prefix_, cursor_ + rowWidth_);
        break;
      case KeyDel:
        if (cursor_ - prefix_ < Length()) {
          text_.erase(cursor_ - prefix_, 1);
          RedrawFrom(cursor_);
        }
        break;
      default:
        break;  // other extended keys do nothing here
    }
    return true;
  }
  switch (code) {
    case KeyEnter:
    case KeyEsc:  // Esc keeps the text as edited, like Enter
      return false;
    case 25:  // Ctrl-Y
      text_.clear();
      cursor_ = prefix_;
      RedrawFrom(prefix_);
      break;
    case KeyBackspace:
      if (cursor_ > prefix_) {
        text_.erase(cursor_ - prefix_ - 1, 1);
        --cursor_;
        RedrawFrom(cursor_);
      }
      break;
    case CharSquareRoot:  // the root sign comes with its parenthesis
      Insert(static_cast<char>(CharSquareRoot));
      Insert('(');
      break;
    default:
      if ((code >= 32 && code <= 126) || code == CharPi || code == CharSquared) {
        Insert(static_cast<char>(code));
      }
      break;
  }
  return true;
}

bool IsCharacterKey(int code) {
  return (code >= 32 && code <= 126) || code == CharPi || code == CharSquareRoot ||
         code == CharSquared;
}

void LineEditor::Run() {
  cursor_ = prefix_;
  RedrawFrom(cursor_);
  cursor_ = Length() + prefix_;
  bool first = FirstKeyReplaces;
  for (;;) {
    BlinkUntilKey();
    int code = kbd::ReadKeyByte();  // straight from the keyboard: no Alt-digit meanings
    if (ExtendedGlyphs) {
      if (code == CtrlKey('E')) code = CharSquared;
      if (code == CtrlKey('P')) code = CharPi;
      if (code == CtrlKey('S')) code = CharSquareRoot;
    }
    if (first) {
      first = false;
      if (IsCharacterKey(code)) {
        text_.clear();
        cursor_ = prefix_;
      }
    }
    bool extended = code == 0;
    if (extended) code = kbd::ReadKeyByte() + 100;
    if (!HandleKey(code, extended)) break;
  }
  EntryCursor = cursor_;
}

}  // namespace

void OpenEntryField(int c1, int r1, int c2, int r2) {
  DrawBox(c1, r1, c2, r2, HiliteColour, CellMargin == 0 ? HiliteColour : 0);
  EntryPrefix = 0;
  EntryCursor = 0;
  EntryCapacity = std::max(0, c2 - c1 + 1) * std::max(0, r2 - r1 + 1);
  OpenCursor(gfx::GetX(), gfx::GetY());
  gfx::SetColour(0);  // entry text is black on HiliteColour
}

void EditLine(std::string& text, bool upperCase) {
  if (text.size() > TextLimit) text.resize(TextLimit);
  LineEditor(text).Run();
  if (text.empty()) {
    MessageNumber = 12;  // nothing entered
  } else if (upperCase) {
    for (char& c : text) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
  }
  gfx::SetColour(TextColour);
}
