// Matching dice and matching cards.
#include "probability/matching_dist.h"

#include <algorithm>
#include <cmath>

#include "formula/numlib.h"
#include "probability/distinct_chain.h"

long double ExpectedDistinctValues(int n, int k) {
  long double d = n * log1pl(-1.0L / k);
  if (d + ExponentLimit < 0) return k;
  return -k * expm1l(d);
}

long double DiceMatchProbability(int n, int k) {
  // With more rolls than sides two must agree; returning here also keeps i below k, so log1pl
  // never gets -1 or less.
  if (n > k) return 1;
  long double s = 0;
  for (int i = 1; i < n; ++i) s += log1pl(-static_cast<long double>(i) / k);
  return -expm1l(s);
}

bool DiceMatchingTable(int n, int k, ProbabilityRow p, StopPoll stop) {
  std::fill(p.begin(), p.end(), 0.0L);
  DistinctCountChain chain(k, std::min(n, k));
  for (int roll = 1; roll <= n; ++roll) {
    chain.Draw();
    // The row was cleared first and is filled only after the last roll, so a stop here leaves
    // zeros.
    if (StopWanted(stop)) return false;
  }
  for (int x = chain.Low(); x <= chain.High(); ++x) {
    const long double q = static_cast<long double>(chain.At(x));
    if (x >= 1 && q >= TinyLimit) p[x] = q;
  }
  return true;
}

void MatchingCardsTable(int n, ProbabilityRow p) {
  std::fill(p.begin(), p.end(), 0.0L);
  // tail[m] = sum_{j=0..m} (-1)^j / j!, written into P(n - m) first.
  long double term = 1, sum = 1;
  for (int m = 0; m <= n; ++m) {
    if (m > 0) {
      term = -term / m;
      sum += term;
    }
    p[n - m] = sum;
  }
  // Multiplies each tail by 1/x!. For n = 3 the loop above leaves 1/3, 1/2, 0, 1 in p[0..3]; this
  // one makes them 1/3, 1/2, 0, 1/6, which add up to 1.
  long double inverseFactorial = 1;
  for (int x = 0; x <= n; ++x) {
    if (x > 0) inverseFactorial /= x;
    p[x] *= inverseFactorial;
  }
}
