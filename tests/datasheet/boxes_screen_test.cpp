// The "Sort Data" and "Transform Data" boxes on a headless screen: keys typed
// into them, the menu column and the grid read back from the pixels.
#include <string>
#include <vector>

#include "datasheet/display.h"
#include "datasheet/sort_transform.h"
#include "platform/program_end.h"
#include "sheet_screen_fixture.h"
#include "ui/globalkeys.h"
#include "ui/ui_fixture.h"

namespace {

class BoxScreenTest : public SheetScreenTest {
 protected:
  void SetUp() override {
    SheetScreenTest::SetUp();
    Sheet.RowCount = 3;
    Sheet.ColumnCount = 2;
    ClearSheet();
    SetColumn(1, {3, 1, 2});
    SetColumn(2, {30, 10, 20});
    ShowDataSheet();
  }
  static std::string Menu(int row) { return shelltest::WindowText(3)[row - 1]; }
  // The first row of the PlotWindow holding text (from 1; 0 when none).
  static int GridRowOf(const std::string& text) {
    const std::vector<std::string> rows = shelltest::WindowText(2);
    for (size_t r = 0; r < rows.size(); ++r)
      if (rows[r].find(text) != std::string::npos) return static_cast<int>(r) + 1;
    return 0;
  }
};

TEST_F(BoxScreenTest, SortBoxSortsDescendingAndRestoresAscending) {
  EXPECT_FALSE(Run(SortDataCommand, "MG"));
  EXPECT_EQ(Menu(1).substr(0, 19), "     Sort Data     ");
  EXPECT_EQ(Menu(3).substr(0, 16), "  Sort column: 1");
  EXPECT_EQ(Menu(4).substr(0, 19), "  Mode: descending ");
  EXPECT_EQ(Sheet.Value(1, 1), 3);
  EXPECT_EQ(Sheet.Value(2, 2), 20);
  EXPECT_EQ(Sheet.Value(3, 1), 1);
  const int first = GridRowOf(" 3.000      30.000 ");
  ASSERT_GT(first, 0);
  EXPECT_EQ(GridRowOf(" 2.000      20.000 "), first + 1);
  EXPECT_EQ(GridRowOf(" 1.000      10.000 "), first + 2);
  EXPECT_FALSE(Sheet.SortAscending);

  EXPECT_TRUE(Run(SortDataCommand, "\x1b"));
  EXPECT_TRUE(Sheet.SortAscending);
  EXPECT_FALSE(Sheet.WorkTouched);  // sorting is not counted as work
}

TEST_F(BoxScreenTest, SortColumnStepsRoundTheColumnsInUse) {
  EXPECT_FALSE(Run(SortDataCommand, "SG"));
  EXPECT_EQ(Menu(3).substr(0, 16), "  Sort column: 2");
  EXPECT_EQ(Menu(4).substr(0, 19), "  Mode: ascending  ");
  EXPECT_EQ(Sheet.Value(1, 2), 10);
  EXPECT_EQ(Sheet.Value(1, 1), 1);
  EXPECT_FALSE(Run(SortDataCommand, "SS"));
  EXPECT_EQ(Menu(3).substr(0, 16), "  Sort column: 1");
}

TEST_F(BoxScreenTest, TransformBoxWritesTheSumIntoANewColumn) {
  // X to column 1, Y stays on column 2; the function X+Y.
  EXPECT_FALSE(Run(TransformDataCommand, "CFX+Y\rG"));
  EXPECT_EQ(Menu(1).substr(0, 19), "  Transform Data   ");
  EXPECT_EQ(Menu(3).substr(0, 16), "Function: X+Y   ");
  EXPECT_EQ(Menu(10).substr(0, 15), "    Variable: X");
  EXPECT_EQ(Menu(11).substr(0, 13), "    Column: 1");
  EXPECT_EQ(Menu(14).substr(0, 16), "  Dest column: 3");
  EXPECT_EQ(Menu(17).substr(0, 16), "  I = row number");
  EXPECT_EQ(Sheet.ColumnCount, 3);
  EXPECT_EQ(Sheet.Value(1, 3), 33);
  EXPECT_EQ(Sheet.Value(3, 3), 22);
  const int labels = GridRowOf("Column   2    Transf");
  ASSERT_GT(labels, 0);
  EXPECT_EQ(GridRowOf(" 3.000      30.000      33.000 "), labels + 1);
  EXPECT_TRUE(Sheet.WorkTouched);
}

TEST_F(BoxScreenTest, CommandChosenFromTheKeyListBringsTheBoxBack) {
  // Ctrl-K lists the global keys over the box; Ctrl-I (a key outside the
  // redraw set) chosen there is carried out, and then the box is drawn again
  // instead of leaving the list over it while the box waits for its letters.
  ASSERT_TRUE(Sheet.RowByRowInput);
  EXPECT_FALSE(Run(TransformDataCommand, "\x0b\x09"));
  EXPECT_FALSE(Sheet.RowByRowInput);
  EXPECT_EQ(Menu(1).substr(0, 19), "  Transform Data   ");
  EXPECT_EQ(Menu(3).substr(0, 11), "Function: 0");
  EXPECT_EQ(Menu(9).substr(0, 15), "    Assignments");
  EXPECT_EQ(Menu(10).substr(0, 15), "    Variable: X");
  EXPECT_EQ(Menu(14).substr(0, 16), "  Dest column: 3");
}

TEST_F(BoxScreenTest, ReplacingAColumnAsksFirst) {
  // D steps from the new column 3 round to 1; N keeps column 1.
  EXPECT_FALSE(Run(TransformDataCommand, "DFI\rGN"));
  EXPECT_EQ(Sheet.DestColumn, 1);
  EXPECT_EQ(Sheet.Value(1, 1), 3);
  EXPECT_EQ(Sheet.ColumnCount, 2);
  EXPECT_FALSE(Run(TransformDataCommand, "DGY"));
  EXPECT_EQ(Sheet.Value(1, 1), 1);
  EXPECT_EQ(Sheet.Value(3, 1), 3);
  EXPECT_EQ(Sheet.Label(1), "Transf");
}

TEST_F(BoxScreenTest, BadEntriesAreReportedAndFallBack) {
  EXPECT_FALSE(Run(TransformDataCommand, "O12\r"));
  EXPECT_EQ(TransformBindings[0].Offset, 0);
  EXPECT_EQ(Menu(12).substr(0, 13), "    Offset: 0");
  EXPECT_EQ(Menu(ScreenWindow[3].rows).substr(0, 13), "out of bounds");

  EXPECT_FALSE(Run(TransformDataCommand, "F(X+\r"));
  EXPECT_EQ(TransformText, "0");
  EXPECT_EQ(Menu(3).substr(0, 11), "Function: 0");
  EXPECT_EQ(Menu(ScreenWindow[3].rows).substr(0, 17), "check parentheses");
}

TEST_F(BoxScreenTest, FailedRowRestoresTheSheetAndSaysSo) {
  EXPECT_FALSE(Run(TransformDataCommand, "FLN(X-25)\rG"));
  EXPECT_EQ(Menu(ScreenWindow[3].rows).substr(0, 17), "inconsistent data");
  EXPECT_EQ(Sheet.Value(1, 3), 0);
  EXPECT_EQ(Sheet.Value(1, 2), 30);
  EXPECT_FALSE(Sheet.WorkTouched);
}

}  // namespace
