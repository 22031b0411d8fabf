// The point-marker pictures: their shapes, their colours, and their height on
// tall and short plot areas.
#include "ui/point_markers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/layout.h"
#include "ui_fixture.h"

namespace {

// The picture as rows of '#' (the marker's colour) and '.' (colour 0); any
// other colour shows as '?'.
std::vector<std::string> Rows(const gfx::Picture& p, int colour) {
  std::vector<std::string> rows;
  for (int y = 0; y < p.height; ++y) {
    std::string row;
    for (int x = 0; x < p.width; ++x) {
      int c = p.pixels[static_cast<size_t>(y) * p.width + x];
      row += c == colour ? '#' : c == 0 ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

using Shape = std::vector<std::string>;

}  // namespace

class PointMarkersTest : public shelltest::ShellTest {};

TEST_F(PointMarkersTest, TallPlotAreaGivesFiveByFiveShapes) {
  BuildPointMarkers();
  EXPECT_EQ(PointMarkerHeight(), 5);
  EXPECT_EQ(PointMarkerCentreY(), 2);
  const Shape shapes[] = {
      {"#####", "#####", "#####", "#####", "#####"},  // solid block
      {"#####", "#....", "#....", "#....", "#####"},  // open to the right
      {"#####", "#...#", "#...#", "#...#", "#####"},  // square
      {"..#..", "..#..", "#####", "..#..", "..#.."},  // plus
      {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"},  // cross
      {"#...#", "#...#", "#...#", "#...#", "#####"},  // open at the top
      {"#####", "#...#", "#...#", "#...#", "#...#"},  // open at the bottom
      {"#####", "....#", "....#", "....#", "#####"},  // open to the left
  };
  for (int colour : {1, 9, 15}) {
    for (int k = 0; k < 8; ++k) {
      EXPECT_EQ(Rows(PointMarker(k, colour), colour), shapes[k]) << "shape " << k;
      EXPECT_EQ(Rows(PointMarker(12 + k, colour), colour), shapes[k]) << "shape " << 12 + k;
    }
  }
}

// The triangles: the side opposite the apex is a full line, the apex one pixel.
TEST_F(PointMarkersTest, TrianglesPointTheirWay) {
  BuildPointMarkers();
  auto rows = [](int k) { return Rows(PointMarker(k, 15), 15); };
  Shape left = rows(8), right = rows(9), down = rows(10), up = rows(11);
  for (int y = 0; y < 5; ++y) {
    EXPECT_EQ(left[y][4], '#');
    EXPECT_EQ(left[y][0], y == 2 ? '#' : '.');
    EXPECT_EQ(right[y][0], '#');
    EXPECT_EQ(right[y][4], y == 2 ? '#' : '.');
  }
  EXPECT_EQ(down[0], "#####");
  EXPECT_EQ(down[4], "..#..");
  EXPECT_EQ(up[4], "#####");
  EXPECT_EQ(up[0], "..#..");
  EXPECT_EQ(rows(20), left);
}

TEST_F(PointMarkersTest, ShortPlotAreaGivesFiveByThreeShapes) {
  LeaveGraphics();
  shelltest::StartPass(1, 0);  // CGA 320 x 200
  ASSERT_LT(ScreenWindow[2].y2 - ScreenWindow[2].y1, 200);
  BuildPointMarkers();
  EXPECT_EQ(PointMarkerHeight(), 3);
  EXPECT_EQ(PointMarkerCentreY(), 1);
  EXPECT_EQ(Rows(PointMarker(2, 3), 3), (Shape{"#####", "#...#", "#####"}));
  EXPECT_EQ(Rows(PointMarker(3, 3), 3), (Shape{"..#..", "#####", "..#.."}));
  EXPECT_EQ(Rows(PointMarker(1, 1), 1), (Shape{"#####", "#....", "#####"}));
}

TEST_F(PointMarkersTest, OutOfRangeIndexAndColourGiveTheNearestMarker) {
  BuildPointMarkers();
  EXPECT_EQ(Rows(PointMarker(-3, 0), 1), Rows(PointMarker(0, 1), 1));
  EXPECT_EQ(Rows(PointMarker(99, 40), 15), Rows(PointMarker(20, 15), 15));
}
