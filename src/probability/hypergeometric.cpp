// The hypergeometric distribution and its window.
#include "probability/hypergeometric.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "probability/distribution_table.h"
#include "probability/pair_real.h"
#include "probability/problem_window.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

// The product of some 2000 factors (999 reds and 999 blues) is kept in
// PairReal, whose products and quotients by whole numbers round only far
// below the 16th decimal; in extended reals a value was now and then a unit
// off there. The factors that raise the product are taken while it is below
// 2^Bound and those that lower it while it is above 2^-Bound, so that it
// stays far inside the extended range.
long double HypergeometricTerm(int a, int b, int c, int x) {
  constexpr int Bound = 4000;
  const int d = a + b;
  const int n = 2 * x > a ? a - x : x;
  const int m = 2 * (c - x) > b ? b - (c - x) : c - x;
  const int t = 2 * c > d ? d - c : c;
  const long double huge = ldexpl(1.0L, Bound), tiny = ldexpl(1.0L, -Bound);
  PairReal r{1, 0};
  int i = 0, j = 0, k = 0;
  const auto redFactor = [&] { r = PairQuotient(PairProduct(r, a - k), n - k), ++k; };
  const auto blueFactor = [&] { r = PairQuotient(PairProduct(r, b - j), m - j), ++j; };
  const auto urnFactor = [&] { r = PairQuotient(PairProduct(r, t - i), d - i), ++i; };
  while (k < n || j < m || i < t) {
    const int before = i + j + k;
    if (k < n && r.hi < huge) redFactor();
    if (j < m && r.hi < huge) blueFactor();
    if (i < t && r.hi > tiny) urnFactor();
    // Both limits passed at once cannot happen within the urn's bounds; should
    // it, the remaining factors are taken as they come rather than loop.
    if (i + j + k == before) {
      if (k < n) redFactor();
      if (j < m) blueFactor();
      if (i < t) urnFactor();
    }
  }
  return static_cast<long double>(Wide(r));
}

void ComputeHypergeometric(int16_t reds, int16_t blues, int16_t sample) {
  DistributionTableRecord& t = DistributionTable;
  const int a = reds, b = blues, c = sample, d = a + b;
  ClearTable();
  t.ComputedHigh = static_cast<int16_t>(std::min(a, c));
  // A sample larger than the urn gives a low end above the high end, which marks the range as
  // empty: a = 2, b = 3, c = 6 gives 3..2.
  t.ComputedLow = static_cast<int16_t>(b < c ? c - b : 0);
  if (c <= d) {
    for (int x = t.ComputedLow; x <= t.ComputedHigh; ++x) t.P[x] = HypergeometricTerm(a, b, c, x);
  }
  t.Valid = true;
  t.Mean = d > 0 ? static_cast<long double>(c) * a / d : 0;
  t.StandardDeviation = 0;
  // These conditions keep d - 1 from being zero and d - c from going negative under the root. For
  // 20 reds, 10 blues and a sample of 9 the mean is 6 and the deviation sqrt(1/3 * 6 * 21/29),
  // about 1.20.
  if (d >= 2 && c <= d)
    t.StandardDeviation = sqrtl(static_cast<long double>(b) / d * t.Mean * (d - c) / (d - 1));
}

namespace {

int16_t redCount = 20, blueCount = 10, sampleSize = 9;
// The sample can reach 1998 (999 reds and 999 blues): its field takes four
// columns, up to the window's last.
constexpr int SampleColumn2 = 19;

void Reset() {
  redCount = 20;
  blueCount = 10;
  sampleSize = 9;
  DistributionTable.LoX = 0;
  DistributionTable.HiX = 9;
}

void Compute() {
  ComputeHypergeometric(redCount, blueCount, sampleSize);
}

std::string Title() {
  return "Hypergeometric h(" + std::to_string(redCount + blueCount) + "," +
         std::to_string(redCount) + "," + std::to_string(sampleSize) + ";x)";
}

void WriteParameters() {
  WriteIntField(13, 16, 5, redCount);
  WriteIntField(13, 16, 6, blueCount);
  WriteIntField(16, SampleColumn2, 7, sampleSize);
}

// Lowering the reds or blues can leave the sample larger than the urn.
void Check() {
  if (redCount + blueCount < sampleSize) MessageNumber = 36;
}

// A parameter entry with its fall-back, which stays within the entry's bounds
// (an empty urn falls back to a sample of 0); the table is no longer valid.
void ReadParameter(int c1, int c2, int row, int16_t hi, int16_t fallBack, int16_t& value) {
  value = NumberEntry(c1, c2, row, 0, hi);
  if (MessageNumber != 0) value = std::min(fallBack, hi);
  DistributionTable.Valid = false;
}

// Lo x is raised to the least number of reds a sample can hold, but never
// above Hi x, the entry's upper bound.
void ReadLoX() {
  DistributionTableRecord& t = DistributionTable;
  const int16_t least = static_cast<int16_t>(std::max(sampleSize - blueCount, 0));
  if (!EnterLoX(0, t.HiX) || t.LoX < least) t.LoX = std::min(least, t.HiX);
}

bool Letter(uint8_t key) {
  DistributionTableRecord& t = DistributionTable;
  switch (key) {
    case 'R':
      ReadParameter(13, 16, 5, UrnMaxBalls, 1, redCount);
      return true;
    case 'B':
      ReadParameter(13, 16, 6, UrnMaxBalls, 0, blueCount);
      return true;
    case 'S':
      ReadParameter(16, SampleColumn2, 7, static_cast<int16_t>(redCount + blueCount), 1,
                    sampleSize);
      return true;
    case 'H':
      // A sample of 0 has Hi x 0 as its only value.
      if (!EnterHiX(std::min<int16_t>(1, sampleSize), sampleSize)) t.HiX = sampleSize;
      return true;
    case 'L':
      ReadLoX();
      return true;
    default:
      return false;
  }
}

}  // namespace

void HypergeometricWindow() {
  RunProblemWindow({
      .Title = "Hypergeometric",
      .ParameterLines = {"     @Reds =", "    @Blues =", " @Sample size ="},
      .Descriptions = {{3, "X = #reds in sample"}},
      .Letters = "RBSHLC",
      .Reset = Reset,
      .Compute = Compute,
      .DistributionTitle = Title,
      .WriteParameters = WriteParameters,
      .Check = Check,
      .Letter = Letter,
  });
}
