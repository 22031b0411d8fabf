// Speed of the Probability Menu's windows at the largest parameters their
// bounds allow: each computes its whole table and draws its graph (Ctrl-D,
// or the shaded curve of the normal window) in window 2 of the VGA layout.
// Baselines in the same binary: the floor of any method (clearing the table
// and writing each entry once), and for dice sums the alternating
// inclusion-exclusion sum that the convolution replaces.
#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "formula/numlib.h"
#include "platform/graphics.h"
#include "plot/plot_frame.h"
#include "probability/binomial.h"
#include "probability/dice_sums.h"
#include "probability/distribution_commands.h"
#include "probability/distribution_table.h"
#include "probability/hypergeometric.h"
#include "probability/normal_curve.h"
#include "probability/probability_menu.h"
#include "probability/wide_real.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

void StartProbability() {
  std::string error;
  if (gfx::OpenGraphics(9, 2, error) != gfx::kGraphicsOk) throw std::runtime_error(error);
  InitNumericLibrary();
  DeriveDisplayMetrics();
  ComputeLayout();
  ResetPlotFrames();
  if (!EnterProbabilityContext()) throw std::runtime_error("no room for the table");
}

void Stop() {
  LeaveProbabilityContext();
  gfx::CloseGraphics();
}

void DrawGraph() {
  ClearWindow(PlotWindow);
  DrawDistribution();
  MessageNumber = 0;
  benchmark::DoNotOptimize(gfx::FrameBuffer()[0]);
}

// The floor: every entry of the table cleared and written once.
void BM_TableFloor(benchmark::State& state) {
  StartProbability();
  for (auto _ : state) {
    ClearTable();
    for (int x = 0; x <= TableLimit; ++x) DistributionTable.P[x] = x * 1e-4L;
    benchmark::DoNotOptimize(DistributionTable.P[TableLimit]);
  }
  Stop();
}
BENCHMARK(BM_TableFloor);

void BM_Binomial2400(benchmark::State& state) {
  StartProbability();
  for (auto _ : state) {
    ComputeBinomial(2400, 0.5L);
    if (state.range(0) != 0) DrawGraph();
  }
  Stop();
}
BENCHMARK(BM_Binomial2400)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Sample 999 of 999 + 999: 1000 terms of about 2000 factors each.
void BM_Hypergeometric999(benchmark::State& state) {
  StartProbability();
  for (auto _ : state) {
    ComputeHypergeometric(999, 999, 999);
    if (state.range(0) != 0) DrawGraph();
  }
  Stop();
}
BENCHMARK(BM_Hypergeometric999)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The baseline of the terms' precision: the same 1000 products, each factor
// taken in quadruple reals (a product and a quotient in software).
void BM_Hypergeometric999QuadrupleProducts(benchmark::State& state) {
  const int a = 999, b = 999, c = 999, d = a + b, t = d - c;
  std::vector<long double> p(c + 1);
  for (auto _ : state) {
    for (int x = 0; x <= c; ++x) {
      const int n = 2 * x > a ? a - x : x, m = 2 * (c - x) > b ? b - (c - x) : c - x;
      WideReal r = 1;
      int i = 0, j = 0, k = 0;
      while (k < n || j < m || i < t) {
        if (k < n && r < WideReal(1e300L)) r = r * (a - k) / (n - k), ++k;
        if (j < m && r < WideReal(1e300L)) r = r * (b - j) / (m - j), ++j;
        if (i < t) r = r * (t - i) / (d - i), ++i;
      }
      p[x] = static_cast<long double>(r);
    }
    benchmark::DoNotOptimize(p.data());
  }
}
BENCHMARK(BM_Hypergeometric999QuadrupleProducts)->Unit(benchmark::kMillisecond);

// N k = 2400 for k = 2, 6, 24, 99: the convolution does about (N k)^2 / 2
// additions whatever k is.
void BM_DiceSum2400(benchmark::State& state) {
  StartProbability();
  const int k = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ComputeDiceSum(static_cast<int16_t>(DiceSumLimit / k), static_cast<int16_t>(k));
    DrawGraph();
  }
  Stop();
}
BENCHMARK(BM_DiceSum2400)
    ->ArgName("k")
    ->Arg(2)
    ->Arg(6)
    ->Arg(24)
    ->Arg(99)
    ->Unit(benchmark::kMillisecond);

// The alternating sum: P(c) = k^-N sum_i (-1)^i C(N, i) C(c - 1 - k i, N - 1),
// every value of the table from its own sum. Exact only for a few dozen dice.
void AlternatingDiceSum(int n, int k) {
  const long double kn = expl(n * logl(k));
  for (int c = n; c <= n * k; ++c) {
    long double sum = 0;
    for (int i = 0; i <= (c - 1) / k; ++i) {
      const long double term =
          BinomialCoefficient(n, i) * BinomialCoefficient(c - 1 - k * i, n - 1);
      sum += i % 2 == 0 ? term : -term;
    }
    DistributionTable.P[c] = sum / kn;
  }
}

void BM_DiceSumMethods(benchmark::State& state) {
  StartProbability();
  const int n = static_cast<int>(state.range(1));
  for (auto _ : state) {
    if (state.range(0) == 0)
      AlternatingDiceSum(n, 6);
    else
      ComputeDiceSum(static_cast<int16_t>(n), 6);
    benchmark::DoNotOptimize(DistributionTable.P[n * 3]);
  }
  Stop();
}
BENCHMARK(BM_DiceSumMethods)
    ->ArgNames({"convolution", "N"})
    ->Args({0, 20})
    ->Args({1, 20})
    ->Args({0, 100})
    ->Args({1, 100})
    ->Unit(benchmark::kMillisecond);

// The normal window's C: the shaded curve and Simpson's area, for the default
// range and for the widest one (+-1250 standard units).
void BM_NormalCurve(benchmark::State& state) {
  StartProbability();
  const long double z = state.range(0) == 0 ? 1.5L : 1250;
  for (auto _ : state) {
    ClearWindow(PlotWindow);
    DrawShadedNormalCurve(-z, z);
    benchmark::DoNotOptimize(NormalArea(-z, z));
  }
  Stop();
}
BENCHMARK(BM_NormalCurve)->ArgName("wide")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
