// The guarded numeric library under the formula language. No argument can
// stop the program: every function checks its domain and the size of its
// result against fixed limits, and on failure sets EvalError and returns a
// fallback value instead of raising an arithmetic fault or producing a NaN or
// an infinity. A NaN or infinite argument fails like any other argument
// outside the domain.
//
// All reals are long double (80-bit extended); integer arguments are 16-bit.
#pragma once

#include <cmath>
#include <cstdint>

// exp(2500), about 10^1085.74: the overflow bound.
extern long double HugeLimit;
// 1 / HugeLimit: the underflow bound, and the smallest divisor or logarithm
// argument accepted.
extern long double TinyLimit;
// Nearest extended values of pi, pi/2, 2 pi, and ln 10.
extern long double Pi, HalfPi, TwoPi, Ln10;

// The largest exponent any function hands to the exponential.
constexpr long double ExponentLimit = 2500;

// Set when a value cannot be computed; never cleared by the library (the
// formula evaluator's TakeEvalError clears it). SafeMultiply and SafeDivide
// also read it.
extern bool EvalError;
// Poles of TAN, SEC, CSC, COT, COTH and CSCH are widened to this distance so
// a plotted curve breaks there instead of shooting off; the plot window sets
// it from its step. 0.03 at start-up.
extern long double PlotTolerance;

// Computes the limits and constants (once, at start-up).
void InitNumericLibrary();

// v rounded to the nearest integer, a half going to the even neighbour.
long double Nint(long double v);

// The guarded product and quotient, inline because every formula's inner
// loop runs through them. Both fail (0, EvalError) when EvalError is already
// set or an argument is out of range (a NaN counts as out of range, being
// "not within the limit"); a result above HugeLimit sets EvalError and stays,
// one below TinyLimit becomes 0. The limits lie far outside the range of a
// double, so a value within that range needs no comparison with them: the
// double bounds load as cheap constants, and only values beyond them compare
// with the limits themselves.
namespace numlib_range {
constexpr long double kDoubleMax = 1.7976931348623157e308;   // DBL_MAX
constexpr long double kDoubleMin = 2.2250738585072014e-308;  // DBL_MIN
// |x| <= DBL_MAX, so |x| <= HugeLimit; false for a NaN.
inline bool WithinDouble(long double x) {
  return std::fabs(x) <= kDoubleMax;
}
// DBL_MIN <= |r| <= DBL_MAX: a result that passes both checks as it stands.
inline bool SafeResult(long double r) {
  long double m = std::fabs(r);
  return m <= kDoubleMax && m >= kDoubleMin;
}
}  // namespace numlib_range

inline long double CheckProduct(long double r) {
  if (numlib_range::SafeResult(r)) return r;
  if (std::fabs(r) > HugeLimit) EvalError = true;
  if (std::fabs(r) < TinyLimit) r = 0;
  return r;
}

// Operands within the range of a double give a result far below HugeLimit
// (at most about 10^616), so only the small end needs a look.
inline long double CheckSmall(long double r) {
  if (std::fabs(r) >= numlib_range::kDoubleMin) return r;
  return std::fabs(r) < TinyLimit ? 0 : r;
}

inline long double SafeMultiply(long double a, long double b) {
  using numlib_range::WithinDouble;
  if (WithinDouble(a) && WithinDouble(b) && !EvalError) return CheckSmall(a * b);
  if (!(std::fabs(a) <= HugeLimit) || !(std::fabs(b) <= HugeLimit)) EvalError = true;
  if (EvalError) return 0;
  return CheckProduct(a * b);
}

inline long double SafeDivide(long double a, long double b) {
  using numlib_range::SafeResult;
  using numlib_range::WithinDouble;
  if (WithinDouble(a) && SafeResult(b) && !EvalError) return CheckSmall(a / b);
  if (!(std::fabs(a) <= HugeLimit) || !(std::fabs(b) >= TinyLimit) || !std::isfinite(b)) {
    EvalError = true;
  }
  if (EvalError) return 0;
  return CheckProduct(a / b);
}

// a / b, failing with 0 when |b| < PlotTolerance.
long double PoleDivide(long double a, long double b);

// x to the integer power n by repeated squaring (POW and integer exponents).
long double IntegerPower(int16_t n, long double x);
// a^b through exp(b ln|a|); a negative base needs an integer exponent.
long double GeneralPower(long double a, long double b);
// The n-th root of x (0 without failure for n < 1).
long double NthRoot(int16_t n, long double x);

long double SafeSqrt(long double x);
// Below -2500 the exponential is 0 without failure. Inline, so that the
// argument goes to the exponential without one more trip through memory.
inline long double SafeExp(long double x) {
  if (std::fabs(x) < ExponentLimit) return std::exp(x);
  if (!(x <= -ExponentLimit)) EvalError = true;
  return 0;
}
long double SafeLn(long double x);
long double SafeLog10(long double x);

long double SafeArcSin(long double x);
long double SafeArcCos(long double x);
long double SafeTan(long double x);
long double SafeSec(long double x);
long double SafeCsc(long double x);
long double SafeCot(long double x);
long double SafeSinh(long double x);
long double SafeCosh(long double x);
long double SafeTanh(long double x);
long double SafeSech(long double x);
long double SafeCoth(long double x);
long double SafeCsch(long double x);
// The angle of the point (x, y), in (-pi, pi].
long double AngleOfPoint(long double x, long double y);

// INT: the greatest integer not above x (x clamped to +-2147483647).
long double GreatestInteger(long double x);
// FRAC: x minus INT(x).
long double FractionalPart(long double x);
// SGN: 1 for x >= 0 (so SGN(0) = 1), else -1.
long double SignOf(long double x);
long double Factorial(int16_t n);
long double BinomialCoefficient(int16_t n, int16_t k);
