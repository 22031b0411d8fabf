// The two miscellany problems, which store the cumulative probability
// F(x) = P(X <= x) over a chosen range lo..hi only: X the number of rolls of a
// k-sided die until some value has come up m times (m = 2 or 3), and X the
// number of rolls of an n-sided die until every value has come up.
//
// Both run a chain over the rolls whose states are still short of the event,
// so F(x) is a sum of positive terms (what has been absorbed by roll x), taken
// as 1 - (what is still alive) once it passes one half: the same values as the
// inclusion-exclusion sums, with every digit.
//
// Each writes F(x) for x = lo..hi in order, asking the poll after each; a stop
// leaves the entries from there to hi as they were and returns false.
#pragma once

#include "probability/problem_table.h"

// The largest Hi x the coincidence window offers: (m - 1) k, but never past
// the table's last entry.
int CoincidenceLargestX(int k, int m);

// m = 2: the state is the number of rolls so far, all different; m = 3: the
// state is the number b of values seen twice (the rolls so far then show
// t - 2b values once and none three times):
//   T(t+1, b) = T(t, b) (k - t + b) / k + T(t, b - 1) (t - 2b + 2) / k,
// and the roll t + 1 ends the wait with probability sum_b T(t, b) b / k.
bool DiceCoincidenceTable(int k, int m, int lo, int hi, ProbabilityRow p, StopPoll stop);

// F(x) = probability that x rolls show all n values, the top state of the
// distinct-count chain (distinct_chain.h).
bool CompleteSetTypesTable(int n, int lo, int hi, ProbabilityRow p, StopPoll stop);
