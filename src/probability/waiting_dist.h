// The distributions of the four waiting-time problems: trials until a complete
// set of n prizes, rolls until a k-sided die first repeats a value, the
// position of the first of a aces in a shuffled deck of n, and the trial of
// the first success.
#pragma once

#include "probability/problem_table.h"

struct WaitingResult {
  int low = 0, high = 0;  // computed range (see each function)
  long double mean = 0, standardDeviation = 0;
  bool stopped = false;
};

// P(x) = P(X = x) for x = n .. largestX, X the number of trials until all of
// n equally likely prizes have been seen, by the distinct-count chain
// (distinct_chain.h): P(X = x) = q(x - 1, n - 1) / n. The run stops early once
// a value below TinyLimit has been stored beyond the mean. high is one past the
// last value computed, at most 2400. mean = n H(n), standard deviation
// sqrt(n^2 sum 1/i^2 - n H(n)). The poll is asked after every value; a stop
// leaves the values computed so far.
WaitingResult CompleteSetTable(int n, int largestX, ProbabilityRow p, StopPoll stop);

// P(x) for x = 2 .. k + 1, X the roll at which a k-sided die first shows a value
// again: P(X = x) = (x - 1)/k * prod_{i<x-1} (k - i)/k, started near the mode
// and carried up and down by the ratios of neighbours (all factors positive).
// low and high are the last entries stored downwards and upwards.
WaitingResult FirstDiceMatchTable(int k, ProbabilityRow p);

// P(x) for x = 1 .. n + 1 - a, X the position of the first ace among a aces of
// a shuffled deck of n: P(X = i + 1) = a / (n - i) * prod_{j<i} (n - a - j) / (n - j);
// the run stops when the product falls below TinyLimit. high is the last entry
// stored.
WaitingResult FirstAceTable(int n, int a, ProbabilityRow p);

// P(x) = prob (1 - prob)^(x - 1) for x = 1 .. largestX, formed as
// prob exp((x - 1) log1p(-prob)) so that a prob of 1e-17 keeps its digits; the
// run ends after the entry whose successor would fall below TinyLimit.
// mean = 1/prob, standard deviation sqrt(1 - prob) / prob. prob must lie in
// (0, 1].
WaitingResult FirstSuccessTable(long double prob, int largestX, ProbabilityRow p);
