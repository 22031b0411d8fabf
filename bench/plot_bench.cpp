// Speed of drawing through the plot window: a formula curve evaluated at every
// plotting step across window 2, the axes, and circles of the side counts the
// simulations and the density command give.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "formula/evaluate.h"
#include "formula/formula.h"
#include "platform/graphics.h"
#include "plot/plot_draw.h"
#include "plot/plot_frame.h"
#include "ui/layout.h"

namespace {

void StartPlotWindow() {
  std::string error;
  if (gfx::OpenGraphics(9, 2, error) != gfx::kGraphicsOk) throw std::runtime_error(error);
  InitFormulaLanguage();
  DeriveDisplayMetrics();
  ComputeLayout();
  PlotDensity = 1;
  ResetPlotFrames();
}

// One curve across window 2 at the density given as the argument.
void BM_FormulaCurve(benchmark::State& state) {
  StartPlotWindow();
  PlotDensity = static_cast<long double>(state.range(0));
  UpdatePlotFrame();
  std::string text = "SIN(3*X)*EXP(-X*X/8)";
  Formula f;
  CompileFormula(text, f, false);
  long points = 0;
  for (auto _ : state) {
    WorldPoint previous{PlotRange.XMin, 0};
    for (long i = 0; PlotRange.XMin + i * PlotStep <= PlotRange.XMax; ++i) {
      long double x = PlotRange.XMin + i * PlotStep;
      FormulaVariables[VariableSlot('X')] = x;
      long double y = EvaluateFormula(f);
      if (!TakeEvalError()) DrawPlotLine(previous, {x, y});
      previous = {x, y};
      ++points;
    }
  }
  state.SetItemsProcessed(points);
  gfx::CloseGraphics();
}
BENCHMARK(BM_FormulaCurve)->Arg(1)->Arg(10)->Arg(1000);

void BM_DrawPlotAxes(benchmark::State& state) {
  StartPlotWindow();
  for (auto _ : state) {
    DrawPlotAxes();
    benchmark::DoNotOptimize(gfx::FrameBuffer()[0]);
  }
  gfx::CloseGraphics();
}
BENCHMARK(BM_DrawPlotAxes);

// A circle as wide as the window: 1000 sides at density 1, up to the most
// sides a circle gets.
void BM_DrawPlotCircle(benchmark::State& state) {
  StartPlotWindow();
  PlotDensity = static_cast<long double>(state.range(0));
  UpdatePlotFrame();
  for (auto _ : state) {
    DrawPlotCircle({0, 0}, 5, 11);
    benchmark::DoNotOptimize(gfx::FrameBuffer()[0]);
  }
  state.counters["sides"] = static_cast<double>(CircleSides(5));
  gfx::CloseGraphics();
}
BENCHMARK(BM_DrawPlotCircle)->Arg(1)->Arg(1000);

}  // namespace
