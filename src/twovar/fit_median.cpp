// The median-median method: three summary points from the groups formed by
// x order, the line through the outer ones (shifted towards the middle one),
// the parabola through all three, and the logarithms the log fits work on.
#include <algorithm>
#include <cmath>
#include <vector>

#include "formula/numlib.h"
#include "twovar/fit_algorithms.h"
#include "twovar/fit_numbers.h"
#include "twovar/fit_wide.h"

namespace {

// The median of sorted values v[0..g-1].
long double MedianOfSorted(const std::vector<long double>& v) {
  const size_t g = v.size(), h = (g + 1) / 2;  // h counted from 1
  return g % 2 == 1 ? v[h - 1] : (v[h - 1] + v[h]) * 0.5L;
}

// The guarded logarithm's domain: from TinyLimit up to the finite numbers.
bool HasLogarithm(long double v) {
  return v >= TinyLimit && std::isfinite(v);
}

bool Coincide(long double a, long double b) {
  return std::fabs(a - b) <= std::max(std::fabs(a), std::fabs(b)) * fitnum::EqualFraction;
}

}  // namespace

void SummaryGroupBounds(int n, int& b1, int& b2) {
  b1 = n / 3;
  b2 = 2 * (n / 3);
  if (n % 3 != 0) ++b2;
  if (n % 3 == 2) ++b1;
}

SummaryFit SummaryPointsOf(const std::vector<FitPoint>& points, const std::vector<int>& order) {
  SummaryFit fit;
  const int n = static_cast<int>(points.size());
  if (n < 3 || static_cast<int>(order.size()) != n)
    return fit.status = FitStatus::Inconsistent, fit;
  int bounds[4] = {0, 0, 0, n};
  SummaryGroupBounds(n, bounds[1], bounds[2]);
  for (int s = 1; s <= 3; ++s) {
    const int first = bounds[s - 1], g = bounds[s] - first;
    // m counts from 1 in x order: the middle point, or the first of two.
    const int m = (bounds[s] + first + 1) / 2;
    const long double xm = points[order[m - 1]].x;
    fit.points[s - 1].x = g % 2 == 1 ? xm : (xm + points[order[m]].x) * 0.5L;
    std::vector<long double> ys;
    for (int q = first; q < bounds[s]; ++q) ys.push_back(points[order[q]].y);
    std::sort(ys.begin(), ys.end());
    fit.points[s - 1].y = MedianOfSorted(ys);
  }
  return fit;
}

LineFit MedMedLineOf(const SummaryTriple& s) {
  LineFit fit;
  if (Coincide(s[0].x, s[2].x)) return fit.status = FitStatus::Inconsistent, fit;
  const Wide slope = (Wide(s[2].y) - Wide(s[0].y)) / (Wide(s[2].x) - Wide(s[0].x));
  const Wide ySum = Wide(s[0].y) + Wide(s[1].y) + Wide(s[2].y);
  const Wide shift = slope * (Wide(s[0].x) + Wide(s[1].x) + Wide(s[2].x));
  fit.slope = slope.Value();
  fit.intercept = fitnum::ZeroBelowNoise(ySum - shift, std::fabs(ySum.hi), std::fabs(shift.hi)) / 3;
  if (!std::isfinite(fit.slope) || !std::isfinite(fit.intercept)) fit.status = FitStatus::Overflow;
  return fit;
}

// Newton's form y1 + f12 (x - x1) + a (x - x1)(x - x2), expanded.
QuadraticFit ParabolaThrough(const SummaryTriple& s) {
  QuadraticFit fit;
  if (Coincide(s[0].x, s[1].x) || Coincide(s[1].x, s[2].x) || Coincide(s[0].x, s[2].x))
    return fit.status = FitStatus::NotUnderstood, fit;
  const Wide x1(s[0].x), x2(s[1].x), x3(s[2].x);
  const Wide f12 = (Wide(s[1].y) - Wide(s[0].y)) / (x2 - x1);
  const Wide f23 = (Wide(s[2].y) - Wide(s[1].y)) / (x3 - x2);
  const Wide a = (f23 - f12) / (x3 - x1);
  const Wide ax = a * (x1 + x2);
  const Wide f12x1 = f12 * x1, ax1x2 = a * x1 * x2;
  fit.a = a.Value();
  fit.b = fitnum::ZeroBelowNoise(f12 - ax, std::fabs(f12.hi), std::fabs(ax.hi));
  fit.c =
      fitnum::ZeroBelowNoise(Wide(s[0].y) - f12x1 + ax1x2,
                             std::max(std::fabs(s[0].y), std::fabs(f12x1.hi)), std::fabs(ax1x2.hi));
  if (!std::isfinite(fit.a) || !std::isfinite(fit.b) || !std::isfinite(fit.c))
    fit.status = FitStatus::Overflow;
  return fit;
}

FitStatus LogarithmsOf(std::vector<FitPoint>& points, bool logX) {
  for (FitPoint& p : points) {
    if (!(p.y > 0) || (logX && !(p.x > 0))) return FitStatus::Inconsistent;
    if (!HasLogarithm(p.y) || (logX && !HasLogarithm(p.x))) return FitStatus::Overflow;
    if (!std::isfinite(p.x)) return FitStatus::Overflow;
    p.y = std::log(p.y);
    if (logX) p.x = std::log(p.x);
  }
  return FitStatus::Ok;
}
