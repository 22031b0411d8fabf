// The sum of N fair dice of k faces each.
#pragma once

#include <cstdint>

constexpr int16_t DiceMinFaces = 2, DiceMaxFaces = 99;
// The sums must fit the table: N k is at most 2400.
constexpr int DiceSumLimit = 2400;

// The largest number of dice: 2500 / ln 6 rounded (1395), which keeps 6^N
// within HugeLimit; the window works it out when it opens.
int16_t DiceCountBound();

// The exact distribution of the sum by repeated convolution: starting from
// one die (1/k on 1..k), each further die maps the distribution f to
// g(s) = (f(s-1) + ... + f(s-k)) / k. Every term is positive, so nothing
// cancels (the alternating inclusion-exclusion sum loses every digit beyond a
// few dozen dice). Computed range N..N k; mean N (k+1) / 2; standard
// deviation sqrt(N (k^2 - 1) / 12), the spread of a sum of N independent
// uniform faces; valid. Shows "I am working" for more than 25 dice.
// Requires 1 <= N, 2 <= k and N k <= 2400.
void ComputeDiceSum(int16_t dice, int16_t faces);

// The "Dice Sum" window (S in the Probability Menu).
void DiceSumWindow();
