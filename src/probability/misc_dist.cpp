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

// The chain of rolls before a value has come up m times, its values kept as
// the distinct-values chain keeps them: whole-number steps in PairReal under
// a common ChainScale.
class CoincidenceChain {
 public:
  CoincidenceChain(int k, int m) : k_(k), m_(m), scale_(k), t_(k + 1) { t_[0].hi = 1; }

  // One more roll; returns the probability that it ends the wait, taken
  // under the scale before the roll (with its 1/k) since Advance may
  // renormalize.
  WideReal Roll() {
    PairReal ended;
    WideReal endedValue;
    if (m_ == 2) {
      // State: rolls_ different values so far, held in t_[0].
      ended = PairProduct(t_[0], rolls_);
      endedValue = scale_.Value(ended) / k_;
      t_[0] = rolls_ < k_ ? PairProduct(t_[0], k_ - rolls_) : PairReal{};
      scale_.Advance(t_, 0, 0);
    } else {
      const int low = LowB(rolls_), high = HighB(rolls_);
      for (int b = low; b <= high; ++b) ended = PairSum(ended, PairProduct(t_[b], b));
      endedValue = scale_.Value(ended) / k_;
      // Downwards, so t_[b - 1] is still the value before this roll.
      for (int b = HighB(rolls_ + 1); b >= LowB(rolls_ + 1); --b) {
        const bool stays = b <= high && b >= low, pairs = b - 1 >= low && b - 1 <= high;
        t_[b] = ScaledSum(stays ? t_[b] : PairReal{}, stays ? k_ - rolls_ + b : 0,
                          pairs ? t_[b - 1] : PairReal{}, pairs ? rolls_ - 2 * b + 2 : 0);
      }
      for (int b = low; b < LowB(rolls_ + 1) && b <= high; ++b) t_[b] = PairReal{};
      scale_.Advance(t_, LowB(rolls_ + 1), HighB(rolls_ + 1));
      for (int b = LowB(rolls_ + 1); b <= HighB(rolls_ + 1); ++b)
        if (t_[b].hi < scale_.Flush()) t_[b] = PairReal{};
    }
    ++rolls_;
    return endedValue;
  }

  WideReal Alive() const {
    if (m_ == 2) return scale_.Value(t_[0]);
    PairReal s;
    for (int b = LowB(rolls_); b <= HighB(rolls_); ++b) s = PairSum(s, t_[b]);
    return scale_.Value(s);
  }

 private:
  // After t rolls with no value three times, b values twice: t - 2b >= 0 once,
  // and t - b <= k values seen.
  int LowB(int t) const { return std::max(0, t - k_); }
  int HighB(int t) const { return std::min(t / 2, k_); }

  int k_, m_, rolls_ = 0;
  ChainScale scale_;
  std::vector<PairReal> t_;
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
