// The Lagrange interpolation polynomial through all points, as the sum of
// y_i times the products (x - x_k) / (x_i - x_k) over k != i, with the
// reciprocals of the differences kept in a table.
#include <cfloat>
#include <cmath>
#include <vector>

#include "formula/numlib.h"
#include "twovar/fit_algorithms.h"

FitStatus BuildLagrangeTable(const std::vector<FitPoint>& points, LagrangeTable& table) {
  const int n = static_cast<int>(points.size());
  table.n = 0;
  if (n < 2 || n > LagrangeMostPoints) return FitStatus::Inconsistent;
  for (int i = 0; i < n; ++i) {
    table.points[i] = points[i];
    for (int k = 0; k < n; ++k) {
      if (k == i) continue;
      const long double d = points[i].x - points[k].x;
      // Equal x (a difference of 0, or one whose reciprocal overflows).
      const long double w = 1 / d;
      if (d == 0 || !std::isfinite(w)) return FitStatus::Inconsistent;
      table.weights[i][k] = w;
    }
  }
  table.n = n;
  return FitStatus::Ok;
}

long double LagrangeValue(const LagrangeTable& table, long double x, bool& overflow) {
  long double sum = 0, magnitude = 0, largestY = 0;
  overflow = false;
  for (int i = 0; i < table.n && !overflow; ++i) {
    long double term = table.points[i].y;
    for (int k = 0; k < table.n; ++k) {
      if (k == i) continue;
      term = term * (x - table.points[k].x) * table.weights[i][k];
      // The term's product is still completed; the terms after it are not.
      if (!(std::fabs(term) <= HugeLimit)) overflow = true;
    }
    sum += term;
    magnitude += std::fabs(term);
  }
  // The sum's rounding error is about one unit in the last place of the
  // terms' magnitudes (twice that is taken). Far from the points the terms
  // grow huge and cancel; once the error reaches half a unit of the 12th
  // digit of the values' scale the sum is noise, and the polynomial counts
  // as overflowing there.
  for (int i = 0; i < table.n; ++i) largestY = std::fmax(largestY, std::fabs(table.points[i].y));
  const long double error = 2 * LDBL_EPSILON * magnitude;
  if (!overflow && !(error <= 5E-12L * std::fmax(std::fabs(sum), largestY))) overflow = true;
  // An overflowing sum (a partial one when terms were skipped) is no value.
  return overflow || !std::isfinite(sum) ? 0 : sum;
}
