// A fixture for the graphics layer tests: opens a mode headless (no backend)
// and reads the framebuffer back in absolute screen co-ordinates.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics.h"

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(9, 2); }  // VGA 640x480x16
  void TearDown() override { gfx::CloseGraphics(); }

 public:
  static void Open(int device, int mode) {
    std::string error;
    ASSERT_EQ(gfx::OpenGraphics(device, mode, error), gfx::kGraphicsOk) << error;
  }

  // The pixel at absolute screen co-ordinates, whatever the viewport.
  static int At(int x, int y) {
    return gfx::FrameBuffer()[static_cast<size_t>(y) * (gfx::MaxX() + 1) + x];
  }

  static std::vector<uint8_t> Screen() {
    const size_t size = static_cast<size_t>(gfx::MaxX() + 1) * (gfx::MaxY() + 1);
    return std::vector<uint8_t>(gfx::FrameBuffer(), gfx::FrameBuffer() + size);
  }

  static int Count(int colour) {
    const uint8_t* pixels = gfx::FrameBuffer();
    const size_t size = static_cast<size_t>(gfx::MaxX() + 1) * (gfx::MaxY() + 1);
    int n = 0;
    for (size_t i = 0; i < size; ++i) n += pixels[i] == colour;
    return n;
  }

  // Absolute positions of every pixel that is not colour 0.
  static std::vector<std::pair<int, int>> LitPixels() {
    std::vector<std::pair<int, int>> lit;
    for (int y = 0; y <= gfx::MaxY(); ++y) {
      for (int x = 0; x <= gfx::MaxX(); ++x) {
        if (At(x, y) != 0) lit.emplace_back(x, y);
      }
    }
    return lit;
  }

  // A busy background of several colours, so that a copy or Xor shows.
  static void FillBackground() {
    gfx::SetFillStyle(9, 6);
    gfx::Bar(0, 0, gfx::MaxX(), gfx::MaxY());
    gfx::SetFillStyle(1, 0);
  }
};
