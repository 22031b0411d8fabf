// The shared table and its routines: sums and moments over the table, and the
// running-product binomial coefficient.
#include "probability/distribution_table.h"

#include <algorithm>
#include <cmath>

#include "formula/numlib.h"

// Holds the one distribution table and the routines that summarise it. TableMoments and
// RangeProbability read P and write their results into the same record without checking Valid, so
// P and its range must be filled first.
DistributionTableRecord DistributionTable;
long double InverseRootTwoPi = 0;

void ClearTable() {
  for (long double& p : DistributionTable.P) p = 0;
}

namespace {

// The computed range, kept inside the table.
void TableRange(int& low, int& high) {
  low = std::max<int>(DistributionTable.ComputedLow, 0);
  high = std::min<int>(DistributionTable.ComputedHigh, TableLimit);
}

}  // namespace

// The weights are not normalised: P is taken to sum to 1. P(1) = P(3) = 0.5 gives mean 2 and
// deviation 1.
void TableMoments() {
  DistributionTableRecord& t = DistributionTable;
  int low = 0, high = 0;
  TableRange(low, high);
  long double mean = 0;
  for (int x = low; x <= high; ++x) mean += static_cast<long double>(x) * t.P[x];
  long double variance = 0;
  for (int x = low; x <= high; ++x) {
    const long double d = x - mean;
    variance += d * d * t.P[x];
  }
  t.Mean = mean;
  t.StandardDeviation = variance > 0 ? sqrtl(variance) : 0;
}

void RangeProbability() {
  DistributionTableRecord& t = DistributionTable;
  const int low = std::max<int>(t.LoX, 0), high = std::min<int>(t.HiX, TableLimit);
  long double sum = 0;
  for (int x = low; x <= high; ++x) sum += t.P[x];
  t.RangeProb = sum;
}

long double BinomialCoefficient(long double n, int k) {
  if (k < 0) return 0;
  long double r = 1;
  // C(5, 2) runs 5 / 2 = 2.5, then 2.5 * 4 / 1 = 10; partial products can be fractions, hence the
  // reals.
  for (int j = k; j >= 1 && r < HugeLimit; --j) {
    r = r * n / j;
    n -= 1;
  }
  return r;
}
