// The distribution table that every problem of the Probability Menu fills:
// P(x) for x = 0..2400 of the current problem, the range of x it was computed
// over, the user's range Lo x..Hi x with its probability, and the mean,
// standard deviation and mode. Also the numeric routines several problems
// share.
#pragma once

#include <cstdint>
#include <string>

constexpr int TableSize = 2401;  // x = 0..2400
constexpr int16_t TableLimit = 2400;

struct DistributionTableRecord {
  long double P[TableSize] = {};  // P(x); 0 outside ComputedLow..ComputedHigh
  int16_t ComputedLow = 0, ComputedHigh = 0;
  int16_t LoX = 0, HiX = 0;   // the range the user chose
  long double RangeProb = 0;  // sum of P(x) over LoX..HiX (RangeProbability)
  long double Mean = 0, StandardDeviation = 0;
  int16_t Mode = 0;    // set when the graph is drawn
  bool Valid = false;  // P holds the distribution of the current parameters
  std::string Title;   // names the distribution, e.g. "Binomial b(12,0.750;x)"
  // Names what the PlotWindow shows, for its title bar when printed: the
  // table's Title when its bars were drawn, "Std Normal Curve" after the
  // normal curve (which leaves the table and its Title alone).
  std::string GraphTitle;
  int16_t LargestX = TableLimit;  // the limit some problems compute up to
};

// One table, shared by all problems while the Probability Menu is open.
extern DistributionTableRecord DistributionTable;

// Bytes the table of P takes in the memory budget (2401 reals of 10 bytes).
constexpr int64_t TableBytes = 24010;

// 1 / sqrt(2 pi), computed when the Probability Menu is entered.
extern long double InverseRootTwoPi;

// P(x) := 0 for every x.
void ClearTable();
// Mean and standard deviation from the table over ComputedLow..ComputedHigh:
// the mean first, then the variance as the sum of P(x) (x - mean)^2 about it
// (two passes, so no cancellation when the mean is large against the spread).
void TableMoments();
// RangeProb := the sum of P(x) for x from LoX to HiX (0 when LoX > HiX, and
// only the part of the range inside the table counts).
void RangeProbability();
// C(n, k) as a real by the running product r := r * n / j (j from k down to 1,
// n falling), stopped once r reaches HugeLimit; 0 for k < 0.
long double BinomialCoefficient(long double n, int k);
