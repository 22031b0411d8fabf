// A fresh simulation state for unit tests: the settings as at program start,
// the tally's counters allocated and empty, a window of the given kind, a
// fixed seed, and an empty key queue.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "platform/backend.h"
#include "platform/random.h"
#include "simulation/dice_cards.h"
#include "simulation/simulation_state.h"
#include "ui/toolkit.h"

inline void StartSimulation(SimulationKind kind, uint64_t seed) {
  ResetSimulationSettings();
  ResultTally.Counters.assign(MaxRecorded + 1, 0);
  ResetTally();
  SimulationRun = SimulationRunRecord{};
  SimulationRun.Kind = kind;
  StopRequested = false;
  ShowSwitch = true;
  platform::ClearKeyQueue();
  NewDeck();
  rnd::Seed(seed);
}

// The standard error of the mean of n draws of a 0/1 result with chance p.
inline double BernoulliStandardError(double p, int64_t n) {
  return std::sqrt(p * (1 - p) / static_cast<double>(n));
}
