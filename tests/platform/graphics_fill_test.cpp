// Fill styles, bars, filled polygons and flood fill.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "graphics_fixture.h"
#include "platform/graphics.h"

namespace {

using FillTest = GraphicsTest;

// The 8x8 tile of the screen at (x, y) as a set-bit mask per row (colour != 0).
std::vector<uint8_t> Tile(int x, int y) {
  std::vector<uint8_t> rows(8, 0);
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (gfx::GetPixel(x + c, y + r) != 0) rows[r] |= 0x80 >> c;
    }
  }
  return rows;
}

TEST_F(FillTest, BarCoversExactlyItsRectangleWithoutOutline) {
  gfx::SetColour(2);
  gfx::SetFillStyle(1, 9);
  gfx::Bar(30, 25, 10, 20);  // corners in any order
  EXPECT_EQ(Count(9), 21 * 6);
  EXPECT_EQ(At(10, 20), 9);
  EXPECT_EQ(At(30, 25), 9);
  EXPECT_EQ(At(9, 20), 0);
  EXPECT_EQ(At(31, 25), 0);
  EXPECT_EQ(At(10, 26), 0);
  EXPECT_EQ(Count(2), 0);  // no outline in the drawing colour
}

TEST_F(FillTest, EmptyPatternFillsWithColourZeroAndUnknownPatternsFillSolid) {
  FillBackground();
  gfx::SetFillStyle(0, 12);
  gfx::Bar(0, 0, 15, 15);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) ASSERT_EQ(At(x, y), 0);
  }
  for (int pattern : {-1, 12, 99}) {
    gfx::SetFillStyle(pattern, 12);
    gfx::ClearScreen();
    gfx::Bar(0, 0, 15, 15);
    EXPECT_EQ(Count(12), 256) << "pattern " << pattern;
  }
}

TEST_F(FillTest, PatternsTwoToElevenAreDistinctScreenAlignedTiles) {
  std::set<std::vector<uint8_t>> tiles;
  for (int pattern = 2; pattern <= 11; ++pattern) {
    SCOPED_TRACE("pattern " + std::to_string(pattern));
    FillBackground();
    gfx::SetFillStyle(pattern, 5);
    gfx::Bar(3, 5, 60, 44);
    // Set bits in the fill colour, clear bits in colour 0: nothing else.
    for (int y = 5; y <= 44; ++y) {
      for (int x = 3; x <= 60; ++x) ASSERT_TRUE(At(x, y) == 5 || At(x, y) == 0);
    }
    const std::vector<uint8_t> tile = Tile(8, 8);
    EXPECT_EQ(Tile(16, 16), tile);  // repeats every 8 pixels
    EXPECT_EQ(Tile(40, 32), tile);
    const int set = Count(5);
    EXPECT_GT(set, 0);
    EXPECT_LT(set, 58 * 40);
    EXPECT_TRUE(tiles.insert(tile).second);
    // Two bars side by side give the same picture as one bar over both.
    const std::vector<uint8_t> whole = Screen();
    FillBackground();
    gfx::SetFillStyle(pattern, 5);
    gfx::Bar(3, 5, 30, 44);
    gfx::Bar(31, 5, 60, 44);
    EXPECT_EQ(Screen(), whole);
  }
}

TEST_F(FillTest, LinePatternsRunAlongTheirDirection) {
  gfx::SetFillStyle(2, 7);  // horizontal lines: each row is all set or all clear
  gfx::Bar(0, 0, 31, 31);
  for (int y = 0; y < 32; ++y) {
    for (int x = 1; x < 32; ++x) ASSERT_EQ(At(x, y), At(0, y));
  }
  gfx::SetFillStyle(3, 7);  // vertical lines: each column is uniform
  gfx::Bar(0, 0, 31, 31);
  for (int x = 0; x < 32; ++x) {
    for (int y = 1; y < 32; ++y) ASSERT_EQ(At(x, y), At(x, 0));
  }
  for (int pattern : {4, 6}) {  // rising diagonals: the pixel up and to the right matches
    gfx::SetFillStyle(pattern, 7);
    gfx::Bar(0, 0, 31, 31);
    for (int y = 1; y < 32; ++y) {
      for (int x = 0; x < 31; ++x) ASSERT_EQ(At(x + 1, y - 1), At(x, y)) << pattern;
    }
  }
  for (int pattern : {5, 7}) {  // falling diagonals: the pixel down and to the right matches
    gfx::SetFillStyle(pattern, 7);
    gfx::Bar(0, 0, 31, 31);
    for (int y = 0; y < 31; ++y) {
      for (int x = 0; x < 31; ++x) ASSERT_EQ(At(x + 1, y + 1), At(x, y)) << pattern;
    }
  }
}

// Even-odd test of the point (px, py) against the polygon.
bool Inside(const std::vector<gfx::Point>& poly, double px, double py) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const double xi = poly[i].x, yi = poly[i].y, xj = poly[j].x, yj = poly[j].y;
    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

// Distance of (px, py) from the nearest edge of the polygon.
double EdgeDistance(const std::vector<gfx::Point>& poly, double px, double py) {
  double best = 1e18;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const double ax = poly[j].x, ay = poly[j].y, bx = poly[i].x, by = poly[i].y;
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    const double t = len2 == 0 ? 0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0);
    best = std::min(best, std::hypot(px - ax - t * dx, py - ay - t * dy));
  }
  return best;
}

TEST_F(FillTest, PolygonFillsItsInsideAndOutlinesItsEdges) {
  const std::vector<std::vector<gfx::Point>> polygons = {
      {{20, 20}, {200, 40}, {90, 150}},  // triangle
      {{10, 10}, {110, 10}, {110, 110}, {80, 110}, {80, 40}, {40, 40}, {40, 110}, {10, 110}},  // U
      {{100, 10}, {160, 190}, {10, 75}, {190, 75}, {40, 190}},       // pentagram
      {{300, 300}, {150, 260}, {200, 200}, {320, 100}, {250, 250}},  // arrow-like, concave
  };
  for (const auto& poly : polygons) {
    SCOPED_TRACE("polygon of " + std::to_string(poly.size()) + " corners");
    gfx::ClearScreen();
    gfx::SetColour(14);
    gfx::SetFillStyle(1, 3);
    gfx::FillPolygon(poly);
    for (const gfx::Point& p : poly) EXPECT_EQ(At(p.x, p.y), 14);
    for (int y = 0; y < 320; ++y) {
      for (int x = 0; x < 340; ++x) {
        if (EdgeDistance(poly, x, y) < 1.5) continue;  // the outline and its neighbours
        ASSERT_EQ(At(x, y), Inside(poly, x, y) ? 3 : 0) << "at " << x << "," << y;
      }
    }
  }
}

TEST_F(FillTest, PolygonDegenerateCasesDrawTheirOutline) {
  gfx::FillPolygon({});
  EXPECT_EQ(Count(0), 640 * 480);
  gfx::FillPolygon({{5, 5}});
  EXPECT_EQ(At(5, 5), 15);
  gfx::FillPolygon({{10, 10}, {20, 10}});
  EXPECT_EQ(Count(15), 1 + 11);
  gfx::FillPolygon({{-100000, -100000}, {100000, -100000}, {0, 100000}});  // covers the screen
  EXPECT_EQ(At(320, 240), 15);  // solid fill in MaxColour by default
  EXPECT_EQ(Count(15), 640 * 480);
}

TEST_F(FillTest, FloodFillStopsAtTheBorder) {
  gfx::SetColour(4);
  gfx::Rectangle(50, 50, 150, 120);
  gfx::Line(50, 50, 150, 120);  // a diagonal from corner to corner does not let the fill through
  gfx::SetFillStyle(1, 2);
  gfx::FloodFill(140, 60, 4);
  int filled = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int p = At(x, y);
      if (p == 2) {
        ++filled;
        // Only inside the rectangle, above the diagonal.
        ASSERT_TRUE(x > 50 && x < 150 && y > 50 && y < 120) << x << "," << y;
        ASSERT_LT((y - 50) * 100, (x - 50) * 70 + 50) << x << "," << y;
      }
    }
  }
  EXPECT_GT(filled, 2000);
  EXPECT_EQ(At(70, 100), 0);  // below the diagonal
  EXPECT_EQ(At(200, 200), 0);
  EXPECT_EQ(At(50, 50), 4);
}

TEST_F(FillTest, FloodFillLeaksThroughAGapAndStartsNowhereOnTheBorder) {
  gfx::SetColour(4);
  gfx::Rectangle(50, 50, 150, 120);
  gfx::SetFillStyle(1, 2);
  gfx::FloodFill(50, 50, 4);  // on the border itself: nothing
  EXPECT_EQ(Count(2), 0);
  gfx::PutPixel(150, 80, 0);  // a gap
  gfx::FloodFill(100, 100, 4);
  EXPECT_EQ(Count(2), 640 * 480 - Count(4));
}

TEST_F(FillTest, FloodFillWithPatternAndBorderColourAsFillColour) {
  gfx::SetColour(7);
  gfx::Rectangle(20, 20, 83, 83);
  gfx::SetFillStyle(8, 7);  // cross-hatch in the border colour itself
  gfx::FloodFill(40, 40, 7);
  // Inside: the pattern, tile for tile as a bar of the same pattern draws it.
  gfx::Bar(296, 24, 359, 79);
  for (int y = 24; y < 80; y += 8) {
    for (int x = 24; x < 80; x += 8) EXPECT_EQ(Tile(x, y), Tile(x + 272, y)) << x << "," << y;
  }
  EXPECT_EQ(At(10, 10), 0);
  EXPECT_EQ(At(90, 90), 0);
}

TEST_F(FillTest, FloodFillIsLimitedToTheViewport) {
  gfx::SetViewport(100, 100, 199, 199);
  gfx::SetFillStyle(1, 5);
  gfx::FloodFill(50, 50, 15);
  EXPECT_EQ(Count(5), 100 * 100);
  gfx::FloodFill(500, 50, 15);  // outside the viewport: nothing
  EXPECT_EQ(Count(5), 100 * 100);
}

TEST(FloodFillLarge, FillsAFullLargeScreenAndAMaze) {
  std::string error;
  ASSERT_EQ(gfx::OpenGraphics(6, 1, error), gfx::kGraphicsOk);  // 1024 x 768
  gfx::SetFillStyle(1, 200);
  gfx::FloodFill(512, 384, 255);
  const uint8_t* fb = gfx::FrameBuffer();
  EXPECT_TRUE(std::all_of(fb, fb + 1024 * 768, [](uint8_t p) { return p == 200; }));
  // A serpentine: walls every other column, open alternately at top and bottom.
  gfx::ClearScreen();
  gfx::SetColour(255);
  for (int x = 1; x < 1024; x += 2) {
    if (x % 4 == 1) {
      gfx::Line(x, 1, x, 767);
    } else {
      gfx::Line(x, 0, x, 766);
    }
  }
  gfx::SetFillStyle(1, 9);
  gfx::FloodFill(0, 0, 255);
  int walls = 0, filled = 0;
  for (int i = 0; i < 1024 * 768; ++i) {
    walls += fb[i] == 255;
    filled += fb[i] == 9;
  }
  EXPECT_EQ(walls + filled, 1024 * 768);
  gfx::CloseGraphics();
}

}  // namespace
