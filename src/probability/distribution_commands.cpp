// The bar graph of the distribution table and its listing.
#include "probability/distribution_commands.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "help/textlist.h"
#include "plot/plot_draw.h"
#include "plot/plot_frame.h"
#include "probability/distribution_table.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

// The bars' x range: the computed range without the ends whose P is below
// one pixel of the screen's height.
struct BarRange {
  int lo = 0, hi = 0;
  long double maxP = 0;
};

// maxP and the mode (the first of equal maxima), then the ends trimmed.
BarRange FindBarRange() {
  DistributionTableRecord& t = DistributionTable;
  BarRange r{std::max<int>(t.ComputedLow, 0), std::min<int>(t.ComputedHigh, TableLimit), 0};
  t.Mode = static_cast<int16_t>(r.lo);
  for (int x = r.lo; x <= r.hi; ++x) {
    if (t.P[x] > r.maxP) {
      r.maxP = t.P[x];
      t.Mode = static_cast<int16_t>(x);
    }
  }
  const long double threshold = r.maxP / MaxY;
  while (t.P[r.lo] < threshold && r.lo < r.hi) ++r.lo;
  while (t.P[r.hi] < threshold && r.lo < r.hi) --r.hi;
  return r;
}

// The frame leaves 3.5 text rows below the axis and 1.5 above the highest bar.
void SetDistributionRange(const BarRange& r) {
  const long double span = r.hi - r.lo, rows = ScreenWindow[PlotWindow].rows;
  PlotRange.XMin = r.lo - 0.05L * span;
  PlotRange.XMax = r.hi + 0.05L * span;
  PlotRange.YMin = 3.5L * r.maxP / (5 - rows);
  PlotRange.YMax = (rows - 3.5L) * r.maxP / (rows - 5);
  SetPlotFrameFromRange();
}

// Bars evenly spaced by whole pixels, centred in the window.
void DrawBars(const BarRange& r) {
  const int span = r.hi - r.lo, maxX = PlotMaxX();
  const int step = (maxX - 16) / span, offset = (maxX - step * span) / 2;
  gfx::SetColour(TextColour);
  DrawPlotLine({r.lo - 0.05L * span, 0}, {r.hi + 0.05L * span, 0});
  gfx::SetColour(HiliteColour);
  for (int x = r.lo; x <= r.hi; ++x) {
    const long double X = XOfColumn((x - r.lo) * step + offset);
    DrawPlotLine({X, 0}, {X, DistributionTable.P[x]});
  }
  gfx::SetColour(TextColour);
}

// "label value" at the start of a row and "label value" ending in the last
// column but one.
void WriteTextRow(int row, const std::string& left, const std::string& label, int value) {
  const int columns = ScreenWindow[PlotWindow].columns;
  const std::string right = label + std::to_string(value);
  MoveToCell(1, row);
  WriteHot(left);
  if (!label.empty()) {
    MoveToCell(columns - static_cast<int>(right.size()), row);
    WriteHot(right);
  }
}

// In a narrow window the mean keeps a blank before "Mode: " and the standard
// deviation ends at the window's edge: shortened there, never cut.
void WriteGraphTexts(const BarRange& r) {
  const DistributionTableRecord& t = DistributionTable;
  const int rows = ScreenWindow[PlotWindow].rows, columns = ScreenWindow[PlotWindow].columns;
  const int modeLength = static_cast<int>(("Mode: " + std::to_string(t.Mode)).size());
  WriteTextRow(rows - 2, "minX: " + std::to_string(r.lo), "maxX: ", r.hi);
  WriteTextRow(rows - 1, "Mean: " + FitReal(t.Mean, 8, 4, columns - modeLength - 8),
               "Mode: ", t.Mode);
  WriteTextRow(rows, "Standard Dev: " + FitReal(t.StandardDeviation, 10, 5, columns - 14), "", 0);
}

}  // namespace

void DrawDistribution() {
  DistributionTable.GraphTitle = DistributionTable.Title;
  const BarRange r = FindBarRange();
  const int span = r.hi - r.lo;
  // Too flat, a single value, or more values than pixel columns (a step of
  // less than one pixel would pile the bars onto one column).
  if (r.maxP < 1e-17L || span == 0 || span > PlotMaxX() - 16) {
    MessageNumber = 38;
    return;
  }
  SetDistributionRange(r);
  DrawBars(r);
  WriteGraphTexts(r);
  HasGraph[PlotWindow] = true;
}

void ListTableValues(bool toPrinter) {
  const DistributionTableRecord& t = DistributionTable;
  if (toPrinter) TextListTarget = 0;
  BeginTextList(t.Title);
  const int low = std::max<int>(t.LoX, 0), high = std::min<int>(t.HiX, TableLimit);
  // A window narrower than a line gets the probabilities rounded to what it
  // shows, not cut after its last column.
  const int room = toPrinter ? 18 : ScreenWindow[TextListTarget].columns - 6;
  for (int x = low; x <= high; ++x) {
    char number[8];
    std::snprintf(number, sizeof number, "%4d", x);
    AddTextLine(std::string(number) + "  " + FitReal(t.P[x], 18, 16, room), true);
  }
  if (toPrinter) {
    EndPrintedList(false);
    TextListTarget = 2;
  } else {
    BrowseTextList();
  }
}
