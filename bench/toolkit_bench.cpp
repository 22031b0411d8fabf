// Speed of the toolkit's hot paths: FormatReal (every real on screen passes
// through it, tables show hundreds) and WriteHot (every menu line).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/graphics.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

namespace {

void BM_FormatRealFixed(benchmark::State& state) {
  long double x = 123.456L;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatReal(x, 10, 4));
    x += 0.001L;
  }
}
BENCHMARK(BM_FormatRealFixed);

void BM_FormatRealScientific(benchmark::State& state) {
  long double x = 1.2345e300L;
  for (auto _ : state) benchmark::DoNotOptimize(FormatReal(x, 10, 4));
}
BENCHMARK(BM_FormatRealScientific);

void BM_FormatRealHuge(benchmark::State& state) {
  // The fixed form of 1E+4000 has thousands of digits before it is given up.
  long double x = 1e4000L;
  for (auto _ : state) benchmark::DoNotOptimize(FormatReal(x, 10, 4));
}
BENCHMARK(BM_FormatRealHuge);

void BM_WriteHotMenuLine(benchmark::State& state) {
  std::string error;
  gfx::OpenGraphics(9, 2, error);
  DeriveDisplayMetrics();
  ComputeLayout();
  for (auto _ : state) {
    ClearWindow(3);
    WriteHot("  @1-variable data");
  }
  gfx::CloseGraphics();
}
BENCHMARK(BM_WriteHotMenuLine);

}  // namespace
