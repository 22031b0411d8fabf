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
// In plain extended reals the 2400 draws of 400 types put 1 in 65 of the
// values one unit off in their 16th decimal, most of it from 1/k rounded once
// and applied at every draw. So the chain keeps k^t q(t, j), scaled by powers
// of two, in PairReal: its steps are then whole-number products and sums of
// positive terms, almost exact, and the factor 1/k^t is carried once per draw
// in WideReal. k is at most MaxPairFactor.
#pragma once

#include <vector>

#include "probability/pair_real.h"
#include "probability/wide_real.h"

// The common factor of a chain's kept values: a value q is kept as q / scale
// in PairReal, so that a draw's 1/k is taken once, here, in WideReal. The
// kept values of a chain over k values grow by at most k a draw.
class ChainScale {
 public:
  explicit ChainScale(int k);
  // One more draw: the scale takes its 1/k, and the kept values from..to are
  // brought back by a power of two when it has fallen far.
  void Advance(std::vector<PairReal>& kept, int from, int to);
  WideReal Value(const PairReal& kept) const { return Wide(kept) * scale_; }
  // A kept value (its high part) below this is a value below FlushLimit.
  long double Flush() const { return flush_; }

 private:
  WideReal invK_, scale_ = 1;
  long double flush_;
};

class DistinctCountChain {
 public:
  // k values, states 0..cap (cap at most k); after construction no draw has
  // been made: q(0, 0) = 1.
  DistinctCountChain(int k, int cap);

  void Draw();  // one more draw
  int Draws() const { return draws_; }
  WideReal At(int j) const { return j < low_ || j > high_ ? WideReal(0) : scale_.Value(q_[j]); }
  // The probability of a state below j.
  WideReal SumBelow(int j) const;
  int Low() const { return low_; }  // states outside Low()..High() are 0
  int High() const { return high_; }

  static const WideReal FlushLimit;  // e^-5000

 private:
  int k_, cap_, low_ = 0, high_ = 0, draws_ = 0;
  ChainScale scale_;
  std::vector<PairReal> q_;  // q(t, j) = scale_.Value(q_[j])
};
