// Helpers of the formula tests: a fresh formula language per test, a
// non-interactive compile that reports its message, and a tree written out in
// prefix form so that a test can say what a text compiles to.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "formula/evaluate.h"
#include "formula/formula.h"

namespace formula_test {

struct Compiled {
  int message = 0;
  Formula formula;
};

// MessageNumber after a non-interactive compile of text, and the tree.
Compiled Compile(std::string text);

// "(* 2 X)", "(SIN X)", "(POW 3 X)", "X", "5": constants printed with up to
// 18 significant digits, operators by their name in the name table.
std::string Describe(const Formula& formula);

// |actual - expected| <= tolerance, compared in extended precision (gtest's
// EXPECT_NEAR works in double, which cannot hold values near HugeLimit).
::testing::AssertionResult ExtendedNear(long double actual, long double expected,
                                        long double tolerance);

// Every value in the tree is finite.
bool AllValuesFinite(const Formula& formula);

// Sets X (and clears EvalError), evaluates, and reports the value and error.
struct Evaluation {
  long double value;
  bool failed;
};
Evaluation EvaluateAt(const Formula& formula, long double x);

// Start-up state of the formula language and a fixed random seed.
class FormulaTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace formula_test
