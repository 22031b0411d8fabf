// The binomial distribution and its window.
#include "probability/binomial.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "formula/numlib.h"
#include "probability/distribution_table.h"
#include "probability/problem_window.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

// Fills the shared table with binomial probabilities and runs the window that edits N and p.
// ComputeBinomial takes one value near the peak from ScaledBinomialTerm and reaches the others by
// ratios. The window's parameters live in two file variables: Letter changes them and clears
// Valid, and Compute passes them on to refill the table.
long double ScaledBinomialTerm(int n, int k, long double p) {
  const long double q = 1 - p;
  long double r = 1;
  int owedP = k, owedQ = n - k;
  while (k > 0) {
    r = r * n / k;
    --n;
    --k;
    // Spends the owed factors early to pull r back under 1000. For n = 4, k = 2, p = 0.5 this
    // never runs: r goes 2, 6, and the loops below give 6 / 16 = 0.375.
    while (r > 1000 && (owedP > 0 || owedQ > 0)) {
      if (owedP > 0) r *= p, --owedP;
      if (owedQ > 0) r *= q, --owedQ;
    }
  }
  for (; owedP > 0 && r > TinyLimit; --owedP) r *= p;
  for (; owedQ > 0 && r > TinyLimit; --owedQ) r *= q;
  return r;
}

void ComputeBinomial(int16_t trials, long double p) {
  DistributionTableRecord& t = DistributionTable;
  const int n = trials;
  const long double q = 1 - p;
  t.ComputedLow = 0;
  t.ComputedHigh = trials;
  ClearTable();
  // Starting near the peak, the values shrink towards both ends, so each run can stop at its first
  // tiny value; the cells beyond keep the 0 from ClearTable.
  const int m = static_cast<int>(Nint(n * p));
  t.P[m] = ScaledBinomialTerm(n, m, p);
  for (int k = m + 1; k <= n; ++k) {
    // For N = 12, p = 0.75 the start is m = 9, and P(10) = P(9) * 3 * 0.75 / (10 * 0.25) = 0.9
    // P(9).
    const long double v = t.P[k - 1] * (n - k + 1) * p / (k * q);
    if (v < TinyLimit) break;
    t.P[k] = v;
  }
  for (int k = m - 1; k >= 0; --k) {
    const long double v = t.P[k + 1] * q * (k + 1) / (p * (n - k));
    if (v < TinyLimit) break;
    t.P[k] = v;
  }
  t.Mean = n * p;
  t.StandardDeviation = sqrtl(n * p * q);
  t.Valid = true;
}

namespace {

int16_t trialCount = 12;
long double successProbability = 0.75L;

void Reset() {
  trialCount = 12;
  successProbability = 0.75L;
  DistributionTable.LoX = 0;
  DistributionTable.HiX = 12;
}

void Compute() {
  ComputeBinomial(trialCount, successProbability);
}

std::string Title() {
  return "Binomial b(" + std::to_string(trialCount) + "," + FormatReal(successProbability, 5, 3) +
         ";x)";
}

void WriteParameters() {
  WriteIntField(7, 10, 5, trialCount);
  WriteRealField(7, 17, 6, 10, 8, successProbability);
}

void ReadProbability() {
  long double p = RealEntry(7, 17, 6);
  if (MessageNumber == 0 && p < ProbabilityMargin)
    MessageNumber = 11;  // "positive value?"
  else if (MessageNumber == 0 && p > 1 - ProbabilityMargin)
    MessageNumber = 1;  // "I do not understand"
  // Any refused entry, whether by RealEntry or by the margins, leaves p at 0.5 with MessageNumber
  // still set.
  if (MessageNumber != 0) p = 0.5L;
  successProbability = p;
}

bool Letter(uint8_t key) {
  DistributionTableRecord& t = DistributionTable;
  switch (key) {
    case 'N': {
      const int16_t n = NumberEntry(7, 10, 5, 1, BinomialMaxTrials);
      // A rejected N becomes the current Hi x (at least one trial).
      trialCount = MessageNumber == 0 ? n : std::max<int16_t>(t.HiX, 1);
      t.LoX = 0;
      t.HiX = trialCount;
      t.Valid = false;
      return true;
    }
    case 'P':
      ReadProbability();
      t.Valid = false;
      return true;
    // Changing the range leaves Valid alone, since P does not depend on it. When the entry returns
    // false, the bound goes back to its extreme.
    case 'H':
      if (!EnterHiX(0, trialCount)) t.HiX = trialCount;
      return true;
    case 'L':
      if (!EnterLoX(0, trialCount)) t.LoX = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace

void BinomialWindow() {
  RunProblemWindow({
      .Title = "Binomial Trials",
      .ParameterLines = {"  @N = ", "  @p = "},
      .Descriptions = {{3, "X = # of successes"}, {2, " N = # of trials"}},
      .Letters = "NPHLC",
      .Reset = Reset,
      .Compute = Compute,
      .DistributionTitle = Title,
      .WriteParameters = WriteParameters,
      .Letter = Letter,
  });
}
