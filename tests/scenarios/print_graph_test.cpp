// Graph printing through the whole program: Ctrl-P over a graph opens the
// Printing Menu, Print makes the menu print on its next cycle, the bytes land
// in the file NUMBRIX_LPT1 names, and the viewer's picture of them is the
// screen. Alt-H keeps the printer type and region for the next run.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "datasheet/file_bytes.h"
#include "platform/graphics.h"
#include "platform/png_writer.h"
#include "printing/print_view.h"
#include "support/play.h"
#include "ui/layout.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testfiles::operator+;

// The screen windows of the VGA mode the player starts in (and its cell
// height).
ScreenWindowRecord WindowOfVga(int n, int* cellHeight = nullptr) {
  std::string error;
  EXPECT_EQ(gfx::OpenGraphics(0, 0, error), gfx::kGraphicsOk) << error;
  DeriveDisplayMetrics();
  ComputeLayout();
  const ScreenWindowRecord w = ScreenWindow[n];
  if (cellHeight != nullptr) *cellHeight = CellHeight;
  gfx::CloseGraphics();
  return w;
}

struct Screen {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
  bool Lit(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x] != 0; }
};

Screen ReadScreen(const std::string& path) {
  Screen s;
  std::string error;
  EXPECT_TRUE(pngfile::ReadRgb(path, s.width, s.height, s.rgb, error)) << error;
  return s;
}

printview::Page OnlyPage(const std::string& stream) {
  std::vector<printview::Page> pages;
  std::string error;
  EXPECT_TRUE(printview::RenderPrinterStream(reinterpret_cast<const uint8_t*>(stream.data()),
                                             stream.size(), pages, error))
      << error;
  EXPECT_EQ(pages.size(), 1u);
  return pages.empty() ? printview::Page{} : pages[0];
}

play::PlayResult PlayIn(const play::TempDir& dir, const std::string& keys) {
  play::PlayOptions options;
  options.workDir = dir.Path();
  options.environment = {{"NUMBRIX_LPT1", dir.File("lpt1.out")}};
  options.pngPath = dir.File("final.png");
  play::PlayResult result = play::Play(keys, options);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  return result;
}

using play::Trimmed;

// The two-variable plot printed on the IBM 72x120 in "Graphs": one band of
// 8 rows for every 8 rows of window 2 (the last row starts none), each band
// 456 columns; the picture is the plot area with its frame, dot for dot.
TEST(GraphPrintingScenario, TheScatterPlotPrintsOnTheNextCycle) {
  play::TempDir dir;
  const play::PlayResult r = PlayIn(dir, "2P{snap plotted}{Ctrl-P}{snap menu}P");
  const play::ScreenText menu = r.Snap("menu");
  EXPECT_EQ(menu.Window(3).Row(1), "   Printing Menu   ");
  EXPECT_EQ(r.Window(3).Row(1), " Two-Variable Menu ") << "the menu is drawn again";
  EXPECT_EQ(r.Window(2).Text(), r.Snap("plotted").Window(2).Text());
  EXPECT_EQ(Trimmed(r.Window(3).Row(r.Window(3).rows)), "");

  const ScreenWindowRecord w = WindowOfVga(2);
  const int columns = w.width1 + 1, bands = (w.height1 + 7) / 8;
  const std::string out = dir.Read("lpt1.out");
  ASSERT_EQ(out.size(), 3u + bands * (4 + columns + 2) + 3);
  EXPECT_EQ(out.substr(0, 3),
            "\x1b"
            "3\x18");
  for (int b = 0; b < bands; ++b) {
    const size_t at = 3 + b * (4 + columns + 2);
    EXPECT_EQ(out.substr(at, 4), std::string("\x1bL") + char(columns % 256) + char(columns / 256));
    EXPECT_EQ(out.substr(at + 4 + columns, 2), "\r\n");
  }
  EXPECT_EQ(out.substr(out.size() - 3),
            "\x1b"
            "3$");

  // Colour 0 prints nothing, every other colour black; the frame is the
  // print's own.
  const printview::Page page = OnlyPage(out);
  const Screen screen = ReadScreen(dir.File("final.png"));
  int wrong = 0;
  for (int y = 0; y <= w.height1; ++y)
    for (int x = 0; x <= w.width1; ++x) {
      const bool edge = x == 0 || y == 0 || x == w.width1 || y == w.height1;
      const bool dot = page.At(x, y) == 0;
      if (dot != (edge || screen.Lit(w.x1 + x, w.y1 + y))) ++wrong;
    }
  EXPECT_EQ(wrong, 0);
  for (int x = 0; x <= w.width1; ++x) EXPECT_FALSE(screen.Lit(w.x1 + x, w.y1)) << "frame removed";
}

// Esc while the bands go out: one band printed, then the closing commands.
TEST(GraphPrintingScenario, EscStopsThePrintAfterTheFirstBand) {
  play::TempDir dir;
  PlayIn(dir, "2P{Ctrl-P}P{Esc}");
  const ScreenWindowRecord w = WindowOfVga(2);
  const std::string out = dir.Read("lpt1.out");
  ASSERT_EQ(out.size(), 3u + (4 + w.width1 + 1 + 2) + 3);
  EXPECT_EQ(out.substr(out.size() - 5),
            "\r\n\x1b"
            "3$");
}

void WriteSample(const play::TempDir& dir) {
  std::vector<long double> values;
  for (int i = 0; i < 20; ++i) values.push_back((i * 7) % 11 + 0.5L * i);
  testfiles::WriteFile(dir.File("SAMPLE.FMA"),
                       testfiles::ValueFile(4, 5, values) + testfiles::Reals({8, 3}));
}

// A printer that takes no bytes: "i/o error" after the job, also in the
// One-Variable Menu, which draws itself again after printing.
TEST(GraphPrintingScenario, APrinterThatFailsDuringTheJobGivesIoError) {
  for (const std::string keys : {"2P{Ctrl-P}P", "1O{Enter}H{Ctrl-P}P"}) {
    SCOPED_TRACE(keys);
    play::TempDir dir;
    WriteSample(dir);
    play::PlayOptions options;
    options.workDir = dir.Path();
    options.environment = {{"NUMBRIX_LPT1", "/dev/full"}};
    const play::PlayResult r = play::Play(keys, options);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_EQ(Trimmed(r.Window(3).Row(r.Window(3).rows)), "i/o error");
    EXPECT_NE(r.Window(3).Row(1).find("-Variable Menu"), std::string::npos);
  }
}

// The One-Variable Menu draws the "Statistics" box before it prints, so the
// whole screen on paper holds the statistics beside the histogram: the print
// is the screen of "S" but for the message line ("P=pause   Esc=quit" then,
// "press any key" there).
TEST(GraphPrintingScenario, TheOneVariablePrintHoldsTheStatistics) {
  play::TempDir dir;
  WriteSample(dir);
  const play::PlayResult r = PlayIn(dir, "1O{Enter}H{Ctrl-P}R{Esc}S{snap stats}{Esc}{Ctrl-P}P");
  const std::string out = dir.Read("lpt1.out");
  ASSERT_GT(out.size(), 10u);
  EXPECT_EQ(out.substr(3, 4), "\x1bL\x80\x02") << "640 columns: the whole screen";
  const printview::Page page = OnlyPage(out);
  const Screen stats = ReadScreen(dir.File("stats.png"));
  int cellHeight = 0;
  const ScreenWindowRecord menu = WindowOfVga(3, &cellHeight);
  const int messageTop = menu.y1 + (menu.rows - 1) * cellHeight;
  int outside = 0, inside = 0;
  for (int y = 0; y < stats.height; ++y)
    for (int x = 0; x < stats.width; ++x)
      if ((page.At(x, y) == 0) != stats.Lit(x, y)) {
        const bool onMessageLine = x <= menu.x2 && y >= messageTop;
        (onMessageLine ? inside : outside)++;
      }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 0) << "the message lines differ";
}

// Alt-H writes the type and region chosen in the Printing Menu; the next run
// starts with them and prints in that type's protocol.
TEST(GraphPrintingScenario, AltHKeepsThePrinterTypeAndRegion) {
  play::TempDir dir;
  PlayIn(dir, "2P{Ctrl-P}{Down}{Down}R{Esc}{Alt-H}");
  const std::string ini = dir.Read("NUMBRIX.INI");
  ASSERT_EQ(ini.size(), 44u);
  EXPECT_EQ(ini.substr(8, 4), std::string("\x03\x00\x01\x00", 4)) << "type 3, \"Whole\"";

  const play::PlayResult r = PlayIn(dir, "2P{Ctrl-P}{snap menu}P");
  const play::ScreenText menu = r.Snap("menu");
  EXPECT_EQ(Trimmed(menu.Window(3).Row(6)), "  LaserJet 75x75");
  EXPECT_EQ(Trimmed(menu.Window(3).Row(4)), "   Region: Whole");
  const std::string out = dir.Read("lpt1.out");
  EXPECT_EQ(out.substr(0, 11), "\x1b*t75R\x1b*r0A");
  EXPECT_EQ(out.substr(11, 6), "\x1b*b80W") << "640 dots: 80 bytes a row";
  EXPECT_EQ(out.substr(out.size() - 6),
            "\x1b*rB\x1b"
            "E");
}

}  // namespace

// The fit box, a simulation window and the probability context print the
// plot area as "Graphs" too: the probability window first gets the table's
// title as its title bar.
// Either way the printed dots are the plot area's pixels inside the print's
// own frame.
TEST(GraphPrintingScenario, TheFitBoxASimulationAndTheProbabilityGraphPrintThePlotArea) {
  struct Case {
    const char* keys;
    const char* firstRow;  // of window 3 after the print
  };
  for (const Case c :
       {Case{"2PFL{Ctrl-P}P", "   Fit Equations   "}, Case{"SRO{Ctrl-P}P", "   Rolling Dice    "},
        Case{"P{Ctrl-D}{Ctrl-P}P", " Probability Menu  "}}) {
    SCOPED_TRACE(c.keys);
    play::TempDir dir;
    const play::PlayResult r = PlayIn(dir, c.keys);
    EXPECT_EQ(r.Window(3).Row(1), c.firstRow);
    const std::string out = dir.Read("lpt1.out");
    ASSERT_FALSE(out.empty());
    const printview::Page page = OnlyPage(out);
    const ScreenWindowRecord w = WindowOfVga(2);
    const Screen screen = ReadScreen(dir.File("final.png"));
    int wrong = 0, lit = 0;
    for (int y = 1; y < w.height1; ++y)
      for (int x = 1; x < w.width1; ++x) {
        const bool on = screen.Lit(w.x1 + x, w.y1 + y);
        lit += on;
        if ((page.At(x, y) == 0) != on) ++wrong;
      }
    EXPECT_GT(lit, 100) << "a graph was on the screen";
    EXPECT_EQ(wrong, 0);
  }
}
