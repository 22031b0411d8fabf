// Waiting times: complete set, first dice match, first ace, first success.
#include "probability/waiting_dist.h"

#include <algorithm>
#include <cmath>

#include "formula/numlib.h"
#include "probability/distinct_chain.h"

WaitingResult CompleteSetTable(int n, int largestX, ProbabilityRow p, StopPoll stop) {
  WaitingResult r;
  std::fill(p.begin(), p.end(), 0.0L);
  long double h = 0, s2 = 0;
  for (int i = 1; i <= n; ++i) {
    h += 1.0L / i;
    s2 += 1.0L / (static_cast<long double>(i) * i);
  }
  r.mean = n * h;
  // The wait is a sum of independent geometric waits with success chances i/n, whose variances
  // n^2/i^2 - n/i add up to this.
  r.standardDeviation = sqrtl(static_cast<long double>(n) * n * s2 - n * h);
  r.low = n;
  largestX = std::min(largestX, LastTableEntry);
  DistinctCountChain chain(n, n - 1);
  // The first possible finish, x = n, needs the chain at n - 1 draws.
  for (int t = 1; t < n; ++t) chain.Draw();
  int x = n;
  long double c;
  do {
    c = static_cast<long double>(chain.At(n - 1) / n);
    p[x] = c;
    ++x;
    chain.Draw();
    r.stopped = StopWanted(stop);
  } while (!r.stopped && x <= largestX && (c >= TinyLimit || x <= r.mean));
  r.high = std::min(x, LastTableEntry);
  return r;
}

WaitingResult FirstDiceMatchTable(int k, ProbabilityRow p) {
  WaitingResult r;
  std::fill(p.begin(), p.end(), 0.0L);
  // The ratio P(x+1)/P(x) falls to 1 where x^2 - x - k = 0; k = 6 gives (5 + 1) / 2 = 3.
  int m = static_cast<int>(Nint((sqrtl(4.0L * k + 1) + 1) / 2));
  m = std::clamp(m, 2, k + 1);
  long double c = 1;
  for (int i = 2; i <= m; ++i) c = c * (k + 2 - i) / k;
  p[m] = c * (m - 1) / k;
  int x = m;
  while (x < k + 1 && p[x] >= TinyLimit) {
    p[x + 1] = p[x] * x * (k + 1 - x) / k / (x - 1);
    ++x;
  }
  r.high = x;
  x = m;
  while (x > 2 && p[x] >= TinyLimit) {
    p[x - 1] = k * p[x] * (x - 2) / (x - 1) / (k + 2 - x);
    --x;
  }
  r.low = x;
  return r;
}

WaitingResult FirstAceTable(int n, int a, ProbabilityRow p) {
  WaitingResult r;
  std::fill(p.begin(), p.end(), 0.0L);
  r.low = 1;
  const int last = n - a + 1;
  long double c = 1;
  for (int i = 0;; ++i) {
    // c is the chance that the first i cards hold no ace: for n = 52, a = 4, p[2] = 48/52 * 4/51.
    p[i + 1] = c * a / (n - i);
    r.high = i + 1;
    c = c * (n - a - i) / (n - i);
    if (c < TinyLimit || i + 1 == last) break;
  }
  return r;
}

WaitingResult FirstSuccessTable(long double prob, int largestX, ProbabilityRow p) {
  WaitingResult r;
  std::fill(p.begin(), p.end(), 0.0L);
  r.low = 1;
  largestX = std::clamp(largestX, 1, LastTableEntry);
  // A prob of 1 would make the logarithm minus infinity; the loop below is skipped for it too.
  const long double logQ = prob < 1 ? log1pl(-prob) : 0;
  int x = 1;
  p[1] = prob;
  while (prob < 1 && x < largestX) {
    // x is still the last stored entry, so the exponent x belongs to entry x + 1.
    long double next = prob * expl(x * logQ);
    if (next < TinyLimit) break;
    p[++x] = next;
  }
  r.high = x;
  r.mean = 1 / prob;
  r.standardDeviation = sqrtl(1 - prob) / prob;
  return r;
}
