// Box and whiskers: the lines at heights -1, 0 and 1, the labels in three
// rows above them (spaced by s, one text line in plot units).
#include "onevar/box_plot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "datasheet/sheet.h"
#include "onevar/histogram.h"
#include "platform/graphics.h"
#include "plot/plot_draw.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

// A label no wider than the window (one that does not fit is not drawn).
std::string Real(long double x) {
  return FitReal(x, Sheet.FieldWidth, Sheet.Places, ScreenWindow[PlotWindow].columns);
}

void Line(long double x1, long double y1, long double x2, long double y2) {
  DrawPlotLine({x1, y1}, {x2, y2});
}

}  // namespace

void BoxPlotXRange(long double min, long double max, long double& xMin, long double& xMax) {
  xMin = min;
  xMax = max;
  if (max > min) return;
  // One value only: the box shrinks to a line in the middle of the frame.
  const long double half = std::max(0.5L, 0.1L * std::fabs(min));
  xMin = min - half;
  xMax = max + half;
}

void DrawBoxPlot() {
  const SummaryStatisticsRecord& st = SummaryStatistics;
  const long double C = ScreenWindow[PlotWindow].columns;
  const long double L = std::max(ScreenWindow[PlotWindow].rows, 5);
  const long double s = 4 / (L - 4);
  BoxPlotXRange(st.Min, st.Max, PlotRange.XMin, PlotRange.XMax);
  const long double u = (PlotRange.XMax - PlotRange.XMin) / C;
  PlotRange.YMin = -2;
  PlotRange.YMax = 4 * s + 2;
  const uint8_t pending = MessageNumber;
  MessageNumber = 0;
  SetPlotFrameFromRange();
  if (MessageNumber != 0) return;  // no frame could be made of the range
  MessageNumber = pending;

  ClearWindow(PlotWindow);
  gfx::SetColour(MessageColour);
  Line(st.Min, 0, st.Q1, 0);
  Line(st.Q3, 0, st.Max, 0);
  Line(st.Q1, 1, st.Q3, 1);
  Line(st.Q1, -1, st.Q3, -1);
  Line(st.Q1, -1, st.Q1, 1);
  Line(st.Median, -1, st.Median, 1);
  Line(st.Q3, -1, st.Q3, 1);

  DrawPlotLabel(Real(st.Q1), {st.Q1, 2 + 2 * s}, TextColour, 2, 2);
  DrawPlotLabel(Real(st.Max), {st.Max - u, 2 + 3 * s}, TextColour, 2, 2);
  DrawPlotLabel(Real(st.Median), {st.Median, 2 + s}, TextColour, 1, 1);
  DrawPlotLabel(Real(st.Q3), {st.Q3, 2 + 2 * s}, TextColour, 0, 2);
  DrawPlotLabel(WithoutLeadingBlanks(Real(st.Min)), {st.Min + u, 2 + 3 * s}, TextColour, 0, 2);

  // The picture is a graph: Ctrl-P prints it and the keys no longer scroll
  // the grid it covers. Its co-ordinates are not the histogram's.
  HasGraph[PlotWindow] = true;
  Sheet.GridShown = false;
  ForgetHistogram();
  gfx::SetColour(TextColour);
}
