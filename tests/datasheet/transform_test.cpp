// Running a transform over the sheet: bindings with offsets, the row number,
// results that feed later rows, and the roll-back when a row fails.
#include <string>
#include <vector>

#include "datasheet/sort_transform.h"
#include "formula/evaluate.h"
#include "sheet_fixture.h"
#include "ui/messages.h"

namespace {

class TransformTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    Sheet.RowCount = 4;
    SetColumn(1, {1, 2, 3, 4});
    SetColumn(2, {10, 20, 30, 40});
  }
  static void Use(const std::string& text) {
    std::string t = text;
    CompileFormula(t, TransformFormula, false);
    ASSERT_EQ(MessageNumber, 0) << text;
  }
  static void Bind(char variable, int column, int offset) {
    TransformBindings[variable - 'X'] = {column, offset};
  }
  static std::vector<long double> Column(int j) {
    std::vector<long double> out;
    for (int i = 1; i <= Sheet.RowCount; ++i) out.push_back(Sheet.Value(i, j));
    return out;
  }
};

TEST_F(TransformTest, SumOfTwoColumnsBecomesANewLabelledColumn) {
  Use("X+Y");
  Bind('X', 1, 0);
  Bind('Y', 2, 0);
  Sheet.DestColumn = 3;
  EXPECT_TRUE(CommitTransform());
  EXPECT_EQ(Column(3), (std::vector<long double>{11, 22, 33, 44}));
  EXPECT_EQ(Sheet.ColumnCount, 3);
  EXPECT_EQ(Sheet.Label(3), "Transf");
  EXPECT_TRUE(Sheet.WorkTouched);
  EXPECT_EQ(Sheet.Value(5, 3), 0);  // rows below those in use are not written
}

struct OffsetCase {
  const char* formula;
  char variable;
  int column, offset;
  std::vector<long double> result;
};

class TransformOffsetTest : public TransformTest,
                            public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(TransformOffsetTest, DestinationGetsTheRowValues) {
  const OffsetCase& c = GetParam();
  Use(c.formula);
  Bind(c.variable, c.column, c.offset);
  Sheet.DestColumn = 3;
  ASSERT_TRUE(RunTransform());
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(Column(3), c.result) << c.formula;
}

INSTANTIATE_TEST_SUITE_P(
    Bindings, TransformOffsetTest,
    ::testing::Values(OffsetCase{"I", 'X', 2, 0, {1, 2, 3, 4}},
                      OffsetCase{"X", 'X', 1, -1, {0, 1, 2, 3}},    // row 1 sees 0
                      OffsetCase{"X", 'X', 2, 2, {30, 40, 0, 0}},   // beyond the last row
                      OffsetCase{"X+1", 'X', 3, -1, {1, 2, 3, 4}},  // running on its own results
                      OffsetCase{"Z*I", 'Z', 1, 1, {2, 6, 12, 0}},
                      OffsetCase{"X-Y", 'Y', 1, 0, {9, 18, 27, 36}}));  // X: column 2 by default

TEST_F(TransformTest, OtherVariablesKeepTheirValues) {
  FormulaVariables[VariableSlot('A')] = 2;
  FormulaVariables[VariableSlot('B')] = 0.5L;
  Use("A*X+B");
  Bind('X', 1, 0);
  Sheet.DestColumn = 2;
  ASSERT_TRUE(RunTransform());
  EXPECT_EQ(Column(2), (std::vector<long double>{2.5L, 4.5L, 6.5L, 8.5L}));
}

TEST_F(TransformTest, ValueThatCannotBeComputedRestoresEveryCell) {
  SetColumn(1, {4, 1, 0, 9});
  Sheet.Value(1, 3) = 5;  // an old value beyond the columns in use
  Use("LN(X)");
  Bind('X', 1, 0);
  Sheet.DestColumn = 3;
  const SheetCells before = Sheet.Cells;
  EXPECT_FALSE(CommitTransform());
  EXPECT_EQ(MessageNumber, 36);
  EXPECT_EQ(Sheet.Cells, before);
  // The new column is still counted in, showing what it held.
  EXPECT_EQ(Sheet.ColumnCount, 3);
  EXPECT_EQ(Sheet.Label(3), "Column   3");
  EXPECT_FALSE(Sheet.WorkTouched);
}

// A row whose formula runs out of its evaluation allowance fails the whole
// run with "too long to compute", not with the partial value or a message
// that blames the data.
TEST_F(TransformTest, ARowThatRunsOutOfItsAllowanceFailsTheRunAndSaysSo) {
  const int64_t saved = EvaluationStepLimit;
  EvaluationStepLimit = 5000;
  Use("SUM(100,SUM(100,X))");
  Bind('X', 1, 0);
  Sheet.DestColumn = 3;
  const SheetCells before = Sheet.Cells;
  EXPECT_FALSE(CommitTransform());
  EvaluationStepLimit = saved;
  EXPECT_EQ(MessageNumber, MessageTooLongToCompute);
  EXPECT_EQ(Sheet.Cells, before);
}

TEST_F(TransformTest, EarlierEvaluationErrorDoesNotFailTheRun) {
  EvalError = true;
  Use("X*2");
  Bind('X', 1, 0);
  Sheet.DestColumn = 1;
  ASSERT_TRUE(RunTransform());
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(Column(1), (std::vector<long double>{2, 4, 6, 8}));
}

TEST_F(TransformTest, NoRoomForTheCopyDoesNothing) {
  Use("I");
  Sheet.DestColumn = 3;
  mem::SetBudget(1000);
  EXPECT_FALSE(CommitTransform());
  EXPECT_EQ(MessageNumber, 17);
  EXPECT_EQ(Sheet.ColumnCount, 2);
  EXPECT_EQ(Sheet.Value(1, 3), 0);
}

}  // namespace
