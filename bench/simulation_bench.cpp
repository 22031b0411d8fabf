// Speed of the simulations' Trials runs, as the window runs them: trials one
// after another with RunKeys after each and the trials counter drawn before
// every shown frame, in an SDL window (the dummy driver when there is no
// DISPLAY). The baseline is the plain array program a student would write for
// two dice: draw every die with the same generator into arrays, then add and
// count the sums in a second, vectorisable loop.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/sdl_backend.h"
#include "simulation/darts_pennies.h"
#include "simulation/dice_cards.h"
#include "simulation/simulation_state.h"
#include "simulation/simulation_window.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

// A VGA screen in a window, the tally's counters and the counter hook; false
// when no window opens.
bool OpenSimulationScreen(benchmark::State& state) {
  static bool tried = false, open = false;
  if (!tried) {
    tried = true;
    if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (dynamic_cast<platform::SdlBackend*>(&platform::CurrentBackend()) == nullptr) {
      platform::SetBackend(std::make_unique<platform::SdlBackend>());
    }
    std::string error;
    open = gfx::OpenGraphics(9, 2, error) == 0 &&
           platform::CurrentBackend().OpenMode(gfx::CurrentMode(), error);
    if (open) {
      DeriveDisplayMetrics();
      ComputeLayout();
      FillMessageTable();
      ResultTally.Counters.assign(MaxRecorded + 1, 0);
      StartTrialsCounter();
    }
  }
  if (!open) state.SkipWithError("no window");
  return open;
}

void Prepare(SimulationKind kind, int n, int d, StatisticKind statistic) {
  ResetSimulationSettings();
  SimulationSettings.N = static_cast<int16_t>(n);
  SimulationSettings.D = static_cast<int16_t>(d);
  SimulationRun = SimulationRunRecord{};
  SimulationRun.Kind = kind;
  SimulationRun.Statistic = statistic;
  ShowSwitch = true;
  StopRequested = false;
  ResetTally();
  rnd::Seed(12);
}

// Runs blocks of a million trials per iteration through the window's run loop.
void RunBlocks(benchmark::State& state, void (*run)(int64_t target)) {
  constexpr int32_t kBlock = 1'000'000;
  for (auto _ : state) {
    if (ResultTally.Trials > 2'000'000'000) ResetTally();
    run(static_cast<int64_t>(ResultTally.Trials) + kBlock);
  }
  state.SetItemsProcessed(state.iterations() * kBlock);
  benchmark::DoNotOptimize(ResultTally.Total);
}

void BM_Baseline2d6ArrayProgram(benchmark::State& state) {
  constexpr int kBlock = 1 << 16;
  std::vector<uint8_t> a(kBlock), b(kBlock);
  std::array<uint32_t, 13> counts{};
  rnd::Seed(12);
  for (auto _ : state) {
    for (int i = 0; i < kBlock; ++i) a[i] = static_cast<uint8_t>(rnd::UniformInt(6) + 1);
    for (int i = 0; i < kBlock; ++i) b[i] = static_cast<uint8_t>(rnd::UniformInt(6) + 1);
    for (int i = 0; i < kBlock; ++i) ++counts[a[i] + b[i]];
    benchmark::DoNotOptimize(counts.data());
  }
  state.SetItemsProcessed(state.iterations() * kBlock);
}
BENCHMARK(BM_Baseline2d6ArrayProgram)->Unit(benchmark::kMillisecond);

void BM_Trials2d6SumVals(benchmark::State& state) {
  if (!OpenSimulationScreen(state)) return;
  Prepare(SimulationKind::Dice, 6, 2, StatisticKind::SumVals);
  RunBlocks(state, RunDiceTrials);
}
BENCHMARK(BM_Trials2d6SumVals)->Unit(benchmark::kMillisecond);

// The figure asked for: one Trials command of ten million rolls of two dice.
void BM_TenMillionRollsOf2d6(benchmark::State& state) {
  if (!OpenSimulationScreen(state)) return;
  for (auto _ : state) {
    Prepare(SimulationKind::Dice, 6, 2, StatisticKind::SumVals);
    RunDiceTrials(10'000'000);
  }
  state.SetItemsProcessed(state.iterations() * 10'000'000);
}
BENCHMARK(BM_TenMillionRollsOf2d6)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Trials10CardsOf52HighVal(benchmark::State& state) {
  if (!OpenSimulationScreen(state)) return;
  Prepare(SimulationKind::Cards, 52, 10, StatisticKind::HighVal);
  RunBlocks(state, RunDiceTrials);
}
BENCHMARK(BM_Trials10CardsOf52HighVal)->Unit(benchmark::kMillisecond);

void BM_TrialsDartsUndrawn(benchmark::State& state) {
  if (!OpenSimulationScreen(state)) return;
  Prepare(SimulationKind::Darts, 6, 2, StatisticKind::SumVals);
  RunBlocks(state, RunGeometricTrials);
}
BENCHMARK(BM_TrialsDartsUndrawn)->Unit(benchmark::kMillisecond);

// Darts as M and T run them with the wait mode off: every dart a dot.
void BM_TrialsDartsDrawn(benchmark::State& state) {
  if (!OpenSimulationScreen(state)) return;
  Prepare(SimulationKind::Darts, 6, 2, StatisticKind::SumVals);
  DrawGeometricPicture();
  SimulationRun.OneTrialDisplay = true;
  RunBlocks(state, RunGeometricTrials);
}
BENCHMARK(BM_TrialsDartsDrawn)->Unit(benchmark::kMillisecond);

void BM_TrialsPennies(benchmark::State& state) {
  if (!OpenSimulationScreen(state)) return;
  Prepare(SimulationKind::Pennies, 6, 2, StatisticKind::SumVals);
  SimulationSettings.Radius = 0.5L;
  RunBlocks(state, RunGeometricTrials);
}
BENCHMARK(BM_TrialsPennies)->Unit(benchmark::kMillisecond);

// O with 999 dice: the plot window cleared, 999 values printed with their
// line breaks, the summary line.
void BM_OneTrialDisplayOf999Dice(benchmark::State& state) {
  if (!OpenSimulationScreen(state)) return;
  Prepare(SimulationKind::Dice, 6, 999, StatisticKind::SumVals);
  for (auto _ : state) {
    ClearWindow(PlotWindow);
    SimulationRun.OneTrialDisplay = true;
    RunOneTrial([] { DiceTrial(); });
    SimulationRun.OneTrialDisplay = false;
  }
}
BENCHMARK(BM_OneTrialDisplayOf999Dice)->Unit(benchmark::kMicrosecond);

}  // namespace
