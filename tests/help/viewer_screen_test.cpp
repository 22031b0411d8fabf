// The text-list viewer on a headless display: paging at the ends of a list,
// a list shorter than the window, searching and searching again with the
// found text highlighted, and the memory rule.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "filechooser/scripted_screen.h"
#include "help/textlist.h"
#include "platform/memory.h"
#include "ui/layout.h"
#include "ui/messages.h"

namespace {

// ScreenWindow 2 of the 640x480 display has 56 x 29 cells: 27 visible lines.
constexpr int Visible = 27, FooterRow = 29;

class ViewerTest : public testtree::ScriptedScreenTest {
 protected:
  void SetUp() override {
    ScriptedScreenTest::SetUp();
    InitTextLists();
  }
  // Title, rule and lines "line 3" .. "line <count>".
  static void BuildList(int count) {
    BeginTextList("Numbers");
    for (int i = 3; i <= count; ++i) AddTextLine("line " + std::to_string(i), false);
  }
  std::string Shown(const std::string& snap, int row) {
    std::string text = Row(snap, row);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  // The colours drawn in a cell of window 2 (besides the background).
  static std::set<int> CellColours(int column, int row) {
    const ScreenWindowRecord& w = ScreenWindow[2];
    std::set<int> colours;
    int x0 = w.x1 + (column - 1) * CellWidth + CellMargin;
    int y0 = w.y1 + (row - 1) * CellHeight + CellMargin;
    for (int y = y0; y < y0 + 8; ++y)
      for (int x = x0; x < x0 + 8; ++x)
        if (int c = shelltest::ScreenPixel(x, y)) colours.insert(c);
    return colours;
  }
};

TEST_F(ViewerTest, PagesStopAtBothEndsOfTheList) {
  Start(
      "{snap start}{Up}{snap up}{PgDn}{snap pgdn}{End}{snap end}{Down}{Down}{snap down}"
      "{PgDn}{snap pgdn2}{Home}{snap home}{PgUp}{snap pgup}{Esc}");
  BuildList(100);
  BrowseTextList();
  EXPECT_EQ(Shown("start", 1), std::string(24, ' ') + "Numbers");
  EXPECT_EQ(Shown("start", 2), std::string(56, '-'));
  EXPECT_EQ(Shown("start", 3), "line 3");
  EXPECT_EQ(Shown("up", 3), "line 3");
  EXPECT_EQ(Shown("pgdn", 1), "line 27");
  EXPECT_EQ(Shown("end", 1), "line 74");
  EXPECT_EQ(Shown("end", Visible), "line 100");
  EXPECT_EQ(Shown("end", Visible + 1), "");
  EXPECT_EQ(Shown("down", 1), "line 76");
  EXPECT_EQ(Shown("down", Visible - 2), "line 100");
  EXPECT_EQ(Shown("down", Visible - 1), "");
  EXPECT_EQ(Shown("pgdn2", 1), "line 74");
  EXPECT_EQ(Shown("home", 1), Shown("start", 1));
  EXPECT_EQ(Shown("pgup", 3), "line 3");
  EXPECT_EQ(Row("start", FooterRow, 1, 25), "↑↓ PgDn etc  ENTER search");
  EXPECT_EQ(Row("start", FooterRow, 54, 3), "Esc");
}

TEST_F(ViewerTest, AListShorterThanTheWindowStaysAtLineOne) {
  Start("{PgDn}{snap pgdn}{End}{snap end}{Home}{snap home}{Down}{snap down}{Esc}");
  BuildList(10);
  BrowseTextList();
  for (const char* snap : {"pgdn", "end", "home"}) {
    EXPECT_EQ(Shown(snap, 3), "line 3") << snap;
    EXPECT_EQ(Shown(snap, 10), "line 10") << snap;
    EXPECT_EQ(Shown(snap, 11), "") << snap;
  }
  EXPECT_EQ(Shown("down", 1), std::string(56, '-'));
}

TEST_F(ViewerTest, SearchFindsTheNextPlaceAndHighlightsTheMatch) {
  Start(
      "{Enter}mean{Enter}{snap first}{Enter}{Enter}{snap again}{Enter}{Enter}{snap none}"
      "{Esc}");
  BeginTextList("Guide");
  for (int i = 3; i <= 80; ++i) {
    std::string text = "filler " + std::to_string(i);
    if (i == 20 || i == 50) text = "the Mean of it, line " + std::to_string(i);
    AddTextLine(text, false);
  }
  BrowseTextList();
  EXPECT_EQ(Shown("first", 1), "the Mean of it, line 20");
  EXPECT_EQ(SearchText, "MEAN");
  EXPECT_EQ(Shown("again", 1), "the Mean of it, line 50");
  EXPECT_EQ(Shown("none", 1), Shown("again", 1));  // no third place: the view stays
  // "Mean" in cells 5..8 is drawn in the highlight colour, "the" is not.
  EXPECT_EQ(CellColours(5, 1), std::set<int>{HiliteColour});
  EXPECT_EQ(CellColours(8, 1), std::set<int>{HiliteColour});
  EXPECT_EQ(CellColours(1, 1), std::set<int>{TextColour});
  EXPECT_EQ(MessageNumber, 0);
}

// Near the end the found line cannot be the top line; searching again still
// moves on to the next place after it, and stays on the last one.
TEST_F(ViewerTest, SearchAgainNearTheEndMovesOnFromTheFoundLine) {
  const int places[] = {70, 75, 78};
  const int expected[] = {70, 75, 78, 78};  // after 1, 2, 3, 4 searches
  for (int searches = 1; searches <= 4; ++searches) {
    std::string keys = "{End}{Enter}file{Enter}";
    for (int k = 2; k <= searches; ++k) keys += "{Enter}{Enter}";
    Start(keys + "{snap shown}{Esc}");
    SearchText.clear();  // the list opens at its top
    BeginTextList("Guide");
    for (int i = 3; i <= 80; ++i)
      AddTextLine(i == 70 || i == 75 || i == 78 ? "a file, line " + std::to_string(i) : "text",
                  false);
    BrowseTextList();
    // The top is 80 - 27 + 1 = 54 throughout; only the found line shows its
    // match ("file", cells 3..6) highlighted.
    for (int line : places) {
      const int row = line - 53;
      EXPECT_EQ(Shown("shown", row), "a file, line " + std::to_string(line));
      EXPECT_EQ(CellColours(3, row) == std::set<int>{HiliteColour}, line == expected[searches - 1])
          << searches << " searches, line " << line;
    }
  }
}

TEST_F(ViewerTest, AStoredSearchTextOpensTheListAtItsFirstPlace) {
  Start("{snap open}{Esc}");
  SearchText = "TARGET";
  BeginTextList("Guide");
  for (int i = 3; i <= 80; ++i) AddTextLine(i == 40 ? "== TARGET ==" : "text", false);
  BrowseTextList();
  EXPECT_EQ(Shown("open", 1), "== TARGET ==");
}

TEST_F(ViewerTest, AnEmptySearchChangesNothingAndLeavesNoFailure) {
  Start("{Enter}{Enter}{snap after}{Esc}");
  BuildList(50);
  BrowseTextList();
  EXPECT_EQ(Shown("after", 3), "line 3");
  EXPECT_EQ(MessageNumber, 0);
}

TEST_F(ViewerTest, LongLinesAreCutAndAtSignsMarkHotLetters) {
  Start("{snap cut}{Esc}");
  BeginTextList("Cut");
  AddTextLine(std::string(70, 'x'), false);
  AddTextLine("press @Q to quit", false);
  EXPECT_EQ(TextListLine(3).size(), 60u);
  BrowseTextList();
  EXPECT_EQ(Row("cut", 3), std::string(56, 'x'));
  EXPECT_EQ(Shown("cut", 4), "press Q to quit");
  EXPECT_EQ(CellColours(7, 4), std::set<int>{HiliteColour});
}

TEST_F(ViewerTest, LinesAreDroppedWhenMemoryRunsShortAndAllIsGivenBack) {
  Start("{End}{Esc}");
  // Room for ten lines above the reserve of 1000 bytes.
  ASSERT_TRUE(mem::Allocate(mem::FreeMemory() - ListMemoryReserve - 10 * TextLineRecordBytes));
  int64_t free = mem::FreeMemory();
  BuildList(500);
  EXPECT_EQ(TextListLineCount(), 10);
  EXPECT_EQ(mem::FreeMemory(), ListMemoryReserve);
  BrowseTextList();
  EXPECT_EQ(mem::FreeMemory(), free);
  EXPECT_EQ(TextListLineCount(), 0);
}

}  // namespace
