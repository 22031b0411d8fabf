// The chain of the number of different values seen, and the scale its
// values (and the coincidence chain's) are kept under.
#include "probability/distinct_chain.h"

#include <cmath>

const WideReal DistinctCountChain::FlushLimit = expl(-5000.0L);

namespace {

// Once the scale falls below 2^-Renormal the kept values are brought back by
// that power of two. They then lie between FlushLimit (about 2^-7213; its low
// part 2^-128 of that) and k 2^Renormal, far inside the extended range.
constexpr int Renormal = 8000;

}  // namespace

ChainScale::ChainScale(int k)
    : invK_(WideReal(1) / k), flush_(static_cast<long double>(DistinctCountChain::FlushLimit)) {}

void ChainScale::Advance(std::vector<PairReal>& kept, int from, int to) {
  scale_ *= invK_;
  if (scale_ < WideReal(ldexpl(1.0L, -Renormal))) {
    const long double down = ldexpl(1.0L, -Renormal);
    for (int j = from; j <= to; ++j) kept[j] = PairTimesPowerOfTwo(kept[j], down);
    scale_ *= WideReal(ldexpl(1.0L, Renormal));
  }
  flush_ = static_cast<long double>(DistinctCountChain::FlushLimit / scale_);
}

DistinctCountChain::DistinctCountChain(int k, int cap) : k_(k), cap_(cap), scale_(k), q_(cap + 1) {
  q_[0].hi = 1;
}

void DistinctCountChain::Draw() {
  ++draws_;
  if (high_ < cap_) ++high_;
  // Downwards, so q(j - 1) is still the value before this draw.
  for (int j = high_; j > low_; --j) q_[j] = ScaledSum(q_[j], j, q_[j - 1], k_ - j + 1);
  q_[low_] = PairProduct(q_[low_], low_);
  scale_.Advance(q_, low_, high_);
  while (low_ < high_ && q_[low_].hi < scale_.Flush()) q_[low_++] = PairReal{};
}

WideReal DistinctCountChain::SumBelow(int j) const {
  PairReal s;
  for (int i = low_; i < j && i <= high_; ++i) s = PairSum(s, q_[i]);
  return scale_.Value(s);
}
