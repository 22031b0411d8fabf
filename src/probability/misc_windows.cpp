// The miscellany windows. Their tables hold F(x) = P(X <= x), computed only
// over the chosen range, so a change of Lo x or Hi x makes the table not valid;
// they have no range probability, and their "Cumulative prob is" field stays
// empty.
#include "probability/misc_windows.h"

#include <string>

#include "probability/distribution_table.h"
#include "probability/misc_dist.h"
#include "probability/problem_poll.h"
#include "probability/problem_window.h"
#include "probability/sub_menu.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

int16_t coincidenceSides = 20, multiplicity = 2, types = 20;

ProbabilityRow TableRow() {
  return ProbabilityRow(DistributionTable.P, TableSize);
}

// F values stored by the computation under way: the poll follows each one.
int storedValues = 0;

bool CountingPoll() {
  ++storedValues;
  return PollStopRequested();
}

// What both computations leave besides F: the range as computed (up to the
// last value stored when Esc stopped it), no moments.
void FinishCumulative(bool complete) {
  DistributionTableRecord& t = DistributionTable;
  t.Valid = complete && !StopRequested;
  t.ComputedLow = t.LoX;
  t.ComputedHigh = t.Valid ? t.HiX : static_cast<int16_t>(t.LoX + storedValues - 1);
  t.Mean = 0;
  t.StandardDeviation = 0;
}

void WriteNoRangeProbability() {
  ClearCells(4, RangeProbabilityRow, 13, RangeProbabilityRow);
}

// Alt-H too: a changed range is computed only when needed, and the printed
// listing of an uncomputed range would show F = 0 beyond the old one.
const KeySet kCumulativeRecomputeKeys = {CtrlKey('D'), CtrlKey('H'), CtrlKey('T'), KeyAltH};

// --- Dice Coincidences -------------------------------------------------------

void NewCoincidenceRange() {
  DistributionTable.Valid = false;
  DistributionTable.LoX = multiplicity;
  DistributionTable.HiX = CoincidenceLargestX(coincidenceSides, multiplicity);
}

void ComputeCoincidences() {
  const DistributionTableRecord& t = DistributionTable;
  ShowPauseQuit();
  storedValues = 0;
  FinishCumulative(
      DiceCoincidenceTable(coincidenceSides, multiplicity, t.LoX, t.HiX, TableRow(), CountingPoll));
}

bool CoincidenceLetter(uint8_t key) {
  DistributionTableRecord& t = DistributionTable;
  switch (key) {
    case 'S':
      coincidenceSides = NumberEntry(13, 16, 5, 2, 2400);
      if (MessageNumber != 0) coincidenceSides = 20;
      NewCoincidenceRange();
      return true;
    case 'M':
      multiplicity = 5 - multiplicity;
      NewCoincidenceRange();
      return true;
    case 'H':
      if (!EnterHiX(t.LoX, CoincidenceLargestX(coincidenceSides, multiplicity))) t.HiX = t.LoX;
      t.Valid = false;
      return true;
    case 'L':
      if (!EnterLoX(multiplicity, t.HiX)) t.LoX = t.HiX;
      t.Valid = false;
      return true;
    default:
      return false;
  }
}

void DiceCoincidencesWindow() {
  ProblemWindow w;
  w.Title = "Dice Coincidences";
  w.ParameterLines = {"    @Sides =", "  @Multiplicity"};
  w.Descriptions = {{ScreenWindow[MenuWindow].rows - 8, "    X = # rolls"}};
  w.Letters = "SMHL";
  w.Reset = [] {
    coincidenceSides = 20;
    multiplicity = 2;
    NewCoincidenceRange();
  };
  w.Compute = ComputeCoincidences;
  w.DistributionTitle = [] {
    return std::to_string(multiplicity) + "-fold Coincidence with " +
           std::to_string(coincidenceSides) + "-sided Dice";
  };
  w.WriteParameters = [] {
    WriteNoRangeProbability();
    WriteIntField(13, 16, 5, coincidenceSides);
    WriteIntField(16, 16, 6, multiplicity);
  };
  w.Letter = CoincidenceLetter;
  w.RecomputeKeys = kCumulativeRecomputeKeys;
  w.RangeKeys = {};
  RunProblemWindow(w);
}

// --- Complete Set of types ---------------------------------------------------

void NewTypesRange() {
  DistributionTable.Valid = false;
  DistributionTable.LoX = types;
  DistributionTable.HiX = 3 * types;
}

void ComputeTypes() {
  const DistributionTableRecord& t = DistributionTable;
  ShowPauseQuit();
  storedValues = 0;
  FinishCumulative(CompleteSetTypesTable(types, t.LoX, t.HiX, TableRow(), CountingPoll));
}

bool TypesLetter(uint8_t key) {
  DistributionTableRecord& t = DistributionTable;
  switch (key) {
    case 'T':
      types = NumberEntry(13, 16, 5, 2, 400);
      if (MessageNumber != 0) types = 20;
      NewTypesRange();
      return true;
    case 'H':
      if (!EnterHiX(t.LoX, TableLimit)) t.HiX = t.LoX;
      t.Valid = false;
      return true;
    case 'L':
      if (!EnterLoX(types, t.HiX)) t.LoX = t.HiX;
      t.Valid = false;
      return true;
    default:
      return false;
  }
}

void CompleteSetTypesWindow() {
  ProblemWindow w;
  w.Title = "Complete Set";
  w.ParameterLines = {"    @Types ="};
  w.Descriptions = {{3, "    X = # rolls"}};
  w.Letters = "THL";
  w.Reset = [] {
    types = 20;
    NewTypesRange();
  };
  w.Compute = ComputeTypes;
  w.DistributionTitle = [] { return "Complete Set of " + std::to_string(types) + "  Types"; };
  w.WriteParameters = [] {
    WriteNoRangeProbability();
    WriteIntField(13, 16, 5, types);
  };
  w.Letter = TypesLetter;
  w.RecomputeKeys = kCumulativeRecomputeKeys;
  w.RangeKeys = {};
  RunProblemWindow(w);
}

}  // namespace

void MiscellanyMenu() {
  SubMenu menu;
  menu.Title = "Miscellany";
  menu.Lines = {" @Dice coincidences", "   @Complete set"};
  menu.Letters = "CD";
  menu.Open = [](uint8_t letter) {
    if (letter == 'D') DiceCoincidencesWindow();
    if (letter == 'C') CompleteSetTypesWindow();
  };
  RunSubMenu(menu);
}
