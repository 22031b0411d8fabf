// The distinct-count chain of draws from k equally likely values.
#include "probability/distinct_chain.h"

#include <cmath>

const WideReal DistinctCountChain::FlushLimit = expl(-5000.0L);

DistinctCountChain::DistinctCountChain(int k, int cap)
    : k_(k), invK_(WideReal(1) / k), cap_(cap), q_(cap + 1, WideReal(0)) {
  q_[0] = 1;
}

void DistinctCountChain::Draw() {
  ++draws_;
  if (high_ < cap_) ++high_;
  // Downwards, so q(j - 1) is still the value before this draw.
  // j and k - j + 1 kept as reals, so the loop converts no integers.
  WideReal seen = high_, unseen = k_ - high_ + 1;
  for (int j = high_; j > low_; --j, seen -= 1, unseen += 1)
    q_[j] = (q_[j] * seen + q_[j - 1] * unseen) * invK_;
  q_[low_] = q_[low_] * low_ * invK_;
  while (low_ < high_ && q_[low_] < FlushLimit) q_[low_++] = 0;
}

WideReal DistinctCountChain::SumBelow(int j) const {
  WideReal s = 0;
  for (int i = low_; i < j && i <= high_; ++i) s += q_[i];
  return s;
}
