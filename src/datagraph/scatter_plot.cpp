// The scatter plot: ranges from the data, the frame box with its ticks, the
// axis labels and the point markers.
#include "datagraph/scatter_plot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "formula/numlib.h"
#include "platform/graphics.h"
#include "plot/plot_draw.h"
#include "plot/plot_frame.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/point_markers.h"
#include "ui/toolkit.h"

namespace {

constexpr uint8_t InconsistentData = 36;
// Spans below this are taken as 1, so that equal values still get a box.
constexpr long double SmallestSpan = 1E-17L;

// Where a pass found a new extreme (0: none).
struct ExtremeRows {
  int smallestX = 0, largestX = 0, smallestY = 0, largestY = 0;
};

// Strict comparisons: the first of equal extremes is the one remembered.
ExtremeRows FindExtremes(const DataSheet& sheet, ScatterPlotState& s) {
  ExtremeRows rows;
  for (int row = 1; row <= sheet.RowCount; ++row) {
    const long double x = sheet.Value(row, sheet.HorColumn);
    const long double y = sheet.Value(row, sheet.VerColumn);
    if (x < s.SmallestX) s.SmallestX = x, rows.smallestX = row;
    if (x > s.LargestX) s.LargestX = x, rows.largestX = row;
    if (y < s.SmallestY) s.SmallestY = y, rows.smallestY = row;
    if (y > s.LargestY) s.LargestY = y, rows.largestY = row;
  }
  return rows;
}

long double Span(long double low, long double high) {
  const long double d = high - low;
  return d < SmallestSpan ? 1.0L : d;
}

bool UsableRange(const PlotRangeRecord& r) {
  return std::isfinite(r.XMin) && std::isfinite(r.XMax) && std::isfinite(r.YMin) &&
         std::isfinite(r.YMax) && r.XMax > r.XMin && r.YMax > r.YMin;
}

// A value label in at most `room` characters: shortened, never cut, where the
// window is narrower (or lower) than the field.
std::string LabelText(long double value, int room) {
  return FitReal(value, Sheet.FieldWidth, Sheet.Places, room);
}

// Text with its reference point at the top-left pixel of a cell of the
// selected window.
void TextAtCell(int column, int row, gfx::HJustify h, gfx::VJustify v, const std::string& text) {
  gfx::SetTextJustify(h, v);
  gfx::OutTextXY(CellX(column), CellY(row), text);
}

// A column label centred at `centre` between two value labels that leave the
// pixels roomBegin..roomEnd free along its line. Where it fits there with a
// blank to each side it stays where it always was; otherwise it is cut to
// the room and centred in it, because a label written over a value label
// would turn its digits into others. The text drawn and its centre.
struct PlacedLabel {
  std::string text;
  int centre = 0;
};

PlacedLabel BetweenValueLabels(const std::string& label, int centre, int roomBegin, int roomEnd) {
  const int blank = gfx::TextWidth(" ");
  roomBegin += blank;
  roomEnd -= blank;
  const int width = gfx::TextWidth(label);
  if (centre - width / 2 >= roomBegin && centre - width / 2 + width <= roomEnd)
    return {label, centre};
  const int fits = blank > 0 && roomEnd > roomBegin ? (roomEnd - roomBegin) / blank : 0;
  std::string text = label.substr(0, static_cast<size_t>(fits));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return {text, roomBegin + (roomEnd - roomBegin) / 2};
}

}  // namespace

void ComputeScatterRanges(const DataSheet& sheet, int columns, int lines, ScatterPlotState& s,
                          PlotRangeRecord& range) {
  if (!sheet.Accumulate) {
    s.SmallestX = s.SmallestY = HugeLimit;
    s.LargestX = s.LargestY = -HugeLimit;
  }
  const ExtremeRows rows = FindExtremes(sheet, s);
  // With Accumulate on, a label keeps its value unless this pass moved its end.
  if (rows.smallestX) s.LeftLabel = sheet.Value(rows.smallestX, sheet.HorColumn);
  if (rows.largestX) s.RightLabel = sheet.Value(rows.largestX, sheet.HorColumn);
  if (rows.smallestY) s.BottomLabel = sheet.Value(rows.smallestY, sheet.VerColumn);
  if (rows.largestY) s.TopLabel = sheet.Value(rows.largestY, sheet.VerColumn);

  const long double dx = Span(s.SmallestX, s.LargestX);
  const long double dy = Span(s.SmallestY, s.LargestY);
  const long double C = columns, L = lines;
  s.BoxLeft = s.SmallestX - 1.5L * dx / C;
  s.BoxRight = s.LargestX + 1.5L * dx / C;
  s.BoxBottom = s.SmallestY - 1.5L * dy / L;
  s.BoxTop = s.LargestY + 1.5L * dy / L;
  // Wider margins on the left and at the bottom leave room for the labels.
  range.XMin = s.SmallestX - 5.5L * dx / C;
  range.XMax = s.LargestX + 2.5L * dx / C;
  range.YMin = s.SmallestY - 3.5L * dy / L;
  range.YMax = s.LargestY + 2.5L * dy / L;
}

long double TickX(const ScatterPlotState& s, int q) {
  return ((10 - q) * s.LeftLabel + q * s.RightLabel) * 0.1L;
}

long double TickY(const ScatterPlotState& s, int q) {
  return ((10 - q) * s.BottomLabel + q * s.TopLabel) * 0.1L;
}

void DrawFrameBox() {
  const ScatterPlotState& s = ScatterState;
  ClearWindow(PlotWindow);
  gfx::SetColour(MessageColour);
  HasGraph[PlotWindow] = true;
  Sheet.GridShown = false;
  DrawPlotLine({s.BoxLeft, s.BoxTop}, {s.BoxLeft, s.BoxBottom});
  DrawPlotLine({s.BoxRight, s.BoxBottom}, {s.BoxLeft, s.BoxBottom});
  if (Sheet.DataMode == 2) {
    const PlotFrameRecord& f = PlotFrame[PlotWindow];
    for (int q = 0; q <= 10; ++q) {
      const long double tx = TickX(s, q), ty = TickY(s, q);
      DrawPlotLine({tx, s.BoxBottom}, {tx, s.BoxBottom + 0.01L * f.VerticalHalfWidth});
      DrawPlotLine({s.BoxLeft, ty}, {s.BoxLeft + 0.01L * f.HalfWidth, ty});
    }
  }
  DrawPlotLine({s.BoxLeft, s.BoxTop}, {s.BoxRight, s.BoxTop});
  DrawPlotLine({s.BoxRight, s.BoxBottom}, {s.BoxRight, s.BoxTop});
  gfx::SetColour(TextColour);
}

namespace {

// The x value labels at cells leftColumn and rightColumn of the last text
// line, the HorColumn label between them, and the y labels upwards in the
// third column.
void DrawLabels(const std::string& left, int leftColumn, const std::string& right,
                int rightColumn) {
  const ScatterPlotState& s = ScatterState;
  const int C = ScreenWindow[PlotWindow].columns, L = ScreenWindow[PlotWindow].rows;
  SelectWindow(PlotWindow);
  gfx::SetColour(TextColour);
  using H = gfx::HJustify;
  using V = gfx::VJustify;

  TextAtCell(leftColumn, L, H::Left, V::Top, left);
  TextAtCell(rightColumn, L, H::Left, V::Top, right);
  const PlacedLabel across =
      BetweenValueLabels(Sheet.Label(Sheet.HorColumn), CellX((C + 1) / 2),
                         CellX(leftColumn) + gfx::TextWidth(left), CellX(rightColumn));
  gfx::SetTextJustify(H::Centre, V::Top);
  gfx::OutTextXY(across.centre, CellY(L), across.text);

  gfx::SetTextStyle(gfx::Direction::Vertical, 1);
  const std::string bottom = WithoutLeadingBlanks(LabelText(s.BottomLabel, L - 1));
  const std::string top = LabelText(s.TopLabel, L - 1);
  TextAtCell(3, L - 1, H::Left, V::Bottom, bottom);
  TextAtCell(3, 1, H::Left, V::Top, top);
  const PlacedLabel up =
      BetweenValueLabels(Sheet.Label(Sheet.VerColumn), CellY(L / 2), CellY(1) + gfx::TextWidth(top),
                         CellY(L - 1) - gfx::TextWidth(bottom));
  gfx::SetTextJustify(H::Left, V::Centre);
  gfx::OutTextXY(CellX(3), up.centre, up.text);
  gfx::SetTextStyle(gfx::Direction::Horizontal, 1);
  gfx::SetTextJustify(H::Left, V::Top);
}

// The first cell of a text whose middle comes nearest to pixel column x of
// the window, kept inside columns 1..C.
int CellCentredAt(int x, const std::string& text, int C) {
  const int n = static_cast<int>(text.size());
  const long double start = (x - CellMargin) - n * CellWidth / 2.0L;
  const int column = static_cast<int>(std::floor(start / CellWidth + 0.5L)) + 1;
  return std::clamp(column, 1, std::max(1, C - n + 1));
}

}  // namespace

void DrawAxisLabels() {
  const int C = ScreenWindow[PlotWindow].columns;
  const std::string left = WithoutLeadingBlanks(LabelText(ScatterState.LeftLabel, C));
  const std::string right = LabelText(ScatterState.RightLabel, C);
  DrawLabels(left, 1, right, C - static_cast<int>(right.size()) + 1);
}

void DrawAxisLabelsUnder(long double leftX, long double rightX) {
  const int C = ScreenWindow[PlotWindow].columns;
  SelectWindow(PlotWindow);
  // The values in their full field first; where the two would touch (a
  // narrow window), in half the line each, which always leaves a blank
  // between them at the ends of the line.
  for (int room : {C, (C - 1) / 2}) {
    const std::string left = WithoutLeadingBlanks(LabelText(ScatterState.LeftLabel, room));
    const std::string right = WithoutLeadingBlanks(LabelText(ScatterState.RightLabel, room));
    const int leftColumn = CellCentredAt(ColumnOf(leftX), left, C);
    const int rightColumn = CellCentredAt(ColumnOf(rightX), right, C);
    if (leftColumn + static_cast<int>(left.size()) < rightColumn) {
      DrawLabels(left, leftColumn, right, rightColumn);
      return;
    }
    if (room < C) DrawLabels(left, 1, right, C - static_cast<int>(right.size()) + 1);
  }
}

void DrawScatterPoints() {
  SelectWindow(PlotWindow);
  const gfx::Picture& marker = PointMarker(Sheet.VerColumn, DrawingColour);
  const int centreY = PointMarkerCentreY();
  for (int row = 1; row <= Sheet.RowCount; ++row) {
    const WorldPoint p{Sheet.Value(row, Sheet.HorColumn), Sheet.Value(row, Sheet.VerColumn)};
    if (!InsidePlotFrame(p)) continue;
    gfx::PutImage(ColumnOf(p.x) - 2, RowOf(p.y) - centreY, marker, gfx::WriteMode::Copy);
  }
}

void ScatterPlot() {
  ComputeScatterRanges(Sheet, ScreenWindow[PlotWindow].columns, ScreenWindow[PlotWindow].rows,
                       ScatterState, PlotRange);
  if (!UsableRange(PlotRange)) {
    MessageNumber = InconsistentData;
    UpdatePlotFrame();  // PlotRange from the frame that stays
    return;
  }
  SetPlotFrameFromRange();
  if (Sheet.WindowRefresh) {
    DrawFrameBox();
    DrawAxisLabels();
  }
  DrawScatterPoints();
  // Points drawn over whatever was shown (refresh off) make it a graph too:
  // Ctrl-W and Ctrl-X then act on it, and the keys no longer scroll a grid
  // that the points cover.
  HasGraph[PlotWindow] = true;
  Sheet.GridShown = false;
  gfx::SetColour(TextColour);
}
