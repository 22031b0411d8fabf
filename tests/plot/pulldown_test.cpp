// Pulling the quarter windows down over the plot area and putting them back.
#include "plot/pulldown.h"

#include "plot/plot_draw.h"
#include "plot_fixture.h"
#include "ui/graphics_start.h"

namespace {

// Colour tells the pictures apart: colour 3 belongs to the pictures prepared for windows 5 and 6,
// colour 9 to the plot area they cover.
class PullDownTest : public PlotTest {
 public:
  void SetUp() override {
    PlotTest::SetUp();
    // The pictures are taken of the screen as it is when they are prepared:
    // here one pattern of lines, which a second one then replaces.
    DrawLines(3);
    // The count has to be set before the call, which prepares that many windows, beginning with
    // window 5.
    PullDownCount = 2;
    PreparePullDownWindows();
    ASSERT_EQ(PullDownCount, 2);
    gfx::ClearScreen();
    DrawLines(9);
    // The tests start from window 2 with its own range, as PlotRange and PlotMaxX() depend on the
    // current window.
    PlotWindow = 2;
    UpdatePlotFrame();
  }

  static void DrawLines(int colour) {
    SelectWindow(2);
    gfx::SetColour(colour);
    for (int x = 0; x < ScreenWindow[2].width1; x += 5) gfx::Line(x, 0, x / 2, 400);
  }

  // The pixels inside the window's frame line (which opening draws afresh).
  static std::vector<uint8_t> WindowPixels(int window) {
    std::vector<uint8_t> pixels;
    for (int y = 1; y < ScreenWindow[window].height1; ++y) {
      for (int x = 1; x < ScreenWindow[window].width1; ++x) {
        pixels.push_back(static_cast<uint8_t>(WindowPixel(window, x, y)));
      }
    }
    return pixels;
  }

  static bool Framed(int window) {
    const ScreenWindowRecord& w = ScreenWindow[window];
    // The image refers to the whole frame buffer, so the window is given in screen co-ordinates.
    screentext::PixelImage image{MaxX + 1, MaxY + 1, gfx::FrameBuffer()};
    return screentext::IsFramed(image, {window, w.x1, w.y1, w.x2, w.y2, w.columns, w.rows});
  }
};

TEST_F(PullDownTest, OpeningTwiceKeepsItCurrentAndClosingRestoresTheScreen) {
  std::vector<uint8_t> before = Screen();
  PullDownWindowKey(KeyF1);
  EXPECT_EQ(PlotWindow, 5);
  EXPECT_TRUE(PullDownOpen[5]);
  EXPECT_TRUE(Framed(5));
  EXPECT_EQ(WindowPixel(5, 0, 0), HiliteColour);
  EXPECT_EQ(CountInside(5, 3),
            CountInWindow(5, 1, 1, ScreenWindow[5].width1 - 1, ScreenWindow[5].height1 - 1, 3))
      << "inside its frame the window shows the prepared picture";
  // The picture replaces everything beneath it; a single pixel of colour 9 would mean the plot
  // area shows through.
  EXPECT_EQ(CountInside(5, 9), 0);
  EXPECT_EQ(PlotRange.XMin, -5);
  EXPECT_EQ(PlotMaxX(), ScreenWindow[5].width1);

  std::vector<uint8_t> open = Screen();
  // A second opening must not save the screen again: the open window would then pass for the
  // background, and closing would put it back instead of the plot area.
  PullDownWindowKey(KeyF1);
  EXPECT_EQ(PlotWindow, 5);
  EXPECT_EQ(Screen(), open);

  PullDownWindowKey(KeyCtrlF1);
  EXPECT_EQ(PlotWindow, 2);
  EXPECT_FALSE(PullDownOpen[5]);
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(PlotMaxX(), ScreenWindow[2].width1);
}

TEST_F(PullDownTest, ClosingReturnsToTheHighestWindowStillOpen) {
  PullDownWindowKey(KeyF1);
  PullDownWindowKey(KeyF2);
  EXPECT_EQ(PlotWindow, 6);
  // With 5 and 6 open, closing 6 falls back to 5; window 2 is current again only when none is left
  // open.
  PullDownWindowKey(KeyCtrlF2);
  EXPECT_EQ(PlotWindow, 5);
  PullDownWindowKey(KeyCtrlF1);
  EXPECT_EQ(PlotWindow, 2);
}

TEST_F(PullDownTest, AClosedWindowKeepsItsGraphAndFrameForTheNextOpening) {
  PullDownWindowKey(KeyF1);
  SetPlotFrame(10, 0, 2);
  // Clearing removes the prepared lines, so the picture compared after reopening can only be the
  // graph kept at closing.
  ClearWindow(PlotWindow);
  DrawPlotAxes();
  std::vector<uint8_t> graph = WindowPixels(5);
  PullDownWindowKey(KeyCtrlF1);
  EXPECT_EQ(PlotRange.XMin, -5) << "window 2's own frame is current again";
  EXPECT_EQ(CountInside(2, MessageColour), 0);
  PullDownWindowKey(KeyF1);
  EXPECT_EQ(WindowPixels(5), graph);
  // The frame survives too: centre 10 less half-width 2 gives 8.
  EXPECT_EQ(PlotRange.XMin, 8);
}

// A window cleared over the plot area hides the open pull-downs: closing one
// then leaves the screen as the larger window drew it, F1 brings a hidden one
// back with its graph, and a graph drawn into a hidden one brings it back too.
TEST_F(PullDownTest, AWindowClearedOverItHidesItUntilItIsDrawnOrOpenedAgain) {
  PullDownWindowKey(KeyF1);
  PullDownWindowKey(KeyF2);
  SetPlotFrame(10, 0, 2);
  ClearWindow(PlotWindow);
  DrawPlotAxes();
  const std::vector<uint8_t> graph = WindowPixels(6);

  ClearWindow(2);  // a listing over the whole plot area
  DrawLines(4);
  const std::vector<uint8_t> listing = Screen();
  EXPECT_TRUE(PullDownCovered[5]);
  EXPECT_TRUE(PullDownCovered[6]);
  PullDownWindowKey(KeyCtrlF2);
  EXPECT_EQ(Screen(), listing) << "closing a hidden window changes nothing";
  EXPECT_EQ(PlotWindow, 5);
  EXPECT_EQ(Screen(), listing) << "nor does making the other one current";
  PullDownWindowKey(KeyF2);
  EXPECT_EQ(WindowPixels(6), graph);
  EXPECT_TRUE(Framed(6));
  PullDownWindowKey(KeyCtrlF2);
  EXPECT_EQ(Screen(), listing);

  ClearWindow(5);  // a new graph in the hidden window 5
  EXPECT_FALSE(PullDownCovered[5]);
  EXPECT_TRUE(Framed(5));
  EXPECT_EQ(CountInside(5, 4), 0) << "cleared for its new graph";
  PullDownWindowKey(KeyCtrlF1);
  EXPECT_EQ(Screen(), listing) << "the listing comes back from under it";
}

TEST_F(PullDownTest, KeysOfUnpreparedOrClosedWindowsDoNothing) {
  std::vector<uint8_t> before = Screen();
  // With two windows prepared, F3 and F4 have nothing to open, the Ctrl keys find windows 5 to 7
  // closed, and Home belongs to no window.
  for (uint8_t key : {KeyF3, KeyF4, KeyCtrlF3, KeyCtrlF1, KeyCtrlF2, KeyHome}) {
    PullDownWindowKey(key);
    EXPECT_EQ(PlotWindow, 2) << int{key};
  }
  EXPECT_EQ(Screen(), before);
  EXPECT_FALSE(PullDownOpen[7]);
}

TEST_F(PullDownTest, ANewGraphicsPassStartsWithEveryWindowClosed) {
  PullDownWindowKey(KeyF1);
  PullDownWindowKey(KeyF2);
  // No closing key is pressed here: ResetPlotFrames alone has to clear the open marks, or the next
  // pass would treat these windows as still on the screen.
  ResetPlotFrames();
  EXPECT_EQ(PlotWindow, 2);
  for (int w = 5; w <= 8; ++w) EXPECT_FALSE(PullDownOpen[w]) << w;
}

TEST_F(PullDownTest, WithoutPullDownWindowsNoKeyOpensOne) {
  PullDownCount = 0;
  // SetUp has already prepared two windows, so preparing again with a count of 0 must withdraw
  // them.
  PreparePullDownWindows();
  PullDownWindowKey(KeyF1);
  EXPECT_EQ(PlotWindow, 2);
  EXPECT_FALSE(PullDownOpen[5]);
}

}  // namespace
