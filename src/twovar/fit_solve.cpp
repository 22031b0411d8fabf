// The search for X with f(X) = target: scans of the range for an interval
// whose ends lie on both sides of the target, bisection of the first one
// found, and a range that widens threefold until a crossing turns up or the
// range passes the limit.
#include <cmath>

#include "twovar/fit_algorithms.h"

namespace {

constexpr long double RelativeTolerance = 1E-17L;

struct Search {
  const CurveValue& f;
  long double target;
  SolveResult& result;

  bool Above(long double x, bool& above) {
    long double y = 0;
    ++result.evaluations;
    if (!f(x, y)) return false;
    above = y > target;
    return true;
  }

  // True with result.x set when [left, right] holds a crossing. Ends when
  // the interval is below tol or no long double lies strictly inside it.
  bool Bisect(long double left, long double right, long double tol) {
    bool leftAbove = false, rightAbove = false;
    if (!Above(left, leftAbove) || !Above(right, rightAbove) || leftAbove == rightAbove)
      return false;
    for (;;) {
      const long double mid = (left + right) * 0.5L;
      result.x = mid;
      if (!(mid > left && mid < right)) return true;
      bool midAbove = false;
      if (!Above(mid, midAbove)) return false;
      (midAbove == leftAbove ? left : right) = mid;
      if (right - left < tol) return true;
    }
  }
};

}  // namespace

SolveResult SolveForXOn(const CurveValue& f, long double target, long double lo, long double hi,
                        long double limit, const std::function<bool()>& keepGoing) {
  SolveResult result;
  Search search{f, target, result};
  if (!(hi - lo > 0)) {
    // One x value: a range of width 1 (or a few units in the last place of a
    // large x), so that widening moves it.
    const long double half = std::fmax(0.5L, std::fabs(lo) * std::ldexp(1.0L, -56));
    lo -= half;
    hi += half;
  }
  long double span = hi - lo;
  bool stopped = false;
  for (;;) {
    const long double tol = RelativeTolerance * span;
    for (int k : {10, 100}) {
      const long double step = span / k;
      // Counted in steps, so that the scan ends even where a step is below
      // the rounding of lo.
      for (int j = 0; j < k && !result.found && !stopped; ++j) {
        const long double left = lo + j * step;
        const long double right = j == k - 1 ? hi : lo + (j + 1) * step;
        result.found = search.Bisect(left, right, tol);
        if (!result.found) stopped = !keepGoing();
      }
      if (result.found || stopped) break;
    }
    if (result.found || stopped) break;
    lo -= span;
    hi += span;
    span = hi - lo;
    ++result.widenings;
    if (!(lo >= -limit && hi <= limit)) break;
  }
  return result;
}
