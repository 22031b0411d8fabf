// The fits of the box: least squares and median-median for the six equation
// types, the summary points, and the equation they leave in FitFormula and
// the formula variables A, B, C, M, N.
#include "twovar/fit_commands.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "datagraph/fit_curve.h"
#include "datagraph/scatter_plot.h"
#include "datasheet/sheet.h"
#include "formula/evaluate.h"
#include "formula/formula.h"
#include "formula/numlib.h"
#include "plot/plot_frame.h"
#include "twovar/fit_sheet.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/point_markers.h"
#include "ui/toolkit.h"

FitBoxRecord FitBox;
SummaryTriple SummaryPoints{};

namespace {

enum FitKind { Linear = 0, Semilog, Loglog, Power, Quadratic, Exponential };

const char* const CurveTexts[FitTypeCount] = {"MX+N",       "EXP(MX+N)", "EXP(M*LN(X)+N)",
                                              "EXP(N)*X^M", "AXX+BX+C",  "EXP(MX+N)"};
const char* const Titles[FitTypeCount] = {"Y = AX+B",  "LN(Y) = AX+B", "LN(Y) = A*LN(X)+B",
                                          "Y = A*X^B", "Y = AXX+BX+C", "Y = A*B^X"};

long double& Variable(char letter) {
  return FormulaVariables[VariableSlot(letter)];
}

// A text that always compiles; a failure must not leave a message.
void CompileQuietly(std::string text, Formula& formula) {
  const uint8_t pending = MessageNumber;
  CompileFormula(text, formula, false);
  MessageNumber = pending;
}

// e^v for A and B of the power and exponential types: beyond HugeLimit the
// fit reports an overflow rather than show a number the curve cannot reach.
bool ExpWithinLimit(long double v, long double& result) {
  const long double e = std::exp(v);
  if (!(e <= HugeLimit)) return false;
  result = e;
  return true;
}

// Compiles the type's curve, makes its title the text shown, and sets A and
// B from M and N (type 4 keeps A, B, C as the parabola left them).
void SetEquation() {
  FitText = CurveTexts[FitType];
  CompileQuietly(FitText, FitFormula);
  FitBox.Title = Titles[FitType];
  FitBox.TitleType = FitType;
  const long double m = Variable('M'), n = Variable('N');
  long double a = m, b = n;
  bool fits = true;
  if (FitType == Power) fits = ExpWithinLimit(n, a), b = m;
  if (FitType == Exponential) fits = ExpWithinLimit(n, a) && ExpWithinLimit(m, b);
  if (!fits) {
    MessageNumber = OverflowMessage;
    return;
  }
  if (FitType != Quadratic) Variable('A') = a, Variable('B') = b;
}

bool UsesLogarithms() {
  return FitType != Linear && FitType != Quadratic;
}

// The points a fit of FitType works on: the data, or their logarithms (of y;
// of x too for loglog and power).
bool FitPoints(std::vector<FitPoint>& points) {
  points = SheetPoints();
  if (!UsesLogarithms()) return true;
  ReportFitStatus(LogarithmsOf(points, FitType == Loglog || FitType == Power));
  return MessageNumber == 0;
}

void StoreLine(const LineFit& line) {
  Variable('M') = line.slope;
  Variable('N') = line.intercept;
}

void StoreParabola(const QuadraticFit& q) {
  Variable('A') = q.a;
  Variable('B') = q.b;
  Variable('C') = q.c;
}

// "Corr: " and r in 12 characters with 10 decimals, written in cells 2..19
// of row 6. A negative r is one character longer; it drops decimals
// (rounded, as every number on screen) until it fits, rather than lose its
// last digit at the end of the cells.
std::string CorrelationOf(const LineFit& line) {
  if (!line.hasCorrelation) return {};
  const std::string label = "Corr: ";
  const int room = 18 - static_cast<int>(label.size());
  char text[40];
  for (int places = 10;; --places) {
    long double r = line.correlation;
    if (std::fabs(r) < 0.5L * std::pow(10.0L, -places)) r = 0;  // no "-0.000"
    const int length = std::snprintf(text, sizeof text, "%12.*Lf", places, r);
    if (length <= room || places == 0) break;
  }
  return label + text;
}

// The summary points of the fit's points, then the median-median line (and,
// for the parabola, the parabola through them); results stored only when
// the whole fit succeeds.
void MedianMedianFit(const std::vector<FitPoint>& points) {
  std::vector<int> order;
  if (!XOrderOf(points, order)) return;
  const SummaryFit summary = SummaryPointsOf(points, order);
  ReportFitStatus(summary.status);
  if (MessageNumber != 0) return;
  SummaryPoints = summary.points;
  const LineFit line = MedMedLineOf(summary.points);
  ReportFitStatus(line.status);
  if (MessageNumber != 0) return;
  if (FitType == Quadratic) {
    const QuadraticFit q = ParabolaThrough(summary.points);
    ReportFitStatus(q.status);
    if (MessageNumber != 0) return;
    StoreParabola(q);
  }
  StoreLine(line);
}

void LeastSquaresFit(const std::vector<FitPoint>& points) {
  if (FitType == Quadratic) {
    const QuadraticFit q = LeastSquaresQuadraticOf(points);
    ReportFitStatus(q.status);
    if (MessageNumber == 0) StoreParabola(q);
    return;
  }
  const LineFit line = LeastSquaresLineOf(points);
  ReportFitStatus(line.status);
  CorrelationText = MessageNumber == 0 ? CorrelationOf(line) : std::string();
  if (MessageNumber == 0) StoreLine(line);
}

// After a fit: the equation and its curve, or, when it failed, the typed
// function again (and nothing drawn). A fit that draws its curve (L, M)
// replaces the interpolation polynomial; the summary points draw no curve,
// so a polynomial on show stays what the box shows and predicts.
bool ShowFitOutcome(bool drawsCurve) {
  FitBox.TypedFunctionShown = false;
  if (MessageNumber == 0) SetEquation();
  if (MessageNumber != 0) {
    ShowTypedFunction();
    return false;
  }
  if (drawsCurve) FitBox.LagrangeMode = false;
  return true;
}

void DrawSummaryMarkers() {
  SelectWindow(PlotWindow);
  const gfx::Picture& marker = PointMarker(0, TextColour);
  for (const FitPoint& p : SummaryPoints) {
    if (!InsidePlotFrame({p.x, p.y})) continue;
    gfx::PutImage(ColumnOf(p.x) - 2, RowOf(p.y) - PointMarkerCentreY(), marker,
                  gfx::WriteMode::Copy);
  }
  SelectWindow(MenuWindow);
}

void ShowSummaryBox() {
  ClearWindow(MenuWindow);
  WriteTitle("Summary Points");
  for (int i = 1; i <= 3; ++i) {
    WriteRealField(2, 18, 3 * i + 1, 17, 15, SummaryPoints[i - 1].x);
    WriteRealField(2, 18, 3 * i + 2, 17, 15, SummaryPoints[i - 1].y);
  }
  PressAnyKey();
}

}  // namespace

void ShowTypedFunction() {
  FitBox.TypedFunctionShown = true;
  FitText = OtherFunctionText;
  CompileQuietly(FitText, FitFormula);
}

void FitCommand(bool medianMedian) {
  std::vector<FitPoint> points;
  if (FitPoints(points)) {
    if (medianMedian)
      MedianMedianFit(points);
    else
      LeastSquaresFit(points);
  }
  if (!ShowFitOutcome(true)) return;
  DrawFitCurve(FitFormula);
  if (medianMedian) CorrelationText.clear();
}

void SummaryPointsCommand() {
  if (!HasGraph[PlotWindow]) ScatterPlot();
  std::vector<FitPoint> points;
  if (MessageNumber == 0 && FitPoints(points)) MedianMedianFit(points);
  if (!ShowFitOutcome(false)) return;
  CorrelationText.clear();
  DrawSummaryMarkers();
  ShowSummaryBox();
}
