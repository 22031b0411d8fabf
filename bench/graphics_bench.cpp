// Speed of the software graphics layer: clearing the 640x480 screen and
// drawing a screenful of text, the work of a typical menu redraw.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "platform/graphics.h"

namespace {

void OpenVga() {
  std::string error;
  if (gfx::OpenGraphics(9, 2, error) != gfx::kGraphicsOk) throw std::runtime_error(error);
}

// 2000 characters: 25 lines of 80, the way the toolkit writes cells.
void DrawText2000() {
  static const std::string line =
      "The quick brown fox jumps over the lazy dog 0123456789 +-*/ ()[] <=> mean sd n ";
  for (int row = 0; row < 25; ++row) gfx::OutTextXY(0, row * 16 + 4, line);
}

void BM_ClearScreen(benchmark::State& state) {
  OpenVga();
  for (auto _ : state) {
    gfx::ClearScreen();
    benchmark::DoNotOptimize(gfx::FrameBuffer()[0]);
  }
  gfx::CloseGraphics();
}
BENCHMARK(BM_ClearScreen);

void BM_Text2000Characters(benchmark::State& state) {
  OpenVga();
  for (auto _ : state) {
    DrawText2000();
    benchmark::DoNotOptimize(gfx::FrameBuffer()[0]);
  }
  state.SetItemsProcessed(state.iterations() * 2000);
  gfx::CloseGraphics();
}
BENCHMARK(BM_Text2000Characters);

void BM_ClearScreenAndText2000Characters(benchmark::State& state) {
  OpenVga();
  for (auto _ : state) {
    gfx::ClearScreen();
    DrawText2000();
    benchmark::DoNotOptimize(gfx::FrameBuffer()[0]);
  }
  gfx::CloseGraphics();
}
BENCHMARK(BM_ClearScreenAndText2000Characters);

void BM_Text2000CharactersSize2Vertical(benchmark::State& state) {
  OpenVga();
  gfx::SetTextStyle(gfx::Direction::Vertical, 2);
  for (auto _ : state) {
    DrawText2000();
    benchmark::DoNotOptimize(gfx::FrameBuffer()[0]);
  }
  gfx::CloseGraphics();
}
BENCHMARK(BM_Text2000CharactersSize2Vertical);

// The worst flood fill: the whole 1024x768 screen of the 8514 with a pattern.
void BM_FloodFillFull8514Screen(benchmark::State& state) {
  std::string error;
  gfx::OpenGraphics(6, 1, error);
  gfx::SetFillStyle(9, 12);
  for (auto _ : state) {
    gfx::ClearScreen();
    gfx::FloodFill(512, 384, 255);
    benchmark::DoNotOptimize(gfx::FrameBuffer()[0]);
  }
  gfx::CloseGraphics();
}
BENCHMARK(BM_FloodFillFull8514Screen);

}  // namespace
