// The normal curve window: its parameters, the shaded curve and the area.
#include "probability/normal_curve.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "plot/plot_draw.h"
#include "plot/plot_frame.h"
#include "probability/distribution_table.h"
#include "probability/probability_keys.h"
#include "probability/problem_window.h"
#include "ui/globalkeys.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

long double StandardNormalDensity(long double z) {
  return expl(-z * z / 2) * InverseRootTwoPi;
}

long double NormalArea(long double z1, long double z2) {
  constexpr long double Cut = 40, Piece = 4;
  z1 = std::max(z1, -Cut);
  z2 = std::min(z2, Cut);
  if (!(z2 > z1)) return 0;
  const int intervals = 500 * std::max(1, static_cast<int>(ceill((z2 - z1) / Piece)));
  const long double h = (z2 - z1) / intervals;
  auto f = [z1, h](int i) { return StandardNormalDensity(z1 + i * h); };
  long double sum = 0;
  for (int j = 1; j <= intervals / 2; ++j) sum += f(2 * j - 2) + 4 * f(2 * j - 1) + f(2 * j);
  return h / 3 * sum;
}

namespace {

struct NormalParameters {
  long double mean = 0, sigma = 1, lo = -1, hi = 1.5L;
};
NormalParameters normal;

// The area of the shaded curve: shown in the cumulative field for as long as
// the picture it belongs to stays in its window (a print, the colours or a
// key list leave it; bars, the banner or an edit of the values take it away).
struct ShownArea {
  bool shown = false;
  int window = 2;
  long double area = 0;
};
ShownArea shownArea;

constexpr const char* CurveTitle = "Std Normal Curve";

bool CurveStillShown() {
  return shownArea.shown && HasGraph[shownArea.window] &&
         DistributionTable.GraphTitle == CurveTitle;
}

constexpr int MeanRow = 5, SigmaRow = 6;

// The standard normal curve over -4..4 and the lines that close the range's
// region: both verticals and the base line.
void DrawCurveAndRange(long double z1, long double z2) {
  gfx::SetColour(HiliteColour);
  const long double step = 3 * (PlotRange.XMax - PlotRange.XMin) / PlotMaxX();
  WorldPoint from{-4, StandardNormalDensity(-4)};
  for (long double x = -4; x <= 4;) {
    x += step;
    const WorldPoint to{x, StandardNormalDensity(x)};
    DrawPlotLine(from, to);
    from = to;
  }
  DrawPlotLine({z1, 0}, {z1, StandardNormalDensity(z1)});
  DrawPlotLine({z2, 0}, {z2, StandardNormalDensity(z2)});
  DrawPlotLine({z1, 0}, {z2, 0});
}

// Fills the region under the curve with pattern 9. The seed is the middle of
// the part of the range inside the frame (none when the range lies outside
// it), just above the base line, and only where the region is at least one
// pixel high and one pixel column wide there, so the fill never leaks over
// the curve. Clearing the y axis inside the range also clears a vertical that
// shares its pixel column; the verticals are drawn again to keep the region
// closed.
void ShadeRange(long double z1, long double z2) {
  if (z1 * z2 < 0) {
    gfx::SetColour(0);
    DrawPlotLine({0, 0.01L}, {0, 0.39L});
    gfx::SetColour(HiliteColour);
    DrawPlotLine({z1, 0}, {z1, StandardNormalDensity(z1)});
    DrawPlotLine({z2, 0}, {z2, StandardNormalDensity(z2)});
  }
  const long double a = std::max(z1, PlotRange.XMin), b = std::min(z2, PlotRange.XMax);
  if (!(a < b) || ColumnOf(b) - ColumnOf(a) < 2) return;
  const long double middle = (a + b) / 2;
  const int column = ColumnOf(middle), top = RowOf(StandardNormalDensity(middle));
  int row = RowOf(0.01L);
  if (row <= top) row = RowOf(0) - 1;
  if (row <= top || row >= RowOf(0)) return;
  gfx::SetFillStyle(9, MessageColour);
  gfx::FloodFill(column, row, HiliteColour);
  gfx::SetFillStyle(1, MaxColour);
}

}  // namespace

void DrawShadedNormalCurve(long double z1, long double z2) {
  ClearWindow(PlotWindow);
  const long double rows = ScreenWindow[PlotWindow].rows;
  PlotRange = {-4, 4, -0.8L / (rows - 5), 0.45L * (rows - 3) / (rows - 5)};
  SetPlotFrameFromRange();
  DrawPlotAxes();
  DrawCurveAndRange(z1, z2);
  ShadeRange(z1, z2);
}

namespace {

// C: the curve, the shaded range and its area in the cumulative field.
void ShowNormalArea() {
  const long double z1 = (normal.lo - normal.mean) / normal.sigma;
  const long double z2 = (normal.hi - normal.mean) / normal.sigma;
  if (!(2 * fabsl(z1) <= 2500) || !(2 * fabsl(z2) <= 2500)) {
    MessageNumber = 3;  // "out of bounds"
    return;
  }
  DrawShadedNormalCurve(z1, z2);
  DistributionTable.GraphTitle = CurveTitle;
  shownArea = {true, PlotWindow, NormalArea(z1, z2)};
  // "done" stays pending, so that the window's next pass shows it beside the
  // area instead of clearing it at once.
  MessageNumber = 37;
}

// The four values, and the area while its curve is shown (else the field is
// cleared).
void WriteFields() {
  WriteRealField(9, 17, MeanRow, 9, 5, normal.mean);
  WriteRealField(9, 17, SigmaRow, 9, 5, normal.sigma);
  WriteRealField(RangeColumn1, RangeColumn2 + 5, LoXRow, 9, 5, normal.lo);
  WriteRealField(RangeColumn1, RangeColumn2 + 5, HiXRow, 9, 5, normal.hi);
  shownArea.shown = CurveStillShown();
  if (shownArea.shown)
    WriteRealField(4, 13, RangeProbabilityRow, 10, 8, shownArea.area);
  else
    ClearCells(4, RangeProbabilityRow, 13, RangeProbabilityRow);
}

void CarryOut(uint8_t key) {
  // The area shown belongs to the values it was computed for: an edit of
  // Mean, Sigma, Lo x or Hi x clears it until the next C, as the discrete
  // windows clear their range probability while the table is not valid.
  if (KeySet("MSLH").Contains(key)) {
    shownArea.shown = false;
    ClearCells(4, RangeProbabilityRow, 13, RangeProbabilityRow);
  }
  switch (key) {
    case 'M':
      normal.mean = RealEntry(9, 17, MeanRow);
      break;
    case 'S':
      normal.sigma = RealEntry(9, 17, SigmaRow);
      // A refused formula keeps its own message; a Sigma too small to divide
      // by is the silent "nothing entered" (C then says "positive value?").
      if (MessageNumber == 0 && normal.sigma < 1e-17L) MessageNumber = 12;
      break;
    case 'L':
      normal.lo = RealEntry(RangeColumn1, RangeColumn2 + 5, LoXRow);
      break;
    case 'H':
      normal.hi = RealEntry(RangeColumn1, RangeColumn2 + 5, HiXRow);
      break;
    case 'C':
      // Sigma must be positive to convert to standard units; the range must
      // not be empty.
      if (!(normal.sigma >= 1e-17L))
        MessageNumber = 11;  // "positive value?"
      else if (!(normal.hi > normal.lo) || normal.hi < normal.lo + 1e-17L)
        MessageNumber = 36;  // "inconsistent data"
      else
        ShowNormalArea();
      break;
    default:
      DispatchProbabilityKey(key);
      break;
  }
}

}  // namespace

void NormalWindow() {
  normal = NormalParameters{};
  shownArea = ShownArea{};
  const KeySet keys = {CtrlKey('D'), CtrlKey('H'), CtrlKey('K'), CtrlKey('P'),
                       '?',          KeyAltF,      KeyAltH,      KeyAltK};
  uint8_t key = CtrlKey('K');  // so that the window is drawn the first time
  bool listShown = false;
  for (;;) {
    if (RedrawKeySet.Contains(key) || listShown)
      DrawParametersWindow("Normal Curve", {" @Mean =", "@Sigma ="}, {});
    ShowMessage();
    WriteFields();
    GlobalKeySet = keys;
    key = ChooseKey(GlobalKeySet + KeySet("CHLMS"));
    if (key == KeyEsc) return;
    listShown = IsKeyListKey(key);
    CarryOut(key);
  }
}
