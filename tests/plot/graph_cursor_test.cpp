// The graph cursor: its pictures, its steps and the Ctrl-X read-out.
#include "plot/graph_cursor.h"

#include "plot/plot_draw.h"
#include "plot_fixture.h"

namespace {

using GraphCursorTest = PlotTest;

TEST_F(GraphCursorTest, PicturesAreNineBySeventeenOn640By480) {
  // cw and ch are the reach on each side of the centre pixel, so the picture measures 2 * 4 + 1 =
  // 9 by 2 * 8 + 1 = 17.
  EXPECT_EQ(CursorImages.cw, 4);
  EXPECT_EQ(CursorImages.ch, 8);
  for (const gfx::Picture* p : {&CursorImages.outline, &CursorImages.filled}) {
    EXPECT_EQ(p->width, 9);
    EXPECT_EQ(p->height, 17);
  }
  auto count = [](const gfx::Picture& p, int colour) {
    int n = 0;
    for (uint8_t v : p.pixels) n += v == colour;
    return n;
  };
  // The four corners belong to both a row and a column, hence the - 4: 48 border pixels, which
  // with the 7 * 15 = 105 inside make up all 153.
  EXPECT_EQ(count(CursorImages.outline, TextColour), 2 * 9 + 2 * 17 - 4);
  EXPECT_EQ(count(CursorImages.outline, 0), 7 * 15);
  EXPECT_EQ(count(CursorImages.filled, TextColour), 9 * 17);
  EXPECT_EQ(CountInside(1), 0) << "the screen is cleared after the pictures were taken";
}

TEST_F(GraphCursorTest, KeysMoveLikeTheNumericKeypad) {
  struct Case {
    uint8_t key;
    int dx, dy;
  };
  const Case cases[] = {{KeyHome, -1, 1}, {KeyUp, 0, 1},    {KeyPgUp, 1, 1},  {KeyLeft, -1, 0},
                        {KeyRight, 1, 0}, {KeyEnd, -1, -1}, {KeyDown, 0, -1}, {KeyPgDn, 1, -1},
                        {'A', 0, 0},      {KeyF1, 0, 0}};
  // Twenty pixels in world units, about 0.4396. World y grows upward, so Up adds to y although its
  // screen row gets smaller. Keys that are not cursor keys must leave the point alone.
  const long double step = 20 * 10.0L / 455;
  for (const Case& c : cases) {
    WorldPoint p{1, 2};
    MoveCursorPoint(c.key, p);
    EXPECT_EQ(p.x, 1 + c.dx * step) << int{c.key};
    EXPECT_EQ(p.y, 2 + c.dy * step) << int{c.key};
  }
}

TEST_F(GraphCursorTest, RightMovesTwentyPixelsOfTheDefaultFrame) {
  WorldPoint p{0, 0};
  MoveCursorPoint(KeyRight, p);
  EXPECT_NEAR(static_cast<double>(p.x), 0.4396, 5e-5);
  EXPECT_EQ(ColumnOf(p.x) - ColumnOf(0), 20);
}

TEST_F(GraphCursorTest, InsSwitchesBetweenTwentyAndOnePixelAndDelCentres) {
  SetPlotFrame(3, -1, 5);
  WorldPoint p{0, 0};
  // Ins changes the step factor stored in the frame record and not the point, so the setting
  // outlasts a single move. With 1 a step is 10 / 455, about 0.022; Del then goes to the frame's
  // centre (3, -1), not to the origin.
  MoveCursorPoint(KeyIns, p);
  EXPECT_EQ(PlotFrame[2].CursorStepFactor, 1);
  MoveCursorPoint(KeyRight, p);
  EXPECT_EQ(p.x, 10.0L / 455);
  MoveCursorPoint(KeyIns, p);
  EXPECT_EQ(PlotFrame[2].CursorStepFactor, 20);
  MoveCursorPoint(KeyDel, p);
  EXPECT_EQ(p.x, 3);
  EXPECT_EQ(p.y, -1);
}

// A frame whose vertical units differ from the horizontal ones: the vertical
// step is still 20 pixels on the screen.
TEST_F(GraphCursorTest, VerticalStepFollowsTheAspectFactor) {
  // Ten units across against 1000 upward: adding the horizontal step of 0.44 to y would not even
  // move the cursor by one row. The row check allows a difference of 1 because both positions are
  // rounded to whole rows.
  PlotRange = {0, 10, 0, 1000};
  SetPlotFrameFromRange();
  WorldPoint p{5, 500};
  int row = RowOf(p.y);
  MoveCursorPoint(KeyUp, p);
  long double step = 20 * 10.0L / 455;
  EXPECT_EQ(p.y, 500 + step * PlotFrame[2].AspectFactor / AspectRatio);
  EXPECT_NEAR(row - RowOf(p.y), 20 / AspectRatio, 1);
}

TEST_F(GraphCursorTest, CursorOutsideTheFrameStartsAtTheCentre) {
  SetPlotFrame(1, 2, 5);
  // Esc is the only key, so the command itself has to replace the unusable position before it
  // waits. The values exceed the range of a double and are only representable as long double.
  CursorPosition = {1e4000L, -1e4000L};
  RunWithKeys("{Esc}", GraphCursor);
  EXPECT_EQ(CursorPosition.x, 1);
  EXPECT_EQ(CursorPosition.y, 2);
  EXPECT_EQ(MenuRow(1), "      Cursor       ");
  EXPECT_EQ(MenuRow(3), "←↑↓→  Home End Page");
  EXPECT_EQ(MenuRow(4), "Ins=step  Del-->Cen");
  EXPECT_EQ(MenuRow(6), "X = 1.0000000000000");
  EXPECT_EQ(MenuRow(7), "Y = 2.0000000000000");
}

TEST_F(GraphCursorTest, ReadOutFollowsTheKeysAndTheScreenIsRestored) {
  PlotFrame[2].AxisLetters = "TPZ";
  DrawPlotAxes();
  std::vector<uint8_t> before = Screen();
  std::vector<uint8_t> shown;
  // Right moves 20 pixels, 200 / 455 = 0.43956; Ins switches to single pixels, so the two Ups add
  // 2 * 10 / 455 = 0.043956. The read-out is labelled with the frame's first two axis letters,
  // here T and P. The snapshot is taken while the command waits for Esc.
  RunWithKeys("{Right}{Ins}{Up}{Up}{snap s}{Esc}", GraphCursor,
              [&](const std::string&) { shown = Screen(); });
  EXPECT_EQ(MenuRow(6), "T = 0.4395604395604");
  EXPECT_EQ(MenuRow(7), "P = 0.0439560439560");
  EXPECT_EQ(PlotFrame[2].CursorStepFactor, 1);
  // While it waits, the outline is drawn at the cursor; afterwards the plot
  // window is exactly as before.
  int c = ColumnOf(CursorPosition.x), r = RowOf(CursorPosition.y);
  // Without a snapshot the vector would be empty and the indexing below would read out of bounds,
  // so the test has to stop here.
  ASSERT_FALSE(shown.empty());
  auto at = [&](const std::vector<uint8_t>& s, int x, int y) {
    return s[static_cast<size_t>(ScreenWindow[2].y1 + y) * (MaxX + 1) + ScreenWindow[2].x1 + x];
  };
  // Two opposite corners of the outline, 4 columns and 8 rows from the centre. The picture is
  // combined with the plot by XOR: border pixels flip by TextColour, and the 0 inside leaves the
  // centre as it was.
  EXPECT_EQ(at(shown, c - 4, r - 8), at(before, c - 4, r - 8) ^ TextColour);
  EXPECT_EQ(at(shown, c + 4, r + 8), at(before, c + 4, r + 8) ^ TextColour);
  EXPECT_EQ(at(shown, c, r), at(before, c, r));
  std::vector<uint8_t> after = Screen();
  int changed = 0;
  for (int y = 0; y <= PlotMaxY(); ++y) {
    for (int x = 0; x <= PlotMaxX(); ++x) changed += at(after, x, y) != at(before, x, y);
  }
  EXPECT_EQ(changed, 0);
}

TEST_F(GraphCursorTest, CursorBeyondTheEdgeStaysAtTheEdgeAndInsideTheWindow) {
  // Both start at -1, a value neither check below accepts, so the test also fails if the snapshot
  // never runs.
  int edgePixels = -1, outside = -1;
  // Fifteen steps of 20 pixels leave the frame to the right (and Home goes
  // beyond the top as well).
  std::string keys;
  for (int i = 0; i < 15; ++i) keys += "{Right}";
  for (int i = 0; i < 15; ++i) keys += "{PgUp}";
  RunWithKeys(keys + "{snap far}{Esc}", GraphCursor, [&](const std::string&) {
    // The last five columns and top nine rows are the quarter of a 9 x 17 picture that remains
    // when its centre stands on the corner pixel. The menu window is left out of the other count
    // because it holds the read-out.
    edgePixels = CountInWindow(2, PlotMaxX() - 4, 0, PlotMaxX(), 8);
    outside = CountOutside(2, MenuWindow);
  });
  // Only the picture is held at the edge; the position runs on. Thirty steps to the right give 30
  // * 200 / 455 = 13.1868, far past XMax = 5.
  EXPECT_GT(CursorPosition.x, PlotRange.XMax);
  EXPECT_GT(CursorPosition.y, PlotRange.YMax);
  EXPECT_GT(edgePixels, 0) << "the picture stands at the window's corner";
  EXPECT_EQ(outside, 0) << "nothing is drawn beyond the window";
  EXPECT_EQ(MenuRow(6), "X = 13.186813186813");
  EXPECT_EQ(CountInside(2), 0);
}

}  // namespace
