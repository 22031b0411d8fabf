// The simulation settings, the tally of results and its frequency lines.
#include "simulation/simulation_state.h"

#include <cstdio>

#include "ui/toolkit.h"

// Defines the settings, tally and run state shared by the simulation windows, and fills the
// settings' tables before main starts. The settings come first because startValues, constructed
// later in this file, writes to them.
SimulationSettingsRecord SimulationSettings;
ResultTallyRecord ResultTally;
SimulationRunRecord SimulationRun;

namespace {

// The settings start with every table holding i in entry i.
struct StartValues {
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
  // The limits start at opposite extremes, so a first result of 7 becomes both Lowest and Highest.
  ResultTally.Lowest = 2147483647;
  ResultTally.Highest = -2147483647;
  // Zeroes the counters at their present size, which is 0 while the menu is closed.
  ResultTally.Counters.assign(ResultTally.Counters.size(), 0);
}

long double TallyAverage() {
  if (ResultTally.Trials == 0) return 0;
  return static_cast<long double>(ResultTally.Total) / ResultTally.Trials;
}

std::string FrequencyLine(int value, uint32_t count, int32_t trials) {
  // The long double factor comes first, so no integer division cuts the result: 1 of 8 gives 12.5.
  const long double pct = trials > 0 ? 100.0L * count / trials : 0.0L;
  char counts[32];
  std::snprintf(counts, sizeof counts, "%5d%12u", value, count);
  return counts + FormatReal(pct, 12, 5);
}
