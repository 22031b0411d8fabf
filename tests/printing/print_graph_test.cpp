// PrintGraph on a known screen: every printer type and plane count printed
// and read back by the viewer, dot for dot against the screen through the
// inks and dither patterns; Esc and a refused byte in the middle of a job;
// the temporary frame of "Graphs".
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "print_fixture.h"
#include "printing/bit_image.h"
#include "printing/raster.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

namespace {

using printtest::DrawKnownScreen;
using printtest::KnownColour;
using printtest::PrintTest;
using shelltest::PushExtended;
using shelltest::PushText;

// What the viewer should show for a screen pixel: with one plane a black
// dot where the dither pattern of the pixel's ink has its bit (the pattern's
// byte by column for bit images, by row for rasters), else paper; with more
// planes the ink itself, "no ink" being paper.
uint8_t ExpectedDot(int colour, int x, int y, int planes, bool bitImage,
                    const std::array<uint8_t, 16>& inks) {
  const int ink = inks[colour];
  if (planes == 1) {
    const uint8_t pattern = bitImage ? DitherPattern[ink][x % 8] : DitherPattern[ink][y % 8];
    const int bit = bitImage ? 7 - y % 8 : 7 - x % 8;
    return (pattern >> bit) & 1 ? 0 : printview::Paper;
  }
  return ink == HighestInk(planes) ? printview::Paper : static_cast<uint8_t>(ink);
}

int DotsPerInchAcross(int type) {
  static const int kDpi[15] = {0, 120, 60, 75, 100, 150, 300, 75, 100, 150, 300, 90, 180, 180, 60};
  return kDpi[type];
}

// The screen as PrintGraph reads it: the known screen with "P=pause
// Esc=quit" on the message line.
std::vector<uint8_t> ScreenWhilePrinting() {
  DrawKnownScreen();
  ShowPauseQuit();
  return shelltest::ScreenCopy();
}

// Every type, every plane count it allows, with the default inks and with
// every ink in use: the whole screen printed and rendered is the screen.
TEST_F(PrintTest, EveryTypeAndPlaneCountPrintsTheScreenDotForDot) {
  const std::vector<uint8_t> screen = ScreenWhilePrinting();
  PrintRegionWhole = true;
  const int width = MaxX + 1, height = MaxY + 1;
  for (int type = 1; type <= 14; ++type) {
    ChooseType(type);
    for (int planes = 1; planes <= MaxPlanes; ++planes) {
      for (bool everyInk : {false, true}) {
        SCOPED_TRACE("type " + std::to_string(type) + ", planes " + std::to_string(planes) +
                     (everyInk ? ", every ink" : ", default inks"));
        ApplyColourPlanes(planes);
        if (everyInk)
          for (int c = 0; c < 16; ++c)
            InkAssociation[c] = static_cast<uint8_t>(c % (HighestInk(planes) + 1));
        lpt1->bytes.clear();
        EXPECT_TRUE(PrintGraph());
        const printview::Page page = OnlyPage(lpt1->bytes);
        ASSERT_GE(page.width, width);
        ASSERT_GE(page.height, height);
        EXPECT_EQ(page.dpiX, DotsPerInchAcross(type));
        const bool bitImage = !IsPagePrinter(type);
        int wrong = 0;
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x)
            if (page.At(x, y) !=
                    ExpectedDot(screen[y * width + x], x, y, planes, bitImage, InkAssociation) &&
                ++wrong < 4)
              ADD_FAILURE() << "dot (" << x << ", " << y << ")";
        EXPECT_EQ(wrong, 0);
      }
    }
  }
}

// Other displays: fewer or more colours (above 15 a colour prints in the ink
// of its low four bits), and screens whose height is no multiple of the band,
// where the rows below the screen print nothing.
TEST_F(PrintTest, OtherDisplaysPrintDotForDotToo) {
  const struct {
    int device, mode;
    const char* name;
  } displays[] = {{7, 0, "Herc 720x348x2"},
                  {3, 1, "EGA 640x350x16"},
                  {1, 0, "CGA 320x200x4"},
                  {6, 1, "8514 1024x768x256"}};
  for (const auto& d : displays) {
    LeaveGraphics();
    shelltest::StartPass(d.device, d.mode);
    std::vector<uint8_t> screen = ScreenWhilePrinting();
    if (MaxColour > 15) {  // a band of every colour 0..255
      gfx::SetViewport(0, 0, MaxX, MaxY);
      for (int y = 100; y < 110; ++y)
        for (int x = 0; x <= MaxX; ++x) gfx::PutPixel(x, y, x % 256);
      screen = shelltest::ScreenCopy();
      ASSERT_EQ(screen[105 * (MaxX + 1) + 200], 200);
    }
    PrintRegionWhole = true;
    const int width = MaxX + 1, height = MaxY + 1;
    for (int type : {1, 13, 6}) {
      SCOPED_TRACE(std::string(d.name) + ", type " + std::to_string(type));
      ChooseType(type);
      for (int c = 0; c < 16; ++c) InkAssociation[c] = static_cast<uint8_t>(c % 6);
      lpt1->bytes.clear();
      EXPECT_TRUE(PrintGraph());
      const printview::Page page = OnlyPage(lpt1->bytes);
      const int rowsSent =
          IsPagePrinter(type) ? height : (height - 1 + BandHeight - 1) / BandHeight * BandHeight;
      int wrong = 0;
      for (int y = 0; y < rowsSent; ++y)
        for (int x = 0; x < width; ++x) {
          const uint8_t expected = y < height ? ExpectedDot(screen[y * width + x] & 15, x, y, 1,
                                                            !IsPagePrinter(type), InkAssociation)
                                              : printview::Paper;
          wrong += page.At(x, y) != expected;
        }
      EXPECT_EQ(wrong, 0);
    }
  }
}

// One plane, default inks: the block in colours 0 and 15 prints the
// background as nothing and colour 15 in black.
TEST_F(PrintTest, BackgroundPrintsNothingAndEverythingElseBlack) {
  DrawKnownScreen();
  PrintRegionWhole = true;
  EXPECT_TRUE(PrintGraph());
  const printview::Page page = OnlyPage(lpt1->bytes);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      ASSERT_EQ(page.At(x, y), KnownColour(x, y) == 0 ? printview::Paper : 0) << x << "," << y;
}

// "Graphs" prints window 2 inside a frame drawn for the print and taken away
// afterwards; what stood on the window's edge before is there again. Only
// the message line, which said "P=pause   Esc=quit" while printing, is
// cleared.
TEST_F(PrintTest, GraphsPrintsAFramedPlotAreaAndLeavesTheScreenAsItWas) {
  DrawKnownScreen();
  MessageNumber = 0;
  ShowMessage();
  const std::vector<uint8_t> before = shelltest::ScreenCopy();
  const ScreenWindowRecord w = ScreenWindow[2];
  EXPECT_TRUE(PrintGraph());
  EXPECT_TRUE(shelltest::ScreenCopy() == before) << "the screen changed";

  const printview::Page page = OnlyPage(lpt1->bytes);
  for (int x = 0; x <= w.width1; ++x) {
    ASSERT_EQ(page.At(x, 0), 0) << "top edge, x " << x;
    ASSERT_EQ(page.At(x, w.height1), 0) << "bottom edge, x " << x;
  }
  for (int y = 0; y <= w.height1; ++y) ASSERT_EQ(page.At(w.width1, y), 0) << "right edge";
  for (int y = 1; y < w.height1; ++y)
    for (int x = 1; x < w.width1; ++x)
      ASSERT_EQ(page.At(x, y), KnownColour(w.x1 + x, w.y1 + y) == 0 ? printview::Paper : 0);
  EXPECT_EQ(page.At(w.width1 + 1, 0), printview::Paper) << "nothing beyond the window";
}

// The job's pieces: how many bands or rows a picture of the window makes.
struct JobShape {
  std::vector<uint8_t> opening, closing;
  size_t pieceSize;
};

JobShape ShapeOf(int type, int width, int height) {
  InkPicture picture;
  picture.width = width;
  picture.height = height;
  picture.inks.assign(static_cast<size_t>(width) * height, 0);
  const PrintJob job = IsPagePrinter(type) ? RasterJob(picture, type) : BitImageJob(picture, type);
  std::vector<uint8_t> piece;
  job.piece(0, piece);
  return {job.opening, job.closing, piece.size()};
}

// Esc pressed while printing stops after the band or row under way; the
// closing commands still follow, and the viewer reads what was sent.
TEST_F(PrintTest, EscStopsTheJobAfterTheCurrentPieceAndClosesIt) {
  DrawKnownScreen();
  for (int type : {1, 13, 3, 11}) {
    SCOPED_TRACE("type " + std::to_string(type));
    ChooseType(type);
    lpt1->bytes.clear();
    PushText("x\x1b");  // a key that is not Esc is passed over, then Esc
    EXPECT_TRUE(PrintGraph());
    EXPECT_TRUE(StopRequested);
    const ScreenWindowRecord& w = ScreenWindow[2];
    const JobShape shape = ShapeOf(type, w.width1 + 1, w.height1 + 1);
    ASSERT_EQ(lpt1->bytes.size(),
              shape.opening.size() + 2 * shape.pieceSize + shape.closing.size());
    EXPECT_TRUE(std::equal(shape.closing.begin(), shape.closing.end(),
                           lpt1->bytes.end() - shape.closing.size()));
    std::vector<printview::Page> pages;
    std::string error;
    EXPECT_TRUE(
        printview::RenderPrinterStream(lpt1->bytes.data(), lpt1->bytes.size(), pages, error))
        << error;
  }
}

// A byte the printer refuses: the rest of its block is lost, the job stops
// after the piece under way, the closing commands are still offered, and the
// message line says "i/o error".
TEST_F(PrintTest, ARefusedByteEndsTheJobWithIoError) {
  DrawKnownScreen();
  for (int type : {2, 6}) {
    SCOPED_TRACE("type " + std::to_string(type));
    ChooseType(type);
    lpt1->bytes.clear();
    lpt1->sent = 0;
    lpt1->refuseAt = {300};
    EXPECT_FALSE(PrintGraph());
    EXPECT_FALSE(PrintRequested);
    const ScreenWindowRecord& w = ScreenWindow[2];
    const JobShape shape = ShapeOf(type, w.width1 + 1, w.height1 + 1);
    const size_t full = shape.opening.size() + (type == 2 ? 58 : w.height1 + 1) * shape.pieceSize;
    EXPECT_LT(lpt1->bytes.size(), full / 4) << "the job went on after the refused byte";
    EXPECT_TRUE(std::equal(shape.closing.begin(), shape.closing.end(),
                           lpt1->bytes.end() - shape.closing.size()));
    const std::vector<std::string> menu = shelltest::WindowText(MenuWindow);
    EXPECT_EQ(menu.back().substr(0, 9), "i/o error");
    // The next job starts clean.
    lpt1->refuseAt.clear();
    EXPECT_TRUE(PrintGraph());
  }
}

// A type stored in the settings file is applied like one chosen in the menu:
// its band height, one plane and the default inks.
TEST_F(PrintTest, ATypeFromTheSettingsFileIsAppliedBeforeUse) {
  ChooseType(11);
  ApplyColourPlanes(4);
  SettingsWords words = GatherSettings();
  words[4] = 13;
  ApplySettings(words, 5);
  EXPECT_EQ(PrinterType, 13);
  ApplyPrinterTypeFromSettings();
  EXPECT_EQ(BandHeight, 24);
  EXPECT_EQ(ColourPlanes, 1);
  EXPECT_EQ(InkAssociation, DefaultInkAssociation(1));
  // Once applied, it stays as the menu leaves it.
  ChooseType(12);
  ApplyColourPlanes(3);
  ApplyPrinterTypeFromSettings();
  EXPECT_EQ(ColourPlanes, 3);
}

}  // namespace
