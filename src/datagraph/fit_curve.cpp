// DrawFitCurve: evaluate, clip to the axes box, join what is left.
#include "datagraph/fit_curve.h"

#include <cmath>

#include "datagraph/scatter_plot.h"
#include "datasheet/sheet.h"
#include "formula/evaluate.h"
#include "platform/graphics.h"
#include "plot/plot_draw.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

// Far more points than any window has pixel columns at the highest density;
// it only keeps the count a number.
constexpr long double MostSteps = 1E9L;

}  // namespace

int64_t FitCurveSteps(long double left, long double right, long double step) {
  if (!(step > 0) || !(right > left)) return 0;
  const long double steps = std::ceil((right - left) / step);
  return static_cast<int64_t>(std::fmin(steps, MostSteps));
}

void DrawFitCurve(const Formula& formula) {
  DrawCurve([&formula](long double x, long double& y) {
    FormulaVariables[VariableSlot('X')] = x;
    y = EvaluateFormula(formula);
    return !TakeEvalError();
  });
}

void DrawCurve(const CurveFunction& curve) {
  ShowPauseQuit();
  if (HasGraph[PlotWindow])
    SelectWindow(PlotWindow);
  else
    ScatterPlot();
  const ScatterPlotState& box = ScatterState;
  gfx::SetColour(DrawingColour);
  // x is counted in steps from the left, so that it moves on even where one
  // step is below the rounding of x.
  const int64_t steps = FitCurveSteps(box.BoxLeft, box.BoxRight, PlotStep);
  WorldPoint previous;
  bool joined = false;
  for (int64_t k = 0; k < steps && !StopRequested; ++k) {
    const long double x = box.BoxLeft + k * PlotStep;
    long double y = 0;
    const bool failed = !curve(x, y);
    if (failed || !std::isfinite(y) || y > box.BoxTop || y < box.BoxBottom) {
      joined = false;
    } else {
      const WorldPoint p{x, y};
      if (joined) DrawPlotLine(previous, p);
      previous = p;
      joined = true;
    }
    RunKeys();
  }
  gfx::SetColour(TextColour);
  SelectWindow(MenuWindow);
}
