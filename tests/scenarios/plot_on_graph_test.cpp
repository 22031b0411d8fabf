// The plot commands over a real graph: a scatter plot of the Two-Variable
// Menu, then the graph cursor (Ctrl-X), overlay texts (Ctrl-O), pull-down
// windows (F1, F2, Ctrl-F1, Ctrl-F2 with two windows in NUMBRIX.INI) and the
// plotting density (Ctrl-D). The screen is read back from the snapshots: the
// menu as decoded text, the graph as pixels (the cursor box, a text drawn at
// any pixel position).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/font8x8.h"
#include "platform/graphics.h"
#include "platform/headless_backend.h"
#include "platform/png_writer.h"
#include "support/play.h"
#include "ui/layout.h"

namespace {

// Rows 3 x 2: x 3, 1, 2 against y 30, 10, 20; "P" plots them in window 2,
// whose frame then has its centre at x = 2 - 3/56, y = 20 - 10/29.
const std::string TypeValues =
    "2R3{Enter}E3{Enter}30{Enter}1{Enter}10{Enter}2{Enter}(2+3)*4{Enter}{Esc}";
const std::string CentreX = "X = 1.9464285714286";
const std::string CentreY = "Y = 19.655172413793";

struct Rect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int Width() const { return x2 - x1 + 1; }
  int Height() const { return y2 - y1 + 1; }
};

// Where a screen window lies on the 640 x 480 display the player starts on:
// the layout the program computes for that mode.
Rect WindowRect(int window) {
  platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
  std::string error;
  EXPECT_EQ(gfx::OpenGraphics(0, 0, error), 0) << error;
  DeriveDisplayMetrics();
  ComputeLayout();
  const ScreenWindowRecord& w = ScreenWindow[window];
  return {w.x1, w.y1, w.x2, w.y2};
}

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
};

Picture LoadSnap(const play::PlayResult& r, const std::string& snap) {
  Picture p;
  std::string error;
  if (!pngfile::ReadRgb(r.workDir + "/" + snap + ".png", p.width, p.height, p.pixels, error))
    ADD_FAILURE() << snap << ": " << error;
  return p;
}

// The pixels of the area that differ between two snapshots, and their bounds.
struct Difference {
  int count = 0;
  Rect bounds{1 << 30, 1 << 30, -1, -1};
};

Difference Compare(const Picture& a, const Picture& b, const Rect& area) {
  Difference d;
  if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) {
    ADD_FAILURE() << "snapshots of different sizes";
    return d;
  }
  for (int y = area.y1; y <= area.y2; ++y) {
    for (int x = area.x1; x <= area.x2; ++x) {
      if (a.At(x, y) == b.At(x, y)) continue;
      ++d.count;
      d.bounds.x1 = std::min(d.bounds.x1, x);
      d.bounds.y1 = std::min(d.bounds.y1, y);
      d.bounds.x2 = std::max(d.bounds.x2, x);
      d.bounds.y2 = std::max(d.bounds.y2, y);
    }
  }
  return d;
}

// True when the glyph of every character of text stands at (x, y), one cell
// of 8 pixels after the other: its set pixels all of one colour that is not
// black, the others black (a plot label sits on a box of colour 0).
bool TextAt(const Picture& p, int x, int y, const std::string& text) {
  if (x < 0 || y < 0 || x + 8 * static_cast<int>(text.size()) > p.width || y + 8 > p.height)
    return false;
  uint32_t ink = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t* glyph = gfx::kFont8x8[static_cast<uint8_t>(text[i])];
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        uint32_t pixel = p.At(x + 8 * static_cast<int>(i) + col, y + row);
        bool set = (glyph[row] >> (7 - col)) & 1;
        if (!set) {
          if (pixel != 0) return false;
        } else if (ink == 0) {
          if (pixel == 0) return false;
          ink = pixel;
        } else if (pixel != ink) {
          return false;
        }
      }
    }
  }
  return true;
}

// Where text stands in the area, at any pixel position; (-1, -1) when nowhere.
struct Spot {
  int x = -1, y = -1;
};
Spot FindText(const Picture& p, const Rect& area, const std::string& text) {
  for (int y = area.y1; y <= area.y2; ++y)
    for (int x = area.x1; x <= area.x2; ++x)
      if (TextAt(p, x, y, text)) return {x, y};
  return {};
}

play::PlayResult PlayIn(const std::string& keys, const play::PlayOptions& options = {}) {
  play::PlayResult r = play::Play(keys, options);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  return r;
}

// ---------------------------------------------------------------------------
// The graph cursor.

// The outline box of 9 x 17 pixels stands centred on the frame's centre,
// pixel (228, 232) of the 456 x 464 window (227.5 and 231.5 round to even);
// Right moves it by 20 pixels, and Esc leaves the graph as it was.
TEST(PlotOnGraphScenario, TheCursorBoxStandsOnTheGraphAndMovesWithTheKeys) {
  const Rect plot = WindowRect(2);
  play::PlayResult r =
      PlayIn(TypeValues + "P{snap plot}{Ctrl-X}{snap cursor}{Right}{snap right}{Esc}{snap back}");
  const Picture before = LoadSnap(r, "plot"), cursor = LoadSnap(r, "cursor"),
                right = LoadSnap(r, "right"), back = LoadSnap(r, "back");

  const Difference box = Compare(before, cursor, plot);
  EXPECT_EQ(box.count, 2 * 9 + 2 * 15) << "only the outline is drawn";
  EXPECT_EQ(box.bounds.Width(), 9);
  EXPECT_EQ(box.bounds.Height(), 17);
  EXPECT_EQ(box.bounds.x1 - plot.x1, 228 - 4);
  EXPECT_EQ(box.bounds.y1 - plot.y1, 232 - 8);

  const Difference moved = Compare(before, right, plot);
  EXPECT_EQ(moved.count, box.count);
  // 20 pixels from a column that lies half-way (227.5): the rounding of the
  // new half may go either way in floating point.
  EXPECT_NEAR(moved.bounds.x1, box.bounds.x1 + 20, 1);
  EXPECT_EQ(moved.bounds.y1, box.bounds.y1);

  EXPECT_EQ(Compare(before, back, plot).count, 0) << "Esc must take the box away";
}

// Ins switches to steps of one pixel and back; Del returns to the centre; the
// position is kept for the next Ctrl-X, unless it has left the frame, when
// the cursor starts at the centre again. Off the frame the read-out still
// gives the true co-ordinates.
TEST(PlotOnGraphScenario, CursorStepsCentreAndKeptPosition) {
  play::PlayResult run = PlayIn(
      TypeValues + "P{Ctrl-X}{Ins}{Right}{snap fine}{Del}{snap del}{Ins}{Right}{snap coarse}" +
      "{Up}{Down}{PgUp}{End}{snap diagonal}{Esc}{Ctrl-X}{snap kept}" +
      "{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{snap off}" +
      "{Esc}{Ctrl-X}{snap again}{Esc}");
  struct Case {
    const char* snap;
    std::string x, y;
  };
  // One pixel is (2 + 16/56) / 455 of x; twenty pixels twenty times that.
  const std::vector<Case> cases = {
      {"fine", "X = 1.9514521193093", CentreY},
      {"del", CentreX, CentreY},
      {"coarse", "X = 2.0468995290424", CentreY},
      {"diagonal", "X = 2.0468995290424", CentreY},  // up, down, up-right, down-left
      {"kept", "X = 2.0468995290424", CentreY},
      {"off", "X = 0.7407770800628", CentreY},  // left of XMin = 0.80357...
      {"again", CentreX, CentreY},
  };
  for (const Case& c : cases) {
    const play::WindowText menu = run.Snap(c.snap).Window(3);
    EXPECT_EQ(menu.Row(1), "      Cursor       ") << c.snap;
    EXPECT_EQ(menu.Row(6), c.x) << c.snap;
    EXPECT_EQ(menu.Row(7), c.y) << c.snap;
  }
  EXPECT_EQ(run.Window(3).Row(1), " Two-Variable Menu ");
}

// ---------------------------------------------------------------------------
// Overlay texts.

// A text written at the cursor's start (the frame's centre, pixel (228, 232))
// is drawn centred there in the plot. A new plot does not draw it again; A in
// the editor does; E erases it from the graph.
TEST(PlotOnGraphScenario, AnOverlayTextIsWrittenOnThePlotAndDrawnAgainWithAll) {
  const Rect plot = WindowRect(2);
  play::PlayResult r = PlayIn(TypeValues + "P{Ctrl-O}THello{Enter}W{Esc}{snap written}" +
                              "P{snap replotted}{Ctrl-O}A{Esc}{snap all}" +
                              "{Ctrl-O}{snap editor}E{Esc}{snap erased}");
  const Spot written = FindText(LoadSnap(r, "written"), plot, "Hello");
  EXPECT_EQ(written.x - plot.x1, 228 - 5 * 8 / 2);
  EXPECT_EQ(written.y - plot.y1, 232 - 8 / 2);
  EXPECT_EQ(r.Snap("written").Window(3).Row(1), " Two-Variable Menu ");

  EXPECT_EQ(FindText(LoadSnap(r, "replotted"), plot, "Hello").x, -1)
      << "a new plot does not bring the text back by itself";
  const Spot all = FindText(LoadSnap(r, "all"), plot, "Hello");
  EXPECT_EQ(all.x, written.x);
  EXPECT_EQ(all.y, written.y);

  // The editor starts on the last entry, so E erases this one.
  EXPECT_EQ(r.Snap("editor").Window(3).Row(3), "Text: Hello        ");
  EXPECT_EQ(FindText(LoadSnap(r, "erased"), plot, "Hello").x, -1);
}

// Moving the cursor places the text elsewhere: two steps right and one up
// from the centre, 40 pixels right and (the frame's vertical step) higher.
// (Looked at once the editor has gone, so that its cursor box covers none of
// them.) Z then wipes every text, and A afterwards draws nothing.
TEST(PlotOnGraphScenario, TextsFollowTheCursorAndZeroWipesThemAll) {
  const Rect plot = WindowRect(2);
  play::PlayResult r = PlayIn(TypeValues + "P{Ctrl-O}TOne{Enter}W{Right}{Right}{Up}" +
                              "TTwo{Enter}W{Esc}{snap two}{Ctrl-O}Z{snap zero}A{Esc}{snap after}");
  const Picture two = LoadSnap(r, "two");
  const Spot one = FindText(two, plot, "One"), second = FindText(two, plot, "Two");
  ASSERT_NE(one.x, -1);
  ASSERT_NE(second.x, -1);
  EXPECT_NEAR(second.x - one.x, 40, 1);
  EXPECT_LT(second.y, one.y);
  EXPECT_EQ(r.Snap("zero").Window(3).Row(3), "Text:              ");
  for (const char* snap : {"zero", "after"}) {
    const Picture p = LoadSnap(r, snap);
    EXPECT_EQ(FindText(p, plot, "One").x, -1) << snap;
    EXPECT_EQ(FindText(p, plot, "Two").x, -1) << snap;
  }
}

// ---------------------------------------------------------------------------
// Pull-down windows.

// F1 lays window 5 over the plot, P plots into it, Ctrl-F1 gives the plot
// area back pixel for pixel, and F1 again shows window 5's own plot. With
// windows 5 and 6 open, closing 6 makes 5 the plot window again: the cursor
// reads window 5's frame (centre x = 2 - 3/27). Closing 5 restores window 2.
TEST(PlotOnGraphScenario, PullDownWindowsKeepTheirPicturesAndGiveThePlotAreaBack) {
  const Rect plot = WindowRect(2);
  play::TempDir dir;
  play::PlayResult r =
      PlayIn(TypeValues + "P{snap area}{F1}{snap open}P{snap plotted}{Ctrl-F1}{snap closed}" +
                 "{F1}{snap reopened}{F2}P{snap six}{Ctrl-F2}{Ctrl-X}{snap cursor}{Esc}" +
                 "{Ctrl-F1}{snap back}",
             play::WithPullDowns(dir, 2));
  const play::ScreenText open = r.Snap("open"), plotted = r.Snap("plotted");
  ASSERT_TRUE(open.HasWindow(5));
  EXPECT_FALSE(open.Window(5).Contains("Column")) << "a first opening shows the empty window";
  ASSERT_TRUE(plotted.HasWindow(5));
  const play::WindowText& w5 = plotted.Window(5);
  EXPECT_EQ(w5.Row(w5.rows), "1.000   Column   1    3.000");

  const Picture area = LoadSnap(r, "area");
  EXPECT_FALSE(r.Snap("closed").HasWindow(5));
  EXPECT_EQ(Compare(area, LoadSnap(r, "closed"), plot).count, 0);

  const play::ScreenText reopened = r.Snap("reopened");
  ASSERT_TRUE(reopened.HasWindow(5));
  EXPECT_EQ(reopened.Window(5).Text(), w5.Text());

  const play::ScreenText six = r.Snap("six");
  ASSERT_TRUE(six.HasWindow(6));
  EXPECT_EQ(six.Window(6).Row(six.Window(6).rows), "1.000   Column   1    3.000");
  const play::ScreenText cursor = r.Snap("cursor");
  EXPECT_FALSE(cursor.HasWindow(6));
  EXPECT_EQ(cursor.Window(3).Row(6), "X = 1.8888888888889");

  EXPECT_FALSE(r.Snap("back").HasWindow(5));
  EXPECT_EQ(Compare(area, LoadSnap(r, "back"), plot).count, 0);
}

// ---------------------------------------------------------------------------
// Plotting density.

// The density box over a plot takes a formula, shows the density with four
// places, keeps it for the next visit and turns a density of 0 into 1.
TEST(PlotOnGraphScenario, TheDensityBoxTakesAFormulaAndKeepsIt) {
  play::PlayResult r = PlayIn(TypeValues + "P{Ctrl-D}D2*PI{Enter}{Esc}{snap menu}" +
                              "{Ctrl-D}{snap again}D0{Enter}{snap zero}{Esc}");
  EXPECT_EQ(r.Snap("menu").Window(3).Row(1), " Two-Variable Menu ");
  EXPECT_EQ(r.Snap("again").Window(3).Row(3), "Density = 6.2832   ");
  EXPECT_EQ(r.Snap("zero").Window(3).Row(3), "Density = 1.0000   ");
  EXPECT_EQ(r.Snap("zero").Window(3).Row(4), " [1.00 is nominal] ");
}

}  // namespace
