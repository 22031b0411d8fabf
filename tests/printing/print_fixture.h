// A graphics pass headless with a test printer on LPT1 (and LPT2), the
// printing settings at their start, and a known screen to print.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/printer_port.h"
#include "printing/inks.h"
#include "printing/print_graph.h"
#include "printing/print_view.h"
#include "printing/printer_device.h"
#include "printing/printer_types.h"
#include "ui/settings.h"
#include "ui/ui_fixture.h"

namespace printtest {

class PrintTest : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InitPrinterDevice();
    InitPrinting();
    PrintRegionWhole = false;
    PrintRequested = false;
    MessageNumber = 0;
    lpt1 = Install(1);
    lpt2 = Install(2);
  }
  void TearDown() override {
    printer::InstallSink(1, nullptr);
    printer::InstallSink(2, nullptr);
    InitPrinterDevice();
    InitPrinting();
    ShellTest::TearDown();
  }
  static printer::TestSink* Install(int port) {
    auto sink = std::make_unique<printer::TestSink>();
    printer::TestSink* raw = sink.get();
    printer::InstallSink(port, std::move(sink));
    return raw;
  }
  static void ChooseType(int type) {
    PrinterType = type;
    ApplyPrinterType();
  }

  // The sink's bytes rendered by the viewer: exactly one page expected.
  static printview::Page OnlyPage(const std::vector<uint8_t>& bytes) {
    std::vector<printview::Page> pages;
    std::string error;
    EXPECT_TRUE(printview::RenderPrinterStream(bytes.data(), bytes.size(), pages, error)) << error;
    EXPECT_EQ(pages.size(), 1u);
    return pages.empty() ? printview::Page{} : pages[0];
  }

  printer::TestSink* lpt1 = nullptr;
  printer::TestSink* lpt2 = nullptr;
};

// Colour of the pixel (x, y) of the known screen: the top-left block in
// colours 0 and 15 only, the rest every colour 0..15 in small stripes and
// blocks, so neighbouring dots differ.
inline int KnownColour(int x, int y) {
  if (x < 64 && y < 64) return ((x / 4 + y / 4) % 2) ? 15 : 0;
  return (x / 3 + (y / 5) * 3) % 16;
}

inline void DrawKnownScreen() {
  gfx::SetViewport(0, 0, gfx::MaxX(), gfx::MaxY());
  for (int y = 0; y <= gfx::MaxY(); ++y)
    for (int x = 0; x <= gfx::MaxX(); ++x) gfx::PutPixel(x, y, KnownColour(x, y));
}

}  // namespace printtest
