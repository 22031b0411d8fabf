// Lines, dots, labels, axes and circles read back from the framebuffer.
#include "plot/plot_draw.h"

#include <cmath>
#include <numbers>
#include <string>

#include "formula/evaluate.h"
#include "plot_fixture.h"

namespace {

using PlotDrawTest = PlotTest;

TEST_F(PlotDrawTest, LineAlongTheXAxisFillsItsRow) {
  gfx::SetColour(14);
  DrawPlotLine({-5, 0}, {5, 0});
  int row = RowOf(0);
  EXPECT_EQ(CountInWindow(2, 0, row, PlotMaxX(), row, 14), PlotMaxX() + 1);
  EXPECT_EQ(CountInside(2), PlotMaxX() + 1);
  EXPECT_EQ(CountOutside(2), 0);
}

TEST_F(PlotDrawTest, LinesTowardFarPointsStayInsideTheWindow) {
  gfx::SetColour(9);
  const WorldPoint far[] = {
      {1e4000L, 0}, {1e4000L, 1e4000L}, {-1e4000L, 3}, {0, -1e30L}, {-6, -100}};
  for (WorldPoint p : far) DrawPlotLine({0, 0}, p);
  DrawPlotLine({-1e4000L, -1e4000L}, {1e4000L, 1e4000L});
  EXPECT_GT(CountInside(2, 9), 0);
  EXPECT_EQ(CountOutside(2), 0);
  // A point beyond the right edge clamps to column maxX + 1: the line to it
  // is drawn toward that column and clipped at the edge.
  EXPECT_EQ(WindowPixel(2, PlotMaxX(), RowOf(0)), 9);
}

TEST_F(PlotDrawTest, DotsUseTheDrawingColourAndOnlyInsideTheFrame) {
  PlotDot({1, 1});
  EXPECT_EQ(WindowPixel(2, ColumnOf(1), RowOf(1)), DrawingColour);
  EXPECT_EQ(CountInside(2), 1);
  PlotDot({100, 0});
  PlotDot({0, -1e4000L});
  EXPECT_EQ(CountInside(2), 1);
  EXPECT_EQ(CountOutside(2), 0);
}

// "AB" at size 1 is 16 x 8 pixels: its box reaches 2 * (16 / 2 + 1) = 18
// pixels from its left edge and 2 * (8 / 2 + 1) = 10 below its top.
struct LabelCase {
  int hj, vj, size;
  int column, row;  // where the label is put
  bool drawn;
};

class PlotLabelTest : public PlotTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(PlotLabelTest, DrawnOnlyWhenTheWholeBoxFits) {
  const LabelCase& c = GetParam();
  BigLabelSize = c.size;
  int maxX = PlotMaxX(), maxY = PlotMaxY();
  int column = c.column < 0 ? maxX + 1 + c.column : c.column;
  int row = c.row < 0 ? maxY + 1 + c.row : c.row;
  long double y = PlotRange.YMax - row * (PlotRange.YMax - PlotRange.YMin) / maxY;
  ASSERT_EQ(RowOf(y), row);
  DrawPlotLabel("AB", {XOfColumn(column), y}, 12, c.hj, c.vj);
  EXPECT_EQ(CountInside(2, 12) > 0, c.drawn);
  EXPECT_EQ(CountOutside(2), 0);
  // Afterwards the text is left-top justified at size 1 again.
  EXPECT_EQ(gfx::TextWidth("AB"), 16);
  if (c.drawn) {
    DrawPlotLabel("AB", {XOfColumn(column), y}, 0, c.hj, c.vj);
    EXPECT_EQ(CountInside(2), 0) << "drawing in colour 0 erases the label";
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, PlotLabelTest,
                         ::testing::Values(
                             // left-justified: the box ends 18 pixels right of the point
                             LabelCase{0, 1, 1, -19, 200, true},
                             LabelCase{0, 1, 1, -18, 200, false},
                             // centred: 9 pixels on each side
                             LabelCase{1, 1, 1, -10, 200, true}, LabelCase{1, 1, 1, -9, 200, false},
                             LabelCase{1, 1, 1, 9, 200, true}, LabelCase{1, 1, 1, 8, 200, false},
                             // right-justified up to the last column
                             LabelCase{2, 1, 1, -1, 200, true},
                             // bottom-justified: the box starts 11 rows above the point
                             LabelCase{1, 0, 1, 100, 11, true}, LabelCase{1, 0, 1, 100, 10, false},
                             // top-justified: the box ends 9 rows below the point
                             LabelCase{1, 2, 1, 100, -10, true}, LabelCase{1, 2, 1, 100, -9, false},
                             // the big label size doubles the box: 34 pixels wide
                             LabelCase{0, 1, 2, -35, 200, true},
                             LabelCase{0, 1, 2, -34, 200, false}));

TEST_F(PlotDrawTest, LabelsOutsideTheFrameAreNotDrawn) {
  DrawPlotLabel("X", {1e4000L, 0}, 12, 1, 1);
  DrawPlotLabel("X", {0, -1e4000L}, 12, 1, 1);
  DrawPlotLabel(std::string(100, 'W'), {0, 0}, 12, 1, 1);  // wider than the window
  EXPECT_EQ(CountInside(2), 0);
  EXPECT_EQ(CountOutside(2), 0);
}

TEST_F(PlotDrawTest, DefaultAxesCarryATickAtEveryWholeNumber) {
  DrawPlotAxes();
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_TRUE(HasGraph[2]);
  EXPECT_EQ(gfx::GetColour(), TextColour);
  const PlotFrameRecord& f = PlotFrame[2];
  int above = RowOf(0.015L * f.VerticalHalfWidth);
  // Tick marks at every k but 0, where the y axis passes.
  for (int k = -5; k <= 5; ++k) {
    EXPECT_EQ(WindowPixel(2, ColumnOf(k), above), MessageColour) << k;
    EXPECT_EQ(WindowPixel(2, ColumnOf(k + 0.5L), above), 0) << k;
  }
  int right = ColumnOf(0.015L * f.HalfWidth);
  for (int k = -4; k <= 4; ++k) {
    if (k != 0) {
      EXPECT_EQ(WindowPixel(2, right, RowOf(k)), MessageColour) << k;
    }
  }
  EXPECT_EQ(CountOutside(2), 0);
}

TEST_F(PlotDrawTest, TooManyTicksGrowTheSpacingByTens) {
  PlotRange = {0, 1000, -1, 1};
  SetPlotFrameFromRange();
  DrawPlotAxes();
  EXPECT_EQ(MessageNumber, 7);
  EXPECT_EQ(PlotFrame[2].TickX, 100);
  EXPECT_EQ(PlotFrame[2].TickY, 1);
  // The spacing only grows: the next drawing keeps it without a message.
  MessageNumber = 0;
  DrawPlotAxes();
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(PlotFrame[2].TickX, 100);
  int above = RowOf(0.015L);
  EXPECT_EQ(WindowPixel(2, ColumnOf(500), above), MessageColour);
  EXPECT_EQ(WindowPixel(2, ColumnOf(550), above), 0);
}

TEST_F(PlotDrawTest, TickIndicesBeyond32BitsGiveOverflowAndNoTicks) {
  SetPlotFrame(1e12L, 0, 5);
  DrawPlotAxes();
  EXPECT_EQ(MessageNumber, 38);
  EXPECT_TRUE(HasGraph[2]);
  int row = RowOf(0);
  EXPECT_EQ(CountInWindow(2, 0, row, PlotMaxX(), row), PlotMaxX() + 1) << "the x axis is drawn";
  EXPECT_EQ(CountInside(2), PlotMaxX() + 1) << "no tick marks";
}

TEST_F(PlotDrawTest, ExtremeFramesAndSpacingsEndWithFewTicks) {
  for (long double h : {1e4000L, 1e-4000L}) {
    for (long double tick : {1.0L, 0.0L, -3.0L, 1e-4900L}) {
      gfx::ClearScreen();
      SelectWindow(2);
      SetPlotFrame(0, 0, h);
      PlotFrame[2].TickX = PlotFrame[2].TickY = tick;
      MessageNumber = 0;
      DrawPlotAxes();
      EXPECT_NE(MessageNumber, 38);
      EXPECT_LE(2 * h / PlotFrame[2].TickX, 60);
      EXPECT_EQ(CountOutside(2), 0);
    }
  }
}

TEST_F(PlotDrawTest, CircleSideCounts) {
  struct Case {
    long double halfWidth, density, radius;
    long sides;
  };
  const Case cases[] = {
      {1.2L, 0.2L, 1, 166},
      {5, 1, 5, 1000},
      {5, 2, 5, 2000},
      {5, 1, 0.004L, 0},
      {5, 1, -1, 0},
      {5, 1, 1e4000L, MaxCircleSides},
      {5, 1000, 50, MaxCircleSides},
  };
  for (const Case& c : cases) {
    PlotDensity = c.density;
    SetPlotFrame(0, 0, c.halfWidth);
    EXPECT_EQ(CircleSides(c.radius), c.sides) << static_cast<double>(c.radius);
  }
}

// Every drawn pixel of a circle lies within about a pixel of its radius, so
// no chord crosses the window where the circle leaves it.
void ExpectPixelsOnCircle(WorldPoint centre, long double r) {
  int maxX = PlotMaxX(), maxY = PlotMaxY();
  long double pixel = 2 * PlotFrame[PlotWindow].HalfWidth / maxX;
  int drawn = 0;
  for (int y = 0; y <= maxY; ++y) {
    for (int x = 0; x <= maxX; ++x) {
      if (PlotTest::WindowPixel(PlotWindow, x, y) == 0) continue;
      ++drawn;
      long double px = XOfColumn(x);
      long double py = PlotRange.YMax - y * (PlotRange.YMax - PlotRange.YMin) / maxY;
      long double d = std::hypot(px - centre.x, py - centre.y);
      ASSERT_NEAR(static_cast<double>(d), static_cast<double>(r), static_cast<double>(2 * pixel))
          << "pixel " << x << "," << y;
    }
  }
  EXPECT_GT(drawn, 0);
}

TEST_F(PlotDrawTest, CircleIsDrawnRoundAndOnlyInsideTheWindow) {
  DrawPlotCircle({0, 0}, 2, 11);
  const WorldPoint onCircle[] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}, {1.2L, 1.6L}, {-1.6L, -1.2L}};
  for (WorldPoint p : onCircle) {
    int c = ColumnOf(p.x), r = RowOf(p.y);
    EXPECT_GT(CountInWindow(2, c - 1, r - 1, c + 1, r + 1, 11), 0)
        << static_cast<double>(p.x) << "," << static_cast<double>(p.y);
  }
  ExpectPixelsOnCircle({0, 0}, 2);
  EXPECT_EQ(CountOutside(2), 0);
}

TEST_F(PlotDrawTest, CircleLeavingTheWindowIsNotJoinedAcrossTheEdge) {
  DrawPlotCircle({4, 1}, 3, 11);
  ExpectPixelsOnCircle({4, 1}, 3);
  EXPECT_EQ(CountInWindow(2, PlotMaxX(), 0, PlotMaxX(), PlotMaxY()), 0);
  EXPECT_EQ(CountOutside(2), 0);
}

TEST_F(PlotDrawTest, CirclesTooSmallOrHugeDrawNothingOutside) {
  DrawPlotCircle({0, 0}, 1e-6L, 11);
  EXPECT_EQ(CountInside(2), 0);
  DrawPlotCircle({0, 0}, 1e4000L, 11);
  DrawPlotCircle({0, 0}, -2, 11);
  EXPECT_EQ(CountOutside(2), 0);
}

// A graph as the graph commands draw one: a frame, the axes and a formula
// curve evaluated every PlotStep, the pen lifted where the formula fails.
class FormulaCurveTest : public PlotTest {
 protected:
  void DrawCurve(const std::string& text) {
    std::string source = text;
    Formula f;
    CompileFormula(source, f, false);
    ASSERT_EQ(MessageNumber, 0) << text;
    ClearWindow(PlotWindow);
    DrawPlotAxes();
    gfx::SetColour(DrawingColour);
    bool joined = false;
    WorldPoint previous;
    for (long i = 0; PlotRange.XMin + i * PlotStep <= PlotRange.XMax; ++i) {
      long double x = PlotRange.XMin + i * PlotStep;
      FormulaVariables[VariableSlot('X')] = x;
      long double y = EvaluateFormula(f);
      if (TakeEvalError()) {
        joined = false;
        continue;
      }
      if (joined) DrawPlotLine(previous, {x, y});
      previous = {x, y};
      joined = true;
    }
  }
};

TEST_F(FormulaCurveTest, SineCurvePassesThroughItsPixels) {
  PlotRange = {-4, 4, -1.5L, 1.5L};
  SetPlotFrameFromRange();
  DrawCurve("SIN(X)");
  for (int c = 0; c <= PlotMaxX(); c += 7) {
    int row = RowOf(std::sin(XOfColumn(c)));
    int hits =
        CountInWindow(2, c, std::max(0, row - 1), c, std::min(PlotMaxY(), row + 1), DrawingColour);
    EXPECT_GT(hits, 0) << "column " << c;
  }
  EXPECT_EQ(CountOutside(2), 0);
}

TEST_F(FormulaCurveTest, TangentBreaksAtItsPoleWithinThePlotTolerance) {
  DrawCurve("TAN(X)");
  const long double halfPi = std::numbers::pi_v<long double> / 2;
  int pole = ColumnOf(halfPi);
  EXPECT_EQ(CountInWindow(2, pole, 0, pole, PlotMaxY(), DrawingColour), 0);
  // Where the tangent is 4 and -4 the curve is inside the frame on both sides.
  for (long double x : {std::atan(4.0L), halfPi + (halfPi - std::atan(4.0L))}) {
    int c = ColumnOf(x);
    EXPECT_GT(CountInWindow(2, c, 0, c, PlotMaxY(), DrawingColour), 0) << static_cast<double>(x);
  }
  EXPECT_EQ(CountOutside(2), 0);
}

}  // namespace
