// The global command keys: names per context, key sets, the data context's
// switches, and Ctrl-End's question when work would be lost.
#include "ui/globalkeys.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "datasheet/data_keys.h"
#include "datasheet/sheet.h"
#include "platform/program_end.h"
#include "plot/plot_draw.h"
#include "ui/graphics_start.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/ui_fixture.h"

namespace {

// The '@' in a stored name is a mark, not text: it is dropped and the character after it is kept,
// so "Ctrl-@Dot density" becomes "Ctrl-Dot density". A '@' at the very end adds nothing, and a
// lone "@" counts as empty.
std::string Shown(const std::string& name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '@') ++i;
    if (i < name.size()) out += name[i];
  }
  return out;
}

// The command names and PullDownKeys are globals that outlive a test, so each test starts again
// from the start names and from no pull-down keys.
class CommandNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StoreStartCommandNames();
    PullDownKeys.Clear();
  }
};

}  // namespace

TEST_F(CommandNamesTest, DataContextNamesItsKeys) {
  EstablishDataContext();
  EXPECT_EQ(CommandName(CtrlKey('A')), "Ctrl-@Accumulator sw");
  EXPECT_EQ(CommandName(CtrlKey('D')), "Ctrl-@Dot density");
  EXPECT_EQ(CommandName(CtrlKey('G')), "Ctrl-@Graphics card");
  EXPECT_EQ(CommandName(CtrlKey('I')), "Ctrl-@Input mode sw");
  EXPECT_EQ(CommandName(CtrlKey('W')), "Ctrl-@Window switch");
  EXPECT_EQ(CommandName(KeyAltH), "Alt-@Hold setup data");
  EXPECT_EQ(CommandName(KeyAltM), "Alt-@Memory info");
  // Keys the data context gives no name read back as an empty string.
  EXPECT_EQ(CommandName(CtrlKey('T')), "");
  EXPECT_EQ(CommandName(KeyAltS), "");
}

// Establishing a context writes over the names it owns and leaves the rest, so the order of the
// calls matters. After data and then probability, Ctrl-A still has the name from data, while Alt-H
// has changed.
TEST_F(CommandNamesTest, EachContextReplacesOnlyItsOwnNames) {
  EstablishDataContext();
  EstablishProbabilityContext();
  EXPECT_EQ(CommandName(KeyAltH), "Alt-@Hard copy");
  EXPECT_EQ(CommandName(CtrlKey('P')), "Ctrl-@Print screen");
  EXPECT_EQ(CommandName(CtrlKey('A')), "Ctrl-@Accumulator sw");

  EstablishDataContext();
  EXPECT_EQ(CommandName(KeyAltH), "Alt-@Hold setup data");
  EXPECT_EQ(CommandName(CtrlKey('P')), "Ctrl-@Printer");

  EstablishSimulationContext();
  EXPECT_EQ(CommandName(CtrlKey('A')), "Ctrl-@Alter values");
  EXPECT_EQ(CommandName(CtrlKey('D')), "Ctrl-@Dot density");
  EXPECT_EQ(CommandName(KeyAltB), "Alt-@Begin data set");
  EstablishDataContext();
  // The simulation context had taken Alt-B over; the data context must put its own name back.
  EXPECT_EQ(CommandName(KeyAltB), "Alt-@Big label sw");
}

// The limit of 20 counts the '@' mark too: "Alt-@Hold setup data" uses exactly 20 characters.
TEST_F(CommandNamesTest, NamesFitTheirLimitAndKeysOutsideTheTablesHaveNone) {
  auto checkAll = [](const char* context) {
    for (int key = 0; key < 256; ++key)
      EXPECT_LE(CommandName(key).size(), 20u) << context << " key " << key;
  };
  EstablishDataContext();
  checkAll("data");
  EstablishSimulationContext();
  checkAll("simulation");
  EstablishProbabilityContext();
  checkAll("probability");
  // Setting a name for a key outside the tables is ignored rather than stored.
  SetCommandName(200, "Nothing");
  SetCommandName(0, "Nothing");
  EXPECT_EQ(CommandName(200), "");
  EXPECT_EQ(CommandName(0), "");
  // This name has 31 characters and is cut to 20, not refused.
  SetCommandName(CtrlKey('Z'), "Ctrl-@Z is much too long a name");
  EXPECT_EQ(CommandName(CtrlKey('Z')).size(), 20u);
}

TEST_F(CommandNamesTest, KeySetsOfEachContext) {
  // PullDownKeys must be filled before the context is established, because the standard set takes
  // its function keys from there: F1 and Ctrl-F1 get in, F2 does not.
  PullDownKeys = {KeyF1, KeyCtrlF1};
  EstablishDataContext();
  for (int k : std::initializer_list<int>{CtrlKey('A'), CtrlKey('S'), '?', int(KeyAltB), int(KeyF1),
                                          int(KeyCtrlF1), int(KeyHome), int(KeyDel)})
    EXPECT_TRUE(StandardKeySet.Contains(k)) << k;
  for (int k : std::initializer_list<int>{CtrlKey('W'), CtrlKey('X'), CtrlKey('G'), CtrlKey('T'),
                                          int(KeyF2)})
    EXPECT_FALSE(StandardKeySet.Contains(k)) << k;
  EXPECT_TRUE(RedrawKeySet.Contains(KeyAltM));
  EXPECT_FALSE(RedrawKeySet.Contains(KeyAltH));

  // PullDownKeys still holds F1 here, yet the simulation context leaves it out of its standard
  // set.
  EstablishSimulationContext();
  EXPECT_TRUE(StandardKeySet.Contains(CtrlKey('E')));
  EXPECT_FALSE(StandardKeySet.Contains(KeyF1));
  EXPECT_TRUE(RedrawKeySet.Contains(CtrlKey('A')));

  EstablishProbabilityContext();
  EXPECT_TRUE(StandardKeySet.Contains(CtrlKey('T')));
  EXPECT_TRUE(StandardKeySet.Contains(KeyF1));
  EXPECT_FALSE(StandardKeySet.Contains(CtrlKey('G')));

  // Sets are compared as a whole, so an extra key fails as well as a lacking one.
  KeySet main = MainMenuKeySet();
  EXPECT_EQ(main, (KeySet{CtrlKey('H'), CtrlKey('K'), CtrlKey('G'), KeyAltH, KeyAltK, '?'}));
}

// The width is measured on the raw line, marks included, while a line counts as written only if
// something is left without its marks.
TEST(Credits, ElevenLinesOfAtMost36Characters) {
  int written = 0;
  for (const char* line : CreditLines) {
    EXPECT_LE(std::string(line).size(), 36u) << line;
    if (!Shown(line).empty()) ++written;
  }
  EXPECT_GE(written, 8);
}

// The switches of the data context: each key flips its switch and reports the
// new state, twice round.
TEST(DataSwitches, KeysToggleAndReportTheNewState) {
  struct Case {
    uint8_t key;
    // A pointer to the live switch, so that reading it after the dispatch gives the new state.
    bool* flag;
    int messageWhenOn, messageWhenOff;
  };
  // Ctrl-W changes its switch only when the plot window has a graph, so one is claimed for window
  // 2 and withdrawn at the end.
  HasGraph[2] = true;
  PlotWindow = 2;
  const Case cases[] = {
      {CtrlKey('A'), &Sheet.Accumulate, 58, 57},
      {CtrlKey('I'), &Sheet.RowByRowInput, 52, 53},
      {CtrlKey('W'), &Sheet.WindowRefresh, 56, 55},
      {KeyAltF, &FloatingPointSwitch, 42, 43},
  };
  for (const Case& c : cases) {
    // Two rounds bring up both messages whatever the switch was at first, and leave it as it was
    // found.
    for (int round = 0; round < 2; ++round) {
      bool before = *c.flag;
      // DispatchDataKey takes the key by reference and can change it, so it gets a copy; a plain
      // switch key must come back unchanged.
      uint8_t key = c.key;
      MessageNumber = 0;
      DispatchDataKey(key);
      EXPECT_EQ(*c.flag, !before) << int(c.key);
      EXPECT_EQ(MessageNumber, *c.flag ? c.messageWhenOn : c.messageWhenOff) << int(c.key);
      EXPECT_EQ(key, c.key);
    }
  }
  HasGraph[2] = false;
}

// Without a graph the key does nothing at all: the switch stays on and no message is set.
TEST(DataSwitches, WindowRefreshNeedsAGraphInThePlotWindow) {
  PlotWindow = 2;
  HasGraph[2] = false;
  Sheet.WindowRefresh = true;
  MessageNumber = 0;
  uint8_t key = CtrlKey('W');
  DispatchDataKey(key);
  EXPECT_TRUE(Sheet.WindowRefresh);
  EXPECT_EQ(MessageNumber, 0);
}

TEST(DataSwitches, BigLabelsAlternateAndGraphicsCardAsksNextTime) {
  BigLabelSize = 1;
  uint8_t key = KeyAltB;
  DispatchDataKey(key);
  EXPECT_EQ(BigLabelSize, 2);
  EXPECT_EQ(MessageNumber, 37);
  DispatchDataKey(key);
  EXPECT_EQ(BigLabelSize, 1);

  // Ctrl-G only raises the flag. The question itself comes with the next StartGraphics, so the
  // flag is lowered again here for the tests that follow.
  AskCard = false;
  key = CtrlKey('G');
  DispatchDataKey(key);
  EXPECT_TRUE(AskCard);
  AskCard = false;
}

// Each switch is first set to the opposite of its reset value, so that a reset that does nothing
// is noticed. ResetDataContext covers the accumulator, the window refresh and the touched work;
// EnterDataCycle covers the input mode, the grid and the data set's name.
TEST(DataSwitches, ResetsPerPassAndPerCycle) {
  Sheet.Accumulate = true;
  Sheet.WindowRefresh = false;
  Sheet.WorkTouched = true;
  ResetDataContext();
  EXPECT_FALSE(Sheet.Accumulate);
  EXPECT_TRUE(Sheet.WindowRefresh);
  EXPECT_FALSE(Sheet.WorkTouched);
  EXPECT_EQ(MessageText(52), "Row-by-row input.");
  EXPECT_EQ(MessageText(58), "Accumulator on");

  Sheet.RowByRowInput = false;
  Sheet.GridShown = true;
  Sheet.DataSetName = "SALES";
  EnterDataCycle();
  EXPECT_TRUE(Sheet.RowByRowInput);
  EXPECT_FALSE(Sheet.GridShown);
  EXPECT_EQ(Sheet.DataSetName, "NONAME");
  EXPECT_EQ(CommandName(CtrlKey('F')), "Ctrl-@Format display");
}

namespace {

// Both flags are global: touched work left behind would make a later Ctrl-End ask its question,
// and the floating-point switch changes how numbers are formatted.
class GlobalKeysScreenTest : public shelltest::ShellTest {
 protected:
  void TearDown() override {
    Sheet.WorkTouched = false;
    FloatingPointSwitch = false;
    ShellTest::TearDown();
  }
};

}  // namespace

TEST_F(GlobalKeysScreenTest, CtrlEndWithoutWorkEndsAtOnce) {
  Sheet.WorkTouched = false;
  uint8_t key = KeyCtrlEnd;
  // The end of the program arrives as an exception, caught by hand here because its exit code is
  // checked too.
  try {
    DispatchDataKey(key);
    FAIL() << "Ctrl-End returned";
  } catch (const platform::ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
  }
  // Graphics mode has already been left when the exception reaches the caller.
  EXPECT_FALSE(gfx::GraphicsOpen());
}

TEST_F(GlobalKeysScreenTest, CtrlEndWithWorkEndsOnlyAfterYes) {
  Sheet.WorkTouched = true;
  uint8_t key = KeyCtrlEnd;
  // Taken before the key is dispatched, so that the comparison after "n" proves the question's box
  // was removed to the last pixel.
  std::vector<uint8_t> before = shelltest::ScreenCopy();
  shelltest::PushText("n");
  DispatchDataKey(key);  // back to the menu, the question's box gone
  EXPECT_TRUE(Sheet.WorkTouched);
  EXPECT_TRUE(gfx::GraphicsOpen());
  EXPECT_EQ(shelltest::ScreenCopy(), before);
  shelltest::PushText("Y");
  EXPECT_THROW(DispatchDataKey(key), platform::ProgramEnd);
  EXPECT_FALSE(Sheet.WorkTouched);
}

// A key chosen from the list is carried out at once and also replaces the caller's key. The answer
// is queued before the dispatch because the list reads it from the key queue.
TEST_F(GlobalKeysScreenTest, ChoosingFromTheKeyListCarriesTheKeyOut) {
  GlobalKeySet = {KeyAltF, KeyAltK};
  FloatingPointSwitch = false;
  uint8_t key = KeyAltK;
  // PushExtended wants the scan code, which is the key's code less 100.
  shelltest::PushExtended(KeyAltF - 100);
  DispatchDataKey(key);
  EXPECT_EQ(key, KeyAltF);
  EXPECT_TRUE(FloatingPointSwitch);
  EXPECT_EQ(MessageNumber, 42);

  key = KeyAltK;
  shelltest::PushText("\x1b");
  DispatchDataKey(key);  // Esc leaves the list key
  EXPECT_EQ(key, KeyAltK);
  EXPECT_TRUE(FloatingPointSwitch);
}

// The names are read without their marks and padded to the window's 19 cells. The window is read
// after ShowKeyList returns, so the list must still be on the screen then. Ctrl-End has its row
// although MainMenuKeySet does not hold it.
TEST_F(GlobalKeysScreenTest, KeyListShowsTheNamesOfTheAcceptedKeys) {
  StoreStartCommandNames();
  EstablishDataContext();
  GlobalKeySet = MainMenuKeySet();
  shelltest::PushText("\x1b");
  EXPECT_EQ(ShowKeyList(CtrlKey('K')), CtrlKey('K'));
  std::vector<std::string> rows = shelltest::WindowText(MenuWindow);
  EXPECT_EQ(rows[0], "     Ctrl-Keys     ");
  EXPECT_EQ(rows[2], "Ctrl-Graphics card ");
  EXPECT_EQ(rows[3], "Ctrl-Hues          ");
  EXPECT_EQ(rows[4], "Ctrl-Keys          ");
  EXPECT_EQ(rows[5], "Ctrl-End program   ");
  EXPECT_EQ(rows[6], "Help?              ");
}
