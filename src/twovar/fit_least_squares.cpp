// Least squares: the line with its correlation and the parabola, on
// deviations from the means in wide reals (see fit_algorithms.h).
#include <algorithm>
#include <cmath>
#include <vector>

#include "twovar/fit_algorithms.h"
#include "twovar/fit_numbers.h"
#include "twovar/fit_wide.h"

namespace {

struct Centred {
  Wide mean;
  std::vector<Wide> dev;    // value - mean
  Wide squares;             // sum of dev^2
  long double largest = 0;  // largest |value|
};

Centred CentreOf(const std::vector<FitPoint>& points, bool ofX) {
  Centred c;
  Wide sum;
  for (const FitPoint& p : points) {
    const long double v = ofX ? p.x : p.y;
    sum += Wide(v);
    c.largest = std::max(c.largest, std::fabs(v));
  }
  c.mean = sum / Wide(static_cast<long double>(points.size()));
  c.dev.reserve(points.size());
  for (const FitPoint& p : points) {
    const Wide d = Wide(ofX ? p.x : p.y) - c.mean;
    c.dev.push_back(d);
    c.squares += d * d;
  }
  return c;
}

// The spread of the values is below what distinct long doubles can have.
bool AllEqual(const Centred& c, size_t n) {
  const long double meanSquare = c.squares.Value() / static_cast<long double>(n);
  const long double noise = c.largest * fitnum::EqualFraction;
  return !(meanSquare > noise * noise);
}

bool AllFinite(const std::vector<FitPoint>& points) {
  return std::all_of(points.begin(), points.end(),
                     [](const FitPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// t = dev / s with s the power of two at or above the largest |dev|: exact.
int ScaleExponent(const std::vector<Wide>& dev) {
  long double largest = 0;
  for (const Wide& d : dev) largest = std::max(largest, std::fabs(d.hi));
  int e = 0;
  std::frexp(largest, &e);
  return e;
}

}  // namespace

LineFit LeastSquaresLineOf(const std::vector<FitPoint>& points) {
  LineFit fit;
  const size_t n = points.size();
  if (n == 0) return fit.status = FitStatus::Inconsistent, fit;
  if (!AllFinite(points)) return fit.status = FitStatus::Overflow, fit;
  const Centred x = CentreOf(points, true);
  const Centred y = CentreOf(points, false);
  if (AllEqual(x, n)) return fit.status = FitStatus::Inconsistent, fit;
  Wide sxy;
  for (size_t i = 0; i < n; ++i) sxy += x.dev[i] * y.dev[i];
  const Wide slope = sxy / x.squares;
  const Wide product = slope * x.mean;
  fit.slope = slope.Value();
  fit.intercept =
      fitnum::ZeroBelowNoise(y.mean - product, std::fabs(y.mean.hi), std::fabs(product.hi));
  if (!AllEqual(y, n)) {
    const long double r =
        sxy.Value() / (std::sqrt(x.squares.Value()) * std::sqrt(y.squares.Value()));
    fit.hasCorrelation = std::isfinite(r);
    fit.correlation = std::clamp(r, -1.0L, 1.0L);
  }
  if (!std::isfinite(fit.slope) || !std::isfinite(fit.intercept)) fit.status = FitStatus::Overflow;
  return fit;
}

QuadraticFit LeastSquaresQuadraticOf(const std::vector<FitPoint>& points) {
  QuadraticFit fit;
  const size_t n = points.size();
  if (n < 3) return fit.status = FitStatus::NotUnderstood, fit;
  if (!AllFinite(points)) return fit.status = FitStatus::Overflow, fit;
  const Centred cx = CentreOf(points, true);
  if (AllEqual(cx, n)) return fit.status = FitStatus::NotUnderstood, fit;
  const int e = ScaleExponent(cx.dev);
  std::vector<Wide> t(n);
  Wide s2, s3, sy, sty;
  for (size_t i = 0; i < n; ++i) {
    t[i] = fitnum::Scaled(cx.dev[i], -e);
    const Wide tt = t[i] * t[i];
    s2 += tt;
    s3 += tt * t[i];
    sy += Wide(points[i].y);
    sty += t[i] * Wide(points[i].y);
  }
  // The quadratic orthogonal to 1 and t over the points (sum of t is 0).
  const Wide beta = s2 / Wide(static_cast<long double>(n));
  const Wide alpha = s3 / s2;
  Wide q2, sp2y;
  for (size_t i = 0; i < n; ++i) {
    const Wide p2 = t[i] * t[i] - alpha * t[i] - beta;
    q2 += p2 * p2;
    sp2y += p2 * Wide(points[i].y);
  }
  // The centring's rounding, in units of t, bounds what p2 can show when
  // only two distinct x remain.
  const Wide u = fitnum::Scaled(cx.mean, -e);  // mean / s
  const long double noise = fitnum::EqualFraction * (1 + std::fabs(u.hi));
  if (!(q2.Value() > static_cast<long double>(n) * noise * noise))
    return fit.status = FitStatus::NotUnderstood, fit;
  const Wide b0 = sy / Wide(static_cast<long double>(n));
  const Wide b1 = sty / s2;
  const Wide c2 = sp2y / q2;
  const Wide c1 = b1 - alpha * c2;
  const Wide c0 = b0 - beta * c2;
  // y = c2 t^2 + c1 t + c0 with t = (x - mean) / s = x / s - u.
  const Wide twoC2u = Wide(2) * c2 * u;
  fit.a = fitnum::Scaled(c2, -2 * e).Value();
  fit.b = fitnum::Scaled(
              fitnum::ZeroBelowNoiseWide(c1 - twoC2u, std::fabs(c1.hi), std::fabs(twoC2u.hi)), -e)
              .Value();
  const Wide c1u = c1 * u, c2uu = c2 * u * u;
  fit.c = fitnum::ZeroBelowNoise(c0 - c1u + c2uu, std::max(std::fabs(c0.hi), std::fabs(c1u.hi)),
                                 std::fabs(c2uu.hi));
  if (!std::isfinite(fit.a) || !std::isfinite(fit.b) || !std::isfinite(fit.c))
    fit.status = FitStatus::Overflow;
  return fit;
}
