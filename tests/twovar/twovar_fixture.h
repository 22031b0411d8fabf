// A graphics pass for the scatter plot's tests: a headless VGA screen
// (PlotWindow 2: 56 columns by 29 lines), the formula language, the point
// markers, the default plot frames, the data context started and an empty
// two-variable sheet of 24 rows by 2 columns. Pixels and text are read back
// from the framebuffer.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "datasheet/sheet.h"
#include "formula/formula.h"
#include "formula/numlib.h"
#include "plot/graph_cursor.h"
#include "plot/overlay.h"
#include "plot/plot_frame.h"
#include "ui/layout.h"
#include "ui/point_markers.h"
#include "ui/ui_fixture.h"

class TwoVarTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    shelltest::ShellTest::SetUp();
    InitNumericLibrary();
    InitFormulaLanguage();
    InitGraphCursor();
    InitOverlayTexts();
    MakeCursorImages();
    BuildPointMarkers();
    DrawScreenFrame();
    ResetPlotFrames();
    Sheet = DataSheet{};
    ResetDataContext();
    EnterDataCycle();
    Sheet.DataMode = 2;
    Sheet.RowCount = 24;
    Sheet.ColumnCount = 2;
    ClearSheet();
    Sheet.VerColumn = 2;
    MessageNumber = 0;
  }

  // Rows 1.. of column j; RowCount becomes the number of values.
  static void SetColumn(int j, std::initializer_list<long double> values) {
    int i = 0;
    for (long double v : values) Sheet.Value(++i, j) = v;
    Sheet.RowCount = i;
  }

  // A pixel of the PlotWindow in its own co-ordinates (0 outside the screen).
  static int PlotPixel(int x, int y) {
    const ScreenWindowRecord& w = ScreenWindow[PlotWindow];
    const int sx = w.x1 + x, sy = w.y1 + y;
    if (sx < 0 || sy < 0 || sx > MaxX || sy > MaxY) return 0;
    return shelltest::ScreenPixel(sx, sy);
  }
  // Non-zero pixels of the PlotWindow in x1..x2, y1..y2 (window co-ordinates).
  static int CountSet(int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += PlotPixel(x, y) != 0;
    return n;
  }
  // The 5 x (n + 1) block a marker drawn for the point covers, row by row,
  // '#' for a pixel in DrawingColour and '.' otherwise.
  static std::vector<std::string> MarkerAt(WorldPoint p) {
    const int left = ColumnOf(p.x) - 2, top = RowOf(p.y) - PointMarkerCentreY();
    std::vector<std::string> rows;
    for (int y = 0; y < PointMarkerHeight(); ++y) {
      std::string row;
      for (int x = 0; x < PointMarkerWidth; ++x)
        row += PlotPixel(left + x, top + y) == DrawingColour ? '#' : '.';
      rows.push_back(row);
    }
    return rows;
  }
  static std::string PlotRow(int r) { return shelltest::WindowText(PlotWindow).at(r - 1); }
};
