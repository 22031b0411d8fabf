// The tree walk of the formula evaluator. Each node evaluates its children,
// takes their failures, applies its operator through the numeric library and
// leaves its result in its value field. A failure travels up through every
// enclosing node except the side of a JOIN that is not selected.
#include "formula/evaluate.h"

#include <algorithm>
#include <cmath>

long double FormulaVariables[VariableCount + 1];

int64_t EvaluationStepLimit = 10'000'000;

namespace {

int64_t StepsLeft = 0;

long double& Variable(char letter) {
  return FormulaVariables[VariableSlot(letter)];
}

void EvaluateNode(FormulaNode& n);

// A child's value; a constant leaf gives its constant and, like an absent
// child, counts as no error.
long double Operand(FormulaNode& child, bool& failed) {
  if (child.code != OpConstant) {
    EvaluateNode(child);
    failed = EvalError;
    EvalError = false;
  }
  return child.value;
}

// The right subtree evaluated again (ITER, SUM, PROD); EvalError tells.
long double Reevaluate(FormulaNode& child) {
  if (child.code != OpConstant) EvaluateNode(child);
  return child.value;
}

bool OutsideShortRange(long double v) {
  return !(std::fabs(v) <= 32767);
}

int16_t ShortNint(long double v) {
  return static_cast<int16_t>(Nint(v));
}

// ITER(n, f): f applied n times, starting from X; X is restored afterwards.
void Iterate(FormulaNode& n, long double count, long double firstValue) {
  if (OutsideShortRange(count)) {
    EvalError = true;  // the node keeps its old value
    return;
  }
  int k = ShortNint(count);
  long double saved = Variable('X');
  long double last = firstValue;
  while (k > 1 && !EvalError) {
    --k;
    Variable('X') = last;
    last = Reevaluate(*n.right);
  }
  n.value = last;
  Variable('X') = saved;
}

// SUM(n, f) and PROD(n, f) over N = 1..n; N is left at the last index.
void Accumulate(FormulaNode& n, long double upper) {
  bool sum = n.code == OpSum;
  long double acc = sum ? 0 : 1;
  if (OutsideShortRange(upper) || std::fabs(upper - Nint(upper)) > 1e-9L) {
    EvalError = true;
    n.value = acc;
    return;
  }
  long double limit = upper + 0.0001L;
  for (long double k = 1; k < limit && !EvalError;) {
    long double term = Reevaluate(*n.right);
    acc = sum ? acc + term : SafeMultiply(acc, term);
    k += 1;
    Variable('N') = k;
  }
  n.value = acc;
}

void Apply(FormulaNode& n, long double a, long double b) {
  if (IsVariableCode(n.code)) {
    n.value = Variable(static_cast<char>(n.code));
    return;
  }
  switch (n.code) {
    case '+':
      n.value = a + b;
      break;
    case '-':
      n.value = a - b;
      break;
    case '*':
      n.value = SafeMultiply(a, b);
      break;
    case '/':
      n.value = SafeDivide(a, b);
      break;
    case OpSquare:
      n.value = SafeMultiply(b, b);
      break;
    case '^':
      n.value = GeneralPower(a, b);
      break;
    case OpSin:
      n.value = std::sin(b);
      break;
    case OpCos:
      n.value = std::cos(b);
      break;
    case OpArcTan:
      n.value = std::atan(b);
      break;
    case OpAbs:
      n.value = std::fabs(b);
      break;
    case OpTan:
      n.value = SafeTan(b);
      break;
    case OpSec:
      n.value = SafeSec(b);
      break;
    case OpCsc:
      n.value = SafeCsc(b);
      break;
    case OpCot:
      n.value = SafeCot(b);
      break;
    case OpExp:
      n.value = SafeExp(b);
      break;
    case OpLn:
      n.value = SafeLn(b);
      break;
    case OpLog:
      n.value = SafeLog10(b);
      break;
    case OpSqr:
      n.value = SafeSqrt(b);
      break;
    case OpArcSin:
      n.value = SafeArcSin(b);
      break;
    case OpArcCos:
      n.value = SafeArcCos(b);
      break;
    case OpSinh:
      n.value = SafeSinh(b);
      break;
    case OpCosh:
      n.value = SafeCosh(b);
      break;
    case OpTanh:
      n.value = SafeTanh(b);
      break;
    case OpSech:
      n.value = SafeSech(b);
      break;
    case OpCsch:
      n.value = SafeCsch(b);
      break;
    case OpCoth:
      n.value = SafeCoth(b);
      break;
    case OpInt:
      n.value = GreatestInteger(b);
      break;
    case OpSgn:
      n.value = SignOf(b);
      break;
    case OpFrac:
      n.value = FractionalPart(b);
      break;
    case OpArg:
      n.value = AngleOfPoint(a, b);
      break;
    case OpMax:
      n.value = std::max(a, b);
      break;
    case OpMin:
      n.value = std::min(a, b);
      break;
    // The evaluator's own argument checks leave the node's value as it was.
    case OpFactorial:
      if (OutsideShortRange(b)) {
        EvalError = true;
      } else {
        n.value = Factorial(ShortNint(b));
      }
      break;
    case OpPow:
      if (OutsideShortRange(a)) {
        EvalError = true;
      } else {
        n.value = IntegerPower(ShortNint(a), b);
      }
      break;
    case OpRoot:
      if (OutsideShortRange(a)) {
        EvalError = true;
      } else {
        n.value = NthRoot(ShortNint(a), b);
      }
      break;
    case OpBinom:
      if (OutsideShortRange(a) || OutsideShortRange(b)) {
        EvalError = true;
      } else {
        StepsLeft -= std::abs(ShortNint(b));  // its loop runs up to k steps
        n.value = BinomialCoefficient(ShortNint(a), ShortNint(b));
      }
      break;
    case OpIter:
      Iterate(n, a, b);
      break;
    case OpSum:
    case OpProd:
      Accumulate(n, a);
      break;
    default:  // no compiled tree holds another code
      n.value = 0;
      EvalError = true;
      break;
  }
}

// JOIN(f|t, g) is f below the breakpoint t and g above it, and undefined
// within PlotTolerance of t, which breaks a plotted curve there.
void Join(FormulaNode& n, long double a, long double b, bool& failA, bool& failB) {
  long double t = n.breakpoint;
  long double x = Variable('X');
  if (x < t) {
    n.value = a;
    failB = false;
  } else if (x > t) {
    n.value = b;
    failA = false;
  } else {
    n.value = a;
  }
  if (std::fabs(x - t) < PlotTolerance) failA = true;
}

void EvaluateNode(FormulaNode& n) {
  if (--StepsLeft < 0) {
    n.value = 0;
    EvalError = true;
    return;
  }
  if (n.code == OpSum || n.code == OpProd) Variable('N') = 1;
  bool failA = false, failB = false;
  long double a = n.left ? Operand(*n.left, failA) : 0;
  long double b = n.right ? Operand(*n.right, failB) : 0;
  if (n.code == OpJoin) Join(n, a, b, failA, failB);
  if (failA || failB) {
    n.value = 0;
    EvalError = true;
    return;
  }
  EvalError = false;
  if (n.code != OpJoin) Apply(n, a, b);
  // Sums of huge terms, or variables holding a NaN or an infinity, must not
  // leave such a value in the tree.
  if (!std::isfinite(n.value)) {
    n.value = 0;
    EvalError = true;
  }
}

}  // namespace

long double EvaluateFormula(const Formula& formula) {
  if (!formula) {
    EvalError = true;  // no formula has a value
    return 0;
  }
  StepsLeft = EvaluationStepLimit;
  if (formula->code == OpConstant) return formula->value;
  EvaluateNode(*formula);
  return formula->value;
}

bool TakeEvalError() {
  bool was = EvalError;
  EvalError = false;
  return was;
}

bool EvaluationExhausted() {
  return StepsLeft < 0;
}
