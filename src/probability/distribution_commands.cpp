// The bar graph of the distribution table and its listing.
#include "probability/distribution_commands.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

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

// The frame leaves half a text row more than the texts take below the axis
// (3.5 rows for the usual three) and 1.5 rows above the highest bar.
void SetDistributionRange(const BarRange& r, int textRows) {
  const long double span = r.hi - r.lo, rows = ScreenWindow[PlotWindow].rows;
  // Every window has room for at least a row of bars (the smallest, a
  // quarter of the 320 x 200 plot area, has 12 rows).
  const long double below = textRows + 0.5L, barRows = std::max(rows - below - 1.5L, 1.0L);
  PlotRange.XMin = r.lo - 0.05L * span;
  PlotRange.XMax = r.hi + 0.05L * span;
  PlotRange.YMin = -below * r.maxP / barRows;
  PlotRange.YMax = (rows - below) * r.maxP / barRows;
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

// One row of the texts under the bars: a text at its start and, when there is
// one, a second text ending in the last column but one.
struct TextRow {
  std::string left, right;
};

// Whether the pair fits on one row with a blank between them.
bool FitsBeside(const std::string& left, const std::string& right, int columns) {
  return static_cast<int>(left.size() + 1 + right.size()) <= columns - 1;
}

// Whether a number fits where it was shortened to: no "*" in place of it.
bool Shows(const std::string& number) {
  return !number.empty() && number.find('*') == std::string::npos;
}

// A whole number after its label: it shows only with all its digits.
std::vector<std::string> CountRows(const std::string& label, int value, int columns) {
  const std::string digits = std::to_string(value);
  return LabelledRows(
      label, [&](int room) { return static_cast<int>(digits.size()) <= room ? digits : ""; },
      columns);
}

void AddLeftRows(std::vector<TextRow>& rows, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) rows.push_back({text, ""});
}

// The pair on one row where it fits (the mean with all its digits), else each
// text on rows of its own, from the row's start.
void AddPair(std::vector<TextRow>& rows, const std::vector<std::string>& left,
             const std::vector<std::string>& right, int columns) {
  if (left.size() == 1 && right.size() == 1 && FitsBeside(left[0], right[0], columns)) {
    rows.push_back({left[0], right[0]});
  } else {
    AddLeftRows(rows, left);
    AddLeftRows(rows, right);
  }
}

// minX and maxX, Mean and Mode, each pair on one row as the wide windows have
// them, or on two rows where a window is too narrow for the pair: no number
// is drawn over another. The mean stays beside the mode while it shows there
// as a number (with fewer digits where it must), else it takes a row of its
// own. The standard deviation is shortened to the window's edge, never cut.
// A label with its number wider than the window takes two rows or more.
std::vector<TextRow> GraphTexts(const BarRange& r) {
  const DistributionTableRecord& t = DistributionTable;
  const int columns = ScreenWindow[PlotWindow].columns;
  std::vector<TextRow> rows;
  AddPair(rows, CountRows("minX: ", r.lo, columns), CountRows("maxX: ", r.hi, columns), columns);
  const std::string mode = "Mode: " + std::to_string(t.Mode);
  const std::string besideMode = FitReal(t.Mean, 8, 4, columns - static_cast<int>(mode.size()) - 8);
  if (Shows(besideMode)) {
    rows.push_back({"Mean: " + besideMode, mode});
  } else {
    const auto mean = [&](int room) { return FitReal(t.Mean, 8, 4, room); };
    AddPair(rows, LabelledRows("Mean: ", mean, columns), CountRows("Mode: ", t.Mode, columns),
            columns);
  }
  const auto deviation = [&](int room) { return FitReal(t.StandardDeviation, 10, 5, room); };
  AddLeftRows(rows, LabelledRows("Standard Dev: ", deviation, columns));
  return rows;
}

void WriteGraphTexts(const std::vector<TextRow>& texts) {
  const int rows = ScreenWindow[PlotWindow].rows, columns = ScreenWindow[PlotWindow].columns;
  int row = rows - static_cast<int>(texts.size());
  for (const TextRow& text : texts) {
    ++row;
    MoveToCell(1, row);
    WriteHot(text.left);
    if (text.right.empty()) continue;
    MoveToCell(columns - static_cast<int>(text.right.size()), row);
    WriteHot(text.right);
  }
}

}  // namespace

std::vector<std::string> LabelledRows(const std::string& label,
                                      const std::function<std::string(int room)>& number,
                                      int columns) {
  const std::string whole = number(columns - static_cast<int>(label.size()));
  if (Shows(whole)) return {label + whole};
  std::vector<std::string> rows;
  size_t start = label.find_first_not_of(' ');
  while (start != std::string::npos) {
    const size_t end = std::min(label.find(' ', start), label.size());
    const std::string word = label.substr(start, end - start);
    if (rows.empty() || static_cast<int>(rows.back().size() + 1 + word.size()) > columns)
      rows.push_back(word);
    else
      rows.back() += " " + word;
    start = label.find_first_not_of(' ', end);
  }
  if (rows.empty()) return {WithoutLeadingBlanks(number(columns))};  // a label of blanks
  const std::string beside = number(columns - static_cast<int>(rows.back().size()) - 1);
  if (Shows(beside))
    rows.back() += " " + WithoutLeadingBlanks(beside);
  else
    rows.push_back(WithoutLeadingBlanks(number(columns)));
  return rows;
}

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
  const std::vector<TextRow> texts = GraphTexts(r);
  SetDistributionRange(r, static_cast<int>(texts.size()));
  DrawBars(r);
  WriteGraphTexts(texts);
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
