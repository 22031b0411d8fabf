// The histogram: the scatter plot's frame and labels around bars of the
// class counts.
#include "onevar/histogram.h"

#include <algorithm>
#include <string>
#include <vector>

#include "datagraph/scatter_plot.h"
#include "datasheet/sheet.h"
#include "onevar/groups.h"
#include "onevar/statistics.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "plot/plot_frame.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

namespace {

constexpr int FillPatternCount = 11;

// Per screen window: its graph is the histogram (valid while HasGraph holds),
// drawn for these classes. A curve over it needs the same classes.
struct ShownHistogram {
  bool shown = false;
  long double start = 0, width = 0;
  int count = 0;
};
ShownHistogram histogramShown[10] = {};

// Text cells the labels need beside the axes box: the x labels take the last
// line, the vertical y labels the third column.
constexpr long double LabelLines = 1.5L, LabelColumns = 4.0L;

// The margin before a box of `extent` units that leaves `cells` of the
// window's `count` cells free, given the margin `other` on the far side:
// m * count / (m + extent + other) >= cells.
long double MarginForCells(long double cells, long double count, long double extent,
                           long double other) {
  return count > cells ? cells * (extent + other) / (count - cells) : 0;
}

// The axes box in class units and the plot range around it, with room on the
// left and at the bottom for the labels. The margins grow with the counts;
// with few classes or low counts (none at all: an empty histogram) they are
// widened to the cells the labels need, so the frame never runs through them.
void SetHistogramRange() {
  const long double g = GroupCount, top = ClassTable.MaxCount;
  const long double C = ScreenWindow[PlotWindow].columns, L = ScreenWindow[PlotWindow].rows;
  ScatterState.BoxLeft = -1;
  ScatterState.BoxRight = g + 1;
  ScatterState.BoxBottom = -1;
  ScatterState.BoxTop = top + 1;
  const long double right = 2 * g / C, above = top / L;
  const long double left = std::max(5 * g / C, MarginForCells(LabelColumns, C, g + 2, right));
  const long double below = std::max(2 * top / L, MarginForCells(LabelLines, L, top + 2, above));
  PlotRange.XMin = -1 - left;
  PlotRange.XMax = g + 1 + right;
  PlotRange.YMin = -1 - below;
  PlotRange.YMax = top + 1 + above;
  SetPlotFrameFromRange();
}

// The scatter plot's labels with the histogram's ends: the smallest value
// and the last class's upper limit along x, each under the point it names,
// with the sample's label between them, and
// 0 and the largest count up the "Freq" axis. The stored labels of columns 1
// and 2 and the right x label come back.
void DrawHistogramLabels() {
  Sheet.HorColumn = 1;
  Sheet.VerColumn = 2;
  const std::string label1 = Sheet.Label(1), label2 = Sheet.Label(2);
  const long double right = ScatterState.RightLabel;
  Sheet.Label(1) = Sheet.Label(SampleLabelColumn());
  Sheet.Label(2) = "Freq";
  ScatterState.LeftLabel = SummaryStatistics.Min;
  ScatterState.RightLabel = ClassTable.Classes[GroupCount].Upper;
  ScatterState.BottomLabel = 0;
  ScatterState.TopLabel = ClassTable.MaxCount;
  // In class units the smallest value stands at (Min - GroupStart) / width
  // (0 unless Min value was changed) and the last upper limit at GroupCount:
  // each label goes under its own point, inside the frame's ends at -1 and
  // GroupCount + 1.
  DrawAxisLabelsUnder((SummaryStatistics.Min - GroupStart) / GroupWidth, GroupCount);
  Sheet.Label(1) = label1;
  Sheet.Label(2) = label2;
  ScatterState.RightLabel = right;
}

}  // namespace

void DrawHistogramFrame() {
  CountClasses();
  SetHistogramRange();
  DrawFrameBox();
  DrawHistogramLabels();
  histogramShown[PlotWindow] = {true, GroupStart, GroupWidth, GroupCount};
}

void DrawHistogramBars() {
  SelectWindow(PlotWindow);
  int pattern = static_cast<int>(rnd::UniformInt(FillPatternCount)) + 1;
  for (int i = 1; i <= GroupCount; ++i) {
    pattern = pattern % FillPatternCount + 1;
    gfx::SetFillStyle(pattern, TextColour);
    gfx::SetColour(DrawingColour);
    const int left = ColumnOf(i - 1), right = ColumnOf(i);
    const int bottom = RowOf(0), top = RowOf(ClassTable.Classes[i].Count);
    gfx::FillPolygon({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
  }
  gfx::SetColour(TextColour);
}

void DrawHistogram() {
  DrawHistogramFrame();
  DrawHistogramBars();
}

bool PlotWindowShowsHistogram() {
  const ShownHistogram& h = histogramShown[PlotWindow];
  return HasGraph[PlotWindow] && h.shown && h.start == GroupStart && h.width == GroupWidth &&
         h.count == GroupCount;
}

void ForgetHistogram() {
  for (ShownHistogram& h : histogramShown) h = {};
}
