/*
 * Runs the formula compiler and evaluator for the tests and hands their global state back as
 * results. Compile moves MessageNumber into its result, and EvaluateAt takes EvalError along with
 * the value. Describe and AllValuesFinite then walk the finished tree recursively, stopping at
 * null children. FormulaTest puts the language back into its start-up state before and after each
 * test.
 */
#include "formula_test_util.h"

#include <cmath>
#include <cstdio>

#include "platform/random.h"
#include "ui/messages.h"

namespace formula_test {

Compiled Compile(std::string text) {
  Compiled c;
  CompileFormula(text, c.formula, false);
  c.message = MessageNumber;
  // Cleared so that this message is not taken for that of a later compile.
  MessageNumber = 0;
  return c;
}

namespace {

std::string OperatorName(uint8_t code) {
  switch (code) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^':
      return std::string(1, static_cast<char>(code));
    case OpSquare:
      return "SQ";
    case OpSqr:
      return "SQR";
    case OpArcTan:
      return "ARCTAN";
    default:
      break;
  }
  // The first entry with the code wins; the codes handled above never get here.
  for (const NameEntry& e : NameTable) {
    if (e.code == code) return e.name;
  }
  return "?" + std::to_string(code);
}

std::string Number(long double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.18Lg", v);
  return text;
}

}  // namespace

std::string Describe(const Formula& f) {
  if (!f) return "null";
  if (f->code == OpConstant) return Number(f->value);
  if (IsVariableCode(f->code)) return std::string(1, static_cast<char>(f->code));
  std::string s = "(" + OperatorName(f->code);
  if (f->left) s += " " + Describe(f->left);
  if (f->right) s += " " + Describe(f->right);
  return s + ")";
}

::testing::AssertionResult ExtendedNear(long double actual, long double expected,
                                        long double tolerance) {
  // A NaN makes this comparison false and so counts as a difference.
  if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  char text[160];
  std::snprintf(text, sizeof text, "%.21Lg differs from %.21Lg by more than %.3Lg", actual,
                expected, tolerance);
  return ::testing::AssertionFailure() << text;
}

bool AllValuesFinite(const Formula& f) {
  if (!f) return true;
  return std::isfinite(f->value) && AllValuesFinite(f->left) && AllValuesFinite(f->right);
}

Evaluation EvaluateAt(const Formula& formula, long double x) {
  FormulaVariables[VariableSlot('X')] = x;
  // A constant root does not touch the flag, so an old failure would be reported as this one's.
  EvalError = false;
  long double v = EvaluateFormula(formula);
  return {v, TakeEvalError()};
}

void FormulaTest::SetUp() {
  // Simplification tries random points; a fixed seed makes them repeat.
  rnd::Seed(12345);
  InitNumericLibrary();
  InitFormulaLanguage();
  MessageNumber = 0;
}

void FormulaTest::TearDown() {
  InitFormulaLanguage();
  MessageNumber = 0;
}

}  // namespace formula_test
