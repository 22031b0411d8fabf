// The trigonometric, inverse trigonometric and hyperbolic functions of the
// numeric library, and the angle of a point. Poles are widened to
// PlotTolerance (PoleDivide); hyperbolic functions never pass an exponent of
// 2500 or more to the exponential.
#include <cmath>

#include "formula/numlib.h"
#include "formula/numlib_guard.h"

using numlib_guard::Fail;
using numlib_guard::Finite;

namespace {

// Both inverse functions work through arctan(x / sqrt(1 - x^2)).
long double CosOfArcSin(long double x) {
  return std::sqrt(1 - x * x);
}

long double SignUnit(long double x) {
  return x / std::fabs(x);
}

// e^x for the hyperbolic functions, whose callers keep |x| below 2500.
long double Grow(long double x) {
  return std::exp(x);
}

}  // namespace

long double SafeArcSin(long double x) {
  if (!(std::fabs(x) <= 1)) return Fail(0);
  long double s = CosOfArcSin(x);
  if (std::fabs(s) < TinyLimit) return HalfPi * SignUnit(x);
  return std::atan(x / s);
}

// 0 at 1 and pi at -1.
long double SafeArcCos(long double x) {
  if (!(std::fabs(x) <= 1)) return Fail(0);
  long double s = CosOfArcSin(x);
  if (std::fabs(s) < TinyLimit) return (1 - SignUnit(x)) * HalfPi;
  return HalfPi - std::atan(x / s);
}

long double SafeTan(long double x) {
  if (!Finite(x)) return Fail(0);
  return PoleDivide(std::sin(x), std::cos(x));
}

long double SafeSec(long double x) {
  if (!Finite(x)) return Fail(0);
  return PoleDivide(1, std::cos(x));
}

long double SafeCsc(long double x) {
  if (!Finite(x)) return Fail(0);
  return PoleDivide(1, std::sin(x));
}

long double SafeCot(long double x) {
  if (!Finite(x)) return Fail(0);
  return PoleDivide(std::cos(x), std::sin(x));
}

long double SafeSinh(long double x) {
  if (!(std::fabs(x) < ExponentLimit)) return Fail(0);
  long double e = Grow(x);
  return (e - 1 / e) * 0.5L;
}

long double SafeCosh(long double x) {
  if (!(std::fabs(x) < ExponentLimit)) return Fail(0);
  long double e = Grow(x);
  return (e + 1 / e) * 0.5L;
}

// Computed from e^(2x), which for |x| < 2500 stays far inside the extended range.
long double SafeTanh(long double x) {
  if (std::isnan(x)) return Fail(0);
  if (std::fabs(x) >= ExponentLimit) return x >= 0 ? 1 : -1;
  long double a = Grow(2 * x);
  return (a - 1) / (a + 1);
}

long double SafeSech(long double x) {
  if (std::isnan(x)) return Fail(0);
  if (std::fabs(x) >= ExponentLimit) return 0;
  long double e = Grow(x);
  return 2 / (e + 1 / e);
}

long double SafeCoth(long double x) {
  if (!(std::fabs(x) >= PlotTolerance)) return Fail(0);
  if (std::fabs(x) >= ExponentLimit) return x >= 0 ? 1 : -1;
  long double b = Grow(2 * x);
  long double r = (b + 1) / (b - 1);
  return Finite(r) ? r : Fail(0);  // only a zero PlotTolerance lets x reach 0
}

long double SafeCsch(long double x) {
  if (!(std::fabs(x) >= PlotTolerance)) return Fail(0);
  if (std::fabs(x) >= ExponentLimit) return 0;
  long double e = Grow(x);
  long double r = 2 * e / (e * e - 1);
  return Finite(r) ? r : Fail(0);
}

// ARG(-1, 0) is -pi: the angle of a point on the negative x axis is taken
// from below.
long double AngleOfPoint(long double x, long double y) {
  if (!Finite(x) || !Finite(y)) return Fail(0);
  if (std::fabs(x) < TinyLimit) return y >= 0 ? HalfPi : -HalfPi;
  long double c = std::atan(y / x);
  if (x >= 0) return c;
  return y > 0 ? c + Pi : c - Pi;
}
