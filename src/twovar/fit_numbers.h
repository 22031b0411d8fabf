// Small helpers the fits share: exact scaling of wide reals by powers of two,
// and the relative noise level below which a difference counts as zero.
#pragma once

#include <algorithm>
#include <cmath>

#include "twovar/fit_wide.h"

namespace fitnum {

// A spread or a difference at most this fraction of the magnitudes it came
// from counts as none (2^-100: far below the spacing of distinct long
// doubles, far above the rounding of wide sums).
inline const long double EqualFraction = std::ldexp(1.0L, -100);

inline Wide Scaled(const Wide& v, int exponent) {
  return {std::ldexp(v.hi, exponent), std::ldexp(v.lo, exponent)};
}

// The wide difference a - b, made exactly 0 when it is below the noise of
// the terms it cancelled (magnitudes ma and mb): a fit whose true value is 0
// then shows 0 and not a rounding residue with a sign.
inline Wide ZeroBelowNoiseWide(const Wide& difference, long double ma, long double mb) {
  const long double scale = std::max(ma, mb);
  return std::fabs(difference.Value()) <= scale * EqualFraction ? Wide(0) : difference;
}
inline long double ZeroBelowNoise(const Wide& difference, long double ma, long double mb) {
  return ZeroBelowNoiseWide(difference, ma, mb).Value();
}

}  // namespace fitnum
