// The message table, the message line and the questions asked in a box.
#include "ui/messages.h"

#include <string>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

uint8_t MessageNumber = 0;

namespace {

std::string MessageTable[MessageCount + 1];

// The message line: the last text row of the left column, 19 cells wide.
void ClearMessageLine() {
  SelectWindow(MessageWindow);
  int row = ScreenWindow[0].rows;
  ClearCells(1, row, 19, row);
}

// MessageBox, telling whether the pop-up could be opened (and so drawn).
bool OpenMessageBox(int colour, const std::string& text) {
  int n = static_cast<int>(text.size());
  int c = (ScreenWindow[2].columns - n) / 2;
  int r = ScreenWindow[2].rows / 2 + 2;
  int depth = PopupStack.depth;
  OpenPopup(2, c - 1, r - 1, n + c + 1, r + 1);
  if (PopupStack.depth == depth) return false;  // no room for the box: draw nothing
  DrawBox(c - 1, r - 1, n + c + 1, r + 1, 0, colour);
  MoveToCell(c + 1, r);
  WriteHot(text);
  return true;
}

// The answer to a Y/N question: asked in a box in window 2, or, when no box
// can be opened, on the message line, so the question is always visible.
uint8_t AskYesNo(const std::string& question) {
  bool inBox = OpenMessageBox(MessageColour, question);
  if (!inBox) {
    ClearMessageLine();
    gfx::SetColour(MessageColour);
    gfx::OutText(question);
    gfx::SetColour(TextColour);
  }
  uint8_t k = ChooseKey("NY");
  ClosePopup(2);  // after a failed open this restores nothing
  if (!inBox) {
    MessageNumber = 0;  // the "overflow" of the failed box, and the question, go
    ShowMessage();
  }
  return k;
}

}  // namespace

void SetMessageText(int number, const std::string& text) {
  if (number < 1 || number > MessageCount) return;
  MessageTable[number] = text.substr(0, MessageTextLimit);
}

void ShowComposed(const std::string& text) {
  SetMessageText(ComposedMessageNumber, text);
  MessageNumber = ComposedMessageNumber;
}

const std::string& MessageText(int number) {
  static const std::string none;
  if (number < 1 || number > MessageCount) return none;
  return MessageTable[number];
}

void FillMessageTable() {
  static const struct {
    int number;
    const char* text;
  } entries[] = {
      {1, "I do not understand"},
      {3, "out of bounds"},
      {4, "file already open"},
      {5, "check parentheses"},
      {7, "ticks changed"},
      {8, "missing operator"},
      {11, "positive value?"},
      {14, "cannot open file"},
      {15, "are you sure, Y/N?"},
      {16, "I am working"},
      {17, "no more room"},
      {18, "discard work, Y/N?"},
      {21, "it exists; OK? Y/N"},
      {22, "P=pause   Esc=quit"},
      {24, "need at least one"},
      {25, "nothing to show"},
      {26, "empty list"},
      {27, "no file open"},
      {28, "i/o error"},
      {30, "no solution!"},
      {33, "nonnegative?"},
      {35, "press any key"},
      {36, "inconsistent data"},
      {37, "done"},
      {38, "overflow"},
      {39, "Home to see credits"},
      {40, "division by zero"},
      {41, "check printer"},
      {42, "floating points"},
      {43, "fixed points"},
      {44, "name not unique"},
      {MessageNoSuchDirectory, "no such directory"},
      {MessageFolderReadOnly, "folder is read-only"},
      {MessageNoWorkingFolder, "no working folder"},
      {MessageExamplesNotCopied, "examples not copied"},
  };
  for (int n = 1; n <= MessageTooLongToCompute; ++n) MessageTable[n].clear();
  for (const auto& e : entries) SetMessageText(e.number, e.text);
  SetMessageText(MessageTooLongToCompute, "too long to compute");
}

void ShowMessage() {
  ClearMessageLine();
  gfx::SetColour(MessageColour);
  if (MessageNumber == 12) MessageNumber = 0;  // "nothing entered" is silent
  if (MessageNumber > 0) gfx::OutText(MessageText(MessageNumber));
  MessageNumber = 0;
  gfx::SetColour(TextColour);
  SelectWindow(MenuWindow);
}

void PressAnyKey() {
  MessageNumber = 35;
  ShowMessage();
  while (PollKey() == 0) kbd::WaitForKey(1000);  // sleeps until a key comes
}

void ShowPauseQuit() {
  MessageNumber = 22;
  ShowMessage();
  StopRequested = false;
}

void ShowWorking() {
  MessageNumber = 16;
  ShowMessage();
}

void MessageBox(int colour, const std::string& text) {
  OpenMessageBox(colour, text);
}

void ConfirmYesNo() {
  std::string question = MessageText(MessageNumber);
  uint8_t k = AskYesNo(question);
  MessageNumber = k == 'Y' ? 0 : 10;
}

bool ConfirmDiscard() {
  return AskYesNo(MessageText(18)) == 'Y';
}
