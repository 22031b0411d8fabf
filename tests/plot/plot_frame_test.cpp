// The mapping between plot co-ordinates and the pixels of the plot window.
#include <cmath>
#include <limits>

#include "formula/numlib.h"
#include "plot_fixture.h"

namespace {

using PlotFrameTest = PlotTest;

TEST_F(PlotFrameTest, DefaultFrameOf640By480Display) {
  ASSERT_EQ(PlotWindow, 2);
  // Both are the highest pixel numbers, counted from 0, so the plot area has 456 columns and 464
  // rows.
  ASSERT_EQ(PlotMaxX(), 455);
  ASSERT_EQ(PlotMaxY(), 463);
  EXPECT_NEAR(static_cast<double>(AspectRatio), 0.96, 1e-15);
  EXPECT_EQ(PlotRange.XMin, -5);
  EXPECT_EQ(PlotRange.XMax, 5);
  // The vertical half-width follows from the horizontal one: 463 * 0.96 * 5 / 455 = 4.884. YMax is
  // compared exactly, so the factors stand in an order that gives the same long double rounding.
  long double half = 463 * AspectRatio * 5 / 455;
  EXPECT_NEAR(static_cast<double>(PlotRange.YMax), 4.884, 5e-4);
  EXPECT_EQ(PlotRange.YMax, half);
  EXPECT_EQ(PlotRange.YMin, -half);
  EXPECT_EQ(PlotStep, 10.0L / 455);
  EXPECT_NEAR(static_cast<double>(PlotTolerance), 0.0242, 5e-5);
  const PlotFrameRecord& f = PlotFrame[2];
  EXPECT_EQ(f.TickX, 1);
  EXPECT_EQ(f.TickY, 1);
  EXPECT_EQ(f.CursorStepFactor, 20);
  EXPECT_EQ(f.AxisLetters, "XYZ");
}

TEST_F(PlotFrameTest, ResetGivesEveryWindowItsDefaultsAndEndsInWindowTwo) {
  for (int w = 2; w <= 9; ++w) {
    // Every frame is spoilt first and the loop ends in window 9, so a reset that skipped a window
    // or left PlotWindow alone would show.
    PlotWindow = w;
    SetPlotFrame(3, 4, 7);
    PlotFrame[w].TickX = 100;
  }
  ResetPlotFrames();
  EXPECT_EQ(PlotWindow, 2);
  for (int w = 2; w <= 9; ++w) {
    const PlotFrameRecord& f = PlotFrame[w];
    EXPECT_EQ(f.Centre.x, 0) << w;
    EXPECT_EQ(f.HalfWidth, 5) << w;
    EXPECT_EQ(f.AspectFactor, AspectRatio) << w;
    EXPECT_EQ(f.TickX, 1) << w;
    // Each window has its own proportions, so the vertical half-width has to come from that
    // window's height and width, not from window 2's.
    long double expected = ScreenWindow[w].height1 * AspectRatio * 5 / ScreenWindow[w].width1;
    EXPECT_EQ(f.VerticalHalfWidth, expected) << w;
  }
}

TEST_F(PlotFrameTest, SetPlotFrameChangesOnlyThePlotWindowsFrame) {
  PlotWindow = 5;
  SetPlotFrame(1, 2, 3);
  EXPECT_EQ(PlotRange.XMin, -2);
  EXPECT_EQ(PlotRange.XMax, 4);
  PlotWindow = 2;
  // Assigning PlotWindow does not touch PlotRange, which still holds -2..4 here; UpdatePlotFrame
  // derives it afresh from the frame of window 2.
  UpdatePlotFrame();
  EXPECT_EQ(PlotRange.XMin, -5);
  EXPECT_EQ(PlotFrame[5].Centre.y, 2);
}

TEST_F(PlotFrameTest, BorderValuesMapToTheEdgesAndBeyond) {
  // One column is 10 / 455 = 0.02198 units. A row is only 0.96 of that, so the same offset moves
  // RowOf by about 1.04 rows, which still rounds to one.
  long double pixel = (PlotRange.XMax - PlotRange.XMin) / PlotMaxX();
  EXPECT_EQ(ColumnOf(PlotRange.XMin), 0);
  EXPECT_EQ(ColumnOf(PlotRange.XMax), PlotMaxX());
  EXPECT_EQ(ColumnOf(PlotRange.XMax + pixel), PlotMaxX() + 1);
  EXPECT_EQ(ColumnOf(PlotRange.XMin - pixel), -1);
  // Far values are clamped to one past the last column, since a column number of that size would
  // not fit an int.
  EXPECT_EQ(ColumnOf(1e300L), PlotMaxX() + 1);
  EXPECT_EQ(RowOf(PlotRange.YMax), 0);
  EXPECT_EQ(RowOf(PlotRange.YMin), PlotMaxY());
  EXPECT_EQ(RowOf(PlotRange.YMin - pixel), PlotMaxY() + 1);
  EXPECT_EQ(RowOf(PlotRange.YMax + pixel), -1);
}

TEST_F(PlotFrameTest, ValuesThatAreNoNumberFallOutsideTheWindow) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  EXPECT_EQ(ColumnOf(inf), PlotMaxX() + 1);
  EXPECT_EQ(ColumnOf(-inf), -1);
  // NaN fails every ordered comparison and has no defined conversion to int, so it needs a fixed
  // result; both mappings give -1. Rows grow downwards, which is why minus infinity lies past the
  // last row.
  EXPECT_EQ(ColumnOf(nan), -1);
  EXPECT_EQ(RowOf(-inf), PlotMaxY() + 1);
  EXPECT_EQ(RowOf(nan), -1);
}

// With the range 0..maxX one plot unit is one pixel, so halves are exact.
TEST_F(PlotFrameTest, HalvesRoundToEven) {
  PlotRange = {0, static_cast<long double>(PlotMaxX()), 0, static_cast<long double>(PlotMaxY())};
  // Here PlotRange is the input: the frame gets centre 227.5 and half-width 227.5, both exact in
  // binary, so the range comes back without rounding.
  SetPlotFrameFromRange();
  struct Case {
    long double value;
    int pixel;
  };
  for (Case c : {Case{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {3.49L, 3}, {3.51L, 4}, {100.5L, 100}}) {
    EXPECT_EQ(ColumnOf(c.value), c.pixel) << static_cast<double>(c.value);
    // Row 0 is at YMax, so subtracting from PlotMaxY() measures from the top: 463 - 1.5 = 461.5
    // lies 1.5 rows down and gives row 2.
    EXPECT_EQ(RowOf(PlotMaxY() - c.value), c.pixel) << static_cast<double>(c.value);
  }
}

TEST_F(PlotFrameTest, XOfColumnInvertsColumnOf) {
  for (int c : {0, 1, 100, 227, 454, 455}) {
    // XOfColumn returns the middle of a column's rounding interval, so a small rounding error
    // cannot push the way back into a neighbouring column.
    EXPECT_EQ(ColumnOf(XOfColumn(c)), c);
  }
  EXPECT_EQ(XOfColumn(0), PlotRange.XMin);
  EXPECT_EQ(XOfColumn(PlotMaxX()), PlotRange.XMax);
}

TEST_F(PlotFrameTest, PointsOnTheBorderAreOutside) {
  const PlotFrameRecord& f = PlotFrame[PlotWindow];
  EXPECT_TRUE(InsidePlotFrame({0, 0}));
  // The comparison is strict: XMax still maps to the last column, yet it does not count as inside.
  EXPECT_FALSE(InsidePlotFrame({PlotRange.XMax, 0}));
  EXPECT_FALSE(InsidePlotFrame({PlotRange.XMin, 0}));
  EXPECT_FALSE(InsidePlotFrame({0, PlotRange.YMax}));
  EXPECT_FALSE(InsidePlotFrame({0, PlotRange.YMin}));
  // 0.999 of the half-width is 4.995, less than a quarter of a column from the border, so the test
  // is made on co-ordinates and not on rounded pixels.
  EXPECT_TRUE(InsidePlotFrame({f.HalfWidth * 0.999L, f.VerticalHalfWidth * 0.999L}));
}

TEST_F(PlotFrameTest, FrameFromRangeReproducesTheRange) {
  PlotRange = {-2, 10, 100, 400};
  SetPlotFrameFromRange();
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(PlotFrame[2].Centre.x, 4);
  EXPECT_EQ(PlotFrame[2].Centre.y, 250);
  EXPECT_EQ(PlotFrame[2].HalfWidth, 6);
  // The factor is the height per row over the width per column: (300 / 463) / (12 / 455) = 24.57.
  // YMin and YMax are recomputed through it, hence the tolerance below.
  EXPECT_NEAR(static_cast<double>(PlotFrame[2].AspectFactor), 300.0 * 455 / (12.0 * 463), 1e-12);
  EXPECT_NEAR(static_cast<double>(PlotRange.YMin), 100, 1e-12);
  EXPECT_NEAR(static_cast<double>(PlotRange.YMax), 400, 1e-12);
  EXPECT_EQ(ColumnOf(4), 228);  // 227.5, halves to even
  EXPECT_EQ(RowOf(400), 0);
}

// Frames without extent, or beyond what a number holds, are refused: the
// frame stays as it was and the user is told.
TEST_F(PlotFrameTest, DegenerateRangesAreRefused) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double big = std::numeric_limits<long double>::max();
  // In order: no width, reversed X, no height, reversed Y, an infinite end, NaN, a width that
  // overflows although both ends are finite, and an aspect factor near 1e9800.
  const PlotRangeRecord bad[] = {
      {1, 1, 0, 1},   {2, 1, 0, 1},   {0, 1, 3, 3},      {0, 1, 3, -3},
      {0, inf, 0, 1}, {nan, 1, 0, 1}, {-big, big, 0, 1}, {0, 1e-4900L, 0, 1e4900L},
  };
  for (const PlotRangeRecord& r : bad) {
    ResetPlotFrames();
    MessageNumber = 0;
    PlotRange = r;
    SetPlotFrameFromRange();
    EXPECT_EQ(MessageNumber, 36) << static_cast<double>(r.XMin) << ".."
                                 << static_cast<double>(r.XMax);
    // The test itself overwrote PlotRange, so a refusal must also restore it from the frame that
    // was kept.
    EXPECT_EQ(PlotRange.XMin, -5);
    EXPECT_EQ(PlotFrame[2].HalfWidth, 5);
    EXPECT_EQ(ColumnOf(0), 228);
  }
  for (long double halfWidth : {0.0L, -1.0L, inf, nan}) {
    MessageNumber = 0;
    SetPlotFrame(0, 0, halfWidth);
    EXPECT_EQ(MessageNumber, 36) << static_cast<double>(halfWidth);
    EXPECT_EQ(PlotFrame[2].HalfWidth, 5);
  }
}

TEST_F(PlotFrameTest, HugeAndTinyFramesStillMap) {
  // These sizes need the exponent range of an extended long double; as a double the first would be
  // 0 and the second infinite.
  for (long double h : {1e-4000L, 1e4000L}) {
    SetPlotFrame(0, 0, h);
    ASSERT_EQ(MessageNumber, 0);
    EXPECT_TRUE(std::isfinite(PlotStep));
    EXPECT_GT(PlotStep, 0);
    EXPECT_EQ(ColumnOf(0), 228);
    EXPECT_EQ(ColumnOf(h), PlotMaxX());
    EXPECT_EQ(ColumnOf(-h), 0);
    // 2 * h lies at 3/4 of twice the width, column 682.5, and is clamped to 456.
    EXPECT_EQ(ColumnOf(2 * h), PlotMaxX() + 1);
    EXPECT_EQ(RowOf(0), 232);  // 231.5, halves to even
    EXPECT_TRUE(InsidePlotFrame({h / 2, 0}));
  }
  // A point far from a tiny frame.
  SetPlotFrame(0, 0, 1e-4000L);
  // The distance divided by the step overflows to infinity, and the sign must still choose the
  // correct side.
  EXPECT_EQ(ColumnOf(-1e4000L), -1);
  EXPECT_EQ(RowOf(-1e4000L), PlotMaxY() + 1);
}

TEST_F(PlotFrameTest, DensityDividesTheStep) {
  // A new density takes effect only with UpdatePlotFrame: the step halves to 10 / 910 = 0.01099,
  // and the tolerance follows it.
  PlotDensity = 2;
  UpdatePlotFrame();
  EXPECT_EQ(PlotStep, 10.0L / (455 * 2));
  EXPECT_EQ(PlotTolerance, 1.1L * PlotStep);
}

}  // namespace
