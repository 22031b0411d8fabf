// Dice Matching: the number of different values in N rolls of a k-sided die;
// Matching Cards: the number of cards of a shuffled deck in their own place.
#include "probability/matching_windows.h"

#include <algorithm>
#include <string>

#include "probability/distribution_table.h"
#include "probability/matching_dist.h"
#include "probability/problem_poll.h"
#include "probability/problem_window.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

int16_t rolls = 20, sides = 12, deckSize = 52;

ProbabilityRow TableRow() {
  return ProbabilityRow(DistributionTable.P, TableSize);
}
int MenuRows() {
  return ScreenWindow[MenuWindow].rows;
}

// --- Dice Matching ---------------------------------------------------------

void ResetDice() {
  rolls = 20;
  sides = 12;
  DistributionTable.LoX = 1;
  DistributionTable.HiX = 12;
}

void ComputeDice() {
  DistributionTableRecord& t = DistributionTable;
  ShowPauseQuit();
  t.Mean = ExpectedDistinctValues(rolls, sides);
  t.ComputedLow = 1;
  t.ComputedHigh = std::min(rolls, sides);
  const bool complete = DiceMatchingTable(rolls, sides, TableRow(), PollStopRequested);
  TableMoments();
  t.Valid = complete && !StopRequested;
  // Stopped, the chain has given no value (it gives them all after the last
  // roll): nothing is computed.
  if (!t.Valid) t.ComputedHigh = static_cast<int16_t>(t.ComputedLow - 1);
}

std::string DiceTitle() {
  return "# vals [" + std::to_string(rolls) + " " + std::to_string(sides) + "-sided dice]";
}

void WriteDiceParameters() {
  WriteIntField(7, 10, 5, rolls);
  WriteIntField(7, 10, 6, sides);
  const int r = MenuRows();
  WriteRealField(9, 19, r - 6, 11, 7, ExpectedDistinctValues(rolls, sides));
  WriteRealField(8, 16, r - 4, 9, 7, DiceMatchProbability(rolls, sides));
}

// The largest number of different values: the computed range is 1 to it.
int16_t MostValues() {
  return std::min(rolls, sides);
}

// After N or K: Lo x..Hi x follow the parameters. The computed range is set
// by the computation, so that until then it stays that of the values the
// table holds.
void NewDiceParameters() {
  DistributionTableRecord& t = DistributionTable;
  t.LoX = 1;
  t.HiX = MostValues();
  t.Valid = false;
}

bool DiceLetter(uint8_t key) {
  DistributionTableRecord& t = DistributionTable;
  switch (key) {
    case 'N':
      rolls = NumberEntry(7, 10, 5, 2, 2400);
      if (MessageNumber != 0) rolls = 20;
      NewDiceParameters();
      return true;
    case 'K':
      sides = NumberEntry(7, 10, 6, 2, 9999);
      if (MessageNumber != 0) sides = 12;
      NewDiceParameters();
      return true;
    case 'H':
      if (!EnterHiX(1, MostValues())) t.HiX = MostValues();
      return true;
    case 'L':
      if (!EnterLoX(1, rolls)) t.LoX = 1;
      return true;
    case 'C':
      return true;  // the loop has brought the table and its range up to date
    default:
      return false;
  }
}

// --- Matching Cards --------------------------------------------------------

void ComputeCards() {
  DistributionTableRecord& t = DistributionTable;
  MatchingCardsTable(deckSize, TableRow());
  t.Mean = 1;
  t.StandardDeviation = 1;
  t.ComputedLow = 0;
  t.ComputedHigh = deckSize;
  t.Valid = true;
}

void ResetCards() {
  deckSize = 52;
  DistributionTable.LoX = 0;
  DistributionTable.HiX = 52;
}

std::string CardsTitle() {
  return "# matches for " + std::to_string(deckSize) + "-card deck";
}

void WriteCardsParameters() {
  WriteIntField(15, 18, 5, deckSize);
  WriteRealField(10, 18, 20, 9, 7, DistributionTable.P[0]);
}

bool CardsLetter(uint8_t key) {
  DistributionTableRecord& t = DistributionTable;
  switch (key) {
    case 'D':
      deckSize = NumberEntry(15, 18, 5, 2, 400);
      if (MessageNumber != 0) deckSize = 52;
      t.LoX = 0;
      t.HiX = deckSize;
      ComputeCards();
      return true;
    case 'H':
      if (!EnterHiX(1, deckSize)) t.HiX = deckSize;
      return true;
    case 'L':
      if (!EnterLoX(0, deckSize - 1)) t.LoX = 0;
      return true;
    case 'C':
      return true;
    default:
      return false;
  }
}

}  // namespace

void DiceMatchingWindow() {
  ProblemWindow w;
  w.Title = "Dice Matching";
  w.ParameterLines = {"  @N = ", "  @k = "};
  w.Descriptions = {{7, "Expected number of"},
                    {6, "values:"},
                    {5, "Probability of a"},
                    {4, "match:"},
                    {1, "  X = # of values"}};
  w.Letters = "NKHLC";
  w.Reset = ResetDice;
  w.Compute = ComputeDice;
  w.DistributionTitle = DiceTitle;
  w.WriteParameters = WriteDiceParameters;
  w.Letter = DiceLetter;
  RunProblemWindow(w);
}

void MatchingCardsWindow() {
  const int r = MenuRows();
  ProblemWindow w;
  w.Title = "Matching Cards";
  w.ParameterLines = {"  @Deck size = "};
  w.Descriptions = {{r - 17, "Expected number of"},
                    {r - 18, "matches = 1"},
                    {r - 19, "Probability of no"},
                    {r - 20, "matches:"},
                    {1, " X = # of matches"}};
  w.Letters = "DHLC";
  w.Reset = ResetCards;
  w.Compute = ComputeCards;
  w.DistributionTitle = CardsTitle;
  w.WriteParameters = WriteCardsParameters;
  w.Letter = CardsLetter;
  w.RangeKeys = {'D', 'H', 'L', 'C', CtrlKey('D'), CtrlKey('H'), CtrlKey('T')};
  RunProblemWindow(w);
}
