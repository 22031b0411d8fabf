// Sums of dice and their window.
#include "probability/dice_sums.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "formula/numlib.h"
#include "probability/distribution_table.h"
#include "probability/problem_window.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

// Computes the exact distribution of a sum of dice by adding one die at a time, and runs the
// window that edits the dice and face counts. Letter keeps the product of the two counts within
// DiceSumLimit, which ComputeDiceSum needs for its table indexes and HighestSum for its 16-bit
// result. A changed count clears Valid, as the stored P no longer matches.
int16_t DiceCountBound() {
  return static_cast<int16_t>(Nint(2500.0L / logl(6.0L)));
}

void ComputeDiceSum(int16_t dice, int16_t faces) {
  DistributionTableRecord& t = DistributionTable;
  const int n = dice, k = faces;
  if (n > 25) ShowWorking();
  ClearTable();
  t.ComputedLow = dice;
  t.ComputedHigh = static_cast<int16_t>(n * k);
  // f(s) for the sum of the dice so far, s = 0..n k.
  std::vector<long double> f(n * k + 1, 0), g(n * k + 1, 0);
  const long double face = 1.0L / k;
  for (int s = 1; s <= k; ++s) f[s] = face;
  for (int die = 2; die <= n; ++die) {
    std::fill(g.begin(), g.end(), 0.0L);
    const int lowBefore = die - 1, highBefore = (die - 1) * k;
    for (int s = die; s <= die * k; ++s) {
      long double sum = 0;
      // The last die shows 1..k, so the earlier dice must sum to s - k..s - 1, clipped to what
      // they can reach. For the second six-sided die and s = 9 this is 3..6: four terms of 1/6,
      // times 1/6, give 4/36.
      const int from = std::max(s - k, lowBefore), to = std::min(s - 1, highBefore);
      for (int r = from; r <= to; ++r) sum += f[r];
      g[s] = sum * face;
    }
    // The new distribution becomes the input for the next die without copying. With a single die
    // the loop never runs and f is already the result.
    f.swap(g);
  }
  for (int s = n; s <= n * k; ++s) t.P[s] = f[s];
  t.Mean = (k + 1) * static_cast<long double>(n) / 2;
  // Two six-sided dice give mean 7 and deviation sqrt(2 * 35 / 12), about 2.415.
  t.StandardDeviation = sqrtl(static_cast<long double>(n) * (k * k - 1) / 12);
  t.Valid = true;
}

namespace {

int16_t diceCount = 2, faceCount = 6;
int16_t diceBound = 1395;

void Reset() {
  diceCount = 2;
  faceCount = 6;
  diceBound = DiceCountBound();
  DistributionTable.LoX = 2;
  DistributionTable.HiX = 12;
}

void Compute() {
  ComputeDiceSum(diceCount, faceCount);
}

std::string Title() {
  return "Sum of " + std::to_string(diceCount) + " Dice of " + std::to_string(faceCount) + " Sides";
}

void WriteParameters() {
  WriteIntField(7, 10, 5, diceCount);
  WriteIntField(7, 10, 6, faceCount);
}

int16_t HighestSum() {
  return static_cast<int16_t>(diceCount * faceCount);
}

// N and k are refused ("out of bounds") when N k would pass the table's end.
bool Letter(uint8_t key) {
  DistributionTableRecord& t = DistributionTable;
  switch (key) {
    case 'N': {
      const int16_t most =
          static_cast<int16_t>(std::min(diceBound, int16_t(DiceSumLimit / faceCount)));
      const int16_t n = NumberEntry(7, 10, 5, 1, most);
      diceCount = MessageNumber == 0 ? n : 2;
      // Both ends of the range depend on N: the lowest sum is one per die.
      t.LoX = diceCount;
      t.HiX = HighestSum();
      t.Valid = false;
      return true;
    }
    case 'K': {
      const int16_t most =
          static_cast<int16_t>(std::min(DiceMaxFaces, int16_t(DiceSumLimit / diceCount)));
      const int16_t k = NumberEntry(7, 10, 6, DiceMinFaces, most);
      // The fallback of 6 faces must also respect the limit: with 1200 dice, most is 2400 / 1200 =
      // 2, so k becomes 2.
      faceCount = MessageNumber == 0 ? k : std::min<int16_t>(6, most);
      t.HiX = HighestSum();
      t.Valid = false;
      return true;
    }
    case 'H':
      if (!EnterHiX(diceCount, HighestSum())) t.HiX = HighestSum();
      return true;
    case 'L':
      if (!EnterLoX(diceCount, HighestSum())) t.LoX = diceCount;
      return true;
    default:
      return false;
  }
}

}  // namespace

void DiceSumWindow() {
  RunProblemWindow({
      .Title = "Dice Sum",
      .ParameterLines = {"  @N = ", "  @k = "},
      .Descriptions = {{3, " N dice of k faces"}},
      .Letters = "NKHLC",
      .Reset = Reset,
      .Compute = Compute,
      .DistributionTitle = Title,
      .WriteParameters = WriteParameters,
      .Letter = Letter,
  });
}
