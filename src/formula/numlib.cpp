// The limits, the guarded arithmetic, powers and roots, the exponential and
// logarithms, and the integer functions of the numeric library.
#include "formula/numlib.h"

#include <cmath>

#include "formula/numlib_guard.h"

// Computed, not typed in; the initialisers make the library usable before
// start-up runs InitNumericLibrary (which computes the same values again).
long double HugeLimit = expl(ExponentLimit);
long double TinyLimit = 1 / HugeLimit;
long double Pi = 4 * atanl(1.0L);
long double HalfPi = Pi / 2;
long double TwoPi = 2 * Pi;
long double Ln10 = logl(10.0L);

bool EvalError = false;
long double PlotTolerance = 0.03L;

void InitNumericLibrary() {
  HugeLimit = expl(ExponentLimit);
  TinyLimit = 1 / HugeLimit;
  Pi = 4 * atanl(1.0L);
  HalfPi = Pi / 2;
  TwoPi = 2 * Pi;
  Ln10 = logl(10.0L);
}

using numlib_guard::Fail;
using numlib_guard::Finite;

namespace {

bool IsOdd(long double integer) {
  return std::fmod(integer, 2.0L) != 0;
}

}  // namespace

long double Nint(long double v) {
  long double below = std::floor(v);
  long double fraction = v - below;
  if (fraction < 0.5L) return below;
  if (fraction > 0.5L) return below + 1;
  return IsOdd(below) ? below + 1 : below;
}

long double PoleDivide(long double a, long double b) {
  if (!Finite(a) || !Finite(b) || !(std::fabs(b) >= PlotTolerance)) return Fail(0);
  long double r = a / b;
  return Finite(r) ? r : Fail(0);  // only a zero PlotTolerance lets b reach 0
}

// Right-to-left binary powering; 0 to a negative power fails in the division.
// When a squaring overflows before every bit of n is multiplied in, r is only
// a part of the power (10^3000 would read 1E+952), so the failure gives 0;
// an overflow in the last product keeps that product, as a product does.
long double IntegerPower(int16_t n, long double x) {
  int32_t m = n;
  if (m < 0) {
    x = SafeDivide(1, x);
    m = -m;
  }
  long double r = 1;
  while (m > 0 && !EvalError) {
    if (m % 2 == 1) r = SafeMultiply(x, r);
    m /= 2;
    if (m > 0) {
      x = SafeMultiply(x, x);
      if (EvalError) return 0;
    }
  }
  return r;
}

long double GeneralPower(long double a, long double b) {
  if (!Finite(a) || !Finite(b)) return Fail(0);
  long double d = 1;
  if (std::fabs(b) > 2147483647.0L) {
    EvalError = true;
  } else {
    d = Nint(b);
  }
  long double logBase = std::fabs(a) < TinyLimit ? -ExponentLimit : std::log(std::fabs(a));
  long double t = b * logBase;
  long double r;
  if (t + ExponentLimit < 0) {
    r = 0;
  } else if (t > ExponentLimit) {
    r = Fail(0);
  } else {
    r = std::exp(t);
  }
  if (a < 0) {
    if (std::fabs(b - d) > 1e-17L) return Fail(r);  // the magnitude goes back with the failure
    if (IsOdd(d)) r = -r;
  }
  return r;
}

long double NthRoot(int16_t n, long double x) {
  if (n < 1) return 0;
  if (!Finite(x)) return Fail(0);
  long double r = std::fabs(x) < TinyLimit ? 0 : std::exp(std::log(std::fabs(x)) / n);
  if (x < 0) {
    if (n % 2 == 0) return Fail(r);
    if (!EvalError) r = -r;
  }
  return r;
}

long double SafeSqrt(long double x) {
  if (!(x >= 0) || !Finite(x)) return Fail(0);
  return std::sqrt(x);
}

long double SafeLn(long double x) {
  if (!(x >= TinyLimit) || !Finite(x)) return Fail(0);
  return std::log(x);
}

long double SafeLog10(long double x) {
  if (!(x >= TinyLimit) || !Finite(x)) return Fail(0);
  return std::log(x) / Ln10;
}

namespace {

// x with its magnitude cut to the 32-bit integer range, then truncated.
long double ClampedTruncation(long double& x) {
  constexpr long double kLargest = 2147483647.0L;
  if (std::fabs(x) > kLargest) x = std::copysign(kLargest, x);
  return std::trunc(x);
}

}  // namespace

long double GreatestInteger(long double x) {
  if (std::isnan(x)) return Fail(0);
  long double t = ClampedTruncation(x);
  return x >= t ? t : t - 1;
}

long double FractionalPart(long double x) {
  if (std::isnan(x)) return Fail(0);
  long double t = ClampedTruncation(x);
  return x >= t ? x - t : x + 1 - t;
}

long double SignOf(long double x) {
  if (std::isnan(x)) return Fail(0);
  return x >= 0 ? 1 : -1;
}

// The last product may pass HugeLimit without failure: 483! is returned and
// only the next step (484!) fails.
long double Factorial(int16_t n) {
  long double r = 1;
  for (int i = 1; i <= n && !EvalError; ++i) {
    if (r < HugeLimit) {
      r *= i;
    } else {
      EvalError = true;
    }
  }
  return r;
}

// r * (n - i) / (k - i) step by step; the differences are exact integers.
// The size check is on |r| so that a huge negative coefficient (n < 0) fails
// just like a huge positive one instead of running on towards an overflow.
long double BinomialCoefficient(int16_t n, int16_t k) {
  long double r = 1;
  for (int i = 0; i < k && !EvalError; ++i) {
    r = r * static_cast<long double>(n - i) / static_cast<long double>(k - i);
    if (std::fabs(r) > HugeLimit) EvalError = true;
  }
  return r;
}
