// ComputeStatistics: the rank order through the shared heap sort, then the
// moments in extended precision.
#include "onevar/statistics.h"

#include <cmath>

namespace {

// Neumaier's compensated summation: the rounding error of every addition is
// collected separately and added back at the end, so a long sum keeps nearly
// all the digits of its terms whatever their order.
class CompensatedSum {
 public:
  void Add(long double x) {
    const long double t = sum_ + x;
    if (std::fabs(sum_) >= std::fabs(x))
      correction_ += (sum_ - t) + x;
    else
      correction_ += (x - t) + sum_;
    sum_ = t;
  }
  long double Value() const { return sum_ + correction_; }

 private:
  long double sum_ = 0, correction_ = 0;
};

// Sorts the sample into SortIndex and derives the row and column of each
// rank: position k of the sample is cell k of the chosen column, or the k-th
// cell row by row.
void RankSample(int n) {
  int k = 0;
  ForEachSampleValue([&k](long double x) { SortKeys[++k] = x; });
  SortByKeys(n);
  const int column = SampleColumnInUse();
  for (k = 1; k <= n; ++k) {
    if (column > 0) {
      RankRow[k] = SortIndex[k];
      RankColumn[k] = column;
    } else {
      RankRow[k] = (SortIndex[k] - 1) / Sheet.ColumnCount + 1;
      RankColumn[k] = (SortIndex[k] - 1) % Sheet.ColumnCount + 1;
    }
  }
}

// Mean, mean deviation and standard deviation (divisor n), in three passes.
//
// 1. The mean is the smallest value plus the mean distance from it: a sample
//    of equal values then has exactly that value as its mean, and the sum runs
//    over small numbers when the values share a large offset.
// 2. With S1 and S2 the sums of the deviations d from that mean and of their
//    squares, the variance is the corrected two-pass form (S2 - S1^2 / n) / n:
//    S1 would be 0 in exact arithmetic and takes out the error the rounded
//    mean leaves in S2. S1 / n is also what the rounded mean lacks.
// 3. The mean deviation sums |d - S1 / n|, the distances from the mean
//    carried to more digits than one extended real holds: values next to the
//    mean would otherwise each add the mean's rounding error.
void ComputeMoments(int n, long double smallest, SummaryStatisticsRecord& s) {
  CompensatedSum distance;
  ForEachSampleValue([&](long double x) { distance.Add(x - smallest); });
  const long double mean = smallest + distance.Value() / n;

  CompensatedSum sum1, sum2;
  ForEachSampleValue([&](long double x) {
    const long double d = x - mean;
    sum1.Add(d);
    sum2.Add(d * d);
  });
  const long double s1 = sum1.Value();
  const long double variance = (sum2.Value() - s1 * s1 / n) / n;
  // Rounding may leave a tiny negative remainder for a sample of (nearly)
  // equal values, whose spread is then 0.
  s.StdDev = variance > 0 ? std::sqrt(variance) : 0;

  const long double meanError = s1 / n;
  CompensatedSum absolute;
  ForEachSampleValue([&](long double x) { absolute.Add(std::fabs((x - mean) - meanError)); });
  s.MeanDev = absolute.Value() / n;
  s.Mean = mean + meanError;
}

// The q-th quartile is the q-th 4-quantile.
long double Quartile(int q) {
  return Quantile(q, 4);
}

}  // namespace

int SampleColumn = 0;

int SampleColumnInUse() {
  return SampleColumn >= 1 && SampleColumn <= Sheet.ColumnCount ? SampleColumn : 0;
}

int SampleLabelColumn() {
  return SampleColumnInUse() > 0 ? SampleColumnInUse() : 1;
}

int SampleSize() {
  return SampleColumnInUse() > 0 ? Sheet.RowCount : Sheet.RowCount * Sheet.ColumnCount;
}

long double RankedValue(int k) {
  return Sheet.Value(RankRow[k], RankColumn[k]);
}

long double Quantile(int i, int g) {
  const int n = SummaryStatistics.Items;
  const int p = i * n;
  const int w = p / g;
  if (p % g > 0) return RankedValue(w + 1);
  // ((g - i) x(w) + i x(w + 1)) / g, written as a step from x(w) so that two
  // equal neighbours give exactly their value.
  const long double low = RankedValue(w), high = RankedValue(w + 1);
  return low + (high - low) * i / g;
}

void ComputeStatistics() {
  SummaryStatisticsRecord& s = SummaryStatistics;
  const int n = SampleSize();
  s.Items = n;
  RankSample(n);
  s.Min = RankedValue(1);
  s.Max = RankedValue(n);
  ScatterState.LeftLabel = s.Min;
  ScatterState.RightLabel = s.Max;
  ComputeMoments(n, s.Min, s);
  s.Q1 = Quartile(1);
  s.Median = Quartile(2);
  s.Q3 = Quartile(3);
}
