// The box's commands around the fitted curve: the typed function, the
// residuals, the interpolation polynomial and the two predictions.
#include <cmath>
#include <string>

#include "datagraph/fit_curve.h"
#include "datasheet/display.h"
#include "datasheet/sheet.h"
#include "formula/evaluate.h"
#include "formula/formula.h"
#include "formula/numlib.h"
#include "formula/read_number.h"
#include "platform/graphics.h"
#include "twovar/fit_commands.h"
#include "twovar/fit_sheet.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

long double& VariableX() {
  return FormulaVariables[VariableSlot('X')];
}

// The curve the prediction and the search read: the polynomial in
// LagrangeMode, FitFormula otherwise; false where it has no value.
bool CurveAt(long double x, long double& y) {
  if (FitBox.LagrangeMode) {
    bool overflow = false;
    y = LagrangeValue(FitBox.Table, x, overflow);
    return !overflow;
  }
  VariableX() = x;
  y = EvaluateFormula(FitFormula);
  return !TakeEvalError();
}

}  // namespace

void OtherFunctionCommand() {
  FitText = OtherFunctionText;
  OpenEntryField(1, 3, 19, 6);
  EntryPrefix = 4;
  gfx::OutText("Y = ");
  CompileFormula(FitText, FitFormula, true);
  // A text that fails becomes "0", which is also what FitFormula now holds;
  // the box shows it either way, so what is shown is what is predicted.
  const bool compiled = MessageNumber == 0;
  if (!compiled) FitText = ZeroText;
  FitBox.TypedFunctionShown = true;
  OtherFunctionText = FitText;
  FitBox.LagrangeMode = false;
  if (!compiled) return;
  DrawFitCurve(FitFormula);
  CorrelationText.clear();
}

void ResidualsCommand() {
  const int dest = Sheet.DestColumn;
  if (dest <= Sheet.ColumnCount) {
    MessageNumber = ReplaceColumnMessage;
    ConfirmYesNo();
    if (MessageNumber != 0) return;
  }
  for (int row = 1; row <= Sheet.RowCount; ++row) {
    VariableX() = Sheet.Value(row, Sheet.HorColumn);
    const long double curve = EvaluateFormula(FitFormula);
    if (TakeEvalError()) MessageNumber = NotUnderstoodMessage;
    long double residual = Sheet.Value(row, Sheet.VerColumn) - curve;
    if (!std::isfinite(residual)) residual = 0, MessageNumber = OverflowMessage;
    Sheet.Store(row, dest, residual);
  }
  if (MessageNumber != 0) return;
  Sheet.Label(dest) = "Residuals";
  Sheet.WorkTouched = true;
  if (Sheet.ColumnCount < dest) Sheet.ColumnCount = dest;
  ShowDataSheet();
}

void InterpolationCommand() {
  if (!FitBox.InterpolationPossible || Sheet.RowCount < 2 || Sheet.RowCount > LagrangeMostPoints)
    return;
  ReportFitStatus(BuildLagrangeTable(SheetPoints(), FitBox.Table));
  if (MessageNumber != 0) return;
  FitBox.LagrangeMode = true;
  // A point where the polynomial overflows is a gap in the curve.
  DrawCurve([](long double x, long double& y) {
    bool overflow = false;
    y = LagrangeValue(FitBox.Table, x, overflow);
    return !overflow;
  });
}

void SolveCommand() {
  OpenEntryField(6, 16, 18, 16);
  long double target = 0;
  ReadNumber(target);
  if (MessageNumber != 0) target = 0;
  MessageNumber = 0;
  const ScatterPlotState& s = ScatterState;
  ShowPauseQuit();
  const SolveResult r = SolveForXOn(CurveAt, target, s.LeftLabel, s.RightLabel, HugeLimit, [] {
    RunKeys();
    return !StopRequested;
  });
  if (r.found) {
    FitBox.PredictionX = r.x;
  } else {
    FitBox.PredictionX = s.LeftLabel;
    MessageNumber = NoSolutionMessage;
  }
}

long double PredictedY() {
  long double y = 0;
  if (!CurveAt(FitBox.PredictionX, y))
    MessageNumber = FitBox.LagrangeMode ? OverflowMessage : InconsistentMessage;
  return y;
}
