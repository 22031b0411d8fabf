// Speed of the fits on the largest sheet (200 rows): the least-squares fit of
// each equation type as the box runs it (logarithms first for the log
// types), the median-median line with its sort, and, as the baseline in the
// same binary, the textbook one-pass sums (n Sxx - Sx^2, Cramer's rule over
// the sums of powers) that lose their digits on data with a large offset.
// Then the worst case of the X search: a target the curve never reaches, so
// that the range widens until it passes HugeLimit. Last the interpolation
// polynomial, against its plain sum.
#include <benchmark/benchmark.h>

#include <numeric>
#include <string>
#include <vector>

#include "formula/evaluate.h"
#include "formula/formula.h"
#include "formula/numlib.h"
#include "platform/random.h"
#include "twovar/fit_algorithms.h"
#include "ui/messages.h"

namespace {

std::vector<FitPoint> Points() {
  rnd::Seed(5);
  std::vector<FitPoint> p;
  for (int i = 0; i < 200; ++i) {
    const long double x = 1990 + i * 0.25L;
    p.push_back({x, 3 * x + 7 + rnd::UniformReal()});
  }
  return p;
}

void Start() {
  InitNumericLibrary();
  InitFormulaLanguage();
  FillMessageTable();
}

void BM_LeastSquaresByType(benchmark::State& state) {
  Start();
  const int type = static_cast<int>(state.range(0));
  const std::vector<FitPoint> data = Points();
  for (auto _ : state) {
    std::vector<FitPoint> p = data;
    if (type != 0 && type != 4) LogarithmsOf(p, type == 2 || type == 3);
    if (type == 4) {
      benchmark::DoNotOptimize(LeastSquaresQuadraticOf(p).c);
    } else {
      benchmark::DoNotOptimize(LeastSquaresLineOf(p).intercept);
    }
  }
  state.SetItemsProcessed(state.iterations() * 200);
  static const char* const names[] = {"linear", "semilog", "loglog", "power", "quadr", "expon"};
  state.SetLabel(names[type]);
}
BENCHMARK(BM_LeastSquaresByType)->DenseRange(0, 5);

void BM_MedMedLine(benchmark::State& state) {
  const std::vector<FitPoint> p = Points();
  std::vector<int> order(p.size());
  std::iota(order.begin(), order.end(), 0);
  for (auto _ : state) {
    const SummaryFit s = SummaryPointsOf(p, order);
    benchmark::DoNotOptimize(MedMedLineOf(s.points).slope);
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_MedMedLine);

// The baseline: one pass of plain long double sums.
void BM_TextbookLine(benchmark::State& state) {
  const std::vector<FitPoint> p = Points();
  for (auto _ : state) {
    long double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
    for (const FitPoint& q : p) {
      sx += q.x, sy += q.y, sxy += q.x * q.y, sxx += q.x * q.x, syy += q.y * q.y;
    }
    const long double n = p.size(), d = n * sxx - sx * sx;
    benchmark::DoNotOptimize((n * sxy - sx * sy) / d);
    benchmark::DoNotOptimize((sxx * sy - sxy * sx) / d);
    benchmark::DoNotOptimize(n * syy - sy * sy);
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_TextbookLine);

void BM_TextbookParabola(benchmark::State& state) {
  const std::vector<FitPoint> p = Points();
  for (auto _ : state) {
    long double a = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
    for (const FitPoint& q : p) {
      const long double xx = q.x * q.x;
      a += xx * q.y, c += q.x * q.y, d += q.y, e += xx * xx, f += xx * q.x, g += xx, h += q.x;
    }
    const long double n = p.size();
    const long double t = n * e * g + 2 * f * g * h - g * g * g - n * f * f - e * h * h;
    benchmark::DoNotOptimize(
        (n * a * g + d * f * h + g * c * h - n * f * c - d * g * g - a * h * h) / t);
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_TextbookParabola);

// EXP(MX+N) never reaches a negative target; far out it cannot be evaluated
// at all. The search ends when the range passes HugeLimit.
void BM_SolveForXNeverReached(benchmark::State& state) {
  Start();
  Formula curve;
  std::string text = "EXP(MX+N)";
  CompileFormula(text, curve, false);
  FormulaVariables[VariableSlot('M')] = 0.5L;
  FormulaVariables[VariableSlot('N')] = 1;
  const CurveValue f = [&curve](long double x, long double& y) {
    FormulaVariables[VariableSlot('X')] = x;
    y = EvaluateFormula(curve);
    return !TakeEvalError();
  };
  int64_t evaluations = 0;
  int widenings = 0;
  for (auto _ : state) {
    const SolveResult r = SolveForXOn(f, -1, 1, 3, HugeLimit, [] { return true; });
    evaluations = r.evaluations;
    widenings = r.widenings;
    benchmark::DoNotOptimize(r.x);
  }
  state.counters["evaluations"] = static_cast<double>(evaluations);
  state.counters["widenings"] = widenings;
}
BENCHMARK(BM_SolveForXNeverReached)->Unit(benchmark::kMillisecond);

// The same search on a curve the language returns at once (a constant), so
// the search's own cost shows apart from the formula's.
void BM_SolveForXConstantCurve(benchmark::State& state) {
  const CurveValue f = [](long double, long double& y) { return y = 5, true; };
  for (auto _ : state) {
    benchmark::DoNotOptimize(SolveForXOn(f, 7, 1, 3, HugeLimit, [] { return true; }).x);
  }
}
BENCHMARK(BM_SolveForXConstantCurve)->Unit(benchmark::kMillisecond);

// The interpolation polynomial through 24 points, evaluated at 456 x across
// them as a curve is drawn on VGA: the program's sum with its error bounds
// (the plain sum where it has every digit shown, the wide one near the ends
// where it has not), and as the baseline the plain long double sum of the
// same terms alone (off in the last digits shown wherever the terms grow).
constexpr int kCurveColumns = 456;

LagrangeTable PolynomialTable() {
  Start();
  rnd::Seed(7);
  std::vector<FitPoint> p;
  for (int i = 1; i <= LagrangeMostPoints; ++i)
    p.push_back({static_cast<long double>(i), rnd::UniformReal()});
  LagrangeTable t;
  BuildLagrangeTable(p, t);
  return t;
}

long double CurveX(int column) {
  return 1 + 23.0L * column / (kCurveColumns - 1);
}

void BM_LagrangeValue(benchmark::State& state) {
  const LagrangeTable t = PolynomialTable();
  for (auto _ : state) {
    long double sum = 0;
    bool overflow = false;
    for (int c = 0; c < kCurveColumns; ++c) sum += LagrangeValue(t, CurveX(c), overflow);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCurveColumns);
}
BENCHMARK(BM_LagrangeValue);

void BM_LagrangePlainSum(benchmark::State& state) {
  const LagrangeTable t = PolynomialTable();
  for (auto _ : state) {
    long double sum = 0;
    for (int c = 0; c < kCurveColumns; ++c) {
      const long double x = CurveX(c);
      for (int i = 0; i < t.n; ++i) {
        long double term = t.points[i].y;
        for (int k = 0; k < t.n; ++k)
          if (k != i) term = term * (x - t.points[k].x) * t.weights[i][k];
        sum += term;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCurveColumns);
}
BENCHMARK(BM_LagrangePlainSum);

// "Y =" with a target the polynomial never reaches (through y = 1 it is the
// constant 1): the search widens until the range passes HugeLimit, the
// polynomial refused far from the points without its wide sum.
void BM_SolveForXOnAPolynomialNeverReached(benchmark::State& state) {
  Start();
  std::vector<FitPoint> ones;
  for (int i = 1; i <= LagrangeMostPoints; ++i) ones.push_back({static_cast<long double>(i), 1});
  LagrangeTable t;
  BuildLagrangeTable(ones, t);
  const CurveValue f = [&t](long double x, long double& y) {
    bool overflow = false;
    y = LagrangeValue(t, x, overflow);
    return !overflow;
  };
  int64_t evaluations = 0;
  for (auto _ : state) {
    const SolveResult r = SolveForXOn(f, 7, 1, 24, HugeLimit, [] { return true; });
    evaluations = r.evaluations;
    benchmark::DoNotOptimize(r.x);
  }
  state.counters["evaluations"] = static_cast<double>(evaluations);
}
BENCHMARK(BM_SolveForXOnAPolynomialNeverReached)->Unit(benchmark::kMillisecond);

}  // namespace
