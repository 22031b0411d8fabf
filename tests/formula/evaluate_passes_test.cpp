// A formula without loops or JOIN is first evaluated without failure flags
// and again, the exact way, only when something failed. Either way every node
// must end with the value the exact evaluation gives it.
#include <gtest/gtest.h>

#include <limits>

#include "formula_test_util.h"

using formula_test::Compile;
using formula_test::EvaluateAt;
using formula_test::FormulaTest;

namespace {

struct Values {
  long double root, sum, log, x, y;
};

// 2*(LN(X)+Y) compiles to (* 2 (+ (LN X) Y)).
Values NodeValues(const Formula& f) {
  const Formula& sum = f->right;
  return {f->value, sum->value, sum->left->value, sum->left->right->value, sum->right->value};
}

TEST_F(FormulaTest, EveryNodeHoldsItsValueAfterAFailureInAStraightFormula) {
  formula_test::Compiled c = Compile("2*(LN(X)+Y)");
  ASSERT_EQ(formula_test::Describe(c.formula), "(* 2 (+ (LN X) Y))");
  FormulaVariables[VariableSlot('Y')] = 3;
  for (int round = 0; round < 2; ++round) {
    // LN fails with its fallback 0; the sum and the product above it fail
    // with 0; the leaves hold their variables.
    formula_test::Evaluation bad = EvaluateAt(c.formula, -1);
    EXPECT_TRUE(bad.failed);
    Values v = NodeValues(c.formula);
    EXPECT_EQ(v.root, 0);
    EXPECT_EQ(v.sum, 0);
    EXPECT_EQ(v.log, 0);
    EXPECT_EQ(v.x, -1);
    EXPECT_EQ(v.y, 3);
    // Then a point where everything has a value overwrites them all.
    formula_test::Evaluation good = EvaluateAt(c.formula, 1);
    EXPECT_FALSE(good.failed);
    EXPECT_EQ(good.value, 6);
    v = NodeValues(c.formula);
    EXPECT_EQ(v.sum, 3);
    EXPECT_EQ(v.log, 0);
    EXPECT_EQ(v.x, 1);
  }
  // A variable holding a NaN fails as its leaf, with the leaf at 0.
  FormulaVariables[VariableSlot('Y')] = std::numeric_limits<long double>::quiet_NaN();
  formula_test::Evaluation nan = EvaluateAt(c.formula, 1);
  EXPECT_TRUE(nan.failed);
  EXPECT_EQ(nan.value, 0);
  EXPECT_EQ(NodeValues(c.formula).y, 0);
}

}  // namespace
