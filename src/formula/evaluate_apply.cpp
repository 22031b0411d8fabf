// The operators the evaluator's inner loop does not do itself: the library
// functions of one and two arguments, and the evaluator's own argument checks
// of the factorial, POW and ROOT. A check that fails leaves the node's value
// as it was.
#include <algorithm>
#include <cmath>

#include "formula/evaluate_internal.h"

namespace evaluation {

bool OutsideShortRange(long double v) {
  return !(std::fabs(v) <= 32767);
}

int16_t ShortNint(long double v) {
  return static_cast<int16_t>(Nint(v));
}

namespace {

// The functions of the right operand alone.
long double OneArgument(uint8_t code, long double b) {
  switch (code) {
    case OpSin:
      return std::sin(b);
    case OpCos:
      return std::cos(b);
    case OpArcTan:
      return std::atan(b);
    case OpAbs:
      return std::fabs(b);
    case OpTan:
      return SafeTan(b);
    case OpSec:
      return SafeSec(b);
    case OpCsc:
      return SafeCsc(b);
    case OpCot:
      return SafeCot(b);
    case OpLn:
      return SafeLn(b);
    case OpLog:
      return SafeLog10(b);
    case OpSqr:
      return SafeSqrt(b);
    case OpArcSin:
      return SafeArcSin(b);
    case OpArcCos:
      return SafeArcCos(b);
    case OpSinh:
      return SafeSinh(b);
    case OpCosh:
      return SafeCosh(b);
    case OpTanh:
      return SafeTanh(b);
    case OpSech:
      return SafeSech(b);
    case OpCsch:
      return SafeCsch(b);
    case OpCoth:
      return SafeCoth(b);
    case OpInt:
      return GreatestInteger(b);
    case OpSgn:
      return SignOf(b);
    case OpFrac:
      return FractionalPart(b);
    default:  // no compiled tree holds another code
      EvalError = true;
      return 0;
  }
}

}  // namespace

long double ApplyOperator(const FormulaNode& n, long double a, long double b) {
  switch (n.code) {
    case '^':
      return GeneralPower(a, b);
    case OpArg:
      return AngleOfPoint(a, b);
    case OpMax:
      return std::max(a, b);
    case OpMin:
      return std::min(a, b);
    case OpFactorial:
      if (OutsideShortRange(b)) break;
      return Factorial(ShortNint(b));
    case OpPow:
      if (OutsideShortRange(a)) break;
      return IntegerPower(ShortNint(a), b);
    case OpRoot:
      if (OutsideShortRange(a)) break;
      return NthRoot(ShortNint(a), b);
    default:
      return OneArgument(n.code, b);
  }
  EvalError = true;
  return n.value;
}

}  // namespace evaluation
