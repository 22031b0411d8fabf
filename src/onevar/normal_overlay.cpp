// The normal overlay through DrawFitCurve and NormalOverlayFormula.
#include "onevar/normal_overlay.h"

#include <cmath>
#include <numbers>

#include "datagraph/fit_curve.h"
#include "datasheet/sheet.h"
#include "formula/evaluate.h"
#include "onevar/histogram.h"
#include "ui/messages.h"

namespace {

constexpr uint8_t NothingToShow = 25;

}  // namespace

bool SetNormalOverlayVariables() {
  const SummaryStatisticsRecord& s = SummaryStatistics;
  if (!(s.StdDev > 0)) return false;
  const long double sqrtTwoPi = std::sqrt(2 * std::numbers::pi_v<long double>);
  FormulaVariables[VariableSlot('S')] = s.StdDev / GroupWidth;
  FormulaVariables[VariableSlot('M')] = (s.Mean - GroupStart) / GroupWidth;
  FormulaVariables[VariableSlot('A')] = s.Items * GroupWidth / (sqrtTwoPi * s.StdDev);
  return true;
}

void DrawNormalOverlay() {
  const bool spread = SetNormalOverlayVariables();
  // In the one-variable menu the only other graph is the box plot, whose
  // co-ordinates are data values: the curve needs the histogram's.
  if (!PlotWindowShowsHistogram()) DrawHistogramFrame();
  if (!spread) {
    MessageNumber = NothingToShow;
    return;
  }
  DrawFitCurve(NormalOverlayFormula);
}
