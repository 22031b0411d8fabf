// The binomial distribution b(N, p; x): successes in N independent trials of
// success probability p.
#pragma once

#include <cstdint>

// Bounds of the window's entries.
constexpr int16_t BinomialMaxTrials = 2400;
constexpr long double ProbabilityMargin = 1e-17L;  // p within [margin, 1 - margin]

// C(n, k) p^k q^(n-k), with the factors p and q multiplied in whenever the
// running coefficient passes 1000, so that nothing overflows or underflows on
// the way (a result below TinyLimit may come out cut short).
long double ScaledBinomialTerm(int n, int k, long double p);

// The table for N trials of probability p: P at the mode m = N p (rounded,
// halves to even) from ScaledBinomialTerm, then the ratio recurrences
// P(k) = P(k-1) (N-k+1) p / (k q) upwards and P(k) = P(k+1) q (k+1) / (p (N-k))
// downwards, each run ending at the first value below TinyLimit (not stored).
// Mean N p, standard deviation sqrt(N p q); valid.
void ComputeBinomial(int16_t trials, long double p);

// The "Binomial Trials" window (B in the Probability Menu).
void BinomialWindow();
