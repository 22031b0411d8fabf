// A graphics pass for the plot window's tests: a headless display with the
// screen layout, the message table, the cursor pictures and the default plot
// frames; helpers that read pixels and text back from the framebuffer and feed
// keys to the interactive commands.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formula/formula.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/headless_backend.h"
#include "platform/keyscript.h"
#include "platform/memory.h"
#include "platform/program_end.h"
#include "platform/screen_text.h"
#include "plot/graph_cursor.h"
#include "plot/overlay.h"
#include "plot/plot_draw.h"
#include "plot/plot_frame.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/settings.h"
#include "ui/toolkit.h"

class PlotTest : public ::testing::Test {
 public:
  void SetUp() override { StartPass(0, 0); }

  // Opens a display mode (device 0: the detected VGA 640x480x16) and
  // prepares everything a graphics pass gives the plot window.
  void StartPass(int device, int mode) {
    platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
    std::string error;
    ASSERT_EQ(gfx::OpenGraphics(device, mode, error), 0) << error;
    InitFormulaLanguage();
    DeriveDisplayMetrics();
    ComputeLayout();
    FillMessageTable();
    ResetPaletteRegisters();
    BigLabelSize = 1;
    PlotDensity = 1;
    InitGraphCursor();
    InitOverlayTexts();
    MakeCursorImages();
    ResetPlotFrames();
    MessageNumber = 0;
  }

  // The keys the next interactive command reads; running out of them ends it
  // with platform::ProgramEnd.
  // A {snap NAME} in the keys calls snap(NAME) when the command waits for
  // the key after it.
  static void UseKeys(const std::string& script,
                      platform::HeadlessBackend::SnapFunction snap = {}) {
    keyscript::ParseResult parsed = keyscript::Parse(script);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    platform::SetBackend(std::make_unique<platform::HeadlessBackend>(parsed.items, snap));
  }

  static int ScreenPixel(int x, int y) {
    return gfx::FrameBuffer()[static_cast<size_t>(y) * (MaxX + 1) + x];
  }
  // A pixel of a window, in the window's own co-ordinates.
  static int WindowPixel(int window, int x, int y) {
    return ScreenPixel(ScreenWindow[window].x1 + x, ScreenWindow[window].y1 + y);
  }
  // Pixels of the given colour (any non-zero colour for -1) in the rectangle
  // x1..x2, y1..y2 of the window.
  static int CountInWindow(int window, int x1, int y1, int x2, int y2, int colour = -1) {
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        int p = WindowPixel(window, x, y);
        if (colour < 0 ? p != 0 : p == colour) ++count;
      }
    }
    return count;
  }
  static int CountInside(int window, int colour = -1) {
    return CountInWindow(window, 0, 0, ScreenWindow[window].width1, ScreenWindow[window].height1,
                         colour);
  }
  // Non-zero pixels of the screen outside the window's outer rectangle (and
  // outside the other window, when one is given, such as the menu window).
  static int CountOutside(int window, int otherWindow = 0) {
    auto within = [](int n, int x, int y) {
      const ScreenWindowRecord& w = ScreenWindow[n];
      return n > 0 && x >= w.x1 && x <= w.x2 && y >= w.y1 && y <= w.y2;
    };
    int count = 0;
    for (int y = 0; y <= MaxY; ++y) {
      for (int x = 0; x <= MaxX; ++x) {
        if (!within(window, x, y) && !within(otherWindow, x, y) && ScreenPixel(x, y) != 0) ++count;
      }
    }
    return count;
  }
  static std::vector<uint8_t> Screen() {
    return {gfx::FrameBuffer(), gfx::FrameBuffer() + (MaxX + 1) * (MaxY + 1)};
  }

  // The decoded text rows of a window, as a user reads them.
  static std::vector<std::string> WindowText(int window) {
    const ScreenWindowRecord& w = ScreenWindow[window];
    screentext::PixelImage image{MaxX + 1, MaxY + 1, gfx::FrameBuffer()};
    screentext::WindowGrid grid{window, w.x1, w.y1, w.x2, w.y2, w.columns, w.rows};
    return screentext::DecodeWindow(image, grid, {CellWidth, CellHeight, CellMargin});
  }
  static std::string MenuRow(int row) { return WindowText(MenuWindow)[row - 1]; }
  static std::string MessageLine() { return MenuRow(ScreenWindow[MenuWindow].rows); }

  // Runs an interactive command on keys that must end it (with Esc); fails
  // the test when the keys ran out first.
  template <class Command>
  static void RunWithKeys(const std::string& script, Command command,
                          platform::HeadlessBackend::SnapFunction snap = {}) {
    UseKeys(script, snap);
    try {
      command();
    } catch (const platform::ProgramEnd&) {
      ADD_FAILURE() << "the keys ran out before the command returned: " << script;
    }
  }
};
