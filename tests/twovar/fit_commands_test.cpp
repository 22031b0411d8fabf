// The box's fits on the sheet: what they leave in the formula variables and
// in FitFormula, the x order of the median-median sort, and what a failed
// fit leaves.
#include "twovar/fit_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "datasheet/sheet.h"
#include "formula/evaluate.h"
#include "twovar/fit_sheet.h"
#include "twovar/twovar_fixture.h"
#include "ui/messages.h"

namespace {

class FitCommandsTest : public TwoVarTest {
 protected:
  void SetUp() override {
    TwoVarTest::SetUp();
    // Cleared so that a coefficient found after a fit cannot be left over from an earlier test.
    for (char v : std::string("ABCMN")) Var(v) = 0;
    OtherFunctionText = "X*X";
    ShowTypedFunction();
  }
  static long double& Var(char letter) { return FormulaVariables[VariableSlot(letter)]; }
  // Evaluates whatever FitFormula holds at the moment, the last fit or the typed function, and
  // overwrites the variable X on the way.
  static long double Curve(long double x) {
    Var('X') = x;
    return EvaluateFormula(FitFormula);
  }
};

// The order holds indices into SheetPoints(), counted from 0. The two points with x = 1 may come
// in either order, since only their x is compared. The sheet's own sort direction must come
// through unchanged.
TEST_F(FitCommandsTest, XOrderIsAscendingEvenAfterADescendingSort) {
  SetColumn(1, {3, 1, 2, 1});
  SetColumn(2, {0, 0, 0, 0});
  Sheet.SortAscending = false;
  std::vector<int> order;
  ASSERT_TRUE(XOrderOf(SheetPoints(), order));
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(SheetPoints()[order[0]].x, 1);
  EXPECT_EQ(SheetPoints()[order[1]].x, 1);
  EXPECT_EQ(SheetPoints()[order[2]].x, 2);
  EXPECT_EQ(SheetPoints()[order[3]].x, 3);
  EXPECT_FALSE(Sheet.SortAscending);
}

// The points to fit, the A and B expected back, and the box title. For type 4, x = 2 gives 3*4 +
// 2*2 + 1 = 17.
struct TypeCase {
  int type;
  std::vector<long double> xs, ys;
  long double a, b;
  const char* title;
};

// Data made exactly of each type's curve with A = 3, B = 2 (quadr: C = 1).
const TypeCase TypeCases[] = {
    {0, {1, 2, 3}, {5, 8, 11}, 3, 2, "Y = AX+B"},
    {1, {1, 2, 3}, {std::exp(5.0L), std::exp(8.0L), std::exp(11.0L)}, 3, 2, "LN(Y) = AX+B"},
    {3, {1, 2, 3}, {3, 12, 27}, 3, 2, "Y = A*X^B"},
    {4, {1, 2, 3}, {6, 17, 34}, 3, 2, "Y = AXX+BX+C"},
    {5, {1, 2, 3}, {6, 12, 24}, 3, 2, "Y = A*B^X"},
};

TEST_F(FitCommandsTest, EachTypeLeavesItsCoefficientsAndCurve) {
  for (const TypeCase& c : TypeCases) {
    for (bool medMed : {false, true}) {
      SetColumn(1, std::initializer_list<long double>{});
      int i = 0;
      for (long double x : c.xs) Sheet.Value(++i, 1) = x;
      i = 0;
      for (long double y : c.ys) Sheet.Value(++i, 2) = y;
      // i now counts the y values just stored, so the sheet has exactly the rows of this case.
      Sheet.RowCount = i;
      FitType = c.type;
      // Cleared for each run, so a message from an earlier case cannot be taken for one from this
      // fit.
      MessageNumber = 0;
      // The points lie exactly on the curve, so the least-squares and the median-median fit must
      // both find the same coefficients.
      FitCommand(medMed);
      EXPECT_EQ(MessageNumber, 0) << c.title;
      EXPECT_FALSE(FitBox.TypedFunctionShown) << c.title;
      EXPECT_EQ(FitBox.Title, c.title);
      EXPECT_NEAR(Var('A'), c.a, 1e-15L) << c.title << " medmed " << medMed;
      EXPECT_NEAR(Var('B'), c.b, 1e-15L) << c.title << " medmed " << medMed;
      // The curve passes through the data.
      for (size_t k = 0; k < c.xs.size(); ++k)
        EXPECT_NEAR(Curve(c.xs[k]) / c.ys[k], 1, 1e-15L) << c.title;
    }
  }
}

// With every x equal to 5 the slope has no solution: its denominator is 3*75 - 15*15 = 0.
TEST_F(FitCommandsTest, AFailedFitKeepsTheVariablesAndShowsTheTypedCurve) {
  SetColumn(1, {5, 5, 5});
  SetColumn(2, {1, 2, 3});
  // Values other than the 0 from SetUp, so that clearing them would show as well as overwriting
  // them.
  Var('M') = 7;
  Var('N') = 8;
  FitType = 0;
  FitCommand(false);
  EXPECT_EQ(MessageNumber, 36);
  EXPECT_EQ(Var('M'), 7);
  EXPECT_EQ(Var('N'), 8);
  EXPECT_TRUE(FitBox.TypedFunctionShown);
  EXPECT_EQ(FitText, "X*X");
  // 3*3 = 9 shows that FitFormula itself, not just the displayed text, is the typed X*X again.
  EXPECT_EQ(Curve(3), 9);
}

// The 0 in the y column has no logarithm. The cells checked afterwards must hold the original
// numbers, not their logarithms.
TEST_F(FitCommandsTest, LogFitOfZeroLeavesTheSheetAsItWas) {
  SetColumn(1, {1, 2, 3});
  SetColumn(2, {0, 4, 9});
  FitType = 2;
  FitCommand(false);
  EXPECT_EQ(MessageNumber, 36);
  EXPECT_EQ(Sheet.Value(1, 2), 0);
  EXPECT_EQ(Sheet.Value(3, 1), 3);
}

// LN(Y) falls by 400 per step, so the line through it meets x = 0 at 2800 and A would be e^2800,
// about 10^1216. An extended real can still hold that, so the limit is what refuses it, with
// message 38 instead of the 36 of an unsolvable fit.
TEST_F(FitCommandsTest, AnExponentialBeyondHugeLimitIsAnOverflow) {
  SetColumn(1, {1, 2, 3});
  SetColumn(2, {std::exp(2400.0L), std::exp(2000.0L), std::exp(1600.0L)});
  FitType = 5;
  FitCommand(false);
  EXPECT_EQ(MessageNumber, 38);
  EXPECT_TRUE(FitBox.TypedFunctionShown);
}

}  // namespace
