// The Lagrange interpolation polynomial through all points, as the sum of
// y_i times the products (x - x_k) / (x_i - x_k) over k != i, with the
// reciprocals of the differences kept in a table.
//
// Method: the terms are summed in wide reals (fit_wide.h), where each
// difference x - x_k is exact, and the sum comes with a bound of its rounding
// error: a few units of the wide format's last place per operation, in units
// of the terms' magnitudes. Near the points the terms are small and the sum
// is right to the last digit of a long double; far from them the terms grow
// huge and cancel (through 24 points they reach 1E29 at a distance of 75),
// and once the bound reaches the digits the box shows the polynomial counts
// as overflowing there. A first pass in long doubles checks the terms against
// HugeLimit, and its own error bound says whether it already has every digit
// shown (between the points, mostly) or whether even the wide sum could not
// have them (far away); only in between is the wide sum computed.
#include <cmath>
#include <vector>

#include "formula/numlib.h"
#include "twovar/fit_algorithms.h"
#include "twovar/fit_wide.h"

namespace {

// A long double operation rounds within 2^-64 of its value; a wide one
// within a few units of 2^-128, taken here as 2^-116 to spare.
constexpr int kLongRounding = -64;
constexpr int kWideRounding = -116;

// Half a unit of the last digit the box can show for a value of this size,
// at the least: of the 13th significant digit, and never finer than the 11th
// decimal (the box shows 11 at most), so that below 100 an error of 5E-12
// leaves every digit shown right. Data of a smaller scale are held to their
// own, so that the curve drawn in their plot is as good.
long double DigitsShownTolerance(long double value, long double scale) {
  return 5E-14L * std::fmax(std::fabs(value), std::fmin(scale, 100));
}

// The error bound of a sum of n terms of the given total magnitude, each made
// of 2 (n - 1) products and one addition, when every operation rounds within
// 2^rounding (four operations a factor, with room for the second order).
long double SumErrorBound(int n, long double magnitude, int rounding) {
  return 8 * static_cast<long double>(n) * std::ldexp(magnitude, rounding);
}

struct PlainSum {
  long double sum = 0, magnitude = 0;  // the sum and the sum of |term|
  bool overflow = false;
};

// The sum in long doubles. A term beyond HugeLimit overflows; its product is
// still completed, the terms after it are not.
PlainSum PlainLagrangeSum(const LagrangeTable& table, long double x) {
  PlainSum s;
  for (int i = 0; i < table.n && !s.overflow; ++i) {
    long double term = table.points[i].y;
    for (int k = 0; k < table.n; ++k) {
      if (k == i) continue;
      term = term * (x - table.points[k].x) * table.weights[i][k];
      if (!(std::fabs(term) <= HugeLimit)) s.overflow = true;
    }
    s.sum += term;
    s.magnitude += std::fabs(term);
  }
  return s;
}

Wide WideTerm(const LagrangeTable& table, int i, long double x) {
  Wide term(table.points[i].y);
  for (int k = 0; k < table.n; ++k) {
    if (k == i) continue;
    term = term * (Wide(x) - Wide(table.points[k].x)) * table.wideWeights[i][k];
  }
  return term;
}

}  // namespace

FitStatus BuildLagrangeTable(const std::vector<FitPoint>& points, LagrangeTable& table) {
  const int n = static_cast<int>(points.size());
  table.n = 0;
  if (n < 2 || n > LagrangeMostPoints) return FitStatus::Inconsistent;
  table.largestY = 0;
  for (int i = 0; i < n; ++i) {
    table.points[i] = points[i];
    table.largestY = std::fmax(table.largestY, std::fabs(points[i].y));
    for (int k = 0; k < n; ++k) {
      if (k == i) continue;
      const long double d = points[i].x - points[k].x;
      // Equal x (a difference of 0, or one whose reciprocal overflows).
      const long double w = 1 / d;
      if (d == 0 || !std::isfinite(w)) return FitStatus::Inconsistent;
      table.weights[i][k] = w;
      table.wideWeights[i][k] = Wide(1) / (Wide(points[i].x) - Wide(points[k].x));
    }
  }
  table.n = n;
  return FitStatus::Ok;
}

long double LagrangeValue(const LagrangeTable& table, long double x, bool& overflow) {
  const PlainSum plain = PlainLagrangeSum(table, x);
  overflow = plain.overflow;
  if (overflow) return 0;
  // Where the plain sum's own bound is within the tolerance of the smallest
  // value the sum can have, it has every digit shown (so it is between the
  // points, where the terms stay small).
  const long double plainError = SumErrorBound(table.n, plain.magnitude, kLongRounding);
  const long double smallest = std::fmax(std::fabs(plain.sum) - plainError, 0);
  if (plainError <= DigitsShownTolerance(smallest, table.largestY)) return plain.sum;
  // Where even the wide sum's bound (its terms' magnitude is at least half
  // the plain one's) passes the tolerance of the largest value the sum can
  // have, the wide check would refuse it too: no need to compute it.
  const long double reach = SumErrorBound(table.n, plain.magnitude / 2, kWideRounding);
  if (!(reach <= DigitsShownTolerance(std::fabs(plain.sum) + plainError, table.largestY))) {
    overflow = true;
    return 0;
  }
  Wide sum;
  long double magnitude = 0;
  for (int i = 0; i < table.n; ++i) {
    const Wide term = WideTerm(table, i, x);
    sum += term;
    magnitude += std::fabs(term.hi);
  }
  const long double value = sum.Value();
  // The wide sum's bound, and the rounding of its value to a long double.
  const long double error = SumErrorBound(table.n, magnitude, kWideRounding) +
                            std::ldexp(std::fabs(value), kLongRounding);
  if (!std::isfinite(value) || !(error <= DigitsShownTolerance(value, table.largestY))) {
    overflow = true;
    return 0;
  }
  return value;
}
