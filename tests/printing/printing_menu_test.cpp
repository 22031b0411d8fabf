// The Printing Menu driven by keys: its screen, the printer types, planes
// and inks its letters change, and Print with a printer that is or is not
// ready.
#include "printing/printing_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "print_fixture.h"
#include "support/play.h"
#include "ui/layout.h"

namespace {

using printtest::PrintTest;
using shelltest::PushExtended;
using shelltest::PushText;

using play::Trimmed;

class PrintingMenuTest : public PrintTest {
 protected:
  // Types the keys ("{Up}" and "{Down}" for the arrows), then Esc unless the
  // keys end the menu themselves, and runs the menu.
  static void Run(const std::string& keys, bool addEsc = true) {
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys.compare(i, 4, "{Up}") == 0) {
        PushExtended(kbd::scan::kUp);
        i += 3;
      } else if (keys.compare(i, 6, "{Down}") == 0) {
        PushExtended(kbd::scan::kDown);
        i += 5;
      } else {
        PushText(std::string(1, keys[i]));
      }
    }
    if (addEsc) PushText("\x1b");
    PrintingMenu();
  }
  static std::string Row(int r) { return Trimmed(shelltest::WindowText(MenuWindow)[r - 1]); }
  static std::string Downs(int n) {
    std::string keys;
    for (int i = 0; i < n; ++i) keys += "{Down}";
    return keys;
  }
};

TEST_F(PrintingMenuTest, ShowsTheSettingsOfTheStart) {
  Run("");
  const std::vector<std::string> expected = {"   Printing Menu",
                                             "",
                                             "       Print",
                                             "   Region: Graphs",
                                             "  \u2191 printer/dpi \u2193",
                                             "    IBM 72x120",
                                             "       LPT 1",
                                             "",
                                             "  Color planes: 1",
                                             "",
                                             "Ink color: no ink",
                                             "Assoc screen colors",
                                             "0",
                                             "",
                                             " One:     All",
                                             "",
                                             " Screen-color guide",
                                             "  1  2  3  4  5  6",
                                             "  7  8  9 10 11 12",
                                             " 13 14 15"};
  for (size_t r = 0; r < expected.size(); ++r)
    EXPECT_EQ(Row(static_cast<int>(r + 1)), expected[r]) << "row " << r + 1;
}

// The colour guide shows the display's colours, as many as fit above the
// message line.
TEST_F(PrintingMenuTest, TheColourGuideFollowsTheDisplay) {
  LeaveGraphics();
  shelltest::StartPass(7, 0);  // Hercules, 2 colours
  Run("");
  EXPECT_EQ(Row(18), "  1");
  EXPECT_EQ(Row(19), "");
  LeaveGraphics();
  shelltest::StartPass(6, 1);  // 8514, 256 colours
  Run("");
  const int rows = ScreenWindow[MenuWindow].rows;
  EXPECT_EQ(Row(18), "  1  2  3  4  5  6");
  const int last = 6 * (rows - 1 - 18) + 1;  // the first number of the last guide row
  EXPECT_EQ(Row(rows - 1).substr(0, 3), (last < 10    ? "  "
                                         : last < 100 ? " "
                                                      : "") +
                                            std::to_string(last));
  EXPECT_EQ(Row(rows), "") << "the message line stays free";
}

// Type 11 with three planes: ink 0 is black, printed by colours 7, 8 and 15;
// "None" is offered; after seven I's the ink is "no ink", colour 0's.
TEST_F(PrintingMenuTest, ThePaintJetWithThreePlanesShowsItsInks) {
  Run(Downs(10) + "CC");
  EXPECT_EQ(Row(6), "  PaintJet 90x90");
  EXPECT_EQ(Row(9), "  Color planes: 3");
  EXPECT_EQ(Row(11), "Ink color: black");
  EXPECT_EQ(Row(13), "              7 8");
  EXPECT_EQ(Row(14), "               15");
  EXPECT_EQ(Row(15), " One:     All  None");
  Run("IIIIIII");
  EXPECT_EQ(Row(11), "Ink color: no ink");
  EXPECT_EQ(Row(13), "0");
  EXPECT_EQ(Row(14), "");
  EXPECT_EQ(Row(15), " One:     All");
}

TEST_F(PrintingMenuTest, TheArrowsGoRoundTheFourteenTypes) {
  Run("{Up}");
  EXPECT_EQ(PrinterType, 14);
  EXPECT_EQ(Row(6), "   Epson 60x180");
  Run("{Up}");
  EXPECT_EQ(PrinterType, 13);
  EXPECT_EQ(BandHeight, 24);
  Run("{Down}{Down}");
  EXPECT_EQ(PrinterType, 1);
  EXPECT_EQ(BandHeight, 8);
  for (int type = 2; type <= 14; ++type) {
    Run("{Down}");
    EXPECT_EQ(PrinterType, type);
    EXPECT_EQ(Row(6), Trimmed(PrinterTypeInfo(type).name)) << "type " << type;
  }
}

// C steps the planes only where the type has more than one.
TEST_F(PrintingMenuTest, ColourPlanesCycleOnlyOnThePaintJets) {
  const struct {
    int downs;  // from type 1
    std::vector<int> planesAfterEachC;
  } cases[] = {{0, {1, 1}}, {2, {1}}, {10, {2, 3, 4, 1}}, {11, {2, 3, 1}}, {12, {1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(1 + c.downs));
    InitPrinting();
    Run(Downs(c.downs));
    for (int planes : c.planesAfterEachC) {
      Run("C");
      EXPECT_EQ(ColourPlanes, planes);
      EXPECT_EQ(InkAssociation, DefaultInkAssociation(planes));
      EXPECT_EQ(SelectedInk, 0);
    }
  }
  // A new type starts again with one plane.
  InitPrinting();
  Run(Downs(10) + "CC{Down}");
  EXPECT_EQ(ColourPlanes, 1);
}

TEST_F(PrintingMenuTest, AfterThreePlanesInkSevenIsNoInkAndColourZeroHasIt) {
  Run(Downs(10) + "CC");
  EXPECT_EQ(InkName(3, 7), "no ink");
  EXPECT_EQ(NoInk(3), 7);
  EXPECT_EQ(InkAssociation[0], 7);
}

TEST_F(PrintingMenuTest, OneAllAndNoneChangeTheAssociations) {
  // N with "no ink" selected changes nothing.
  Run("N");
  EXPECT_EQ(InkAssociation, DefaultInkAssociation(1));
  // Ink 5 (black) is every colour's but 0; N gives them "no ink".
  Run("IIIIIN");
  const std::array<uint8_t, 16> noInks{};
  EXPECT_EQ(InkAssociation, noInks);
  // A gives every colour the selected ink.
  Run("IIA");
  std::array<uint8_t, 16> twos;
  twos.fill(2);
  EXPECT_EQ(InkAssociation, twos);
  // O with the same colour twice: the ink, then "no ink".
  Run("IO3\rO4\r");
  EXPECT_EQ(InkAssociation[3], 1);
  EXPECT_EQ(InkAssociation[4], 1);
  Run("IO3\r");
  EXPECT_EQ(InkAssociation[3], 0);
  EXPECT_EQ(Row(15), " One:     All  None") << "the entry cells are cleared";
  // A colour outside 0..15 is refused.
  const auto before = InkAssociation;
  Run("IO16\r");
  EXPECT_EQ(InkAssociation, before);
  EXPECT_EQ(Row(static_cast<int>(shelltest::WindowText(MenuWindow).size())), "out of bounds");
}

TEST_F(PrintingMenuTest, RegionAndPortAlternate) {
  Run("R");
  EXPECT_TRUE(PrintRegionWhole);
  EXPECT_EQ(Row(4), "   Region: Whole");
  Run("RL");
  EXPECT_FALSE(PrintRegionWhole);
  EXPECT_EQ(PrinterPort, 2);
  EXPECT_EQ(Row(7), "       LPT 2");
  Run("L");
  EXPECT_EQ(PrinterPort, 1);
}

// Print asks the port chosen: busy, off line or out of paper means
// "check printer" and no print.
TEST_F(PrintingMenuTest, PrintIsRequestedOnlyWhenThePrinterIsReady) {
  const struct {
    uint8_t lpt1, lpt2;
    bool useLpt2, requested;
  } cases[] = {
      {printer::NotBusy | printer::Selected, 0, false, true},
      {printer::Selected, 0, false, false},  // busy
      {printer::NotBusy | printer::Selected | printer::OutOfPaper, 0, false, false},
      {printer::NotBusy, 0, false, false},  // off line
      {printer::NotBusy | printer::Selected, printer::Selected, true, false},
      {printer::Selected, printer::NotBusy | printer::Selected, true, true},
  };
  for (const auto& c : cases) {
    PrinterPort = 1;
    lpt1->status = c.lpt1;
    lpt2->status = c.lpt2;
    MessageNumber = 0;
    Run(c.useLpt2 ? "LP" : "P", false);
    EXPECT_EQ(PrintRequested, c.requested);
    EXPECT_EQ(MessageNumber, c.requested ? 0 : 41);
    EXPECT_TRUE(lpt1->bytes.empty() && lpt2->bytes.empty()) << "the menu itself prints nothing";
    PrintRequested = false;
  }
}

}  // namespace
