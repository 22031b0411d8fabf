// The scatter plot: its ranges and axes box, the frame box with its tick
// marks, the axis labels, and the point markers, read back from the pixels.
#include "datagraph/scatter_plot.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "formula/numlib.h"
#include "plot/plot_frame.h"
#include "twovar/twovar_fixture.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

constexpr long double Tolerance = 1e-15L;

struct RangeCase {
  const char* name;
  std::vector<long double> xs, ys;
  int columns, lines;
  // Expected axes box and plot range.
  long double boxLeft, boxRight, boxBottom, boxTop;
  long double xMin, xMax, yMin, yMax;
};

// Spans over 40 columns and 20 lines: the box reaches 1.5 cells beyond the
// data, the range 5.5 cells on the left, 2.5 on the right and at the top, 3.5
// at the bottom.
const RangeCase RangeCases[] = {
    {"spread",
     {1, 3, 2},
     {10, 30, 20},
     40,
     20,  //
     0.925L,
     3.075L,
     8.5L,
     31.5L,
     0.725L,
     3.125L,
     6.5L,
     32.5L},
    {"all x equal",
     {5, 5, 5},
     {0, 2, 4},
     40,
     20,  // dx counts as 1
     4.9625L,
     5.0375L,
     -0.3L,
     4.3L,
     4.8625L,
     5.0625L,
     -0.7L,
     4.5L},
    {"span below 1E-17",
     {1, 1 + 1e-18L, 1},
     {-4, -4, -4},
     40,
     20,
     1 - 1.5L / 40,
     1 + 1e-18L + 1.5L / 40,
     -4.075L,
     -3.925L,
     1 - 5.5L / 40,
     1 + 1e-18L + 2.5L / 40,
     -4.175L,
     -3.875L},
    {"negative",
     {-8, -2},
     {-1, -3},
     60,
     30,  //
     -8.15L,
     -1.85L,
     -3.1L,
     -0.9L,
     -8.55L,
     -1.75L,
     -3.2333333333333333333L,
     -0.8333333333333333333L},
};

class RangesTest : public TwoVarTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangesTest, BoxAndRangeFollowTheExtremes) {
  const RangeCase& c = GetParam();
  Sheet.RowCount = static_cast<int>(c.xs.size());
  for (int i = 0; i < Sheet.RowCount; ++i) {
    Sheet.Value(i + 1, 1) = c.xs[i];
    Sheet.Value(i + 1, 2) = c.ys[i];
  }
  ScatterPlotState s;
  PlotRangeRecord r;
  ComputeScatterRanges(Sheet, c.columns, c.lines, s, r);
  EXPECT_NEAR(s.BoxLeft, c.boxLeft, Tolerance);
  EXPECT_NEAR(s.BoxRight, c.boxRight, Tolerance);
  EXPECT_NEAR(s.BoxBottom, c.boxBottom, Tolerance);
  EXPECT_NEAR(s.BoxTop, c.boxTop, Tolerance);
  EXPECT_NEAR(r.XMin, c.xMin, Tolerance);
  EXPECT_NEAR(r.XMax, c.xMax, Tolerance);
  EXPECT_NEAR(r.YMin, c.yMin, Tolerance);
  EXPECT_NEAR(r.YMax, c.yMax, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, RangesTest, ::testing::ValuesIn(RangeCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST_F(TwoVarTest, LabelsAreTheExtremesOfThePlottedColumns) {
  Sheet.ColumnCount = 3;
  SetColumn(1, {4, -2, 7});
  SetColumn(3, {0.5, 9, -1});
  Sheet.HorColumn = 1;
  Sheet.VerColumn = 3;
  ScatterPlotState s;
  PlotRangeRecord r;
  ComputeScatterRanges(Sheet, 56, 29, s, r);
  EXPECT_EQ(s.LeftLabel, -2);
  EXPECT_EQ(s.RightLabel, 7);
  EXPECT_EQ(s.BottomLabel, -1);
  EXPECT_EQ(s.TopLabel, 9);
}

// With Accumulate on the extremes only grow, and a label changes only where
// this plot found a new extreme; off, every plot starts afresh.
TEST_F(TwoVarTest, AccumulateKeepsEarlierExtremesAndTheirLabels) {
  ScatterPlotState s;
  PlotRangeRecord r;
  SetColumn(1, {0, 10});
  SetColumn(2, {0, 10});
  ComputeScatterRanges(Sheet, 56, 29, s, r);

  SetColumn(1, {2, 12});
  SetColumn(2, {3, 4});
  Sheet.Accumulate = true;
  ComputeScatterRanges(Sheet, 56, 29, s, r);
  EXPECT_EQ(s.SmallestX, 0);
  EXPECT_EQ(s.LargestX, 12);
  EXPECT_EQ(s.SmallestY, 0);
  EXPECT_EQ(s.LargestY, 10);
  EXPECT_EQ(s.LeftLabel, 0);
  EXPECT_EQ(s.RightLabel, 12);
  EXPECT_EQ(s.BottomLabel, 0);
  EXPECT_EQ(s.TopLabel, 10);

  Sheet.Accumulate = false;
  ComputeScatterRanges(Sheet, 56, 29, s, r);
  EXPECT_EQ(s.SmallestX, 2);
  EXPECT_EQ(s.LargestY, 4);
  EXPECT_EQ(s.LeftLabel, 2);
  EXPECT_EQ(s.TopLabel, 4);
}

TEST_F(TwoVarTest, TicksDivideTheLabelledRangeIntoTenths) {
  ScatterPlotState s;
  s.LeftLabel = 2, s.RightLabel = 12, s.BottomLabel = -5, s.TopLabel = 5;
  EXPECT_EQ(TickX(s, 0), 2);
  EXPECT_NEAR(TickX(s, 3), 5, Tolerance);
  EXPECT_EQ(TickX(s, 10), 12);
  EXPECT_EQ(TickY(s, 0), -5);
  EXPECT_NEAR(TickY(s, 5), 0, Tolerance);
  EXPECT_EQ(TickY(s, 10), 5);
}

// ---------------------------------------------------------------------------
// The frame box.

class FrameBoxTest : public TwoVarTest {
 protected:
  void Plot(int mode) {
    Sheet.DataMode = mode;
    SetColumn(1, {1, 3, 2});
    SetColumn(2, {10, 30, 20});
    ScatterPlot();
    ASSERT_EQ(MessageNumber, 0);
    left = ColumnOf(ScatterState.BoxLeft);
    right = ColumnOf(ScatterState.BoxRight);
    bottom = RowOf(ScatterState.BoxBottom);
    top = RowOf(ScatterState.BoxTop);
  }
  int left = 0, right = 0, bottom = 0, top = 0;
};

TEST_F(FrameBoxTest, TheBoxIsDrawnInTheAxesColour) {
  Plot(2);
  for (int x : {left, (left + right) / 2, right}) {
    EXPECT_EQ(PlotPixel(x, top), MessageColour) << x;
    EXPECT_EQ(PlotPixel(x, bottom), MessageColour) << x;
  }
  for (int y : {top, (top + bottom) / 2, bottom}) {
    EXPECT_EQ(PlotPixel(left, y), MessageColour) << y;
    EXPECT_EQ(PlotPixel(right, y), MessageColour) << y;
  }
  EXPECT_TRUE(HasGraph[PlotWindow]);
  EXPECT_FALSE(Sheet.GridShown);
}

// The ticks stand inside the box at the tenths of the labelled range: x = 1,
// 1.2, ... 3 along the bottom and y = 10, 12, ... 30 along the left side.
TEST_F(FrameBoxTest, TwoVariableModeHasElevenTicksPerAxis) {
  Plot(2);
  int bottomTicks = 0, leftTicks = 0;
  for (int q = 0; q <= 10; ++q) {
    bottomTicks += PlotPixel(ColumnOf(1 + 0.2L * q), bottom - 1) == MessageColour;
    leftTicks += PlotPixel(left + 1, RowOf(10 + 2.0L * q)) == MessageColour;
  }
  EXPECT_EQ(bottomTicks, 11);
  EXPECT_EQ(leftTicks, 11);
  // Nowhere else does the axes colour stand just inside the bottom line.
  int marked = 0;
  for (int x = left + 1; x < right; ++x) marked += PlotPixel(x, bottom - 1) == MessageColour;
  EXPECT_EQ(marked, 11);
}

TEST_F(FrameBoxTest, OneVariableModeHasNoTicks) {
  Plot(1);
  int marked = 0;
  for (int x = left + 1; x < right; ++x) marked += PlotPixel(x, bottom - 1) == MessageColour;
  for (int y = top + 1; y < bottom; ++y) marked += PlotPixel(left + 1, y) == MessageColour;
  EXPECT_EQ(marked, 0);
  EXPECT_EQ(PlotPixel(left, top), MessageColour);
}

// ---------------------------------------------------------------------------
// Axis labels.

TEST_F(TwoVarTest, XLabelsEndTheLastLineWithTheColumnLabelCentred) {
  Sheet.Label(1) = "Height";
  SetColumn(1, {1, 3, 2});
  SetColumn(2, {10, 30, 20});
  ScatterPlot();
  const int C = ScreenWindow[2].columns, L = ScreenWindow[2].rows;
  std::string expected(C, ' ');
  expected.replace(0, 5, "1.000");                 // leading blanks removed
  expected.replace(C - 7, 7, "  3.000");           // ends in the last column
  expected.replace((C + 1) / 2 - 4, 6, "Height");  // centred on column (C + 1) div 2
  EXPECT_EQ(PlotRow(L), expected);
}

// The y labels and the VerColumn label run upwards in the third column: the
// top label from the top, the column label around the middle line, the bottom
// label ending where line L - 1 begins.
TEST_F(TwoVarTest, YLabelsRunUpwardsInTheThirdColumn) {
  Sheet.Label(2) = "Weight";
  SetColumn(1, {1, 3, 2});
  SetColumn(2, {10, 30, 20});
  ScatterPlot();
  const int L = ScreenWindow[2].rows;
  SelectWindow(PlotWindow);
  const int x1 = CellX(3), x2 = CellX(3) + 7;
  struct Span {
    int y1, y2;
  };
  const int mid = CellY(L / 2);
  const Span spans[] = {
      {CellY(1), CellY(1) + 8 * 7 - 1},          // " 30.000"
      {mid - 24, mid + 23},                      // "Weight"
      {CellY(L - 1) - 8 * 6, CellY(L - 1) - 1},  // "10.000"
  };
  for (const Span& s : spans) EXPECT_GT(CountSet(x1, s.y1, x2, s.y2), 0) << s.y1;
  for (int y = 0; y < CellY(L); ++y) {
    bool inSpan = false;
    for (const Span& s : spans) inSpan = inSpan || (y >= s.y1 && y <= s.y2);
    if (!inSpan) {
      EXPECT_EQ(CountSet(x1, y, x2, y), 0) << "row " << y;
    }
  }
}

// ---------------------------------------------------------------------------
// Point markers.

struct MarkerCase {
  int verColumn;
  std::vector<std::string> shape;
};

const MarkerCase MarkerCases[] = {
    {2, {"#####", "#...#", "#...#", "#...#", "#####"}},   // square outline
    {3, {"..#..", "..#..", "#####", "..#..", "..#.."}},   // plus
    {4, {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},   // cross
    {15, {"..#..", "..#..", "#####", "..#..", "..#.."}},  // 12 + k is shape k
};

class MarkerTest : public TwoVarTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerTest, EachYColumnHasItsOwnMarker) {
  const MarkerCase& c = GetParam();
  Sheet.ColumnCount = c.verColumn;
  Sheet.VerColumn = c.verColumn;
  SetColumn(1, {1, 2, 3});
  SetColumn(c.verColumn, {5, 1, 3});
  ScatterPlot();
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(MarkerAt({Sheet.Value(row, 1), Sheet.Value(row, c.verColumn)}), c.shape)
        << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MarkerTest, ::testing::ValuesIn(MarkerCases),
                         [](const auto& info) {
                           return "column" + std::to_string(info.param.verColumn);
                         });

// Points exactly on the frame's border lie outside it and get no marker.
TEST_F(TwoVarTest, APointOnTheFrameBorderIsNotMarked) {
  PlotRange = {0, 10, 0, 10};
  SetPlotFrameFromRange();
  ClearWindow(PlotWindow);
  Sheet.VerColumn = 2;
  SetColumn(1, {10, 5, 0, 5, 9.5});
  SetColumn(2, {5, 10, 5, 0, 5});
  DrawScatterPoints();
  const int maxX = ScreenWindow[PlotWindow].width1, maxY = ScreenWindow[PlotWindow].height1;
  const int midX = ColumnOf(5), midY = RowOf(5);
  EXPECT_EQ(CountSet(maxX - 3, midY - 3, maxX, midY + 3), 0) << "right border";
  EXPECT_EQ(CountSet(midX - 3, 0, midX + 3, 3), 0) << "top border";
  EXPECT_EQ(CountSet(0, midY - 3, 3, midY + 3), 0) << "left border";
  EXPECT_EQ(CountSet(midX - 3, maxY - 3, midX + 3, maxY), 0) << "bottom border";
  EXPECT_EQ(MarkerAt({9.5L, 5}), MarkerCases[0].shape) << "just inside";
}

// However the points scatter, each lies inside the axes box and is marked.
TEST_F(TwoVarTest, EveryPointOfAPlotIsMarked) {
  Sheet.ColumnCount = 3;
  Sheet.VerColumn = 3;
  Sheet.RowCount = 24;
  for (int i = 1; i <= 24; ++i) {
    Sheet.Value(i, 1) = -3.5L + i;
    Sheet.Value(i, 3) = 100.0L * ((i * 7) % 24);
  }
  ScatterPlot();
  for (int i = 1; i <= 24; ++i) {
    const WorldPoint p{Sheet.Value(i, 1), Sheet.Value(i, 3)};
    EXPECT_TRUE(p.x > ScatterState.BoxLeft && p.x < ScatterState.BoxRight);
    EXPECT_TRUE(p.y > ScatterState.BoxBottom && p.y < ScatterState.BoxTop);
    EXPECT_EQ(PlotPixel(ColumnOf(p.x), RowOf(p.y)), DrawingColour) << "row " << i;
  }
}

// ---------------------------------------------------------------------------
// Window refresh off, and ranges the frame cannot take.

TEST_F(TwoVarTest, WithoutRefreshThePointsGoOverWhatIsShown) {
  SelectWindow(PlotWindow);
  gfx::PutPixel(3, 3, 5);
  Sheet.GridShown = true;
  HasGraph[PlotWindow] = false;
  Sheet.WindowRefresh = false;
  SetColumn(1, {1, 2, 3});
  SetColumn(2, {1, 2, 3});
  ScatterPlot();
  EXPECT_EQ(PlotPixel(3, 3), 5) << "the window was cleared";
  EXPECT_EQ(PlotPixel(ColumnOf(ScatterState.BoxLeft), RowOf(ScatterState.BoxTop)), 0)
      << "a frame was drawn";
  EXPECT_EQ(MarkerAt({2, 2}), MarkerCases[0].shape);
  // The points make a graph: Ctrl-W can switch refresh on again.
  EXPECT_TRUE(HasGraph[PlotWindow]);
  EXPECT_FALSE(Sheet.GridShown);
}

TEST_F(TwoVarTest, ValuesTooLargeForTheMarginsDrawNothing) {
  SetColumn(1, {1e30L, 1e30L});
  SetColumn(2, {1, 2});
  const std::vector<uint8_t> before = shelltest::ScreenCopy();
  const PlotFrameRecord frame = PlotFrame[PlotWindow];
  ScatterPlot();
  EXPECT_EQ(MessageNumber, 36);
  EXPECT_EQ(shelltest::ScreenCopy(), before);
  EXPECT_EQ(PlotFrame[PlotWindow].HalfWidth, frame.HalfWidth);
  EXPECT_EQ(PlotRange.XMax, frame.Centre.x + frame.HalfWidth);
}

}  // namespace
