// The message table, the message line, the waiting notices and the Y/N
// questions, read from the screen.
#include <string>
#include <vector>

#include "platform/program_end.h"
#include "ui_fixture.h"

namespace {

using shelltest::PushExtended;
using shelltest::PushText;
using shelltest::ScreenCopy;
using shelltest::WindowText;

// These tests set MessageNumber or call a notice or question function, then read the resulting
// text back from the screen. MessageNumber carries data both ways: it selects the text to show,
// and after a Y/N question it holds the outcome. Questions normally appear in a pop-up over window
// 2 and fall back to the message line when the pop-up stack is full. Answers must be queued before
// the call, because a wait without a key throws ProgramEnd; tests that use this call ResetPopups
// afterwards.
class Messages : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    SetMessageText(54, "Replace column Y/N?");  // one of the data context's entries
  }
  // The message line is the last row of window 3. Rows count from 0 in the returned text, hence
  // the - 1.
  std::string MessageLine() { return WindowText(MessageWindow)[ScreenWindow[3].rows - 1]; }
  // The text on the middle row of a message box in window 2.
  std::string BoxRow() { return WindowText(2)[ScreenWindow[2].rows / 2 + 2 - 1]; }
};

TEST(MessageTable, Entries) {
  FillMessageTable();
  EXPECT_EQ(MessageText(1), "I do not understand");
  EXPECT_EQ(MessageText(22), "P=pause   Esc=quit");
  EXPECT_EQ(MessageText(38), "overflow");
  EXPECT_EQ(MessageText(39), "Home to see credits");
  EXPECT_EQ(MessageText(43), "fixed points");
  for (int n : {2, 6, 9, 10, 12, 13, 19, 20, 23, 29, 31, 32, 34}) EXPECT_EQ(MessageText(n), "");
  // The limit is checked past the end of the table too, where the text is empty.
  for (int n = 0; n <= 70; ++n) EXPECT_LE(MessageText(n).size(), 20u) << n;
  EXPECT_EQ(MessageText(0), "");
  EXPECT_EQ(MessageText(66), "");
  SetMessageText(49, "Funny dice in play, and more");
  // The text is cut at 20 characters, and the space after the comma is the twentieth.
  EXPECT_EQ(MessageText(49), "Funny dice in play, ");
  SetMessageText(99, "nowhere");  // out of range: ignored
}

TEST_F(Messages, ShowMessageShowsTheTextOnceInMessageColour) {
  MessageNumber = 39;
  ShowMessage();
  EXPECT_EQ(MessageLine(), "Home to see credits");  // 19 characters fill the line
  // Showing a message uses up its number, which is why the second ShowMessage below blanks the
  // line.
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(ScreenWindow[0].number, MenuWindow);
  const ScreenWindowRecord& w = ScreenWindow[3];
  // Cell positions count from 1, so row w.rows is the last one. The loops scan the 8 by 8 pixels
  // of the line's first character.
  int y = w.y1 + CellY(w.rows);
  bool seen = false;
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      int p = shelltest::ScreenPixel(w.x1 + CellX(1) + dx, y + dy);
      EXPECT_TRUE(p == 0 || p == MessageColour);
      seen = seen || p == MessageColour;
    }
  }
  // Without this check an entirely blank cell would pass the loop.
  EXPECT_TRUE(seen);
  EXPECT_EQ(gfx::GetColour(), TextColour);
  ShowMessage();  // the next refresh wipes it
  EXPECT_EQ(MessageLine(), std::string(19, ' '));
}

TEST_F(Messages, OnlyTheLastMessageSetIsShown) {
  MessageNumber = 1;
  // MessageNumber is a single variable, not a queue, so 37 overwrites 1 before anything is drawn.
  MessageNumber = 37;
  ShowMessage();
  EXPECT_EQ(MessageLine(), "done               ");
}

TEST_F(Messages, NothingEnteredIsSilent) {
  MessageNumber = 17;
  ShowMessage();
  MessageNumber = 12;
  ShowMessage();
  EXPECT_EQ(MessageLine(), std::string(19, ' '));
  EXPECT_EQ(MessageNumber, 0);
}

TEST_F(Messages, WaitingNotices) {
  // The flag starts true to show that ShowPauseQuit clears it, so an earlier Esc cannot stop the
  // work that follows.
  StopRequested = true;
  ShowPauseQuit();
  EXPECT_EQ(MessageLine(), "P=pause   Esc=quit ");
  EXPECT_FALSE(StopRequested);
  ShowWorking();
  EXPECT_EQ(MessageLine(), "I am working       ");
  PushExtended(59);  // F1, a key like any other
  PressAnyKey();
  EXPECT_EQ(MessageLine(), "press any key      ");
  EXPECT_TRUE(platform::KeyQueueEmpty());
  EXPECT_EQ(MessageNumber, 0);
}

TEST_F(Messages, MessageBoxIsInTheMiddleOfWindowTwo) {
  ClearWindow(2);
  MessageBox(MessageColour, "discard work, Y/N?");  // 18 characters: c = 19, r = 16
  EXPECT_EQ(PopupStack.depth, 1);
  // The text is centred: in 56 columns, 18 characters begin at index (56 - 18) / 2 = 19.
  EXPECT_EQ(BoxRow().substr(19, 18), "discard work, Y/N?");
  EXPECT_EQ(BoxRow().substr(17, 2), "  ");
  ClosePopup(2);
}

// The keys are queued in order. The message is what MessageNumber holds afterwards: 0 for yes, or
// 10 for no, whose table entry is empty, so a refusal shows nothing.
struct AnswerCase {
  std::vector<int> keys;  // negative: extended key -scan
  int message;
};

TEST_F(Messages, ConfirmYesNoAnswers) {
  const AnswerCase cases[] = {
      {{'y'}, 0},     {{'Y'}, 0},           {{'n'}, 10},
      {{KeyEsc}, 10}, {{'x', 'q', 'Y'}, 0}, {{-50}, 10},  // Alt-M
      {{-117}, 10},                                       // Ctrl-End
  };
  ClearWindow(2);
  // One copy serves all the cases, since each answer must restore the screen pixel for pixel.
  std::vector<uint8_t> before = ScreenCopy();
  for (const AnswerCase& c : cases) {
    for (int k : c.keys) {
      if (k < 0) {
        PushExtended(static_cast<uint8_t>(-k));
      } else {
        platform::PushKeyByte(static_cast<uint8_t>(k));
      }
    }
    // The question's number is set again for each case because the answer overwrites it.
    MessageNumber = 54;
    ConfirmYesNo();
    EXPECT_EQ(MessageNumber, c.message);
    EXPECT_TRUE(platform::KeyQueueEmpty());
    EXPECT_EQ(ScreenCopy(), before);  // the box is gone
    EXPECT_EQ(PopupStack.depth, 0);
  }
}

TEST_F(Messages, TheQuestionIsShownWhileWaiting) {
  ClearWindow(2);
  MessageNumber = 54;
  // No key: the headless display ends the run at the wait, with the box up.
  EXPECT_THROW(ConfirmYesNo(), platform::ProgramEnd);
  EXPECT_EQ(BoxRow().substr(18, 19), "Replace column Y/N?");
  // The exception left the box open, so its stack entry has to be dropped here.
  ResetPopups();
}

TEST_F(Messages, ConfirmDiscard) {
  PushText("y");
  EXPECT_TRUE(ConfirmDiscard());
  // The a is skipped and the n answers.
  PushText("an");
  EXPECT_FALSE(ConfirmDiscard());
  platform::PushKeyByte(KeyEsc);
  EXPECT_FALSE(ConfirmDiscard());
  EXPECT_EQ(PopupStack.depth, 0);
}

TEST_F(Messages, WithoutRoomForTheBoxTheQuestionGoesOnTheMessageLine) {
  ClearWindow(2);
  // Filling the stack leaves no entry for the question's own box, which forces the fallback.
  for (int i = 0; i < MaxPopups; ++i) OpenPopup(2, 1, 1, 2, 2);
  MessageNumber = 54;
  EXPECT_THROW(ConfirmYesNo(), platform::ProgramEnd);
  EXPECT_EQ(MessageLine(), "Replace column Y/N?");
  // Answered, the line is cleared again and the pop-ups below are intact.
  ResetPopups();
  for (int i = 0; i < MaxPopups; ++i) OpenPopup(2, 1, 1, 2, 2);
  std::vector<std::string> plotArea = WindowText(2);
  PushText("y");
  EXPECT_TRUE(ConfirmDiscard());
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(PopupStack.depth, MaxPopups);
  EXPECT_EQ(WindowText(2), plotArea);  // nothing was drawn over window 2
  EXPECT_EQ(MessageLine(), std::string(19, ' '));
  PushText("y");
  MessageNumber = 54;
  ConfirmYesNo();
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(PopupStack.depth, MaxPopups);
  // One close for each pop-up opened brings the depth to 0 only if the questions neither added nor
  // removed an entry.
  for (int i = 0; i < MaxPopups; ++i) ClosePopup(2);
  EXPECT_EQ(PopupStack.depth, 0);
}

}  // namespace
