// The sheet model: default labels, clearing, the resets of the main loop and
// the memory the data menus and undo copies take.
#include <cmath>

#include "sheet_fixture.h"

namespace {

// Dirties the global sheet state, calls a reset or memory routine, and checks the fields it leaves
// or the memory still free. The fixture gives each test an empty sheet in mode 2 with 24 rows and
// two columns in use, plus the default budget, so a test sets only what has to differ. The memory
// tests compare free memory before and after, and end by releasing what they took, so the closing
// balance shows that nothing stayed charged.
TEST_F(SheetTest, ClearSheetGivesTwoVariableLabelsAndEmptyCells) {
  Sheet.Value(200, 20) = 3;
  Sheet.ColumnCount = 4;
  OverlayTexts = {{{0, 0}, "gone"}};
  ClearSheet();
  EXPECT_EQ(Sheet.Label(1), "Column   1");
  EXPECT_EQ(Sheet.Label(20), "Column  20");
  EXPECT_EQ(Sheet.Value(200, 20), 0);
  EXPECT_TRUE(OverlayTexts.empty());
  EXPECT_EQ(Sheet.HorColumn, 1);
  EXPECT_EQ(Sheet.VerColumn, 4);

  Sheet.DataMode = 1;
  ClearSheet();
  EXPECT_EQ(Sheet.Label(1), "Unnamed");
  EXPECT_EQ(Sheet.Label(20), "Unnamed");
}

TEST_F(SheetTest, GraphicsPassResetsTheDataContext) {
  TransformBindings[2] = {5, -3};
  Sheet.FieldWidth = 12;
  Sheet.Places = 0;
  Sheet.SortAscending = false;
  Sheet.WorkTouched = true;
  Sheet.Accumulate = true;
  Sheet.WindowRefresh = false;
  TransformText = "X+Y";
  OtherFunctionText = "SIN(X)";
  CorrelationText = "Corr: 0.5";
  FitType = 4;
  ScatterState.BoxRight = 7;
  ScatterState.SmallestX = 1;
  ResetDataContext();
  EXPECT_EQ(TransformBindings[2].Column, 2);
  EXPECT_EQ(TransformBindings[2].Offset, 0);
  EXPECT_EQ(Sheet.FieldWidth, 7);
  EXPECT_EQ(Sheet.Places, 3);
  EXPECT_TRUE(Sheet.SortAscending);
  EXPECT_FALSE(Sheet.WorkTouched);
  EXPECT_FALSE(Sheet.Accumulate);
  EXPECT_TRUE(Sheet.WindowRefresh);
  EXPECT_EQ(TransformText, "0");
  // The compiled form is a separate global from its text, so it is evaluated too; checking the
  // text alone would miss a stale formula.
  EXPECT_EQ(EvaluateFormula(TransformFormula), 0);
  EXPECT_EQ(OtherFunctionText, "0");
  EXPECT_TRUE(CorrelationText.empty());
  EXPECT_EQ(FitType, 0);
  EXPECT_EQ(FitTypeNames[5], "expon");
  EXPECT_EQ(ScatterState.BoxRight, 0);
  // The limits start inverted, smallest at +HugeLimit and largest at -HugeLimit, so the first
  // ordinary value compared can replace either.
  EXPECT_EQ(ScatterState.SmallestX, HugeLimit);
  EXPECT_EQ(ScatterState.LargestY, -HugeLimit);
  EXPECT_EQ(MessageText(54), "Replace column Y/N?");
  EXPECT_EQ(MessageNumber, 0);

  // The normal overlay curve: A at the mean, A*e^-0.5 one deviation away.
  FormulaVariables[VariableSlot('A')] = 2;
  FormulaVariables[VariableSlot('M')] = 10;
  FormulaVariables[VariableSlot('S')] = 3;
  FormulaVariables[VariableSlot('X')] = 10;
  EXPECT_NEAR(static_cast<double>(EvaluateFormula(NormalOverlayFormula)), 2.0, 1e-15);
  FormulaVariables[VariableSlot('X')] = 13;
  EXPECT_NEAR(static_cast<double>(EvaluateFormula(NormalOverlayFormula)), 2 * std::exp(-0.5),
              1e-15);
}

TEST_F(SheetTest, DataMenusChargeTheirArraysToTheBudget) {
  const int64_t free = mem::FreeMemory();
  ASSERT_TRUE(AllocateDataSheet(true));
  EXPECT_EQ(free - mem::FreeMemory(), 104000);
  ReleaseDataSheet();
  ASSERT_TRUE(AllocateDataSheet(false));
  EXPECT_EQ(free - mem::FreeMemory(), 88000);

  UndoCopy copy;
  Sheet.Value(3, 3) = 9;
  // The copy takes 40000 on top of the 88000 already charged, and it covers cell (3, 3) although
  // only two columns are in use.
  ASSERT_TRUE(TakeUndoCopy(copy));
  EXPECT_EQ(free - mem::FreeMemory(), 128000);
  Sheet.Value(3, 3) = 1;
  RestoreUndoCells(copy);
  EXPECT_EQ(Sheet.Value(3, 3), 9);
  ReleaseUndoCopy(copy);
  ReleaseUndoCopy(copy);  // a second release gives back nothing more
  EXPECT_EQ(free - mem::FreeMemory(), 88000);
  ReleaseDataSheet();
  EXPECT_EQ(mem::FreeMemory(), free);
}

TEST_F(SheetTest, DataMenuWithoutRoomReportsNoMoreRoom) {
  // This budget lies between the two sizes: 104000 does not fit, while 88000 does and leaves
  // 12000, too little for the 40000 of an undo copy.
  mem::SetBudget(100000);
  EXPECT_FALSE(AllocateDataSheet(true));
  EXPECT_EQ(MessageNumber, 17);
  // A refused allocation must charge nothing, or the smaller request below would fail as well.
  EXPECT_EQ(mem::FreeMemory(), 100000);
  MessageNumber = 0;
  EXPECT_TRUE(AllocateDataSheet(false));
  UndoCopy copy;
  EXPECT_FALSE(TakeUndoCopy(copy));
  EXPECT_EQ(MessageNumber, 17);
  ReleaseDataSheet();
  EXPECT_EQ(mem::FreeMemory(), 100000);
}

}  // namespace
