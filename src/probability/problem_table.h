// What the distributions of the matching, waiting-time and miscellany problems
// share: the row of probabilities they fill and the hook that lets a long
// computation stop on Esc.
#pragma once

#include <span>

// P(0..2400) of the current problem; the computations below write only the
// entries their result covers.
using ProbabilityRow = std::span<long double>;

// Asked after each computed value (or each step of a long recurrence); true
// stops the computation. A null hook never stops.
using StopPoll = bool (*)();

inline bool StopWanted(StopPoll poll) {
  return poll != nullptr && poll();
}

// The last entry of the table.
constexpr int LastTableEntry = 2400;
