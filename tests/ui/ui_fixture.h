// A fresh graphics pass for the toolkit tests: a headless display without a
// key script (keys are pushed into the key queue; a wait with none left ends
// the "program" with platform::ProgramEnd), the screen framework's start
// values, and the screen read back from the framebuffer's pixels.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/headless_backend.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "platform/screen_text.h"
#include "ui/graphics_start.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace shelltest {

// Installs a new headless backend and returns it (owned by the platform).
inline platform::HeadlessBackend* InstallHeadless() {
  auto backend = std::make_unique<platform::HeadlessBackend>();
  platform::HeadlessBackend* raw = backend.get();
  platform::SetBackend(std::move(backend));
  return raw;
}

// Starts graphics in a device and mode (0, 0: detected VGA 640x480x16).
inline void StartPass(int device = 0, int mode = 0) {
  InitialiseScreenFramework();
  FillMessageTable();
  DeviceChoice = device;
  ModeChoice = mode;
  StartGraphics();
  ComputeLayout();
  DrawScreenFrame();
}

inline void PushText(const std::string& text) {
  for (char c : text) platform::PushKeyByte(static_cast<uint8_t>(c));
}
inline void PushExtended(uint8_t scanCode) {
  platform::PushKey(0, scanCode);
}

// The decoded rows of a screen window, read from the framebuffer's pixels.
inline std::vector<std::string> WindowText(int w) {
  screentext::PixelImage image{MaxX + 1, MaxY + 1, gfx::FrameBuffer()};
  const ScreenWindowRecord& s = ScreenWindow[w];
  screentext::WindowGrid grid{w, s.x1, s.y1, s.x2, s.y2, s.columns, s.rows};
  return screentext::DecodeWindow(image, grid, {CellWidth, CellHeight, CellMargin});
}

// The pixel at absolute screen co-ordinates.
inline int ScreenPixel(int x, int y) {
  return gfx::FrameBuffer()[y * (MaxX + 1) + x];
}

// A copy of the whole framebuffer, to show that something left it alone.
inline std::vector<uint8_t> ScreenCopy() {
  const uint8_t* fb = gfx::FrameBuffer();
  return std::vector<uint8_t>(fb, fb + (MaxX + 1) * (MaxY + 1));
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mem::SetBudget(mem::DefaultBudget);
    rnd::Seed(1);
    backend_ = InstallHeadless();
    StartPass();
  }
  void TearDown() override {
    platform::ClearKeyQueue();
    LeaveGraphics();
  }
  platform::HeadlessBackend* backend_ = nullptr;
};

}  // namespace shelltest
