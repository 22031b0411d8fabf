// Clicks on hot letters: where WriteHot drew them, which key each stands
// for, and that a letter covered by a box answers again once the box closes.
#include "ui/hot_clicks.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/globalkeys.h"
#include "ui_fixture.h"

namespace {

using shelltest::ShellTest;
using Bytes = std::vector<uint8_t>;

class HotClicksTest : public ShellTest {
 protected:
  // The middle of cell (c, r) of the selected window, in screen pixels.
  static int X(int c) { return ScreenWindow[0].x1 + CellX(c) + 3; }
  static int Y(int r) { return ScreenWindow[0].y1 + CellY(r) + 3; }
};

TEST_F(HotClicksTest, AHotLetterTypesItselfOrTheKeyItStandsFor) {
  ClearWindow(MenuWindow);
  MoveToCell(1, 3);
  WriteHot("  @Old  @x");
  {
    const HotLetterKey stands(CtrlKey('A'));
    MoveToCell(1, 4);
    WriteHot("Ctrl-@Accumulator sw");
  }
  {
    const HotLetterKey stands(KeyAltM, true);
    MoveToCell(1, 5);
    WriteHot("Alt-@Memory info");
  }
  {
    const HotLetterKey none(0);
    MoveToCell(1, 6);
    WriteHot("@found");
  }
  SelectWindow(MenuWindow);
  EXPECT_EQ(HotKeyBytesAt(X(3), Y(3)), Bytes{'O'});
  EXPECT_EQ(HotKeyBytesAt(X(8), Y(3)), Bytes{'x'});  // typed as drawn; ChooseKey raises it
  EXPECT_EQ(HotKeyBytesAt(X(4), Y(3)), Bytes{});     // the "l" beside it
  EXPECT_EQ(HotKeyBytesAt(X(6), Y(4)), Bytes{1});
  EXPECT_EQ(HotKeyBytesAt(X(5), Y(5)), (Bytes{0, 50}));  // Alt-M: 0 and its scan code
  EXPECT_EQ(HotKeyBytesAt(X(1), Y(6)), Bytes{});
}

TEST_F(HotClicksTest, ALetterUnderABoxIsNoKeyUntilTheBoxCloses) {
  ClearWindow(MenuWindow);
  MoveToCell(3, 3);
  WriteHot("@Zeros");
  const int x = X(3), y = Y(3);
  ASSERT_EQ(HotKeyBytesAt(x, y), Bytes{'Z'});
  OpenPopup(MenuWindow, 1, 2, 10, 4);
  DrawBox(1, 2, 10, 4, 0, HiliteColour);
  EXPECT_EQ(HotKeyBytesAt(x, y), Bytes{});
  ClosePopup(MenuWindow);
  EXPECT_EQ(HotKeyBytesAt(x, y), Bytes{'Z'});
  ClearWindow(MenuWindow);
  EXPECT_EQ(HotKeyBytesAt(x, y), Bytes{});
}

// A click reaches the key queue only while ChooseKey waits.
TEST_F(HotClicksTest, OnlyAWaitingChooseKeyTakesAClick) {
  ClearWindow(MenuWindow);
  MoveToCell(1, 3);
  WriteHot("@Yes");
  SelectWindow(MenuWindow);
  platform::PointerEvent click;
  click.x = X(1), click.y = Y(3);
  platform::ReportPointer(click);
  EXPECT_TRUE(platform::KeyQueueEmpty());
  const KeySet keys = "Y";
  {
    const ChooseKeyWaiting waiting(keys);
    platform::ReportPointer(click);
  }
  EXPECT_EQ(platform::PopKeyByte(), 'Y');
}

}  // namespace
