// The distributions of the two matching problems: the number of different
// values in N rolls of a k-sided die, and the number of cards of a shuffled
// deck of n that land in their own place.
#pragma once

#include "probability/problem_table.h"

// Expected number of different values in n rolls of a k-sided die:
// k (1 - (1 - 1/k)^n), formed as -k expm1(n log1p(-1/k)) so no digit is lost
// to 1 - (nearly 1); k itself once the power is below e^-2500.
long double ExpectedDistinctValues(int n, int k);

// Probability that at least two of n rolls of a k-sided die agree:
// 1 - prod_{i=1..n-1} (1 - i/k), formed as -expm1(sum log1p(-i/k)); 1 when
// n > k.
long double DiceMatchProbability(int n, int k);

// P(x) for x = 1..min(n, k), the probability that n rolls show exactly x
// different values, by the distinct-count chain (distinct_chain.h); values
// below TinyLimit are stored as 0, the rest of the row is cleared. The poll is
// asked after every roll; true from stop leaves the row cleared and returns
// false.
bool DiceMatchingTable(int n, int k, ProbabilityRow p, StopPoll stop);

// P(x) for x = 0..n, the probability of exactly x cards in their own place:
// (1 / x!) * sum_{j=0..n-x} (-1)^j / j!. The alternating tail sum is
// accumulated in order of j, where its terms fall off faster than the partial
// sums, so it keeps its precision (the partial sums from j = 2 on are at least
// 1/3). Entries above n are cleared.
void MatchingCardsTable(int n, ProbabilityRow p);
