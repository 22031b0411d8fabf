// The text overlay: its list, its editor and its labels on the graph.
#include "plot/overlay.h"

#include "plot/plot_draw.h"
#include "plot_fixture.h"

namespace {

// Edit needs keys that end in Esc. It replaces only the backend that supplies them, so the entries
// and the framebuffer carry over from one Edit to the next within a test.
class OverlayTest : public PlotTest {
 public:
  static void Edit(const std::string& keys) { RunWithKeys(keys, EditOverlayTexts); }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const OverlayTextEntry& e : OverlayTexts) texts.push_back(e.Text);
    return texts;
  }
  // Appends entries directly, without the editor and without drawing them. Each call starts again
  // at x = -3 and goes 2 units, about 91 pixels, to the right per text, so short labels of one
  // call do not overlap.
  static void Preload(std::initializer_list<const char*> texts) {
    long double x = -3;
    for (const char* t : texts) {
      OverlayTexts.push_back({{x, 1}, t});
      x += 2;
    }
  }
};

TEST_F(OverlayTest, EditorShowsItsCommands) {
  Edit("{Esc}");
  EXPECT_EQ(MenuRow(1), "  Add/Delete Text  ");
  EXPECT_EQ(MenuRow(3), "Text:              ");
  EXPECT_EQ(MenuRow(7), "Write  Erase  Next ");
  EXPECT_EQ(MenuRow(8), "     All  Zero     ");
  EXPECT_EQ(MenuRow(10), "←↑↓→  Home End Page");
}

TEST_F(OverlayTest, WritingTwiceGivesTwoEntriesAndEraseRemovesTheSecond) {
  // T only takes the text; each W adds an entry at the cursor. The cursor has not moved between
  // the two, so both stand at the frame's centre.
  Edit("THello{Enter}WW{Esc}");
  ASSERT_EQ(Texts(), (std::vector<std::string>{"Hello", "Hello"}));
  EXPECT_EQ(OverlayTexts[0].Position.x, 0);
  EXPECT_EQ(OverlayTexts[1].Position.x, 0);
  EXPECT_GT(CountInside(2, MessageColour), 0);
  EXPECT_EQ(CountOutside(2, MenuWindow), 0);
  // The editor starts at the last entry; E erases it from the list and the
  // screen (both were drawn on the same place).
  Edit("E{Esc}");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Hello"}));
  EXPECT_EQ(CountInside(2), 0);
}

TEST_F(OverlayTest, TextIsKeptAsTypedAndCutToFiftyCharacters) {
  std::string typed = "Mean of x";
  std::string longText(60, 'w');
  // Two steps of 20 pixels separate the entries, 2 * 0.43956 = 0.879 in x. The capital and small
  // letters must survive, and 60 characters become 50.
  Edit("T" + typed + "{Enter}W{Right}{Right}T" + longText + "{Enter}W{Esc}");
  ASSERT_EQ(OverlayTexts.size(), 2u);
  EXPECT_EQ(OverlayTexts[0].Text, "Mean of x");
  EXPECT_EQ(OverlayTexts[1].Text, std::string(50, 'w'));
  EXPECT_NEAR(static_cast<double>(OverlayTexts[1].Position.x), 2 * 0.43956, 1e-4);
  // Erasing the long one leaves nothing of it: what was drawn was what is kept.
  Edit("ENE{Esc}");
  EXPECT_TRUE(OverlayTexts.empty());
  EXPECT_EQ(CountInside(2), 0);
}

TEST_F(OverlayTest, NextWrapsToTheFirstEntry) {
  Preload({"one", "two", "three"});
  Edit("NE{Esc}");  // from entry 3, N goes to entry 1
  EXPECT_EQ(Texts(), (std::vector<std::string>{"two", "three"}));
  // The list is now two, three, four, and the editor again starts at the last entry, so NNE erases
  // "three".
  Preload({"four"});
  Edit("NNE{Esc}");  // 3 -> 1 -> 2
  EXPECT_EQ(Texts(), (std::vector<std::string>{"two", "four"}));
}

TEST_F(OverlayTest, NextShowsTheEntrysText) {
  Preload({"alpha", "beta"});
  Edit("N{Esc}");
  EXPECT_EQ(MenuRow(3), "Text: alpha        ");
}

TEST_F(OverlayTest, WithoutEntriesNextEraseAndAllDoNothing) {
  Edit("NEA{Esc}");
  EXPECT_TRUE(OverlayTexts.empty());
  EXPECT_EQ(CountInside(2), 0);
  EXPECT_EQ(CountOutside(2, MenuWindow), 0);
}

TEST_F(OverlayTest, TheTwentyFirstEntryIsRefused) {
  // The list is filled to its limit through Preload. The loop at the end shows that the refused
  // text has not replaced an existing entry either.
  for (int i = 0; i < MaxOverlayTexts; ++i) Preload({"x"});
  Edit("TNew{Enter}W{Esc}");
  EXPECT_EQ(OverlayTexts.size(), 20u);
  EXPECT_EQ(MessageLine(), "no more room       ");
  for (const OverlayTextEntry& e : OverlayTexts) EXPECT_EQ(e.Text, "x");
}

TEST_F(OverlayTest, ZeroErasesEverythingAndAllThenDrawsNothing) {
  DrawPlotAxes();
  int axisPixels = CountInside(2);
  Preload({"one", "two", "three"});
  Edit("A{Esc}");
  EXPECT_GT(CountInside(2, MessageColour), 0);
  Edit("Z{Esc}");
  EXPECT_TRUE(OverlayTexts.empty());
  // A draws whatever the list still holds, so an entry that Z had wiped only from the screen would
  // show up again here.
  Edit("A{Esc}");
  // What is left is the axes, less what the labels' boxes wiped of them.
  EXPECT_EQ(CountInside(2, MessageColour), CountInside(2));
  EXPECT_LE(CountInside(2), axisPixels);
  // The lower bound tells wiping the labels from clearing the whole window, which would take the
  // axes as well.
  EXPECT_GT(CountInside(2), axisPixels / 2);
}

TEST_F(OverlayTest, TextIsWrittenWhereTheHiddenCursorStands) {
  std::string keys = "TFar{Enter}";
  // Fifteen steps to the left reach x = -6.59, past XMin = -5. The graph cursor shows its picture
  // at the edge in such a place; the editor shows none, yet W still stores the entry with the
  // position as it is.
  for (int i = 0; i < 15; ++i) keys += "{Left}";
  int cursorPixels = -1;
  RunWithKeys(keys + "{snap out}W{Esc}", EditOverlayTexts,
              [&](const std::string&) { cursorPixels = CountInside(2); });
  EXPECT_EQ(cursorPixels, 0) << "the cursor picture is not drawn outside the frame";
  ASSERT_EQ(OverlayTexts.size(), 1u);
  EXPECT_LT(OverlayTexts[0].Position.x, PlotRange.XMin);
  EXPECT_EQ(CountInside(2), 0) << "a label that does not fit is not drawn";
  EXPECT_EQ(CountOutside(2, MenuWindow), 0);
}

TEST_F(OverlayTest, TheFilledCursorMarksTheTextPosition) {
  int cursorPixels = -1;
  RunWithKeys("{snap centre}{Esc}", EditOverlayTexts,
              [&](const std::string&) { cursorPixels = CountInside(2, TextColour); });
  // All 153 pixels of the filled picture show in TextColour because the window beneath is blank;
  // after Esc none may remain.
  EXPECT_EQ(cursorPixels, 9 * 17);
  EXPECT_EQ(CountInside(2), 0);
}

TEST_F(OverlayTest, BigLabelSwitchRedrawsEveryEntryAtTheOtherSize) {
  Preload({"one", "two"});
  Edit("A{Esc}");
  std::vector<uint8_t> small = Screen();
  int smallPixels = CountInside(2, MessageColour);
  Edit("{Alt-B}{Esc}");
  EXPECT_EQ(BigLabelSize, 2);
  // Size 2 doubles width and height, so each pixel of a letter becomes four. The exact factor
  // holds only while both labels fit in the window and do not overlap. Alt-B redraws them by
  // itself, without an A.
  EXPECT_EQ(CountInside(2, MessageColour), 4 * smallPixels);
  Edit("{Alt-B}{Esc}");
  EXPECT_EQ(BigLabelSize, 1);
  EXPECT_EQ(CountInside(2, MessageColour), smallPixels);
}

TEST_F(OverlayTest, RedrawUsesTheCurrentFrame) {
  Preload({"moved"});
  OverlayTexts[0].Position = {1, 0};
  RedrawOverlayTexts();
  int before = CountInWindow(2, ColumnOf(1) - 20, RowOf(0) - 4, ColumnOf(1) + 20, RowOf(0) + 4);
  // Positions are kept in world units, so the same entry moves on the screen with the frame: (1,
  // 0) lies at column 273 at first and near 228 once the frame is centred on it. The screen is
  // cleared so that the second count sees only the new drawing.
  gfx::ClearScreen();
  SetPlotFrame(1, 0, 5);
  RedrawOverlayTexts();
  EXPECT_GT(before, 0);
  EXPECT_EQ(CountInWindow(2, 208, RowOf(0) - 4, 248, RowOf(0) + 4), before)
      << "drawn at the window's centre, where (1, 0) now is";
}

}  // namespace
