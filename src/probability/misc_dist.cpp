// Dice coincidences and complete sets of types, as cumulative probabilities.
#include "probability/misc_dist.h"

#include <algorithm>
#include <vector>

#include "probability/distinct_chain.h"

namespace {

// What has been absorbed and what is alive add up to 1; the smaller of the two
// is the precise one, and the sum over the alive states is formed only then.
template <class Alive>
long double Cumulative(WideReal absorbed, Alive alive) {
  return static_cast<long double>(absorbed < WideReal(0.5L) ? absorbed : 1 - alive());
}

// The chain of rolls before a value has come up m times, in the chains'
// working precision.
class CoincidenceChain {
 public:
  CoincidenceChain(int k, int m) : k_(k), invK_(WideReal(1) / k), m_(m), t_(k + 1, WideReal(0)) {
    t_[0] = 1;
  }

  // One more roll; returns the probability that it ends the wait.
  WideReal Roll() {
    WideReal ended = 0;
    if (m_ == 2) {
      // State: rolls_ different values so far, held in t_[0].
      ended = t_[0] * rolls_ * invK_;
      t_[0] = rolls_ < k_ ? t_[0] * (k_ - rolls_) * invK_ : 0;
    } else {
      const int low = LowB(rolls_), high = HighB(rolls_);
      for (int b = low; b <= high; ++b) ended += t_[b] * b;
      ended *= invK_;
      // Downwards, so t_[b - 1] is still the value before this roll.
      for (int b = HighB(rolls_ + 1); b >= LowB(rolls_ + 1); --b) {
        WideReal stay = b <= high && b >= low ? t_[b] * (k_ - rolls_ + b) : WideReal(0);
        WideReal pair =
            b - 1 >= low && b - 1 <= high ? t_[b - 1] * (rolls_ - 2 * b + 2) : WideReal(0);
        t_[b] = (stay + pair) * invK_;
        if (t_[b] < DistinctCountChain::FlushLimit) t_[b] = 0;
      }
      for (int b = low; b < LowB(rolls_ + 1) && b <= high; ++b) t_[b] = 0;
    }
    ++rolls_;
    return ended;
  }

  WideReal Alive() const {
    if (m_ == 2) return t_[0];
    WideReal s = 0;
    for (int b = LowB(rolls_); b <= HighB(rolls_); ++b) s += t_[b];
    return s;
  }

 private:
  // After t rolls with no value three times, b values twice: t - 2b >= 0 once,
  // and t - b <= k values seen.
  int LowB(int t) const { return std::max(0, t - k_); }
  int HighB(int t) const { return std::min(t / 2, k_); }

  int k_;
  WideReal invK_;
  int m_, rolls_ = 0;
  std::vector<WideReal> t_;
};

}  // namespace

int CoincidenceLargestX(int k, int m) {
  return std::min((m - 1) * k, LastTableEntry);
}

bool DiceCoincidenceTable(int k, int m, int lo, int hi, ProbabilityRow p, StopPoll stop) {
  CoincidenceChain chain(k, m);
  WideReal absorbed = 0;
  for (int x = 1; x <= hi; ++x) {
    absorbed += chain.Roll();
    if (x < lo) continue;
    p[x] = Cumulative(absorbed, [&] { return chain.Alive(); });
    if (StopWanted(stop)) return false;
  }
  return true;
}

bool CompleteSetTypesTable(int n, int lo, int hi, ProbabilityRow p, StopPoll stop) {
  DistinctCountChain chain(n, n);
  for (int x = 1; x <= hi; ++x) {
    chain.Draw();
    if (x < lo) continue;
    p[x] = Cumulative(chain.At(n), [&] { return chain.SumBelow(n); });
    if (StopWanted(stop)) return false;
  }
  return true;
}
