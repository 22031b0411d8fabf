// The one-variable pictures on a headless VGA screen: the "Statistics" box,
// the histogram, the box plot and the normal overlay through DrawFitCurve,
// read back from the framebuffer.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "datagraph/fit_curve.h"
#include "formula/evaluate.h"
#include "onevar/box_plot.h"
#include "onevar/histogram.h"
#include "onevar/normal_overlay.h"
#include "onevar_fixture.h"
#include "plot/plot_frame.h"
#include "ui/point_markers.h"

namespace {

class GraphsTest : public OneVarTest {
 public:
  // The pixels of a colour in the PlotWindow.
  struct Pixel {
    int x, y;
  };
  static std::vector<Pixel> PixelsOf(int colour) {
    std::vector<Pixel> found;
    const ScreenWindowRecord& w = ScreenWindow[PlotWindow];
    for (int y = 0; y <= w.height1; ++y)
      for (int x = 0; x <= w.width1; ++x)
        if (WindowPixel(PlotWindow, x, y) == colour) found.push_back({x, y});
    return found;
  }

  static std::string Padded(const std::string& text) {
    return text + std::string(ScreenWindow[MenuWindow].columns - text.size(), ' ');
  }
};

TEST_F(GraphsTest, TheStatisticsBoxShowsTheStoredSummary) {
  PrepareOneTo(4, 2, 2);
  Sheet.Value(1, 1) = 100;  // changed after the computation: not shown
  Sheet.DataSetName = "A@B";
  ShowStatisticsBox();
  const std::vector<std::string> rows = WindowText(MenuWindow);
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "    Statistics"},     {3, "File: A@B"},          {4, "   Items: 4"},
      {6, "     Min:   1.000"},  {7, "Quartile:   1.250"},  {8, "  Median:   2.500"},
      {9, "Quartile:   3.750"},  {10, "     Max:   4.000"}, {12, "   Range:   3.000"},
      {13, "MidRange:   2.500"}, {14, "    Mean:   2.500"}, {16, "Mean Dev:   1.000"},
      {17, " Std Dev:   1.118"}};
  for (const auto& [row, text] : expected) EXPECT_EQ(rows[row - 1], Padded(text)) << "row " << row;
  EXPECT_EQ(rows[4], Padded(""));
  EXPECT_EQ(rows[10], Padded(""));
}

// 1..10 from 0 in two classes: bars of 4 and 6 in class units 0..1 and 1..2.
TEST_F(GraphsTest, TheHistogramDrawsABarPerClassInsideTheScatterFrame) {
  PrepareOneTo(10, 5, 2);
  GroupStart = 0;
  DeriveGroupWidth();
  const std::string label2 = Sheet.Label(2) = "Second";
  Sheet.Label(1) = "Distance";  // centred on a whole cell: an even length
  DrawHistogram();
  EXPECT_TRUE(HasGraph[PlotWindow]);
  EXPECT_TRUE(PlotWindowShowsHistogram());
  EXPECT_FALSE(Sheet.GridShown);
  EXPECT_EQ(ScatterState.BoxRight, 3);
  EXPECT_EQ(ScatterState.BoxTop, 7);
  // Pattern pixels in TextColour above the first bar only where the second
  // one rises: between the heights 4 and 6.
  auto filled = [](long double x1, long double x2, long double y1, long double y2) {
    return CountInWindow(PlotWindow, ColumnOf(x1) + 2, RowOf(y2) + 2, ColumnOf(x2) - 2,
                         RowOf(y1) - 2, TextColour);
  };
  EXPECT_GT(filled(0, 1, 0, 4), 0);
  EXPECT_EQ(filled(0, 1, 4, 6), 0);
  EXPECT_GT(filled(1, 2, 4, 6), 0);
  EXPECT_EQ(filled(1, 2, 6, 7), 0);
  // The axis labels: the smallest value under its place in the first class
  // (x 0.2), the sample's label, the last class's upper limit under the last
  // bar's right end (x 2), each as near as the cells allow; the stored label
  // 2 and right x label come back afterwards.
  const std::vector<std::string> text = WindowText(PlotWindow);
  const std::string& bottom = text.back();
  auto middle = [&bottom](const std::string& label) {
    const size_t at = bottom.find(label);
    EXPECT_NE(at, std::string::npos) << label << " in " << bottom;
    return CellX(static_cast<int>(at) + 1) + static_cast<int>(label.size()) * CellWidth / 2;
  };
  EXPECT_LE(std::abs(middle("1.000") - ColumnOf(0.2L)), CellWidth / 2) << bottom;  // 1 / 5
  EXPECT_LE(std::abs(middle("10.000") - ColumnOf(2)), CellWidth / 2) << bottom;
  EXPECT_NE(bottom.find(" Distance "), std::string::npos) << bottom;
  EXPECT_EQ(Sheet.Label(2), label2);
  EXPECT_EQ(ScatterState.RightLabel, 10);
}

// The frame leaves the last line to the x labels and the first three columns
// to the vertical y labels, also with no value in any class (the margins that
// grow with the counts are then 0) and with only two low classes.
TEST_F(GraphsTest, TheHistogramFrameLeavesRoomForTheLabels) {
  struct Case {
    const char* name;
    long double start;
    int classes;
    const char* lastLimit;
  } cases[] = {{"no value in any class", 100, 2, "102.000"},
               {"two classes", 0, 2, "10.000"},
               {"ten classes", 0, 10, "10.000"}};
  for (const Case& c : cases) {
    PrepareOneTo(10, 5, c.classes);
    GroupStart = c.start;
    GroupWidth = c.start > 10 ? 1 : 10.0L / c.classes;
    DrawHistogram();
    const int rows = ScreenWindow[PlotWindow].rows;
    EXPECT_LT(RowOf(ScatterState.BoxBottom), CellY(rows) - 1) << c.name;
    EXPECT_GT(ColumnOf(ScatterState.BoxLeft), CellX(4)) << c.name;
    // The labels are all there, on the last line and in column 3.
    const std::vector<std::string> text = WindowText(PlotWindow);
    EXPECT_NE(text.back().find("1.000"), std::string::npos) << c.name << ": " << text.back();
    EXPECT_NE(text.back().find(c.lastLimit), std::string::npos) << c.name << ": " << text.back();
  }
}

TEST_F(GraphsTest, TheBoxPlotMarksTheFiveValues) {
  PrepareOneTo(10, 5, 2);
  DrawBoxPlot();
  const SummaryStatisticsRecord& s = SummaryStatistics;
  auto line = [](long double x, long double y) {
    return WindowPixel(PlotWindow, ColumnOf(x), RowOf(y)) == MessageColour;
  };
  EXPECT_TRUE(line(s.Min, 0));  // the whiskers reach the extremes
  EXPECT_TRUE(line(s.Max, 0));
  EXPECT_TRUE(line((s.Q1 + s.Q3) / 2, 1));  // the box's top and bottom
  EXPECT_TRUE(line((s.Q1 + s.Q3) / 2, -1));
  EXPECT_TRUE(line(s.Median, 0.5L));
  EXPECT_FALSE(line((s.Q1 + s.Median) / 2, 0));  // inside the box: no whisker
  EXPECT_TRUE(HasGraph[PlotWindow]);
  EXPECT_FALSE(PlotWindowShowsHistogram());
  EXPECT_EQ(MessageNumber, 0);
}

// All values equal: the box and whiskers shrink to one vertical line in the
// middle of the frame, the labels above it.
TEST_F(GraphsTest, ABoxPlotWithoutSpreadIsALineInTheMiddle) {
  SetSample(std::vector<long double>(10, 5), 5);
  ComputeStatistics();
  DrawBoxPlot();
  EXPECT_EQ(MessageNumber, 0);
  const std::vector<Pixel> lines = PixelsOf(MessageColour);
  ASSERT_FALSE(lines.empty());
  for (const Pixel& p : lines) EXPECT_EQ(p.x, ColumnOf(5));
  EXPECT_EQ(ColumnOf(5), (PlotMaxX() + 1) / 2);
  EXPECT_GT(CountInside(PlotWindow, TextColour), 0);  // the labels
}

// 1..10 from 1 in four classes of 2.25: the curve peaks at the mean, class
// position M = 2, with the height A = n w / (sqrt(2 pi) s) = 3.125.
TEST_F(GraphsTest, TheNormalOverlayPeaksAtTheMeanWithTheExpectedCount) {
  ASSERT_NE(DrawingColour, TextColour);
  ASSERT_NE(DrawingColour, MessageColour);
  PrepareOneTo(10, 5, 4);
  UseKeys("");
  DrawNormalOverlay();
  EXPECT_TRUE(NearL(FormulaVariables[VariableSlot('M')], 2, 1E-18L));
  EXPECT_NEAR(FormulaVariables[VariableSlot('A')], 3.125L, 0.001L);
  const std::vector<Pixel> curve = PixelsOf(DrawingColour);
  ASSERT_FALSE(curve.empty());
  int top = INT_MAX;
  for (const Pixel& p : curve) top = std::min(top, p.y);
  long sum = 0, count = 0;
  for (const Pixel& p : curve)
    if (p.y == top) sum += p.x, ++count;
  EXPECT_NEAR(top, RowOf(FormulaVariables[VariableSlot('A')]), 1);
  EXPECT_NEAR(static_cast<double>(sum) / count, ColumnOf(2), 2);
  // It runs across the whole axes box.
  int left = INT_MAX, right = 0;
  for (const Pixel& p : curve) left = std::min(left, p.x), right = std::max(right, p.x);
  EXPECT_LE(left, ColumnOf(ScatterState.BoxLeft) + 1);
  EXPECT_GE(right, ColumnOf(ScatterState.BoxRight) - 2);
  EXPECT_EQ(MessageNumber, 0);
}

TEST_F(GraphsTest, TheNormalOverlayGoesOverAHistogramButNotOverABoxPlot) {
  PrepareOneTo(10, 5, 4);
  UseKeys("");
  DrawHistogram();
  const int bars = CountInside(PlotWindow, TextColour);
  const int outlines = CountInside(PlotWindow, DrawingColour);
  DrawNormalOverlay();
  // The bars stay: the curve covers no more of them than its own pixels.
  const int curve = CountInside(PlotWindow, DrawingColour) - outlines;
  EXPECT_GT(curve, 0);
  EXPECT_GE(CountInside(PlotWindow, TextColour), bars - curve);
  DrawBoxPlot();
  DrawNormalOverlay();  // a new frame in class units, without bars
  EXPECT_LT(CountInside(PlotWindow, TextColour), bars);
  EXPECT_TRUE(PlotWindowShowsHistogram());
}

TEST_F(GraphsTest, ASampleWithoutSpreadHasNoNormalCurve) {
  SetSample(std::vector<long double>(100, 0), 5);
  ComputeStatistics();
  GroupStart = 0;
  DeriveGroupWidth();
  UseKeys("");
  DrawNormalOverlay();
  EXPECT_EQ(MessageNumber, 25);  // "nothing to show"
  EXPECT_TRUE(HasGraph[PlotWindow]);
  EXPECT_TRUE(PixelsOf(DrawingColour).empty());
}

TEST_F(GraphsTest, EscStopsTheCurveWhereItIs) {
  PrepareOneTo(10, 5, 4);
  DrawHistogramFrame();
  ASSERT_TRUE(SetNormalOverlayVariables());  // a curve that would cross the whole box
  UseKeys("{Esc}");
  DrawFitCurve(NormalOverlayFormula);
  EXPECT_TRUE(StopRequested);
  EXPECT_TRUE(PixelsOf(DrawingColour).empty());
}

// Where no graph is shown, the curve gets the scatter plot first.
TEST_F(GraphsTest, ACurveWithoutAGraphDrawsTheScatterPlotFirst) {
  Sheet.DataMode = 2;
  SetSample({1, 1, 2, 4, 3, 9}, 2);
  Sheet.HorColumn = 1;
  Sheet.VerColumn = 2;
  BuildPointMarkers();
  std::string text = "X*X";
  Formula square;
  CompileFormula(text, square, false);
  ASSERT_EQ(MessageNumber, 0);
  ClearWindow(PlotWindow);
  UseKeys("");
  DrawFitCurve(square);
  EXPECT_TRUE(HasGraph[PlotWindow]);
  // The three markers have a few dozen pixels, the parabola hundreds.
  EXPECT_GT(PixelsOf(DrawingColour).size(), 300u);
  EXPECT_EQ(ScreenWindow[0].number, MenuWindow);  // the MenuWindow is selected again
}

struct StepsCase {
  long double left, right, step;
  int64_t steps;
};

TEST(FitCurveSteps, CountsTheEvaluationsBelowTheRightEnd) {
  const std::vector<StepsCase> cases = {
      {0, 10, 1, 10},
      {0, 10, 3, 4},
      {-1, 1, 0.5L, 4},
      {0, 10, 0, 0},
      {0, 10, -1, 0},
      {5, 5, 1, 0},
      {5, 4, 1, 0},
      {0, 1E30L, 1E-30L, 1000000000},
      {1E18L, 1E18L + 1024, 1, 1024},
  };
  for (const StepsCase& c : cases)
    EXPECT_EQ(FitCurveSteps(c.left, c.right, c.step), c.steps)
        << static_cast<double>(c.left) << ".." << static_cast<double>(c.right);
}

TEST(BoxPlotXRange, AllEqualValuesGetASpanAroundThem) {
  long double low = 0, high = 0;
  BoxPlotXRange(1, 3, low, high);
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 3);
  BoxPlotXRange(0, 0, low, high);
  EXPECT_EQ(low, -0.5L);
  EXPECT_EQ(high, 0.5L);
  // Far from zero a span of 1 would vanish in rounding.
  BoxPlotXRange(1E30L, 1E30L, low, high);
  EXPECT_LT(low, 1E30L);
  EXPECT_GT(high, 1E30L);
}

}  // namespace
