// The keyboard and the window: what a key poll costs in a tight loop, what
// one present of a 640 x 480 frame costs, and how much CPU a wait for a key
// uses. With no DISPLAY the window is SDL's dummy driver (no real screen).
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/png_writer.h"
#include "platform/sdl_backend.h"

namespace {

// Installs the SDL backend with VGA 640 x 480 open; false when no window opens.
bool OpenWindow(benchmark::State& state) {
  static bool tried = false, open = false;
  if (!tried) {
    tried = true;
    if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::SetBackend(std::make_unique<platform::SdlBackend>());
    std::string error;
    open = gfx::OpenGraphics(9, 2, error) == 0 &&
           platform::CurrentBackend().OpenMode(gfx::CurrentMode(), error);
    if (!open) state.SkipWithError(("no window: " + error).c_str());
  }
  if (!open) state.SkipWithError("no window");
  return open;
}

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void BM_KeyWaitingInTheWindow(benchmark::State& state) {
  if (!OpenWindow(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(kbd::KeyWaiting());
}
BENCHMARK(BM_KeyWaitingInTheWindow);

// Drawing between polls makes the frame dirty, so polls also present it
// (at most every 16 ms).
void BM_KeyWaitingWhileDrawing(benchmark::State& state) {
  if (!OpenWindow(state)) return;
  int i = 0;
  for (auto _ : state) {
    gfx::PutPixel(i % 640, (i / 640) % 480, i % 16);
    ++i;
    benchmark::DoNotOptimize(kbd::KeyWaiting());
  }
}
BENCHMARK(BM_KeyWaitingWhileDrawing);

void BM_PresentA640x480Frame(benchmark::State& state) {
  if (!OpenWindow(state)) return;
  for (auto _ : state) platform::CurrentBackend().Present();
}
BENCHMARK(BM_PresentA640x480Frame)->Unit(benchmark::kMicrosecond);

void BM_PaletteIndicesToRgb640x480(benchmark::State& state) {
  std::string error;
  if (!gfx::GraphicsOpen()) gfx::OpenGraphics(9, 2, error);
  for (auto _ : state) {
    int w = 0, h = 0;
    benchmark::DoNotOptimize(pngfile::FramebufferRgb(w, h));
  }
}
BENCHMARK(BM_PaletteIndicesToRgb640x480)->Unit(benchmark::kMicrosecond);

// CPU time the process uses while it waits 200 ms for a key that never comes.
void BM_CpuWhileWaitingForAKey(benchmark::State& state) {
  if (!OpenWindow(state)) return;
  kbd::PresentIfChanged();  // a present is measured above; this is the idle wait alone
  double cpu = 0;
  for (auto _ : state) {
    const double start = ProcessCpuMs();
    benchmark::DoNotOptimize(kbd::WaitForKey(200));
    cpu += ProcessCpuMs() - start;
  }
  state.counters["cpu_ms_per_200ms_wait"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CpuWhileWaitingForAKey)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
