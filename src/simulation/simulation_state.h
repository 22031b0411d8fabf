// The simulations' lasting state: the settings that hold from program start to
// exit (faces or cards, dice dealt, value tables, the wait value, the darts and
// pennies geometry, the variable list), the one tally of recorded results, and
// the run state the four windows share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int MaxFaces = 200;
constexpr int MaxFaceValue = 250;
constexpr int MaxRecorded = 3000;  // results 0..3000 are recorded
constexpr int MaxDice = 999;
constexpr int MaxVariables = 9;
// The frequency counters: 3001 unsigned 32-bit counters.
constexpr int64_t TallyBlockBytes = 4 * (MaxRecorded + 1);

enum class SimulationKind { None, Dice, Cards, Darts, Pennies };
enum class WaitMode { Off, UntilValue, UntilAll };
enum class StatisticKind { SumVals, LowVal, HighVal, NumVals, ProdVal };

// Entry i (1..200) is the value of face or card i; entry 0 is not used.
using FaceValueTable = std::array<int16_t, MaxFaces + 1>;

struct SimulationSettingsRecord {
  int16_t N = 6;  // faces of each die, or cards in the deck: 2..200
  int16_t D = 2;  // dice rolled, or cards dealt, per experiment
  FaceValueTable Normal{}, FunnyDice{}, FunnyDeck{}, Active{};
  bool Funny = false;  // the active table comes from a funny table
  int32_t V = 1;       // what UntilValue waits for
  long double HalfSide = 1.5L;
  long double Radius = 1;
  std::string VariableList = "RA";
};
extern SimulationSettingsRecord SimulationSettings;
// The values as at program start (every table holding i in entry i).
void ResetSimulationSettings();

struct ResultTallyRecord {
  std::vector<uint32_t> Counters;  // one per value 0..3000 while the menu is open
  int32_t Trials = 0;
  // The sum of the recorded results. Kept in 64 bits: 2^31 trials of 3000
  // cannot wrap it, so the average is always right.
  int64_t Total = 0;
  int32_t Lowest = 2147483647;
  int32_t Highest = -2147483647;
  int32_t LargestRecorded = 0;
};
extern ResultTallyRecord ResultTally;

// Empties the tally (the counters stay allocated).
void ResetTally();
// No further result can be recorded: trials has reached 2147483647.
inline bool TallyFull() {
  return ResultTally.Trials == 2147483647;
}
// Records x when it lies in 0..3000 and the tally still has room (trials below
// 2147483647); anything else is not recorded at all. Inline: runs record tens
// of millions of results a second.
inline void RecordResult(int64_t x) {
  ResultTallyRecord& t = ResultTally;
  if (x < 0 || x > MaxRecorded || TallyFull()) return;
  const auto v = static_cast<int32_t>(x);
  if (static_cast<size_t>(v) < t.Counters.size()) ++t.Counters[v];
  if (v > t.LargestRecorded) t.LargestRecorded = v;
  t.Total += v;
  ++t.Trials;
  if (v < t.Lowest) t.Lowest = v;
  if (v > t.Highest) t.Highest = v;
}
long double TallyAverage();

// The widths of the frequency table's columns: value, count and percentage.
// 5, 12 and 12 wherever a line of 29 characters fits.
struct FrequencyColumns {
  int value = 5, count = 12, pct = 12;
};
// The columns for lines of at most `room` characters: the standard ones where
// they fit; else the value and the count keep all their digits (and a blank
// before the count) and the percentage takes the rest, with fewer decimals.
FrequencyColumns FrequencyColumnsFor(int room, int largestValue, uint32_t largestCount);
// "val", "frequency" and "pct", each right-aligned over its column: "  val
// frequency         pct"; "freq" and "%" where a column is too narrow for
// the label and a blank before it.
std::string FrequencyHeading(const FrequencyColumns& columns);
// One line of the frequency table: the value, its count, and its percentage
// of the trials with 5 decimals (fewer where the column is narrow, always
// with a blank before it).
std::string FrequencyLine(int value, uint32_t count, int32_t trials,
                          const FrequencyColumns& columns = {});

// The window being shown (None at the menu) and its modes.
struct SimulationRunRecord {
  SimulationKind Kind = SimulationKind::None;
  WaitMode Wait = WaitMode::Off;
  StatisticKind Statistic = StatisticKind::SumVals;
  bool OneTrialDisplay = false;  // the trial's experiments are printed or drawn
  bool PictureDrawn = false;     // darts and pennies: target or grid on the PlotWindow
};
extern SimulationRunRecord SimulationRun;
