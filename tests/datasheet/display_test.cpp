// The data grid: its geometry for a space of characters, the title, label and
// status texts, scrolling, the printed sheet and its bytes, and the grid and
// the "Format" box as they appear on the screen.
#include "datasheet/display.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "datasheet/data_keys.h"
#include "editor_fixture.h"
#include "platform/printer_port.h"
#include "printing/printer_device.h"
#include "ui/globalkeys.h"
#include "ui/settings.h"
#include "ui/toolkit.h"

namespace {

using gridtest::GridScreenTest;

// A sheet with no screen: the given mode, size and labels.
DataSheet MakeSheet(int mode, int rows, int columns, const std::string& label = "") {
  DataSheet s;
  s.DataMode = mode;
  s.RowCount = rows;
  s.ColumnCount = columns;
  for (int j = 1; j <= MaxColumns; ++j) s.Label(j) = label.empty() ? "Unnamed" : label;
  return s;
}

struct LayoutCase {
  const char* name;
  int fieldWidth, rowHeight, rows, columns;
  const char* label;
  int width, usableLines;
  // expected
  int columnWidth, valuePad, shownColumns, shownRows, gridLeft, gridTop;
};

TEST(GridLayout, WidthsCountsAndCentring) {
  const LayoutCase cases[] = {
      // 7-character labels and values of 7: columns of 9 with one blank in front.
      {"unnamed 20x5", 7, 1, 20, 5, "Unnamed", 56, 26, 9, 1, 5, 20, 6, 6},
      // One long label widens every column.
      {"12-character label", 7, 1, 20, 5, "Twelve chars", 56, 26, 14, 3, 4, 20, 1, 6},
      // 25 lines leave 22 for rows.
      {"200 rows, 25 lines", 7, 1, 200, 5, "Unnamed", 56, 22, 9, 1, 5, 22, 6, 3},
      {"skip lines", 7, 2, 200, 2, "Column   1", 56, 26, 12, 2, 2, 13, 17, 3},
      {"fewer rows than lines", 10, 1, 4, 2, "x", 56, 26, 12, 1, 2, 4, 17, 14},
      // On paper: 80 characters, so eight columns of 9.
      {"paper", 7, 1, 200, 20, "Unnamed", PaperWidth, PaperLines, 9, 1, 8, 200, 5, 16286},
      // A column wider than the window still shows, from the window's edge.
      {"too narrow", 23, 1, 5, 3, "Unnamed", 20, 26, 25, 1, 1, 5, 1, 13},
      {"too low", 7, 2, 5, 3, "Unnamed", 56, 1, 9, 1, 3, 1, 15, 3},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    DataSheet s = MakeSheet(2, c.rows, c.columns, c.label);
    s.FieldWidth = c.fieldWidth;
    s.RowHeight = c.rowHeight;
    GridGeometry g = LayoutGrid(s, c.width, c.usableLines);
    EXPECT_EQ(g.ColumnWidth, c.columnWidth);
    EXPECT_EQ(g.ValuePad, c.valuePad);
    EXPECT_EQ(g.ShownColumns, c.shownColumns);
    EXPECT_EQ(g.ShownRows, c.shownRows);
    EXPECT_EQ(g.GridLeft, c.gridLeft);
    EXPECT_EQ(g.GridTop, c.gridTop);
    EXPECT_EQ(g.FirstShownRow, 1);
    EXPECT_EQ(g.FirstShownColumn, 1);
  }
}

TEST(GridLayout, OnlyLabelsOfColumnsInUseCount) {
  DataSheet s = MakeSheet(2, 10, 2);
  s.Label(5) = "A much longer";  // column 5 is not in use
  EXPECT_EQ(LayoutGrid(s, 56, 26).ColumnWidth, 9);
  s.ColumnCount = 5;
  EXPECT_EQ(LayoutGrid(s, 56, 26).ColumnWidth, 15);
}

TEST(GridTexts, StatusLineNamesTheHiddenPartAndItsArrows) {
  DataSheet s = MakeSheet(1, 200, 5);
  GridGeometry g = LayoutGrid(s, 56, 22);
  EXPECT_EQ(StatusLineText(s, g), "Rows 1..22 of 200; \x18 \x19 for more");

  s.ColumnCount = 20;
  g = LayoutGrid(s, 56, 22);
  g.FirstShownColumn = 3;
  g.FirstShownRow = 101;
  EXPECT_EQ(StatusLineText(s, g),
            "Clms 3..8 of 20; Rows 101..122 of 200; \x1a \x1b \x18 \x19 for more");

  s.RowCount = 10;
  g = LayoutGrid(s, 56, 22);
  EXPECT_EQ(StatusLineText(s, g), "Clms 1..6 of 20; \x1a \x1b for more");

  s.ColumnCount = 5;
  EXPECT_EQ(StatusLineText(s, LayoutGrid(s, 56, 22)), "");
}

TEST(GridTexts, LabelLineCentresEachLabelOrOnlyTheSamplesOne) {
  DataSheet two = MakeSheet(2, 10, 3);
  two.Label(1) = "Height";
  two.Label(2) = "Weight";
  two.Label(3) = "Age";
  GridGeometry g = LayoutGrid(two, 56, 26);  // columns of 9
  EXPECT_EQ(LabelLineText(two, g), " Height   Weight     Age   ");
  g.FirstShownColumn = 2;
  g.ShownColumns = 2;
  EXPECT_EQ(LabelLineText(two, g), " Weight     Age   ");

  DataSheet one = two;
  one.DataMode = 1;
  g = LayoutGrid(one, 56, 26);
  EXPECT_EQ(LabelLineText(one, g), " Height" + std::string(2 + 9 + 9, ' '));
  g.FirstShownColumn = 3;
  g.ShownColumns = 1;
  EXPECT_EQ(LabelLineText(one, g), "   Age   ");
}

TEST(GridTexts, TitleAndCellText) {
  DataSheet s = MakeSheet(2, 3, 2);
  s.DataSetName = "SALES";
  EXPECT_EQ(TitleLineText(s), "Data SALES is ");
  s.Value(2, 1) = -12.5L;
  GridGeometry g = LayoutGrid(s, 56, 26);
  EXPECT_EQ(CellText(s, g, 2, 1), " -12.500");
  s.FieldWidth = 5;
  s.Places = 1;
  g = LayoutGrid(s, 56, 26);
  EXPECT_EQ(g.ValuePad, 2);
  EXPECT_EQ(CellText(s, g, 2, 1), "  -12.5");
}

// A value wider than its column is written shorter, never cut into another
// number: -1E100 was cut to "-1.0E+10", -12345678901.5 to "-1.2E+1".
TEST(GridTexts, AValueTooWideForItsColumnIsShortenedNotCut) {
  DataSheet s = MakeSheet(2, 2, 3);
  s.Value(1, 1) = -1e100L;
  s.Value(2, 1) = -12345678901.5L;
  GridGeometry g = LayoutGrid(s, 56, 26);  // field 7, column 9, pad 1
  EXPECT_EQ(CellText(s, g, 1, 1), " -1E+100");
  s.FieldWidth = 4;
  g = LayoutGrid(s, 56, 26);  // column 9, pad 2
  EXPECT_EQ(CellText(s, g, 2, 1), "  -1E+10");
  // The column's last cell stays blank (the next column's box overlaps it):
  // field 6 in a column of 12 leaves 9 cells after the pad of 3.
  s.FieldWidth = 6;
  s.Label(1) = "Column   1";
  g = LayoutGrid(s, 56, 26);
  ASSERT_EQ(g.ColumnWidth, 12);
  EXPECT_EQ(CellText(s, g, 1, 1), "   -1E+100");
  s.FieldWidth = 4;
  // Not even one digit fits in a column of 6: stars across the field.
  s.Label(1) = s.Label(2) = s.Label(3) = "";
  g = LayoutGrid(s, 56, 26);
  EXPECT_EQ(CellText(s, g, 1, 1), " ****");
  // A column wider than the window ends at the window's edge.
  s.FieldWidth = 23;
  s.Places = 3;
  s.Value(1, 1) = 123456.75L;
  g = LayoutGrid(s, 12, 26);  // one column of 25, cut by a window of 12
  EXPECT_EQ(CellText(s, g, 1, 1), "  123456.750");
}

struct ScrollCase {
  const char* name;
  int firstRow, firstColumn, key;
  int expectRow, expectColumn;
  bool changed, columnsChanged;
};

// 45 rows by 20 columns in a space of 10 rows by 4 columns of 9.
TEST(GridScroll, KeysMoveTheShownPartWithinTheSheet) {
  const ScrollCase cases[] = {
      {"PgUp from row 5 stops at 1", 5, 1, KeyPgUp, 1, 1, true, false},
      {"PgUp at the top", 1, 1, KeyPgUp, 1, 1, false, false},
      {"Up", 7, 1, KeyUp, 6, 1, true, false},
      {"Down", 7, 1, KeyDown, 8, 1, true, false},
      {"PgDn pages", 1, 1, KeyPgDn, 11, 1, true, false},
      {"PgDn stops at the end", 30, 1, KeyPgDn, 36, 1, true, false},
      {"Down at the end", 36, 1, KeyDown, 36, 1, false, false},
      {"End pages columns", 1, 1, KeyEnd, 1, 5, true, true},
      {"End stops at the last columns", 15, 15, KeyEnd, 15, 17, true, true},
      {"Right", 1, 3, KeyRight, 1, 4, true, true},
      {"Right at the end", 1, 17, KeyRight, 1, 17, false, false},
      {"Home pages back", 1, 7, KeyHome, 1, 3, true, true},
      {"Home stops at 1", 1, 3, KeyHome, 1, 1, true, true},
      {"Left at 1", 1, 1, KeyLeft, 1, 1, false, false},
      {"other keys", 5, 5, KeyIns, 5, 5, false, false},
  };
  DataSheet s = MakeSheet(2, 45, 20);
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.name);
    GridGeometry g = LayoutGrid(s, 36, 10);
    ASSERT_EQ(g.ShownRows, 10);
    ASSERT_EQ(g.ShownColumns, 4);
    g.FirstShownRow = c.firstRow;
    g.FirstShownColumn = c.firstColumn;
    bool columns = false;
    EXPECT_EQ(ScrollGeometry(s, g, static_cast<uint8_t>(c.key), columns), c.changed);
    EXPECT_EQ(columns, c.columnsChanged);
    EXPECT_EQ(g.FirstShownRow, c.expectRow);
    EXPECT_EQ(g.FirstShownColumn, c.expectColumn);
  }
}

// A layout that shows more rows than the sheet now has (the sheet shrank
// while the window was not refreshed) never scrolls before row 1.
TEST(GridScroll, StaleLayoutStaysWithinTheSheet) {
  DataSheet s = MakeSheet(2, 40, 2);
  GridGeometry g = LayoutGrid(s, 56, 26);
  s.RowCount = 5;
  EXPECT_FALSE(GridFitsSheet(s, g));
  bool columns = false;
  ScrollGeometry(s, g, KeyDown, columns);
  EXPECT_EQ(g.FirstShownRow, 1);
  ScrollGeometry(s, g, KeyPgDn, columns);
  EXPECT_EQ(g.FirstShownRow, 1);
}

TEST(PrintedSheet, EightColumnsOfNineFitOnPaper) {
  DataSheet s = MakeSheet(1, 3, 20);
  for (int j = 1; j <= 20; ++j) s.Value(2, j) = j;
  std::vector<std::string> lines = PrintedSheetLines(s);
  ASSERT_EQ(lines.size(), 5u);  // title, labels, three rows
  EXPECT_EQ(lines[0], "Data NONAME is ");
  EXPECT_EQ(lines[1], " Unnamed " + std::string(7 * 9, ' '));
  EXPECT_EQ(lines[3], "   1.000    2.000    3.000    4.000    5.000    6.000    7.000    8.000 ");
  EXPECT_EQ(lines[2].size(), 72u);
}

TEST(PrintedSheet, AValueWiderThanItsFieldIsShortenedToItsColumn) {
  DataSheet s = MakeSheet(2, 1, 2);
  s.Label(1) = "A";
  s.Label(2) = "B";
  s.FieldWidth = 4;
  s.Places = 0;
  s.Value(1, 1) = 123456789.0L;  // needs scientific form wider than 4
  s.Value(1, 2) = 7;
  std::vector<std::string> lines = PrintedSheetLines(s);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "  A     B   ");
  // The value is shortened to its column, which keeps the columns in line.
  EXPECT_EQ(lines[2], " 1E+8     7 ");
}

// ---------------------------------------------------------------------------
// Printing through the printer channel.

class PrintSheetTest : public GridScreenTest {
 protected:
  void SetUp() override {
    GridScreenTest::SetUp();
    InitPrinterDevice();
    auto sink = std::make_unique<printer::TestSink>();
    sink_ = sink.get();
    printer::InstallSink(1, std::move(sink));
  }
  void TearDown() override {
    printer::InstallSink(1, nullptr);
    PrinterType = 1;
    GridScreenTest::TearDown();
  }
  std::string Printed() const { return std::string(sink_->bytes.begin(), sink_->bytes.end()); }
  std::string Expected() const {
    std::string text;
    for (const std::string& line : PrintedSheetLines(Sheet)) text += line + "\r\n";
    return text;
  }
  printer::TestSink* sink_ = nullptr;
};

TEST_F(PrintSheetTest, LinePrinterGetsTheLinesOnly) {
  Sheet.Value(1, 1) = 3.25L;
  PrinterType = 1;
  PrintDataSheet();
  EXPECT_EQ(Printed(), Expected());
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_NE(Printed().find("   3.250"), std::string::npos);
}

TEST_F(PrintSheetTest, PagePrinterEjectsThePage) {
  PrinterType = 3;
  PrintDataSheet();
  EXPECT_EQ(Printed(), Expected() +
                           "\x1b"
                           "E");
}

TEST_F(PrintSheetTest, RefusedBytesAreReportedAsIoError) {
  sink_->refuseAt = {5};
  PrintDataSheet();
  EXPECT_EQ(MessageNumber, 28);
}

TEST_F(PrintSheetTest, PrintingLeavesTheScrolledScreenAlone) {
  UseSheet(2, 100, 2);
  ShowDataSheet();
  ScrollGrid(KeyPgDn);
  const std::vector<uint8_t> before = shelltest::ScreenCopy();
  const int first = Grid.FirstShownRow;
  PrintDataSheet();
  EXPECT_EQ(Grid.FirstShownRow, first);
  EXPECT_EQ(shelltest::ScreenCopy(), before);
}

TEST_F(PrintSheetTest, CtrlPWithoutAGraphPrintsTheSheetWhenTheprinterIsReady) {
  ShowDataSheet();
  uint8_t key = CtrlKey('P');
  DispatchDataKey(key);
  EXPECT_EQ(Printed(), Expected());

  sink_->bytes.clear();
  sink_->status = printer::OutOfPaper;
  DispatchDataKey(key);
  EXPECT_TRUE(sink_->bytes.empty());
  EXPECT_EQ(MessageNumber, 41);  // "check printer"
}

// ---------------------------------------------------------------------------
// The grid on the screen.

using GridOnScreen = GridScreenTest;

TEST_F(GridOnScreen, ShowsTitleLabelsValuesAndNoStatusWhenAllFit) {
  Sheet.DataSetName = "SALES";
  Sheet.Value(1, 1) = 5;
  Sheet.Value(24, 2) = -0.125L;
  ShowDataSheet();
  EXPECT_TRUE(Sheet.GridShown);
  // 24 x 2, columns of 12 centred in 56: from column 17; rows from line 4.
  EXPECT_EQ(Trim(PlotRow(1)), "Data SALES is");
  EXPECT_EQ(Trim(PlotRow(3)), std::string(16, ' ') + " Column   1  Column   2");
  EXPECT_EQ(Trim(PlotRow(4)), std::string(16, ' ') + "    5.000       0.000");
  EXPECT_EQ(Trim(PlotRow(27)), std::string(16, ' ') + "    0.000      -0.125");
  EXPECT_EQ(Trim(PlotRow(29)), "");
}

TEST_F(GridOnScreen, StatusLineWithArrowsAndScrollingThroughTheDispatcher) {
  UseSheet(1, 200, 5);
  for (int i = 1; i <= 200; ++i) Sheet.Value(i, 1) = i;
  ShowDataSheet();
  EXPECT_EQ(Trim(PlotRow(29)), "Rows 1..26 of 200; \u2191 \u2193 for more");
  // Columns of 9 from column 6, rows from line 3; the sample's label shows once.
  EXPECT_EQ(Trim(PlotRow(2)), "      Unnamed");
  const std::string zeros = "   0.000    0.000    0.000    0.000";
  EXPECT_EQ(Trim(PlotRow(3)), "        1.000 " + zeros);

  uint8_t key = KeyPgDn;
  DispatchDataKey(key);
  EXPECT_EQ(Trim(PlotRow(29)), "Rows 27..52 of 200; \u2191 \u2193 for more");
  EXPECT_EQ(Trim(PlotRow(3)), "       27.000 " + zeros);
  EXPECT_EQ(Trim(PlotRow(28)), "       52.000 " + zeros);
  key = KeyDown;
  DispatchDataKey(key);
  EXPECT_EQ(Trim(PlotRow(3)), "       28.000 " + zeros);
  // Home, while the grid is shown, pages the columns instead of the credits.
  key = KeyHome;
  DispatchDataKey(key);
  EXPECT_EQ(PopupStack.depth, 0);
  EXPECT_EQ(Trim(PlotRow(29)), "Rows 28..53 of 200; \u2191 \u2193 for more");
}

TEST_F(GridOnScreen, ScrollingSidewaysRedrawsTheLabels) {
  UseSheet(2, 24, 20);  // four columns of 12 from column 5
  Sheet.Value(1, 5) = 5;
  ShowDataSheet();
  EXPECT_EQ(Trim(PlotRow(3)), "     Column   1  Column   2  Column   3  Column   4");
  uint8_t key = KeyRight;
  DispatchDataKey(key);
  EXPECT_EQ(Trim(PlotRow(3)), "     Column   2  Column   3  Column   4  Column   5");
  EXPECT_EQ(Trim(PlotRow(4)), "        0.000       0.000       0.000       5.000");
  EXPECT_EQ(Trim(PlotRow(29)), "Clms 2..5 of 20; \u2192 \u2190 for more");
}

// ---------------------------------------------------------------------------
// The "Format" box.

using gridtest::Enter;
using gridtest::Esc;
using gridtest::Push;

TEST_F(GridOnScreen, FormatLeftAtOnceRedrawsNothing) {
  ShowDataSheet();
  Sheet.Value(1, 1) = 9;  // not drawn yet: a redraw would show it
  Push({Esc});
  uint8_t key = CtrlKey('F');
  DispatchDataKey(key);
  EXPECT_EQ(Trim(MenuRow(1)), "      Format");
  EXPECT_EQ(Trim(MenuRow(3)), "Fieldwidth: 7");
  EXPECT_EQ(Trim(MenuRow(4)), "    Places: 3");
  EXPECT_EQ(Trim(MenuRow(6)), "Skip lines: no");
  EXPECT_EQ(Trim(PlotRow(4)), std::string(16, ' ') + "    0.000       0.000");
}

TEST_F(GridOnScreen, FormatSkipLinesPutsAnEmptyLineBetweenRows) {
  Sheet.Value(1, 1) = 1;
  Sheet.Value(2, 1) = 2;
  ShowDataSheet();
  Push({'s', Esc});
  FormatCommand();
  EXPECT_EQ(Sheet.RowHeight, 2);
  EXPECT_EQ(Trim(MenuRow(6)), "Skip lines: yes");
  // 13 rows of two lines from line 3.
  EXPECT_EQ(Trim(PlotRow(3)), std::string(16, ' ') + "    1.000       0.000");
  EXPECT_EQ(Trim(PlotRow(4)), "");
  EXPECT_EQ(Trim(PlotRow(5)), std::string(16, ' ') + "    2.000       0.000");
  EXPECT_EQ(Trim(PlotRow(29)), "Rows 1..13 of 24; \u2191 \u2193 for more");
}

struct FormatCase {
  const char* name;
  std::initializer_list<int> keys;  // Esc follows
  int fieldWidth, places;
  const char* message;
};

TEST_F(GridOnScreen, FormatEntriesAndTheirBounds) {
  const FormatCase cases[] = {
      {"width below places + 3", {'F', '5', Enter}, 6, 3, "out of bounds"},
      {"width accepted", {'F', '1', '2', Enter}, 12, 3, ""},
      {"width outside 4..23", {'F', '3', '0', Enter}, 6, 3, "out of bounds"},
      // 0 lies below 4: an empty width is out of bounds; empty places are
      // nothing entered (silent), and both fall back.
      {"width left empty", {'F', Enter}, 6, 3, "out of bounds"},
      {"places left empty", {'P', Enter}, 7, 4, ""},
      {"places as a formula", {'P', '2', '*', '3', Enter}, 7, 6, ""},
      {"places outside 0..20", {'P', '2', '1', Enter}, 7, 4, "out of bounds"},
      {"places beyond the width", {'P', '9', Enter}, 7, 9, ""},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet.FieldWidth = 7;
    Sheet.Places = 3;
    Push(c.keys);
    Push({Esc});
    FormatCommand();
    EXPECT_FALSE(KeysLeft());
    EXPECT_EQ(Sheet.FieldWidth, c.fieldWidth);
    EXPECT_EQ(Sheet.Places, c.places);
    EXPECT_EQ(Trim(MessageLine()), c.message);
    // The box shows the value it now holds, and the grid was drawn with it.
    const int row = c.keys.begin()[0] == 'F' ? 3 : 4;
    const int value = row == 3 ? c.fieldWidth : c.places;
    EXPECT_EQ(Trim(MenuRow(row)).substr(12), std::to_string(value));
    EXPECT_TRUE(Sheet.GridShown);
  }
}

}  // namespace
