// Speed of the matching, waiting-time and miscellany distributions at the
// largest parameters their windows allow, each filling a whole table. The
// baseline is the closed-form inclusion-exclusion for the same dice-matching
// table (every term from log-gamma values, no running products), which is
// both slower and, at these sizes, wrong in every digit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "formula/numlib.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/headless_backend.h"
#include "probability/matching_dist.h"
#include "probability/misc_dist.h"
#include "probability/problem_poll.h"
#include "probability/problem_table.h"
#include "probability/waiting_dist.h"
#include "probability/wide_real.h"
#include "ui/layout.h"

namespace {

std::vector<long double>& Table() {
  static std::vector<long double> t(LastTableEntry + 1);
  InitNumericLibrary();
  return t;
}

// Polled like the program polls the keyboard: a cheap call that never stops.
bool NeverStop() {
  benchmark::ClobberMemory();
  return false;
}

// The headless program's screen and keyboard, so that the window's own Esc
// poll (RunKeys on the real keyboard) is what the computation asks.
void StartHeadless() {
  static bool started = false;
  if (started) return;
  platform::SetBackend(std::make_unique<platform::HeadlessBackend>());
  std::string error;
  if (gfx::OpenGraphics(0, 0, error) != gfx::kGraphicsOk) throw std::runtime_error(error);
  DeriveDisplayMetrics();
  ComputeLayout();
  started = true;
}

void BM_DiceMatching(benchmark::State& state) {
  auto& t = Table();
  for (auto _ : state)
    benchmark::DoNotOptimize(DiceMatchingTable(2400, state.range(0), ProbabilityRow(t), NeverStop));
}
BENCHMARK(BM_DiceMatching)->Arg(9999)->Arg(2400)->Unit(benchmark::kMillisecond);

// The baseline of the chain's precision: the same chain in quadruple reals
// throughout, 1/k taken at every step (the table then costs some 200 ms).
void BM_DiceMatchingQuadrupleChain(benchmark::State& state) {
  auto& t = Table();
  const int n = 2400, k = static_cast<int>(state.range(0)), cap = std::min(n, k);
  for (auto _ : state) {
    std::vector<WideReal> q(cap + 1, WideReal(0));
    q[0] = 1;
    const WideReal invK = WideReal(1) / k;
    for (int roll = 1, high = 0; roll <= n; ++roll) {
      if (high < cap) ++high;
      for (int j = high; j > 0; --j) q[j] = (q[j] * j + q[j - 1] * (k - j + 1)) * invK;
      q[0] = 0;
    }
    for (int x = 1; x <= cap; ++x) t[x] = static_cast<long double>(q[x]);
    benchmark::DoNotOptimize(t.data());
  }
}
BENCHMARK(BM_DiceMatchingQuadrupleChain)->Arg(9999)->Unit(benchmark::kMillisecond);

// The same with the window's poll after every roll.
void BM_DiceMatchingPolled(benchmark::State& state) {
  StartHeadless();
  auto& t = Table();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        DiceMatchingTable(2400, state.range(0), ProbabilityRow(t), PollStopRequested));
}
BENCHMARK(BM_DiceMatchingPolled)->Arg(9999)->Unit(benchmark::kMillisecond);

// sum_i (-1)^i C(k, x) C(x, i) ((x - i)/k)^N for every x, each term from logs.
void BM_DiceMatchingInclusionExclusion(benchmark::State& state) {
  auto& t = Table();
  const int n = 2400, k = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int x = 1; x <= std::min(n, k); ++x) {
      long double s = 0;
      const long double head = lgammal(k + 1) - lgammal(k - x + 1) - lgammal(x + 1);
      for (int i = 0; i < x; ++i) {
        long double term = expl(head + lgammal(x + 1) - lgammal(i + 1) - lgammal(x - i + 1) +
                                n * logl(static_cast<long double>(x - i) / k));
        s += i % 2 ? -term : term;
      }
      t[x] = s;
    }
    benchmark::DoNotOptimize(t.data());
  }
}
BENCHMARK(BM_DiceMatchingInclusionExclusion)->Arg(9999)->Unit(benchmark::kMillisecond);

void BM_MatchingCards(benchmark::State& state) {
  auto& t = Table();
  for (auto _ : state) {
    MatchingCardsTable(400, ProbabilityRow(t));
    benchmark::DoNotOptimize(t.data());
  }
}
BENCHMARK(BM_MatchingCards)->Unit(benchmark::kMicrosecond);

void BM_CompleteSet(benchmark::State& state) {
  auto& t = Table();
  for (auto _ : state)
    benchmark::DoNotOptimize(CompleteSetTable(400, 2400, ProbabilityRow(t), NeverStop));
}
BENCHMARK(BM_CompleteSet)->Unit(benchmark::kMillisecond);

void BM_FirstDiceMatch(benchmark::State& state) {
  auto& t = Table();
  for (auto _ : state) benchmark::DoNotOptimize(FirstDiceMatchTable(999, ProbabilityRow(t)));
}
BENCHMARK(BM_FirstDiceMatch)->Unit(benchmark::kMicrosecond);

void BM_FirstAce(benchmark::State& state) {
  auto& t = Table();
  for (auto _ : state) benchmark::DoNotOptimize(FirstAceTable(500, 1, ProbabilityRow(t)));
}
BENCHMARK(BM_FirstAce)->Unit(benchmark::kMicrosecond);

void BM_FirstSuccess(benchmark::State& state) {
  auto& t = Table();
  for (auto _ : state) benchmark::DoNotOptimize(FirstSuccessTable(1e-17L, 2400, ProbabilityRow(t)));
}
BENCHMARK(BM_FirstSuccess)->Unit(benchmark::kMicrosecond);

void BM_DiceCoincidences(benchmark::State& state) {
  auto& t = Table();
  const int m = static_cast<int>(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(DiceCoincidenceTable(2400, m, m, CoincidenceLargestX(2400, m),
                                                  ProbabilityRow(t), NeverStop));
}
BENCHMARK(BM_DiceCoincidences)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_DiceCoincidencesPolled(benchmark::State& state) {
  StartHeadless();
  auto& t = Table();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        DiceCoincidenceTable(2400, 3, 3, 2400, ProbabilityRow(t), PollStopRequested));
}
BENCHMARK(BM_DiceCoincidencesPolled)->Unit(benchmark::kMillisecond);

void BM_CompleteSetTypes(benchmark::State& state) {
  auto& t = Table();
  for (auto _ : state)
    benchmark::DoNotOptimize(CompleteSetTypesTable(400, 400, 2400, ProbabilityRow(t), NeverStop));
}
BENCHMARK(BM_CompleteSetTypes)->Unit(benchmark::kMillisecond);

}  // namespace
