// The numerical work behind the "Fit Equations" box, as pure functions of the
// points (x, y): the least-squares line with its correlation, the
// least-squares parabola, the median-median summary points, line and
// parabola, the points' logarithms, the Lagrange interpolation polynomial and
// the search for X at a given Y on a curve.
//
// Method: the least-squares fits work on deviations from the means, summed
// in wide reals (fit_wide.h); the parabola is fitted on centred x scaled by a
// power of two (exact), with orthogonal polynomials 1, t, t^2 - alpha t -
// beta, and expanded back to A x^2 + B x + C in wide reals. The result equals
// the normal-equation (Cramer) solution in exact arithmetic, without its loss
// of digits when x is large against its spread.
//
// Guards, relative to the data's own scale: x counts as "all equal" when its
// spread (root mean square deviation) is at most 2^-100 of the largest |x| -
// far below the spacing of distinct long doubles (2^-63 relative), far above
// the rounding of the wide mean (2^-120) - and likewise y for the
// correlation. The parabola is singular when the orthogonal quadratic's sum
// of squares is at the rounding level of the centring, which happens exactly
// when fewer than three distinct x values remain. Results that are not finite
// report an overflow.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "twovar/fit_wide.h"

struct FitPoint {
  long double x = 0, y = 0;
};

// The failures a fit reports; the box turns them into its messages.
enum class FitStatus {
  Ok,
  Inconsistent,   // 36 "inconsistent data"
  NotUnderstood,  // 1 "I do not understand"
  Overflow,       // 38 "overflow"
};

struct LineFit {
  FitStatus status = FitStatus::Ok;
  long double slope = 0, intercept = 0;  // M and N
  bool hasCorrelation = false;           // false when all y are equal
  long double correlation = 0;           // r, within [-1, 1]
};

struct QuadraticFit {
  FitStatus status = FitStatus::Ok;
  long double a = 0, b = 0, c = 0;  // y = a x^2 + b x + c
};

using SummaryTriple = std::array<FitPoint, 3>;

struct SummaryFit {
  FitStatus status = FitStatus::Ok;
  SummaryTriple points{};
};

// Least squares: all x equal is Inconsistent; fewer than three distinct x
// make the parabola NotUnderstood.
LineFit LeastSquaresLineOf(const std::vector<FitPoint>& points);
QuadraticFit LeastSquaresQuadraticOf(const std::vector<FitPoint>& points);

// The group bounds b1, b2 of n points in x order: groups (k, k, k),
// (k, k + 1, k) or (k + 1, k, k + 1).
void SummaryGroupBounds(int n, int& b1, int& b2);
// The three summary points: x and y medians taken separately within the
// groups formed by x order. order[i] is the position (0-based) of the i-th
// point in ascending x order, as the sheet's sort left equal x. Fewer than
// three points is Inconsistent.
SummaryFit SummaryPointsOf(const std::vector<FitPoint>& points, const std::vector<int>& order);
// The median-median line of three summary points: Inconsistent when the outer
// x values coincide.
LineFit MedMedLineOf(const SummaryTriple& s);
// The parabola through three points: NotUnderstood when two x coincide.
QuadraticFit ParabolaThrough(const SummaryTriple& s);

// The points with y (and, with logX, x) replaced by its natural logarithm;
// a value <= 0 is Inconsistent, and one below TinyLimit (where the guarded
// logarithm fails) or not finite is an Overflow.
FitStatus LogarithmsOf(std::vector<FitPoint>& points, bool logX);

// ---------------------------------------------------------------------------
// Lagrange interpolation through 2..24 points.

constexpr int LagrangeMostPoints = 24;
// Bytes the table is charged: 25 x 25 extended reals.
constexpr int64_t LagrangeTableBytes = 6250;

struct LagrangeTable {
  int n = 0;
  std::array<FitPoint, LagrangeMostPoints> points{};
  long double largestY = 0;  // the largest |y|: the values' scale
  // weights[i][k] = 1 / (x_i - x_k) for k != i, and the same in wide reals.
  std::array<std::array<long double, LagrangeMostPoints>, LagrangeMostPoints> weights{};
  std::array<std::array<Wide, LagrangeMostPoints>, LagrangeMostPoints> wideWeights{};
};
// Inconsistent when two x coincide (or n is outside 2..24).
FitStatus BuildLagrangeTable(const std::vector<FitPoint>& points, LagrangeTable& table);
// The polynomial at x: the sum of the terms y_i times the products of
// (x - x_k) / (x_i - x_k), computed in wide reals. A term beyond HugeLimit
// sets overflow, and the terms after it are skipped. So does a sum whose
// error bound (the terms grow huge and cancel far from the points) is not
// below half a unit of the 13th digit of its result, or of the 11th decimal
// where the result is small: there the digits the box would show are not
// all right. Overflow, or a sum that is not finite, gives 0.
long double LagrangeValue(const LagrangeTable& table, long double x, bool& overflow);

// ---------------------------------------------------------------------------
// Solving f(X) = target.

// f at x: false when it cannot be evaluated there.
using CurveValue = std::function<bool(long double x, long double& y)>;

struct SolveResult {
  bool found = false;
  long double x = 0;        // the last midpoint of the successful bisection
  int64_t evaluations = 0;  // calls of f
  int widenings = 0;        // times the search range was widened
};

// Scans [lo, hi] in 10 and then 100 intervals for a change of (f > target)
// and bisects the first interval that has one; then triples the range about
// its centre and scans again, until a crossing is found, keepGoing (polled
// after each interval) says stop, or the range passes +-limit. A bisection
// ends when the interval is below 1E-17 of the span or can no longer shrink.
// An empty range (lo = hi) is searched as one of width 1.
SolveResult SolveForXOn(const CurveValue& f, long double target, long double lo, long double hi,
                        long double limit, const std::function<bool()>& keepGoing);
