// Rolling and dealing: the experiment, the trial with its wait modes, and the
// one-trial display. Seen flags are stamped with a counter instead of being
// cleared before every experiment, so a roll of two dice touches two flags,
// not 251. Cards are dealt by a partial Fisher-Yates shuffle of a kept deck:
// each deal is a uniform random ordered choice of D different cards, as
// drawing and discarding repeats would give, in D draws.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/random.h"
#include "simulation/dice_cards.h"
#include "simulation/simulation_window.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

namespace {

// The one-trial display wraps at the width of the plot window it is written
// in (56 columns in the 640-pixel layouts, 18 in the 320-pixel ones).
int DisplayColumns() {
  return ScreenWindow[PlotWindow].columns;
}

// Flags of the values 0..250 that are "set" when they hold the current stamp.
struct StampedFlags {
  std::array<uint32_t, MaxFaceValue + 1> stamp{};
  uint32_t current = 0;
  void ClearAll() {
    if (++current == 0) {  // the stamps went round: clear for real once
      stamp.fill(0);
      current = 1;
    }
  }
  // True when v was not set yet; sets it.
  bool Set(int v) {
    if (stamp[v] == current) return false;
    stamp[v] = current;
    return true;
  }
};

struct DealState {
  StampedFlags seenInExperiment, seenInTrial;
  int trialDistinct = 0;
  std::array<int16_t, MaxFaces + 1> deck{};
  int deckSize = 0;
  int column = 0;  // output column of the one-trial display
  int64_t waitCount = 0;
};
DealState deal;

int DealCard(int k, int n) {
  if (deal.deckSize != n) {
    for (int i = 0; i < n; ++i) deal.deck[i] = static_cast<int16_t>(i + 1);
    deal.deckSize = n;
  }
  const int j = k + static_cast<int>(rnd::UniformInt(static_cast<uint32_t>(n - k)));
  std::swap(deal.deck[k], deal.deck[j]);
  return deal.deck[k];
}

void PrintText(const std::string& text) {
  gfx::SetColour(TextColour);
  gfx::OutText(text);
}

void NewDisplayLine() {
  NewLine();
  deal.column = 0;
}

void PrintValue(int v) {
  const std::string digits = std::to_string(v);
  const int n = static_cast<int>(digits.size());
  if (deal.column + n > DisplayColumns()) NewDisplayLine();
  PrintText(digits + " ");
  deal.column += n + 1;
}

int64_t Statistic(StatisticKind kind, int64_t sum, int64_t product, int low, int high,
                  int distinct) {
  switch (kind) {
    case StatisticKind::SumVals:
      return sum;
    case StatisticKind::LowVal:
      return low;
    case StatisticKind::HighVal:
      return high;
    case StatisticKind::NumVals:
      return distinct;
    case StatisticKind::ProdVal:
      return product;
  }
  return sum;
}

// The summary on the last row, or on the last rows where it is wider than
// the window.
void WriteSummary(int64_t result) {
  const int columns = ScreenWindow[PlotWindow].columns, last = ScreenWindow[PlotWindow].rows;
  const std::vector<std::string> rows = SummaryRows(DiceSummary(result, deal.waitCount), columns);
  BeginSummaryLine(columns);
  const int first = last - static_cast<int>(rows.size()) + 1;
  for (int row = first; row <= last; ++row) {
    ClearCells(1, row, columns, row);
    MoveToCell(1, row);
    PrintText(rows[row - first]);
  }
}

}  // namespace

const char* StatisticName(StatisticKind kind) {
  switch (kind) {
    case StatisticKind::SumVals:
      return "sum vals";
    case StatisticKind::LowVal:
      return "low val";
    case StatisticKind::HighVal:
      return "high val";
    case StatisticKind::NumVals:
      return "num vals";
    case StatisticKind::ProdVal:
      return "prod val";
  }
  return "";
}

StatisticKind NextStatistic(StatisticKind kind) {
  return kind == StatisticKind::ProdVal ? StatisticKind::SumVals
                                        : static_cast<StatisticKind>(static_cast<int>(kind) + 1);
}

const FaceValueTable& SelectedTable(SimulationKind kind) {
  const SimulationSettingsRecord& s = SimulationSettings;
  if (!s.Funny) return s.Normal;
  return kind == SimulationKind::Cards ? s.FunnyDeck : s.FunnyDice;
}

void NewDeck() {
  deal.deckSize = 0;  // the next deal lays it out afresh
}

int DistinctActiveValues() {
  std::array<bool, MaxFaceValue + 1> seen{};
  int count = 0;
  for (int i = 1; i <= SimulationSettings.N; ++i) {
    const int v = SimulationSettings.Active[i];
    if (!seen[v]) seen[v] = true, ++count;
  }
  return count;
}

namespace {

constexpr int kEveryStatistic = -1;

// The D draws of one experiment, computing the statistic kOnly (an index of
// StatisticKind) or, for kEveryStatistic, all five and returning the current
// one. Flags and statistics are updated without branches on the values drawn,
// which are random and would defeat the branch predictor; the trial's flags
// only matter to UntilAll.
template <bool kCards, bool kDisplay, bool kTrackTrial, int kOnly>
int64_t Draws() {
  constexpr bool kAll = kOnly == kEveryStatistic;
  constexpr auto Needs = [](StatisticKind k) { return kAll || kOnly == static_cast<int>(k); };
  const SimulationSettingsRecord& s = SimulationSettings;
  const auto n = static_cast<uint32_t>(s.N);
  const int draws = kCards ? std::min<int>(s.D, s.N) : s.D;
  StampedFlags& seen = deal.seenInExperiment;
  if constexpr (Needs(StatisticKind::NumVals)) seen.ClearAll();
  const uint32_t stamp = seen.current;
  int64_t sum = 0, product = 1;
  int low = 32767, high = -32767, distinct = 0;
  for (int k = 0; k < draws; ++k) {
    const int i = kCards ? DealCard(k, s.N) : 1 + static_cast<int>(rnd::UniformInt(n));
    const int v = s.Active[i];
    if constexpr (Needs(StatisticKind::NumVals)) {
      distinct += seen.stamp[v] != stamp;
      seen.stamp[v] = stamp;
    }
    if constexpr (Needs(StatisticKind::SumVals)) sum += v;
    if constexpr (Needs(StatisticKind::ProdVal)) product = std::min(product * v, BeyondRecordable);
    if constexpr (Needs(StatisticKind::LowVal)) low = std::min(low, v);
    if constexpr (Needs(StatisticKind::HighVal)) high = std::max(high, v);
    if (kTrackTrial && deal.seenInTrial.Set(v)) ++deal.trialDistinct;
    if (kDisplay) PrintValue(v);
  }
  const StatisticKind kind = kAll ? SimulationRun.Statistic : static_cast<StatisticKind>(kOnly);
  return Statistic(kind, sum, product, low, high, distinct);
}

template <bool kCards>
int64_t DrawsOf() {
  if (SimulationRun.OneTrialDisplay) return Draws<kCards, true, true, kEveryStatistic>();
  if (SimulationRun.Wait == WaitMode::UntilAll)
    return Draws<kCards, false, true, kEveryStatistic>();
  return Draws<kCards, false, false, kEveryStatistic>();
}

}  // namespace

int64_t DiceExperiment() {
  const int64_t result =
      SimulationRun.Kind == SimulationKind::Cards ? DrawsOf<true>() : DrawsOf<false>();
  if (SimulationRun.OneTrialDisplay) {
    if (deal.column > DisplayColumns() - 1) NewDisplayLine();
    if (SimulationRun.Wait != WaitMode::Off) {
      PrintText("* ");
      deal.column += 2;
    }
  }
  return result;
}

int64_t DiceTrial() {
  deal.seenInTrial.ClearAll();
  deal.trialDistinct = 0;
  StopRequested = false;
  deal.waitCount = 0;
  deal.column = 0;
  int64_t result = 0, recorded = 0;
  switch (SimulationRun.Wait) {
    case WaitMode::Off:
      recorded = result = DiceExperiment();
      break;
    case WaitMode::UntilValue:
      do {
        ++deal.waitCount;
        result = DiceExperiment();
        RunKeys();
      } while (result != SimulationSettings.V && !StopRequested);
      recorded = deal.waitCount;
      break;
    case WaitMode::UntilAll: {
      const int waitFor = DistinctActiveValues();
      do {
        ++deal.waitCount;
        result = DiceExperiment();
        RunKeys();
      } while (deal.trialDistinct != waitFor && !StopRequested);
      recorded = deal.waitCount;
      break;
    }
  }
  RecordResult(recorded);
  if (SimulationRun.OneTrialDisplay) WriteSummary(result);
  return recorded;
}

namespace {

// Trials with the wait mode off and nothing shown: each trial is one
// experiment, so the loop records the draws' statistic at once, with the
// same RunKeys after each trial.
template <bool kCards, int kStatistic>
void RunUndisplayedTrials(int64_t target) {
  LiveTrialsCounter live;
  while (RunGoesOn(target)) {
    RecordResult(Draws<kCards, false, false, kStatistic>());
    NoteTrialDone();
    RunKeys();
  }
}

template <bool kCards>
void RunUndisplayedTrialsOf(int64_t target) {
  switch (SimulationRun.Statistic) {
    case StatisticKind::SumVals:
      return RunUndisplayedTrials<kCards, 0>(target);
    case StatisticKind::LowVal:
      return RunUndisplayedTrials<kCards, 1>(target);
    case StatisticKind::HighVal:
      return RunUndisplayedTrials<kCards, 2>(target);
    case StatisticKind::NumVals:
      return RunUndisplayedTrials<kCards, 3>(target);
    case StatisticKind::ProdVal:
      return RunUndisplayedTrials<kCards, 4>(target);
  }
}

}  // namespace

void RunDiceTrials(int64_t target) {
  if (SimulationRun.Wait != WaitMode::Off || SimulationRun.OneTrialDisplay) {
    RunTrials(target, [] { DiceTrial(); });
  } else if (SimulationRun.Kind == SimulationKind::Cards) {
    RunUndisplayedTrialsOf<true>(target);
  } else {
    RunUndisplayedTrialsOf<false>(target);
  }
}

std::vector<std::string> SummaryRows(const std::string& summary, int columns) {
  std::vector<std::string> rows;
  std::string rest = summary;
  while (static_cast<int>(rest.size()) > columns) {
    // The last gap of two blanks or more that leaves a row within the
    // columns, else the last blank that does.
    size_t cut = std::string::npos;
    for (size_t i = 1; i <= static_cast<size_t>(columns) && i < rest.size(); ++i) {
      if (rest[i] == ' ' && rest[i - 1] == ' ') cut = i - 1;
    }
    if (cut == std::string::npos) {
      cut = rest.rfind(' ', static_cast<size_t>(columns));
      if (cut == std::string::npos || cut == 0) break;  // one word wider than the window
    }
    while (cut > 0 && rest[cut - 1] == ' ') --cut;
    rows.push_back(rest.substr(0, cut));
    const size_t next = rest.find_first_not_of(' ', cut);
    rest = next == std::string::npos ? std::string() : rest.substr(next);
  }
  rows.push_back(rest);
  return rows;
}

std::string DiceSummary(int64_t result, int64_t waitCount) {
  const std::string name = StatisticName(SimulationRun.Statistic);
  const std::string value =
      result >= BeyondRecordable ? "beyond 2147483647" : std::to_string(result);
  const std::string took = "took " + std::to_string(waitCount);
  switch (SimulationRun.Wait) {
    case WaitMode::Off:
      return name + ": " + value;
    case WaitMode::UntilValue:
      return name + ": " + std::to_string(SimulationSettings.V) + "   " + took +
             (waitCount == 1 ? " try" : " tries");
    case WaitMode::UntilAll:
      return took + " tries to get all";
  }
  return "";
}
