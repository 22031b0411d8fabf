// The two guards every function of the numeric library starts from: a failed
// argument sets EvalError and yields the function's fallback value.
#pragma once

#include <cmath>

#include "formula/numlib.h"

namespace numlib_guard {

inline long double Fail(long double fallback) {
  EvalError = true;
  return fallback;
}

inline bool Finite(long double x) {
  return std::isfinite(x);
}

}  // namespace numlib_guard
