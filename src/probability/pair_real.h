// A real kept as the unevaluated sum hi + lo of two extended reals (about 128
// bits), for the chains behind the probability tables. A chain step only ever
// multiplies by small whole numbers and adds positive terms, and those two
// operations can be done almost exactly in plain extended arithmetic: hi is
// split into a part of 14 bits fewer than the format and a part of 14 bits,
// each of which times a whole number below 2^14 is exact. So the chains keep
// the precision of quadruple reals at a fraction of their cost (quadruple
// arithmetic runs in software).
//
// The error-free steps rely on rounding to nearest without reassociation, as
// the build has it (no fast-math).
#pragma once

#include <cfloat>

#include "probability/wide_real.h"

struct PairReal {
  long double hi = 0, lo = 0;
};

// Whole-number factors must lie in 0..MaxPairFactor.
constexpr int MaxPairFactor = (1 << 14) - 1;

// Where the extended real is itself a quadruple one (113 bits, as in the web
// edition), a single real already holds what a pair holds here, and the steps
// are plain arithmetic on hi with lo kept 0.
constexpr bool ExtendedIsQuadruple = LDBL_MANT_DIG >= 113;

namespace pair_detail {

// a + b = s + e exactly, whatever their order.
inline PairReal TwoSum(long double a, long double b) {
  const long double s = a + b, bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b = s + e exactly, for |a| >= |b|.
inline PairReal FastTwoSum(long double a, long double b) {
  const long double s = a + b;
  return {s, b - (s - a)};
}

// x = high + low, low holding the last 14 bits of x's significand.
inline void Split(long double x, long double& high, long double& low) {
  const long double c = x * static_cast<long double>(MaxPairFactor + 2);
  high = c - (c - x);
  low = x - high;
}

}  // namespace pair_detail

// x s + y u for whole numbers s, u in 0..MaxPairFactor and x, y of one sign:
// the four products of
// the split high parts are exact, only the low parts' products and the final
// sums round, at about 2^-120 of the result.
inline PairReal ScaledSum(const PairReal& x, int s, const PairReal& y, int u) {
  if constexpr (ExtendedIsQuadruple) return {x.hi * s + y.hi * u, 0};
  long double xh, xl, yh, yl;
  pair_detail::Split(x.hi, xh, xl);
  pair_detail::Split(y.hi, yh, yl);
  const long double fs = s, fu = u;
  const PairReal top = pair_detail::TwoSum(xh * fs, yh * fu);
  const long double rest = top.lo + ((xl * fs + yl * fu) + (x.lo * fs + y.lo * fu));
  return pair_detail::FastTwoSum(top.hi, rest);
}

// x s for a whole number s in 0..MaxPairFactor.
inline PairReal PairProduct(const PairReal& x, int s) {
  if constexpr (ExtendedIsQuadruple) return {x.hi * s, 0};
  long double xh, xl;
  pair_detail::Split(x.hi, xh, xl);
  const long double fs = s;
  return pair_detail::FastTwoSum(xh * fs, xl * fs + x.lo * fs);
}

// x / d for a whole number d in 1..MaxPairFactor. The remainder x.hi - q d of
// the rounded quotient q is a number of the format, and it comes out exactly
// from q split as for a product: only the low part's quotient rounds.
inline PairReal PairQuotient(const PairReal& x, int d) {
  if constexpr (ExtendedIsQuadruple) return {x.hi / d, 0};
  const long double fd = d, q = x.hi / fd;
  long double qh, ql;
  pair_detail::Split(q, qh, ql);
  const long double remainder = (x.hi - qh * fd) - ql * fd;
  return pair_detail::FastTwoSum(q, (remainder + x.lo) / fd);
}

// a + b, for terms of one sign.
inline PairReal PairSum(const PairReal& a, const PairReal& b) {
  if constexpr (ExtendedIsQuadruple) return {a.hi + b.hi, 0};
  const PairReal top = pair_detail::TwoSum(a.hi, b.hi);
  return pair_detail::FastTwoSum(top.hi, top.lo + (a.lo + b.lo));
}

// x times a power of two, which is exact.
inline PairReal PairTimesPowerOfTwo(const PairReal& x, long double power) {
  return {x.hi * power, x.lo * power};
}

inline WideReal Wide(const PairReal& x) {
  return WideReal(x.hi) + WideReal(x.lo);
}
