// The evaluator: values of formulas at given variables, failures and their
// fallbacks, JOIN near its breakpoints, ITER, SUM and PROD, and the rule that
// no node ever holds a NaN or an infinity.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "formula_test_util.h"
#include "ui/messages.h"

using formula_test::Compile;
using formula_test::EvaluateAt;
using formula_test::FormulaTest;

namespace {

// Compared with == in EvaluatesAtX, so a formula whose true value is -999 cannot be listed here:
// its row would be taken for an expected failure.
constexpr long double kNoValue = -999;  // marks an expected failure

struct ValueCase {
  std::string text;
  long double x;
  long double value;  // kNoValue: the evaluation fails
  // Scaled by max(1, |value|) in the comparison: absolute for values up to 1, relative above. With
  // the default, a result of 512 may be off by 5.12e-13.
  long double tolerance = 1e-15L;
};

// gtest uses this operator to print the parameter of a case; without it the bytes of the struct
// would be shown.
std::ostream& operator<<(std::ostream& out, const ValueCase& c) {
  return out << c.text << " at X = " << static_cast<double>(c.x);
}

// WithParamInterface adds only the parameter, so each case keeps the SetUp and TearDown of
// FormulaTest. TestWithParam would bring in a second ::testing::Test base.
class FormulaValue : public FormulaTest, public ::testing::WithParamInterface<ValueCase> {};

// A failing row checks only the flag, because the value left behind differs: X/0 leaves 0, an even
// root of a negative number its magnitude. Tests further down check such leftovers.
TEST_P(FormulaValue, EvaluatesAtX) {
  const ValueCase& c = GetParam();
  formula_test::Compiled compiled = Compile(c.text);
  ASSERT_EQ(compiled.message, 0) << c.text;
  formula_test::Evaluation e = EvaluateAt(compiled.formula, c.x);
  if (c.value == kNoValue) {
    EXPECT_TRUE(e.failed) << c.text << " at X = " << static_cast<double>(c.x);
  } else {
    EXPECT_FALSE(e.failed) << c.text << " at X = " << static_cast<double>(c.x);
    EXPECT_TRUE(formula_test::ExtendedNear(e.value, c.value,
                                           c.tolerance * std::max(1.0L, std::fabs(c.value))))
        << c.text;
  }
}

// Rows that are easy to misread: 2^3^2 groups from the right, 2^9 = 512. 2MAX(3) is 3, not the 6
// of an implicit product. 1E5 is e times 5, not 100000. POW takes the exponent first, so POW(2,3)
// is 3^2 = 9. 0*LN(X+10) is 0 even at X = -20, where the logarithm alone has no value.
// JOIN(X|1,2X) fails 0.02 away from its breakpoint but not 0.04 away. ITER(3,X^2) runs 2, 4, 16,
// 256, and ITER(0,X+1) still makes one pass. ITER rounds a count of 2.5 to 2, while SUM fails on
// 4.5.
INSTANTIATE_TEST_SUITE_P(
    Formulas, FormulaValue,
    ::testing::Values(
        // Precedence and associativity.
        ValueCase{"2+3*4", 0, 14}, ValueCase{"2*3+4", 0, 10}, ValueCase{"10-4-3", 0, 3},
        ValueCase{"8/4/2", 0, 1}, ValueCase{"2^3^2", 0, 512}, ValueCase{"2^3*2", 0, 16},
        ValueCase{"2^-1", 0, 0.5L}, ValueCase{"-X^2", 3, -9}, ValueCase{"--X", 7, 7},
        ValueCase{"2^-X", 1, 0.5L}, ValueCase{"-2^2", 0, -4}, ValueCase{"2MAX(3)", 0, 3},
        ValueCase{"2MAX(3)+1", 0, 4}, ValueCase{"MAX(1,5,2)", 0, 5}, ValueCase{"MIN(4,2,3)", 0, 2},
        ValueCase{"SIN(X)^2", 1, std::sin(1.0L) * std::sin(1.0L)},
        // Implicit multiplication and names.
        ValueCase{"1E5", 0, 5 * std::exp(1.0L)}, ValueCase{"2X(X+1)", 3, 24},
        ValueCase{"2\xE3X", 1, 2 * Pi}, ValueCase{"2*PI", 0, 6.283185307179586476925L},
        ValueCase{"SQR(2)", 0, 1.414213562373095048802L}, ValueCase{"\xFB(16)", 0, 4},
        ValueCase{"3X\xFD", 2, 12}, ValueCase{"SQ(X+1)", 2, 9}, ValueCase{"FFF(X)", 3, 0},
        // Postfix factorial, its argument rounded halves to even.
        ValueCase{"X!", 5, 120}, ValueCase{"X!", 4.5L, 24}, ValueCase{"X!", 5.5L, 720},
        ValueCase{"3X!", 3, 18}, ValueCase{"X!", -3, 1}, ValueCase{"40000!", 0, kNoValue},
        ValueCase{"X!", 32768, kNoValue}, ValueCase{"484!", 0, kNoValue},
        // Powers: integer exponents multiply, others go through the logarithm.
        ValueCase{"(-2)^3", 0, -8}, ValueCase{"(-8)^(1/3)", 0, kNoValue},
        ValueCase{"ROOT(3,-8)", 0, -2}, ValueCase{"ROOT(2,-4)", 0, kNoValue},
        ValueCase{"POW(2,3)", 0, 9}, ValueCase{"POW(-1,0)", 0, kNoValue},
        ValueCase{"POW(40000,2)", 0, kNoValue}, ValueCase{"X^0.5", 4, 2}, ValueCase{"X^X", 0, 1},
        ValueCase{"0^X", 2, 0}, ValueCase{"0^X", -2, kNoValue}, ValueCase{"X^-1", 0, kNoValue},
        ValueCase{"BINOM(5,2)", 0, 10}, ValueCase{"BINOM(2,5)", 0, 0},
        ValueCase{"BINOM(-3,2)", 0, 6}, ValueCase{"BINOM(40000,2)", 0, kNoValue},
        // Angles, integer and sign functions.
        ValueCase{"ARG(-1,1)", 0, 0.75L * Pi}, ValueCase{"ARG(-1,0)", 0, -Pi},
        ValueCase{"ARG(0,-2)", 0, -HalfPi}, ValueCase{"INT(-2.5)", 0, -3},
        ValueCase{"FRAC(-2.5)", 0, 0.5L}, ValueCase{"SGN(0)", 0, 1},
        ValueCase{"SGN(X)", -0.01L, -1}, ValueCase{"ABS(X)", -2, 2},
        // Division, poles and domains.
        ValueCase{"X/0", 3, kNoValue}, ValueCase{"0*LN(X+10)", -20, 0},
        ValueCase{"TAN(X)", 1.56L, kNoValue}, ValueCase{"TAN(X)", 1.5L, 14.10141994717171938L},
        ValueCase{"1/SIN(X)", 1, 1 / std::sin(1.0L)}, ValueCase{"1/SIN(X)", 0.01L, kNoValue},
        ValueCase{"COTH(0.02)+X", 0, kNoValue}, ValueCase{"LN(X)", 0, kNoValue},
        ValueCase{"LOG(X)", 1000, 3}, ValueCase{"EXP(X)", 2500, kNoValue},
        ValueCase{"EXP(X)", -3000, 0}, ValueCase{"ARCSIN(X)", 1, HalfPi},
        ValueCase{"ARCCOS(X)", -1, Pi},
        // JOIN and its breakpoints.
        ValueCase{"JOIN(X|1,2X)", 0.5L, 0.5L}, ValueCase{"JOIN(X|1,2X)", 2, 4},
        ValueCase{"JOIN(X|1,2X)", 1, kNoValue}, ValueCase{"JOIN(X|1,2X)", 1.02L, kNoValue},
        ValueCase{"JOIN(X|1,2X)", 0.98L, kNoValue}, ValueCase{"JOIN(X|1,2X)", 1.04L, 2.08L},
        ValueCase{"JOIN(X|0,LN(X))", -1, -1}, ValueCase{"JOIN(LN(X)|0,-X)", -1, kNoValue},
        ValueCase{"JOIN(-X|0,LN(X))", -1, 1}, ValueCase{"JOIN(X|0,LN(X))", 1, 0},
        ValueCase{"JOIN(LN(-X)|0,X)", 1, 1}, ValueCase{"JOIN(X,2X)", -1, -1},
        ValueCase{"JOIN(X,2X)", 1, 2}, ValueCase{"JOIN(X|-PI,0)", -4, -4},
        ValueCase{"JOIN(X|-PI,0)", -3, 0}, ValueCase{"JOIN(X|1,2X|2,0)", 0.5L, 0.5L},
        ValueCase{"JOIN(X|1,2X|2,0)", 1.5L, 3}, ValueCase{"JOIN(X|1,2X|2,0)", 3, 0},
        ValueCase{"JOIN(X|1,2X|2,0)", 2, kNoValue},
        // ITER, SUM and PROD.
        ValueCase{"ITER(3,X^2)", 2, 256}, ValueCase{"ITER(1,X+1)", 2, 3},
        ValueCase{"ITER(0,X+1)", 2, 3}, ValueCase{"ITER(2.5,X+1)", 0, 2},
        ValueCase{"ITER(40000,X)", 0, kNoValue}, ValueCase{"SUM(4,N)", 0, 10},
        ValueCase{"SUM(4.5,N)", 0, kNoValue}, ValueCase{"SUM(0,N)", 0, 0},
        ValueCase{"SUM(-3,N)", 0, 0}, ValueCase{"SUM(3,N^2)", 0, 14},
        ValueCase{"SUM(X,1/N)", 4, 25.0L / 12}, ValueCase{"PROD(5,N)", 0, 120},
        ValueCase{"PROD(0,N)", 0, 1}, ValueCase{"SUM(40000,N)", 0, kNoValue},
        ValueCase{"SUM(3,LN(N-1))", 0, kNoValue}));

// A constant root leaves the flag as it was, set or clear. A caller that wants to know about this
// evaluation alone must clear EvalError first, as EvaluateAt does.
TEST_F(FormulaTest, ConstantRootIsReturnedWithoutTouchingTheErrorFlag) {
  Formula five = MakeConstantFormula(5);
  EvalError = true;
  EXPECT_EQ(EvaluateFormula(five), 5);
  EXPECT_TRUE(EvalError);
  EvalError = false;
  EXPECT_EQ(EvaluateFormula(five), 5);
  EXPECT_FALSE(EvalError);
}

// An operator at the root drops an old failure before it computes. SafeMultiply and SafeDivide
// return 0 while the flag is set, so a leftover flag could turn 2*3 into 0.
TEST_F(FormulaTest, StaleErrorFlagDoesNotFailTheNextEvaluation) {
  formula_test::Compiled c = Compile("2*X");
  FormulaVariables[VariableSlot('X')] = 3;
  EvalError = true;
  EXPECT_EQ(EvaluateFormula(c.formula), 6);
  EXPECT_FALSE(TakeEvalError());
  EXPECT_FALSE(TakeEvalError()) << "TakeEvalError clears the flag";
}

// The division fails with 0 and the sum above it must do the same. Had the addition gone on with
// that fallback, the result would be 0+5 = 5.
TEST_F(FormulaTest, FailedNodeValueIsZero) {
  formula_test::Compiled c = Compile("X/0+5");
  formula_test::Evaluation e = EvaluateAt(c.formula, 3);
  EXPECT_TRUE(e.failed);
  EXPECT_EQ(e.value, 0);
}

TEST_F(FormulaTest, JoinFollowsPlotTolerance) {
  formula_test::Compiled c = Compile("JOIN(X|1,2X)");
  // Set after the compile, so this holds only if the tolerance is read at evaluation and not
  // stored in the tree. 1.01 is 0.01 from the breakpoint, outside 0.001; 1.0005 is 0.0005 away,
  // inside.
  PlotTolerance = 0.001L;
  EXPECT_FALSE(EvaluateAt(c.formula, 1.01L).failed);
  EXPECT_TRUE(EvaluateAt(c.formula, 1.0005L).failed);
}

// ITER feeds each result back through X, which takes the values 4 and 16 on the way and must be
// put back to 2. SUM and PROD do not put N back: it ends one past the last term, at 5 after
// SUM(4,N), and at 1 after PROD(0,N), whose body never runs.
TEST_F(FormulaTest, IterRestoresXAndSumLeavesN) {
  formula_test::Compiled iter = Compile("ITER(3,X^2)");
  EXPECT_EQ(EvaluateAt(iter.formula, 2).value, 256);
  EXPECT_EQ(FormulaVariables[VariableSlot('X')], 2);

  formula_test::Compiled sum = Compile("SUM(4,N)");
  EXPECT_EQ(EvaluateFormula(sum.formula), 10);
  EXPECT_EQ(FormulaVariables[VariableSlot('N')], 5);
  formula_test::Compiled empty = Compile("PROD(0,N)");
  EXPECT_EQ(EvaluateFormula(empty.formula), 1);
  EXPECT_EQ(FormulaVariables[VariableSlot('N')], 1);
}

TEST_F(FormulaTest, FailedArgumentCheckLeavesStartingValueOrOldValue) {
  formula_test::Compiled sum = Compile("PROD(X,N)");
  formula_test::Evaluation e = EvaluateAt(sum.formula, 2.5L);
  EXPECT_TRUE(e.failed);
  EXPECT_EQ(e.value, 1) << "PROD gives its starting value";
  formula_test::Compiled fact = Compile("X!");
  // Needed before the failing call: it puts 24 into the node, and the check of 1e6 then fails
  // without writing a new value.
  EXPECT_EQ(EvaluateAt(fact.formula, 4).value, 24);
  e = EvaluateAt(fact.formula, 1e6L);
  EXPECT_TRUE(e.failed);
  EXPECT_EQ(e.value, 24) << "! keeps the value of its last evaluation";
}

// Not every failure gives 0: |-8|^(1/3) = 2 comes back together with the flag. Code that uses the
// result has to look at the flag, since the number alone looks valid.
TEST_F(FormulaTest, NegativeBaseFailureKeepsItsMagnitude) {
  // The exponent 1/3 is folded, but a power of a variable stays general.
  formula_test::Compiled c = Compile("X^(1/3)");
  formula_test::Evaluation e = EvaluateAt(c.formula, -8);
  EXPECT_TRUE(e.failed);
  EXPECT_TRUE(formula_test::ExtendedNear(e.value, 2, 1e-15L));
}

// 482! is below HugeLimit and 483! above it, yet failure begins only with 484!. A result without
// failure may therefore exceed HugeLimit, by a factor below 483.
TEST_F(FormulaTest, FactorialMayPassHugeLimitOnce) {
  formula_test::Compiled c = Compile("483!");
  EXPECT_GT(EvaluateFormula(c.formula), HugeLimit);
  EXPECT_FALSE(TakeEvalError());
}

TEST_F(FormulaTest, ZeroTimesUndefinedIsFoldedAfterASuccessfulTrial) {
  // LN(0) fails at the first trial (X = 0); a random positive X succeeds, and
  // then the product with 0 becomes the constant 0, defined everywhere.
  formula_test::Compiled c = Compile("0*LN(X)");
  // SetUp fixes the seed, so the random trials repeat from run to run. With a constant as root,
  // evaluating at -20 never reaches the logarithm.
  ASSERT_EQ(c.formula->code, OpConstant);
  formula_test::Evaluation e = EvaluateAt(c.formula, -20);
  EXPECT_FALSE(e.failed);
  EXPECT_EQ(e.value, 0);
}

TEST_F(FormulaTest, SimplificationRestoresTheVariables) {
  // Each slot holds its own number, so a value put back into the wrong slot is noticed as well as
  // one not put back at all. Slot 0 lies outside the loop and is checked separately.
  for (int s = 1; s <= VariableCount; ++s) FormulaVariables[s] = s;
  FormulaVariables[0] = 77;
  formula_test::Compiled c = Compile("LN(A-5)*B/C");  // fails at A = 1: random trials follow
  ASSERT_EQ(c.message, 0);
  for (int s = 1; s <= VariableCount; ++s) EXPECT_EQ(FormulaVariables[s], s);
  EXPECT_EQ(FormulaVariables[0], 77);
}

TEST_F(FormulaTest, TrialSkipsFoldingOfUnselectedJoinSide) {
  // Left of 0 the formula is LN(-1), which has no value; folding it to the 0
  // that the failed trial left would turn that failure into a value.
  formula_test::Compiled c = Compile("JOIN(LN(-1)|0,X)");
  ASSERT_EQ(c.message, 0);
  EXPECT_TRUE(EvaluateAt(c.formula, -1).failed);
  EXPECT_EQ(EvaluateAt(c.formula, 2).value, 2);
}

// The innermost body would run 30000^3 = 2.7e13 times. The evaluator gives up after a limited
// amount of work, and EvaluationExhausted tells this failure from an ordinary one.
TEST_F(FormulaTest, RunawayNestedSumsFailInsteadOfHanging) {
  formula_test::Compiled c = Compile("SUM(30000,SUM(30000,SUM(30000,N)))");
  ASSERT_EQ(c.message, 0);
  formula_test::Evaluation e = EvaluateAt(c.formula, 0);
  EXPECT_TRUE(e.failed);
  EXPECT_TRUE(EvaluationExhausted());
  // A single long sum is well within the allowance.
  formula_test::Compiled one = Compile("SUM(32767,N)");
  // The allowance must be renewed after the exhausted run above, or this sum would fail too. Its
  // partial sums are whole numbers up to 536854528, which long double holds exactly, so no
  // tolerance is needed.
  EXPECT_EQ(EvaluateFormula(one.formula), 32767.0L * 32768 / 2);
  EXPECT_FALSE(TakeEvalError());
}

// Values at and beyond the limits of the library, and values a formula can
// only meet when some other part of the program has put them there.
std::vector<long double> ExtremeValues() {
  // Read when the test calls this function, after SetUp has run InitNumericLibrary; a table at
  // namespace scope could be filled before that.
  long double huge = HugeLimit, tiny = TinyLimit;
  std::vector<long double> v = {0,
                                -0.0L,
                                1,
                                -1,
                                0.5L,
                                2500,
                                -2500,
                                2499.99L,
                                32767,
                                -32767,
                                32768,
                                2147483647.5L,
                                huge,
                                -huge,
                                huge * 2,
                                tiny,
                                -tiny,
                                tiny / 2,
                                1e-4940L,
                                LDBL_MAX,
                                -LDBL_MAX,
                                LDBL_MIN,
                                Pi / 2,
                                1e300L,
                                std::numeric_limits<long double>::infinity(),
                                -std::numeric_limits<long double>::infinity(),
                                std::numeric_limits<long double>::quiet_NaN()};
  return v;
}

TEST_F(FormulaTest, NoNodeEverHoldsNaNOrInfinity) {
  // The last texts reach combinations that single operators do not: at X = LDBL_MAX the plain sum
  // X+X+X+X would overflow to infinity, and (X+Y)/(X-Y) divides by 0 whenever both arguments are
  // equal.
  const std::vector<std::string> texts = {
      "X+Y",       "X-Y",         "X*Y",         "X/Y",          "X^Y",         "SQ(X)",
      "X^3",       "POW(Y,X)",    "ROOT(Y,X)",   "EXP(X)",       "LN(X)",       "LOG(X)",
      "SQR(X)",    "SIN(X)",      "COS(X)",      "TAN(X)",       "ATN(X)",      "SEC(X)",
      "CSC(X)",    "COT(X)",      "ARCSIN(X)",   "ARCCOS(X)",    "SINH(X)",     "COSH(X)",
      "TANH(X)",   "SECH(X)",     "CSCH(X)",     "COTH(X)",      "INT(X)",      "FRAC(X)",
      "SGN(X)",    "ABS(X)",      "X!",          "BINOM(X,Y)",   "ARG(X,Y)",    "MAX(X,Y)",
      "MIN(X,Y)",  "JOIN(X|1,Y)", "ITER(3,X*Y)", "SUM(5,X*N)",   "PROD(5,X+N)", "X+X+X+X",
      "SUM(50,X)", "X*Y-Y*X",     "(X+Y)/(X-Y)", "EXP(X)*EXP(Y)"};
  const std::vector<long double> values = ExtremeValues();
  for (const std::string& text : texts) {
    // Compiled once for all pairs, so a value that a failure leaves over from an earlier pair is
    // checked too.
    formula_test::Compiled c = Compile(text);
    ASSERT_EQ(c.message, 0) << text;
    for (long double x : values) {
      for (long double y : values) {
        FormulaVariables[VariableSlot('X')] = x;
        FormulaVariables[VariableSlot('Y')] = y;
        long double v = EvaluateFormula(c.formula);
        bool failed = TakeEvalError();
        ASSERT_TRUE(std::isfinite(v))
            << text << " x=" << static_cast<double>(x) << " y=" << static_cast<double>(y);
        // The root alone is not enough: an inner node could hold an infinity while the operator
        // above it failed with 0.
        ASSERT_TRUE(formula_test::AllValuesFinite(c.formula)) << text;
        // A variable that holds no number gives no value wherever it is read
        // (JOIN only compares X with its breakpoint, and +inf is above it).
        if (!std::isfinite(x) && text.rfind("JOIN", 0) != 0) {
          EXPECT_TRUE(failed) << text;
        }
      }
    }
  }
}

}  // namespace
