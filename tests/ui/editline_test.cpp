// The line editor: every key of its table, the first key that replaces the
// old text, Esc that keeps it, the special characters and the box's capacity.
#include <initializer_list>
#include <string>

#include "ui_fixture.h"

namespace {

// Keys as pushed: a byte as it stands, or an extended key as -scan code.
constexpr int Home = -71, Up = -72, Left = -75, Right = -77, End = -79, Down = -80, Del = -83;
constexpr int Enter = 13, Esc = 27, Backspace = 8, CtrlY = 25;

class EditLineTest : public shelltest::ShellTest {
 protected:
  // An entry box in window 2, cells (2, 3)-(c2, r2).
  void Open(int c2 = 11, int r2 = 3) {
    SelectWindow(2);
    OpenEntryField(2, 3, c2, r2);
  }
  std::string Edit(std::string text, std::initializer_list<int> keys, bool upperCase = false) {
    for (int k : keys) {
      if (k < 0) {
        shelltest::PushExtended(static_cast<uint8_t>(-k));
      } else {
        platform::PushKeyByte(static_cast<uint8_t>(k));
      }
    }
    EditLine(text, upperCase);
    EXPECT_TRUE(platform::KeyQueueEmpty()) << "keys left after the edit";
    return text;
  }
  // The box's cells on a row as the screen shows them.
  std::string Shown(int row, int width = 10) {
    return shelltest::WindowText(2)[row - 1].substr(1, width);
  }
};

TEST_F(EditLineTest, FirstCharacterReplacesTheText) {
  Open();
  EXPECT_EQ(Edit("12345", {'5', Enter}), "5");
  EXPECT_EQ(Shown(3), "5         ");  // the old digits are wiped from the box
  Open();
  EXPECT_EQ(Edit("12", {Right, '5', Enter}), "125");
  EXPECT_EQ(Shown(3), "125       ");
  FirstKeyReplaces = false;
  Open();
  EXPECT_EQ(Edit("12", {'5', Enter}), "125");
}

struct KeyCase {
  const char* name;
  const char* text;
  std::initializer_list<int> keys;
  const char* result;
};

TEST_F(EditLineTest, KeysOfTheTable) {
  const KeyCase cases[] = {
      {"Home", "abc", {Home, 'x', Enter}, "xabc"},
      {"End", "abc", {Home, End, 'x', Enter}, "abcx"},
      {"Left", "abc", {Left, 'x', Enter}, "abxc"},
      {"Left stops at the start", "ab", {Home, Left, 'x', Enter}, "xab"},
      {"Right stops at the end", "abc", {Right, 'x', Enter}, "abcx"},
      {"Right", "abc", {Home, Right, 'x', Enter}, "axbc"},
      {"Backspace", "abc", {Backspace, Enter}, "ab"},
      {"Backspace in the middle", "abc", {Left, Backspace, Enter}, "ac"},
      {"Backspace at the start", "abc", {Home, Backspace, Enter}, "abc"},
      {"Del", "abc", {Home, Del, Enter}, "bc"},
      {"Del at the end", "abc", {Del, Enter}, "abc"},
      {"Ctrl-Y", "abc", {CtrlY, 'z', Enter}, "z"},
      {"Esc keeps the edit", "abc", {Left, 'x', Esc}, "abxc"},
      {"Esc at once", "abc", {Esc}, "abc"},
      {"insert", "ac", {Left, 'b', Enter}, "abc"},
      {"other control keys", "ab", {CtrlKey('B'), Enter}, "ab"},
      {"Alt-1 is no F1 here", "ab", {-120, Enter}, "ab"},
      {"other extended keys", "ab", {-59, -16, Enter}, "ab"},
      {"upper characters", "ab", {130, 200, Enter}, "ab"},
  };
  for (const KeyCase& c : cases) {
    Open();
    EXPECT_EQ(Edit(c.text, c.keys), c.result) << c.name;
  }
}

TEST_F(EditLineTest, UpAndDownMoveByARowOfTheBox) {
  const KeyCase cases[] = {
      {"Up", "abcdefg", {Up, 'x', Enter}, "abxcdefg"},
      {"Up stops at the start", "abcdefg", {Home, Right, Up, 'x', Enter}, "xabcdefg"},
      {"Down", "abcdefg", {Home, Down, 'x', Enter}, "abcdexfg"},
      {"Down stops at the end",
       "abcdefg",
       {Home, Right, Right, Right, Down, 'x', Enter},
       "abcdefgx"},
  };
  for (const KeyCase& c : cases) {
    Open(6, 4);  // 5 cells by 2 rows
    EXPECT_EQ(Edit(c.text, c.keys), c.result) << c.name;
  }
  Open(6, 4);
  Edit("abcdefg", {Enter});
  EXPECT_EQ(Shown(3, 5), "abcde");
  EXPECT_EQ(Shown(4, 5), "fg   ");
}

TEST_F(EditLineTest, EmptyResultIsMessageTwelve) {
  Open();
  MessageNumber = 0;
  EXPECT_EQ(Edit("abc", {CtrlY, Enter}), "");
  EXPECT_EQ(MessageNumber, 12);
  EXPECT_EQ(Shown(3), "          ");
  MessageNumber = 0;
  Open();
  EXPECT_EQ(Edit("abc", {Enter}), "abc");
  EXPECT_EQ(MessageNumber, 0);
}

TEST_F(EditLineTest, UpperCaseFlagRaisesLettersOnly) {
  Open();
  EXPECT_EQ(Edit("sqr(x)", {Right, '+', 'p', 'i', Enter}, true), "SQR(X)+PI");
  Open();
  EXPECT_EQ(Edit("ab", {Right, Enter}, false), "ab");
}

TEST_F(EditLineTest, SpecialCharactersWithExtendedGlyphs) {
  ASSERT_TRUE(ExtendedGlyphs);
  Open();
  EXPECT_EQ(Edit("12", {CtrlKey('E'), Enter}), "\xFD");  // replaces, like a character
  Open();
  EXPECT_EQ(Edit("2", {Right, CtrlKey('P'), Enter}), "2\xE3");
  Open();
  EXPECT_EQ(Edit("", {CtrlKey('S'), '2', ')', Enter}), "\xFB(2)");
  EXPECT_EQ(Shown(3).substr(0, 6), "\u221A(2)");
  ExtendedGlyphs = false;
  Open();
  EXPECT_EQ(Edit("12", {CtrlKey('E'), CtrlKey('P'), CtrlKey('S'), Enter}), "12");
  ExtendedGlyphs = true;
}

TEST_F(EditLineTest, TextBeyondTheBoxIsKeptButNotShown) {
  Open(5);  // 4 cells
  EXPECT_EQ(Edit("", {'a', 'b', 'c', 'd', 'e', 'f', Backspace, Enter}), "abcde");
  EXPECT_EQ(Shown(3, 4), "abcd");
  EXPECT_NE(Shown(3, 5)[4], 'e');  // the cell after the box is not written
  EXPECT_EQ(EntryCapacity, 4);
}

TEST_F(EditLineTest, TextIsAtMost255Characters) {
  Open();
  std::string text(255, 'a');
  EXPECT_EQ(Edit(text, {Right, 'b', CtrlKey('S'), Enter}), text);
  Open();
  text.resize(254);
  EXPECT_EQ(Edit(text, {Right, CtrlKey('S'), Enter}), text + "\xFB");  // no room for "("
}

TEST_F(EditLineTest, LabelCellsBeforeTheEntryAreLeftAlone) {
  Open();
  WriteHot("X=");
  EntryPrefix = 2;
  EXPECT_EQ(Edit("", {'5', Home, Backspace, Left, '1', Enter}), "15");
  EXPECT_EQ(Shown(3), "X=15      ");
}

TEST_F(EditLineTest, TheBoxIsBlackOnHiliteAndTheCursorIsGone) {
  Open();
  Edit("ab", {Left, Enter});
  const ScreenWindowRecord& w = ScreenWindow[2];
  // The cell of the last cursor position ("b", cell 2 of the box): the
  // underline rows are back to the box colour.
  int x = w.x1 + CellX(3), y = w.y1 + CellY(3);
  int underline = y + (CellHeight - CellMargin) - 1 - 3;
  for (int dx = 0; dx < CellWidth; ++dx) {
    EXPECT_EQ(shelltest::ScreenPixel(x + dx, underline), HiliteColour) << dx;
    EXPECT_EQ(shelltest::ScreenPixel(x + dx, underline + 1), HiliteColour) << dx;
    // The box's dark bottom edge runs under the cell and survives the blinking.
    EXPECT_EQ(shelltest::ScreenPixel(x + dx, y + CellHeight - CellMargin - 1), 0) << dx;
  }
  // The letters are drawn in colour 0 on HiliteColour.
  bool dark = false;
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      int p = shelltest::ScreenPixel(x + dx, y + dy);
      EXPECT_TRUE(p == 0 || p == HiliteColour);
      dark = dark || p == 0;
    }
  }
  EXPECT_TRUE(dark);
  EXPECT_EQ(gfx::GetColour(), TextColour);
}

TEST_F(EditLineTest, CursorPictureIsAnUnderline) {
  Open();
  const gfx::Picture& p = TextCursorPicture;
  ASSERT_EQ(p.width, CellWidth);
  // The cell's rows above its last one, which is the box's frame here.
  ASSERT_EQ(p.height, CellHeight - CellMargin - 1);
  for (int y = 0; y < p.height; ++y) {
    bool bar = y == 8 || y == 9;  // two rows, 3 above the cell's bottom
    for (int x = 0; x < p.width; ++x) {
      EXPECT_EQ(p.pixels[y * p.width + x], bar ? 0 : HiliteColour) << x << "," << y;
    }
  }
}

}  // namespace
