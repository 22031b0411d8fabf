// The graphics layer's modes, viewport and clipping, current position,
// colours, lines and rectangles.
#include "platform/graphics.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "graphics_fixture.h"
#include "platform/display_modes.h"

namespace {

// One mode and what it must report. Device 0 asks for detection; colours is a count, so the
// highest colour index is colours - 1.
struct ModeCase {
  int device, mode, width, height, colours;
};

const ModeCase kModes[] = {
    {1, 0, 320, 200, 4},   {1, 1, 320, 200, 4},    {1, 2, 320, 200, 4},  {1, 3, 320, 200, 4},
    {1, 4, 640, 200, 2},   {2, 0, 320, 200, 4},    {2, 1, 320, 200, 4},  {2, 2, 320, 200, 4},
    {2, 3, 320, 200, 4},   {2, 4, 640, 200, 2},    {2, 5, 640, 480, 2},  {3, 0, 640, 200, 16},
    {3, 1, 640, 350, 16},  {4, 0, 640, 200, 16},   {4, 1, 640, 350, 4},  {5, 3, 640, 350, 2},
    {6, 0, 640, 480, 256}, {6, 1, 1024, 768, 256}, {7, 0, 720, 348, 2},  {8, 0, 320, 200, 4},
    {8, 1, 320, 200, 4},   {8, 2, 320, 200, 4},    {8, 3, 320, 200, 4},  {8, 4, 640, 200, 2},
    {8, 5, 640, 400, 2},   {9, 0, 640, 200, 16},   {9, 1, 640, 350, 16}, {9, 2, 640, 480, 16},
    {10, 0, 720, 350, 2},  {0, 0, 640, 480, 16},  // detection
    {0, 7, 640, 480, 16},                         // detection ignores the mode number
};

// Each mode is opened over the previous one without a close between, so a switch must also replace
// the size, the colour range and the framebuffer contents.
TEST(GraphicsModes, EveryModeOpensWithItsSizeAndColours) {
  for (const ModeCase& c : kModes) {
    SCOPED_TRACE("device " + std::to_string(c.device) + " mode " + std::to_string(c.mode));
    // Preset so that the check below proves a successful open clears the text.
    std::string error = "stale";
    ASSERT_EQ(gfx::OpenGraphics(c.device, c.mode, error), gfx::kGraphicsOk);
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(gfx::GraphicsOpen());
    EXPECT_EQ(gfx::MaxX(), c.width - 1);
    EXPECT_EQ(gfx::MaxY(), c.height - 1);
    EXPECT_EQ(gfx::MaxColour(), c.colours - 1);
    // Detection reports the device it settled on, 9, and not the 0 that was asked for.
    EXPECT_EQ(gfx::CurrentMode().device, c.device == 0 ? 9 : c.device);
    // The whole screen is black and drawable up to its far corner.
    const std::vector<uint8_t> screen(gfx::FrameBuffer(),
                                      gfx::FrameBuffer() + size_t(c.width) * c.height);
    EXPECT_TRUE(std::all_of(screen.begin(), screen.end(), [](uint8_t p) { return p == 0; }));
    gfx::PutPixel(gfx::MaxX(), gfx::MaxY(), gfx::MaxColour());
    EXPECT_EQ(gfx::GetPixel(gfx::MaxX(), gfx::MaxY()), gfx::MaxColour());
  }
  gfx::CloseGraphics();
  EXPECT_FALSE(gfx::GraphicsOpen());
}

// Builds the expected device and mode pairs and compares them with the listed ones as whole sets,
// so a missing mode fails as surely as an extra one.
TEST(GraphicsModes, EachDeviceHasTheModesZeroToItsHighest) {
  // device -> highest mode; EGAMONO (5) has only mode 3.
  const std::pair<int, int> highest[] = {{1, 4}, {2, 5}, {3, 1}, {4, 1}, {6, 1},
                                         {7, 0}, {8, 5}, {9, 2}, {10, 0}};
  // Device 5 is entered by hand because the loop below can only express modes that run from 0
  // upwards.
  std::set<std::pair<int, int>> expected = {{5, 3}};
  for (auto [device, top] : highest) {
    for (int mode = 0; mode <= top; ++mode) expected.insert({device, mode});
  }
  std::set<std::pair<int, int>> listed;
  for (const gfx::DisplayMode& m : gfx::AllDisplayModes()) {
    // A failed insert means the same device and mode are listed twice.
    EXPECT_TRUE(listed.insert({m.device, m.mode}).second) << m.device << " " << m.mode;
    // Compares addresses, so the lookup has to return the entry of the list itself and not an
    // equal copy.
    EXPECT_EQ(gfx::FindDisplayMode(m.device, m.mode), &m);
    // Four-colour modes carry their mode number as the palette number; device 4 is the exception,
    // and it and all other modes hold -1.
    EXPECT_EQ(m.cgaPalette, m.colours == 4 && m.device != 4 ? m.mode : -1);
  }
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(gfx::FindDisplayMode(9, 3), nullptr);
}

TEST(GraphicsModes, UnknownDeviceOrModeFailsWithAText) {
  const struct {
    int device, mode, code;
  } cases[] = {{11, 0, gfx::kUnknownDevice}, {-1, 0, gfx::kUnknownDevice},
               {9, 3, gfx::kUnknownMode},    {1, 5, gfx::kUnknownMode},
               {3, -1, gfx::kUnknownMode},   {5, 0, gfx::kUnknownMode},
               {6, 2, gfx::kUnknownMode},    {7, 1, gfx::kUnknownMode}};
  std::string error;
  // A known mode with one lit pixel, against which each failed open below is checked for side
  // effects.
  ASSERT_EQ(gfx::OpenGraphics(1, 4, error), gfx::kGraphicsOk);
  gfx::PutPixel(3, 4, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE("device " + std::to_string(c.device) + " mode " + std::to_string(c.mode));
    // Emptied each time, so that a text found afterwards comes from this call and not from the
    // previous case.
    error.clear();
    EXPECT_EQ(gfx::OpenGraphics(c.device, c.mode, error), c.code);
    EXPECT_FALSE(error.empty());
    // The text must contain the number at fault: the device if that is unknown, otherwise the
    // mode, such as 3 for device 9 mode 3.
    EXPECT_NE(error.find(std::to_string(c.code == gfx::kUnknownDevice ? c.device : c.mode)),
              std::string::npos)
        << error;
    // The mode that was open stays open, picture and all.
    EXPECT_EQ(gfx::MaxX(), 639);
    EXPECT_EQ(gfx::GetPixel(3, 4), 1);
  }
  gfx::CloseGraphics();
}

TEST(GraphicsModes, DrawingWithNoModeOpenDoesNothingHarmful) {
  // Makes the test independent of what ran before it. The calls below then have no framebuffer to
  // write to and must return quietly, and GetPixel must answer 0.
  gfx::CloseGraphics();
  gfx::SetViewport(10, 10, 100, 100);
  gfx::Line(0, 0, 50, 50);
  gfx::Rectangle(0, 0, 5, 5);
  gfx::Bar(0, 0, 5, 5);
  gfx::FillPolygon({{0, 0}, {9, 0}, {0, 9}});
  gfx::FloodFill(1, 1, 1);
  gfx::PutPixel(1, 1, 1);
  gfx::OutTextXY(0, 0, "text");
  gfx::Picture picture{2, 2, {1, 1, 1, 1}};
  gfx::PutImage(0, 0, picture, gfx::WriteMode::Xor);
  gfx::ClearViewport();
  gfx::ClearScreen();
  EXPECT_EQ(gfx::GetPixel(1, 1), 0);
  EXPECT_FALSE(gfx::GraphicsOpen());
}

// Every drawing operation, aimed well beyond a small viewport.
const std::vector<std::pair<std::string, std::function<void()>>> kDrawings = {
    {"line", [] { gfx::Line(-50, -30, 300, 200); }},
    {"long line", [] { gfx::Line(INT_MIN / 2, 5, INT_MAX / 2, 40); }},
    {"rectangle", [] { gfx::Rectangle(-5, 10, 120, 30); }},
    {"bar", [] { gfx::Bar(-20, 10, 500, 30); }},
    {"polygon",
     [] {
       // The corners are relative to the viewport and all lie outside it, so both the fill and the
       // outline have to be clipped.
       gfx::FillPolygon({{-40, -40}, {200, 20}, {30, 300}});
     }},
    {"flood fill", [] { gfx::FloodFill(5, 5, 9); }},
    {"pixels",
     [] {
       // The viewport is 100 x 50, so x = 99, y = 49 is the last pixel drawn; from x = 100 on both
       // co-ordinates are outside.
       for (int x = -3; x < 110; ++x) gfx::PutPixel(x, x / 2, 12);
     }},
    {"text", [] { gfx::OutTextXY(-4, -3, "Clipped text runs over the edge"); }},
    {"big vertical text",
     [] {
       gfx::SetTextStyle(gfx::Direction::Vertical, 2);
       gfx::OutTextXY(90, 45, "UPWARDS");
     }},
    {"clear viewport", [] { gfx::ClearViewport(); }},
};

// Compares the screen before and after each drawing: pixels outside the viewport must be
// identical, and at least one inside must differ.
TEST_F(GraphicsTest, NothingIsDrawnOutsideTheViewport) {
  for (const auto& [name, draw] : kDrawings) {
    SCOPED_TRACE(name);
    // Reopening brings back a full-screen viewport. Without it FillBackground would be clipped to
    // the small viewport left by the previous drawing.
    Open(9, 2);
    FillBackground();
    const std::vector<uint8_t> before = Screen();
    gfx::SetViewport(100, 100, 199, 149);
    gfx::SetColour(14);
    // Has to follow FillBackground, which leaves the fill colour at 0. Colours 13 and 14 do not
    // occur in the background, so what is drawn with them shows up as a change.
    gfx::SetFillStyle(1, 13);
    draw();
    const std::vector<uint8_t> after = Screen();
    int changedInside = 0;
    for (int y = 0; y <= gfx::MaxY(); ++y) {
      for (int x = 0; x <= gfx::MaxX(); ++x) {
        const size_t i = size_t(y) * 640 + x;
        const bool inside = x >= 100 && x <= 199 && y >= 100 && y <= 149;
        if (!inside) {
          ASSERT_EQ(after[i], before[i]) << "at " << x << "," << y;
        } else {
          changedInside += after[i] != before[i];
        }
      }
    }
    // Guards against a drawing that passes merely because it was clipped away entirely.
    EXPECT_GT(changedInside, 0);
  }
}

TEST_F(GraphicsTest, ViewportCoordinatesAreRelativeToItsCorner) {
  // Sorted, the corners are (250,150) and (300,200), both included. The viewport is thus 51 x 51
  // and (50,50) is its last pixel.
  gfx::SetViewport(300, 200, 250, 150);  // corners in any order
  gfx::PutPixel(0, 0, 3);
  gfx::PutPixel(50, 50, 4);
  gfx::PutPixel(51, 0, 5);  // just outside
  EXPECT_EQ(At(250, 150), 3);
  EXPECT_EQ(At(300, 200), 4);
  EXPECT_EQ(At(301, 150), 0);
  EXPECT_EQ(gfx::GetPixel(50, 50), 4);
  EXPECT_EQ(gfx::GetPixel(-1, 0), 0);  // outside the viewport reads 0
  // With the origin back at (0,0) the same pixel is read under its screen co-ordinates.
  gfx::SetViewport(0, 0, 639, 479);
  EXPECT_EQ(gfx::GetPixel(250, 150), 3);
}

TEST_F(GraphicsTest, ViewportReachingOffTheScreenClipsAtTheScreenEdge) {
  // Only columns 600 to 639 and rows 440 to 479 exist on the screen, which leaves 40 x 40 pixels
  // for the bar to fill.
  gfx::SetViewport(600, 440, 5000, 5000);
  gfx::Bar(0, 0, 10000, 10000);
  EXPECT_EQ(Count(15), 40 * 40);
  EXPECT_EQ(At(639, 479), 15);
  gfx::SetViewport(700, 10, 800, 20);  // wholly off the screen
  gfx::Bar(-1000, -1000, 1000, 1000);
  gfx::FloodFill(0, 0, 1);
  EXPECT_EQ(Count(15), 40 * 40);
}

TEST_F(GraphicsTest, ClearViewportAndClearScreen) {
  FillBackground();
  gfx::SetViewport(10, 20, 29, 39);
  gfx::MoveTo(5, 6);
  gfx::ClearViewport();
  // ClearViewport also sends the current position from (5,6) back to the viewport's corner.
  EXPECT_EQ(gfx::GetX(), 0);
  EXPECT_EQ(gfx::GetY(), 0);
  int blackOutside = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool inside = x >= 10 && x <= 29 && y >= 20 && y <= 39;
      if (inside) {
        ASSERT_EQ(At(x, y), 0);
      } else {
        blackOutside += At(x, y) == 0;
      }
    }
  }
  // The viewport is 20 x 20 = 400 pixels. The background pattern has pixels of colour 0 as well,
  // so those outside are counted separately.
  EXPECT_EQ(blackOutside + 400, Count(0));
  gfx::ClearScreen();
  EXPECT_EQ(Count(0), 640 * 480);
  // Under the old viewport this pixel would land at (10,20).
  gfx::PutPixel(0, 0, 1);  // viewport is the whole screen again
  EXPECT_EQ(At(0, 0), 1);
}

TEST_F(GraphicsTest, CurrentPositionMovesWithMoveRelAndLineTo) {
  gfx::SetViewport(100, 100, 300, 300);
  gfx::MoveTo(10, 20);
  gfx::MoveRel(5, -3);
  EXPECT_EQ(gfx::GetX(), 15);
  EXPECT_EQ(gfx::GetY(), 17);
  gfx::LineTo(40, 17);
  EXPECT_EQ(gfx::GetX(), 40);
  EXPECT_EQ(gfx::GetY(), 17);
  EXPECT_EQ(At(115, 117), 15);
  EXPECT_EQ(At(140, 117), 15);
  // From x = 15 to x = 40 with both ends is 26 pixels.
  EXPECT_EQ(Count(15), 26);
  gfx::MoveTo(INT_MAX, INT_MIN);
  // INT_MAX + 10 and INT_MIN - 10 would overflow an int, so each co-ordinate has to stay at its
  // limit.
  gfx::MoveRel(10, -10);  // saturates instead of overflowing
  EXPECT_EQ(gfx::GetX(), INT_MAX);
  EXPECT_EQ(gfx::GetY(), INT_MIN);
}

TEST_F(GraphicsTest, LinesIncludeBothEndsAndOnePixelPerStep) {
  const struct {
    int x1, y1, x2, y2;
  } lines[] = {{3, 3, 3, 3},     {0, 5, 20, 5},   {7, 0, 7, 30},   {0, 0, 25, 25},
               {30, 2, 2, 30},   {5, 5, 105, 38}, {5, 5, 38, 105}, {200, 100, 11, 93},
               {10, 90, 12, 11}, {639, 479, 0, 0}};
  for (const auto& l : lines) {
    SCOPED_TRACE(std::to_string(l.x1) + "," + std::to_string(l.y1) + " to " + std::to_string(l.x2) +
                 "," + std::to_string(l.y2));
    gfx::ClearScreen();
    gfx::Line(l.x1, l.y1, l.x2, l.y2);
    EXPECT_EQ(At(l.x1, l.y1), 15);
    EXPECT_EQ(At(l.x2, l.y2), 15);
    // The longer axis sets the number of steps: (5,5) to (105,38) takes 100 steps and so lights
    // 101 pixels.
    const int steps = std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1));
    const auto lit = LitPixels();
    EXPECT_EQ(int(lit.size()), steps + 1);
    // Every pixel touches another one (8-connected), none is off the ideal line by half a pixel or
    // more.
    for (const auto& [x, y] : lit) {
      // A single point has no neighbour, and the division by steps below would be by zero.
      if (steps == 0) break;
      int neighbours = 0;
      for (const auto& [u, v] : lit)
        neighbours += (u != x || v != y) && std::abs(u - x) <= 1 && std::abs(v - y) <= 1;
      EXPECT_GE(neighbours, 1);
      // Divided by steps, the cross product is the offset from the ideal line along the shorter
      // axis. For (5,5) to (105,38) it is (100 * (y - 5) - 33 * (x - 5)) / 100, the distance in
      // rows. The 1e-9 lets exact halves pass.
      const double cross = double(l.x2 - l.x1) * (y - l.y1) - double(l.y2 - l.y1) * (x - l.x1);
      EXPECT_LE(std::abs(cross) / steps, 0.5 + 1e-9) << x << "," << y;
    }
    // The reverse line sets the same pixels.
    gfx::ClearScreen();
    // Exact halves must round the same way from either end. From (5,5) to (105,38) the midpoint x
    // = 55 has the ideal y = 21.5, and both directions have to pick the same row. LitPixels lists
    // by row and column, so drawing order does not matter.
    gfx::Line(l.x2, l.y2, l.x1, l.y1);
    EXPECT_EQ(LitPixels(), lit);
  }
}

TEST_F(GraphicsTest, ShallowLineStepsLikeBresenham) {
  gfx::Line(0, 0, 5, 2);
  // Row by row: i * 2 / 5 rounded to the nearest for x = i.
  const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {2, 1},
                                                     {3, 1}, {4, 2}, {5, 2}};
  // The ideal heights are 0, 0.4, 0.8, 1.2, 1.6 and 2. Since y never falls as x grows, LitPixels
  // returns the pixels in this same order.
  EXPECT_EQ(LitPixels(), expected);
}

TEST_F(GraphicsTest, HugeLineIsClippedQuicklyAndExactly) {
  // Each axis spans 4,000,000,000, more than a 32-bit int holds, and far too many steps to walk
  // one by one. The visible part is the diagonal from (0,0) to (479,479), which must not drift by
  // a pixel.
  gfx::Line(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(Count(15), 480);
  for (int i = 0; i < 480; ++i) ASSERT_EQ(At(i, i), 15);
}

// Figures drawn twice in Xor mode, on a busy background.
const std::vector<std::pair<std::string, std::function<void()>>> kXorFigures = {
    {"rectangle", [] { gfx::Rectangle(10, 10, 200, 120); }},
    {"reversed corners", [] { gfx::Rectangle(200, 120, 10, 10); }},
    {"one pixel", [] { gfx::Rectangle(5, 5, 5, 5); }},
    {"one row", [] { gfx::Rectangle(5, 5, 50, 5); }},
    {"one column", [] { gfx::Rectangle(5, 5, 5, 50); }},
    {"two by two", [] { gfx::Rectangle(5, 5, 6, 6); }},
    {"two rows", [] { gfx::Rectangle(5, 5, 30, 6); }},
    {"crossing lines",
     [] {
       // A pixel shared by both lines is toggled twice within one drawing and so keeps its
       // background colour; the second drawing repeats that.
       gfx::Line(0, 0, 300, 77);
       gfx::Line(0, 77, 300, 0);
     }},
    {"polyline",
     [] {
       // MoveTo is part of the figure so that both drawings start from the same point. Each corner
       // belongs to two segments and is toggled by both.
       gfx::MoveTo(20, 20);
       gfx::LineTo(100, 20);
       gfx::LineTo(60, 90);
       gfx::LineTo(20, 20);
     }},
    {"off the edge", [] { gfx::Rectangle(-10, -10, 700, 300); }},
};

TEST_F(GraphicsTest, XorTwiceRestoresTheScreen) {
  gfx::SetWriteMode(gfx::WriteMode::Xor);
  for (const auto& [name, draw] : kXorFigures) {
    SCOPED_TRACE(name);
    FillBackground();
    gfx::SetColour(11);
    const std::vector<uint8_t> before = Screen();
    draw();
    // Without this a figure that draws nothing would pass the restore check.
    EXPECT_NE(Screen(), before);
    draw();
    EXPECT_EQ(Screen(), before);
  }
}

// A corner drawn by both a row and a column would be toggled back to 0. For (10,10) to (20,15) the
// two rows have 11 pixels each and the two columns add only the 4 between them, 30 in all.
TEST_F(GraphicsTest, XorRectangleTogglesEachPixelOnce) {
  const struct {
    int x1, y1, x2, y2, pixels;
  } cases[] = {{10, 10, 20, 15, 2 * 11 + 2 * 4},
               {3, 3, 3, 3, 1},
               {3, 3, 9, 3, 7},
               {3, 3, 3, 9, 7},
               {3, 3, 4, 4, 4},
               {3, 3, 5, 5, 8}};
  gfx::SetWriteMode(gfx::WriteMode::Xor);
  for (const auto& c : cases) {
    gfx::ClearScreen();
    gfx::Rectangle(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Count(15), c.pixels);
    EXPECT_EQ(At(c.x1, c.y1), 15);
    EXPECT_EQ(At(c.x2, c.y2), 15);
    EXPECT_EQ(At(c.x1, c.y2), 15);
    EXPECT_EQ(At(c.x2, c.y1), 15);
  }
}

TEST_F(GraphicsTest, CopyModeOverwritesAndXorCombines) {
  gfx::PutPixel(4, 0, 6);
  gfx::SetColour(3);
  gfx::Line(0, 0, 9, 0);
  EXPECT_EQ(At(4, 0), 3);
  // The copied line has just overwritten this pixel with 3, so the 6 is put back before the mode
  // changes.
  gfx::PutPixel(4, 0, 6);
  gfx::SetWriteMode(gfx::WriteMode::Xor);
  gfx::Line(0, 0, 9, 0);
  EXPECT_EQ(At(4, 0), 6 ^ 3);
  // The first line left 3 here, and 3 ^ 3 is 0.
  EXPECT_EQ(At(5, 0), 0);
  EXPECT_EQ(At(10, 0), 0);
}

// Values above the range become the highest colour and negative ones become 0: in the four-colour
// mode of device 4, 7 is drawn as 3. The same clamp is checked through the line, pixel, fill and
// text calls.
TEST(GraphicsColours, ColoursAboveTheModesRangeAreClamped) {
  const struct {
    int device, mode, given, drawn;
  } cases[] = {{9, 2, 15, 15}, {9, 2, 16, 15},   {9, 2, 200, 15},  {9, 2, -3, 0},
               {1, 0, 3, 3},   {1, 0, 12, 3},    {1, 4, 1, 1},     {1, 4, 10, 1},
               {7, 0, 255, 1}, {6, 1, 255, 255}, {6, 1, 999, 255}, {4, 1, 7, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE("device " + std::to_string(c.device) + " colour " + std::to_string(c.given));
    std::string error;
    ASSERT_EQ(gfx::OpenGraphics(c.device, c.mode, error), gfx::kGraphicsOk);
    gfx::SetColour(c.given);
    EXPECT_EQ(gfx::GetColour(), c.drawn);
    gfx::Line(0, 0, 3, 0);
    gfx::PutPixel(0, 1, c.given);
    gfx::SetFillStyle(1, c.given);
    gfx::Bar(0, 2, 3, 2);
    gfx::OutTextXY(0, 8, "\xdb");  // the full block
    // Two points on the line, then one each from the single pixel, the bar and the top left of the
    // text block.
    for (auto [x, y] : {std::pair{0, 0}, {3, 0}, {0, 1}, {2, 2}, {0, 8}}) {
      EXPECT_EQ(gfx::GetPixel(x, y), c.drawn) << x << "," << y;
    }
  }
  gfx::CloseGraphics();
}

TEST_F(GraphicsTest, ChangeCountGrowsWithEveryChange) {
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"pixel", [] { gfx::PutPixel(1, 1, 2); }},
      {"line", [] { gfx::Line(0, 0, 5, 5); }},
      {"bar", [] { gfx::Bar(0, 0, 5, 5); }},
      {"text", [] { gfx::OutText("x"); }},
      {"palette", [] { gfx::SetPaletteRegister(3, 9); }},
      {"clear", [] { gfx::ClearScreen(); }},
      {"picture",
       [] {
         gfx::PutImage(0, 0, gfx::Picture{1, 1, {4}}, gfx::WriteMode::Copy);
       }},
      {"new mode", [] { Open(3, 1); }},
  };
  for (const auto& [name, change] : changes) {
    const uint64_t before = gfx::ChangeCount();
    change();
    // Only growth is required, so one call may count more than once. The count must also keep
    // rising across the new mode and not start again.
    EXPECT_GT(gfx::ChangeCount(), before) << name;
  }
  // Reading a pixel, moving the position and choosing a colour leave the picture as it is, so the
  // count must stay put.
  const uint64_t before = gfx::ChangeCount();
  gfx::GetPixel(1, 1);
  gfx::MoveTo(3, 3);
  gfx::SetColour(2);
  EXPECT_EQ(gfx::ChangeCount(), before);
}

}  // namespace
