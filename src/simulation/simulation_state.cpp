// The simulation settings, the tally of results and its frequency lines.
#include "simulation/simulation_state.h"

#include <algorithm>
#include <string>

#include "ui/toolkit.h"

// Holds the settings, the tally and the run state that the menu, its windows and the key
// dispatcher share as globals, and turns the tally into table text. A caller first gets column
// widths from FrequencyColumnsFor, then passes the same widths to the heading and every line so
// that they align.
SimulationSettingsRecord SimulationSettings;
ResultTallyRecord ResultTally;
SimulationRunRecord SimulationRun;

namespace {

// The settings start with every table holding i in entry i.
struct StartValues {
  // Runs after SimulationSettings is constructed, because globals in one source file are
  // initialised in order of definition; placed above it, the filled tables would be overwritten.
  StartValues() { ResetSimulationSettings(); }
} startValues;

}  // namespace

void ResetSimulationSettings() {
  SimulationSettings = SimulationSettingsRecord{};
  for (int i = 0; i <= MaxFaces; ++i) SimulationSettings.Normal[i] = static_cast<int16_t>(i);
  SimulationSettings.FunnyDice = SimulationSettings.Normal;
  SimulationSettings.FunnyDeck = SimulationSettings.Normal;
  SimulationSettings.Active = SimulationSettings.Normal;
}

void ResetTally() {
  ResultTally.Trials = 0;
  ResultTally.Total = 0;
  ResultTally.LargestRecorded = 0;
  // Out-of-range extremes, so the first recorded result replaces both.
  ResultTally.Lowest = 2147483647;
  ResultTally.Highest = -2147483647;
  // Zeroes the counters at their present size, so SimulationMenu must size them first.
  ResultTally.Counters.assign(ResultTally.Counters.size(), 0);
}

long double TallyAverage() {
  if (ResultTally.Trials == 0) return 0;
  return static_cast<long double>(ResultTally.Total) / ResultTally.Trials;
}

namespace {

int Digits(uint64_t n) {
  return static_cast<int>(std::to_string(n).size());
}

std::string RightAligned(const std::string& text, int width) {
  // Text wider than the column is returned whole, not cut.
  return std::string(std::max(0, width - static_cast<int>(text.size())), ' ') + text;
}

}  // namespace

FrequencyColumns FrequencyColumnsFor(int room, int largestValue, uint32_t largestCount) {
  const FrequencyColumns standard;
  if (room >= standard.value + standard.count + standard.pct) return standard;
  FrequencyColumns c;
  c.value = std::max(3, Digits(static_cast<uint64_t>(std::max(largestValue, 0))));
  // With room 20, largest value 12 and largest count 150, the widths are 3, 5 and 12.
  c.count = std::max(4, Digits(largestCount)) + 1;
  c.pct = std::max(2, room - c.value - c.count);
  return c;
}

std::string FrequencyHeading(const FrequencyColumns& c) {
  // Each label after the first keeps a blank before it.
  const std::string count = c.count > 9 ? "frequency" : "freq";
  const std::string pct = c.pct > 3 ? "pct" : "%";
  return RightAligned("val", c.value) + RightAligned(count, c.count) + RightAligned(pct, c.pct);
}

std::string FrequencyLine(int value, uint32_t count, int32_t trials, const FrequencyColumns& c) {
  const long double pct = trials > 0 ? 100.0L * count / trials : 0.0L;
  // The percentage gets one character less than its column, which leaves the separating blank.
  return RightAligned(std::to_string(value), c.value) +
         RightAligned(std::to_string(count), c.count) +
         RightAligned(FitReal(pct, c.pct, 5, c.pct - 1), c.pct);
}
