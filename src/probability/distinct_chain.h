// The number of different values seen when drawing again and again from k
// equally likely values, as a Markov chain over the draws:
//
//   q(t+1, j) = q(t, j) * j / k + q(t, j - 1) * (k - j + 1) / k.
//
// Every term is positive, so the probabilities keep their relative precision
// (a few units in the last place per draw), where the inclusion-exclusion sums
// that give the same values in closed form cancel away every digit. States
// above a cap are dropped (for the waiting time of a complete set the chain
// stops just short of it). Values below FlushLimit are set to 0 so the chain
// never works in subnormal numbers; what is lost that way is below 1e-2100 per
// step, far under the TinyLimit at which the tables stop storing values.
//
// The chain works in WideReal: in extended reals the 2400 draws of 400 types
// put 1 in 65 of the values one unit off in their 16th decimal.
#pragma once

#include <vector>

#include "probability/wide_real.h"

class DistinctCountChain {
 public:
  // k values, states 0..cap (cap at most k); after construction no draw has
  // been made: q(0, 0) = 1.
  DistinctCountChain(int k, int cap);

  void Draw();  // one more draw
  int Draws() const { return draws_; }
  WideReal At(int j) const { return j < low_ || j > high_ ? WideReal(0) : q_[j]; }
  // The probability of a state below j.
  WideReal SumBelow(int j) const;
  int Low() const { return low_; }  // states outside Low()..High() are 0
  int High() const { return high_; }

  static const WideReal FlushLimit;  // e^-5000

 private:
  WideReal k_, invK_;
  int cap_, low_ = 0, high_ = 0, draws_ = 0;
  std::vector<WideReal> q_;
};
