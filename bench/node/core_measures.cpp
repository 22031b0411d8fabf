// The core's speed in whichever build runs it: the desktop's, or the web
// edition's under node (which has no Google Benchmark), with the same work and
// the same clock, so tools/bench-web can print the two side by side. Each
// figure is the best of several timed rounds of about a fifth of a second.
//
//   2d6 Trials            rolls of two dice per second through the window's
//                         run loop (headless screen, counter drawn)
//   normal curve          EvaluateFormula of A*EXP(-0.5*SQ((X-M)/S)) per
//                         second, and the same written in C++ (the baseline)
//   hypergeometric 999    the table of 999 drawn from 999 + 999, with its graph
//   dice matching 2400    the table for 2400 dice, target 9999
//   dice coincidences     3 alike among 2400 dice: the slowest table natively
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formula/evaluate.h"
#include "formula/formula.h"
#include "formula/numlib.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/headless_backend.h"
#include "platform/random.h"
#include "plot/plot_frame.h"
#include "probability/distribution_commands.h"
#include "probability/hypergeometric.h"
#include "probability/matching_dist.h"
#include "probability/misc_dist.h"
#include "probability/probability_menu.h"
#include "probability/problem_table.h"
#include "simulation/dice_cards.h"
#include "simulation/simulation_state.h"
#include "simulation/simulation_window.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

using Clock = std::chrono::steady_clock;

volatile long double sink;

// Seconds per call of work, the best of five rounds of at least 0.2 s each.
double SecondsPerCall(const std::function<void()>& work) {
  double best = 1e30;
  for (int round = 0; round < 5; ++round) {
    long calls = 0;
    const Clock::time_point start = Clock::now();
    double elapsed = 0;
    do {
      work();
      ++calls;
      elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    } while (elapsed < 0.2);
    best = std::min(best, elapsed / calls);
  }
  return best;
}

void Print(const char* name, double value, const char* unit) {
  std::printf("%-34s %14.4g %s\n", name, value, unit);
}

void StartScreen() {
  platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
  std::string error;
  if (gfx::OpenGraphics(9, 2, error) != gfx::kGraphicsOk) {
    std::fprintf(stderr, "no screen: %s\n", error.c_str());
    std::exit(1);
  }
  InitNumericLibrary();
  InitFormulaLanguage();
  DeriveDisplayMetrics();
  ComputeLayout();
  FillMessageTable();
}

void MeasureTrials() {
  ResultTally.Counters.assign(MaxRecorded + 1, 0);
  StartTrialsCounter();
  ResetSimulationSettings();
  SimulationSettings.N = 6;
  SimulationSettings.D = 2;
  SimulationRun = SimulationRunRecord{};
  SimulationRun.Kind = SimulationKind::Dice;
  SimulationRun.Statistic = StatisticKind::SumVals;
  ShowSwitch = true;
  StopRequested = false;
  ResetTally();
  rnd::Seed(12);
  constexpr int64_t Block = 100'000;
  const double seconds = SecondsPerCall([] {
    if (ResultTally.Trials > 2'000'000'000) ResetTally();
    RunDiceTrials(static_cast<int64_t>(ResultTally.Trials) + Block);
  });
  Print("2d6 Trials", Block / seconds, "rolls/s");
}

void MeasureNormalCurve() {
  MessageNumber = 0;
  std::string text = "A*EXP(-0.5*SQ((X-M)/S))";
  Formula formula;
  CompileFormula(text, formula, false);
  long double* v = FormulaVariables;
  v[VariableSlot('A')] = 2;
  v[VariableSlot('M')] = 1;
  v[VariableSlot('S')] = 0.5L;
  constexpr int Points = 1000;  // X from -5 to 5 by 0.01
  const double evaluated = SecondsPerCall([&] {
    for (int i = 0; i < Points; ++i) {
      v[VariableSlot('X')] = -5 + i * 0.01L;
      sink = EvaluateFormula(formula);
      TakeEvalError();
    }
  });
  const double written = SecondsPerCall([&] {
    for (int i = 0; i < Points; ++i) {
      v[VariableSlot('X')] = -5 + i * 0.01L;
      const long double z = (v[VariableSlot('X')] - v[VariableSlot('M')]) / v[VariableSlot('S')];
      sink = v[VariableSlot('A')] * std::exp(-0.5L * (z * z));
    }
  });
  Print("normal curve EvaluateFormula", Points / evaluated, "points/s");
  Print("normal curve written in C++", Points / written, "points/s");
}

void MeasureTables() {
  ResetPlotFrames();
  if (!EnterProbabilityContext()) {
    std::fprintf(stderr, "no room for the table\n");
    std::exit(1);
  }
  const double hypergeometric = SecondsPerCall([] {
    ComputeHypergeometric(999, 999, 999);
    ClearWindow(PlotWindow);
    DrawDistribution();
    MessageNumber = 0;
  });
  LeaveProbabilityContext();
  Print("hypergeometric 999 table + graph", hypergeometric * 1000, "ms");
  std::vector<long double> table(LastTableEntry + 1);
  const double matching = SecondsPerCall(
      [&] { sink = DiceMatchingTable(2400, 9999, ProbabilityRow(table), [] { return false; }); });
  Print("dice matching 2400 table", matching * 1000, "ms");
  const double coincidences = SecondsPerCall([&] {
    sink = DiceCoincidenceTable(2400, 3, 3, CoincidenceLargestX(2400, 3), ProbabilityRow(table),
                                [] { return false; });
  });
  Print("dice coincidences 3 of 2400 table", coincidences * 1000, "ms");
}

}  // namespace

int main() {
  StartScreen();
  MeasureTrials();
  MeasureNormalCurve();
  MeasureTables();
  return 0;
}
