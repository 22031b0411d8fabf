// The waiting-time windows. Complete Set and First Success compute only up to
// the table's largest x, which they set to Hi x; First Dice Match and First
// Ace move Hi x (and First Dice Match Lo x) to the range they computed.
#include "probability/waiting_windows.h"

#include <algorithm>
#include <string>

#include "probability/distribution_table.h"
#include "probability/problem_poll.h"
#include "probability/problem_window.h"
#include "probability/sub_menu.h"
#include "probability/waiting_dist.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

// Four problem windows work out the distribution of a waiting time, and all of them fill the
// single DistributionTable. Each window function packs its title, letters and hooks into a
// ProblemWindow and hands it to RunProblemWindow. The letter handlers read a parameter into one of
// these variables, put a default in its place when MessageNumber reports a bad entry, and adjust
// the range. The Compute functions then pass the parameters and the table's row to a table builder
// and store the bounds, the moments and Valid. A parameter and the range that depends on it must
// therefore change together.
int16_t prizes = 4, matchSides = 365, deck = 52, aces = 4;
long double success = 0.4L;

// The builders return only a WaitingResult, so the probabilities themselves reach the table
// through this row over P.
ProbabilityRow TableRow() {
  return ProbabilityRow(DistributionTable.P, TableSize);
}

// --- Complete Set ------------------------------------------------------------

void ComputeCompleteSet() {
  DistributionTableRecord& t = DistributionTable;
  ShowPauseQuit();
  // A full set of n prizes takes at least n draws, so no smaller x can occur.
  t.ComputedLow = prizes;
  // PollStopRequested lets the user break off a long run. Such a run leaves Valid false, which
  // CheckCompleteSet acts on.
  WaitingResult r = CompleteSetTable(prizes, t.LargestX, TableRow(), PollStopRequested);
  t.ComputedHigh = r.high;
  // The moments come from the builder because a complete set has no largest waiting time. A sum
  // over the listed x would leave out the tail beyond LargestX. For 4 prizes the mean is 4(1 + 1/2
  // + 1/3 + 1/4), about 8.33.
  t.Mean = r.mean;
  t.StandardDeviation = r.standardDeviation;
  t.Valid = !r.stopped;
}

void ResetCompleteSet() {
  prizes = 4;
  DistributionTable.LoX = 4;
  DistributionTable.HiX = 50;
  DistributionTable.LargestX = 50;
}

// On every pass: largest x follows Hi x; a table left not valid (a run
// stopped with Esc) brings back the defaults and is computed again.
void CheckCompleteSet() {
  DistributionTableRecord& t = DistributionTable;
  if (!t.Valid) {
    // The defaults must be in place before computing, since ComputeCompleteSet reads both prizes
    // and LargestX. The range changes with them, so its probability is worked out again as well.
    ResetCompleteSet();
    ComputeCompleteSet();
    RangeProbability();
  }
  t.LargestX = t.HiX;
}

// Hi x must be final before this call, because it becomes the length of the table.
void CompleteSetAtOnce() {
  DistributionTable.LargestX = DistributionTable.HiX;
  ComputeKeepingMessage(ComputeCompleteSet);
}

bool CompleteSetLetter(uint8_t key) {
  DistributionTableRecord& t = DistributionTable;
  switch (key) {
    case 'S':
      prizes = NumberEntry(11, 13, 5, 2, 400);
      // A refused entry gives 12 here, not the 4 of the reset. The range follows the new size: 12
      // prizes give Lo x 12 and Hi x 36.
      if (MessageNumber != 0) prizes = 12;
      t.LoX = prizes;
      t.HiX = 3 * prizes;
      t.Valid = false;
      CompleteSetAtOnce();
      return true;
    case 'H':
      // The fall-back keeps the range whole: never below Lo x.
      if (!EnterHiX(prizes, TableLimit)) t.HiX = std::max<int16_t>(3 * prizes, t.LoX);
      CompleteSetAtOnce();
      return true;
    case 'L':
      // Nothing is computed again, because the table starts at prizes whatever Lo x is.
      if (!EnterLoX(prizes, TableLimit)) t.LoX = prizes;
      return true;
    case 'C':
      return true;
    default:
      return false;
  }
}

void CompleteSetWindow() {
  ProblemWindow w;
  w.Title = "Complete Set";
  w.ParameterLines = {"   @Size ="};
  w.Letters = "SHLC";
  w.Reset = ResetCompleteSet;
  w.Compute = ComputeCompleteSet;
  w.Check = CheckCompleteSet;
  // The lambdas capture nothing and read prizes when called, so the title follows a later change
  // of size.
  w.DistributionTitle = [] { return "Waiting times for " + std::to_string(prizes) + " prizes"; };
  w.WriteParameters = [] { WriteIntField(11, 13, 5, prizes); };
  w.Letter = CompleteSetLetter;
  w.RangeKeys = {CtrlKey('D'), CtrlKey('H'), CtrlKey('K'), CtrlKey('T'), 'C', 'H', 'L', 'S'};
  RunProblemWindow(w);
}

// --- First Dice Match --------------------------------------------------------

void ComputeFirstMatch() {
  DistributionTableRecord& t = DistributionTable;
  t.ComputedLow = 2;
  // With k sides, k + 1 rolls must repeat a face, so the distribution is finite: 365 sides end at
  // 366.
  t.ComputedHigh = matchSides + 1;
  if (matchSides > 400) ShowWorking();
  WaitingResult r = FirstDiceMatchTable(matchSides, TableRow());
  t.LoX = r.low;
  t.HiX = r.high;
  // The table covers every possible x, so the moments can be taken from it once its bounds and row
  // are filled.
  TableMoments();
  t.Valid = true;
}

bool FirstMatchLetter(uint8_t key) {
  DistributionTableRecord& t = DistributionTable;
  switch (key) {
    case 'K':
      matchSides = NumberEntry(8, 10, 5, 3, 999);
      if (MessageNumber != 0) matchSides = 365;
      t.LoX = 8;
      t.HiX = 30;
      ComputeKeepingMessage(ComputeFirstMatch);
      return true;
    case 'H':
      // The bounds 3..k + 1 for Hi x and 2..k for Lo x both stay within the computed 2..k + 1, so
      // neither needs a new table.
      if (!EnterHiX(3, matchSides + 1)) t.HiX = matchSides + 1;
      return true;
    case 'L':
      if (!EnterLoX(2, matchSides)) t.LoX = matchSides;
      return true;
    case 'C':
      return true;
    default:
      return false;
  }
}

void FirstDiceMatchWindow() {
  ProblemWindow w;
  w.Title = "First Dice Match";
  w.ParameterLines = {"   @k =     sides"};
  w.Letters = "KHLC";
  w.Reset = [] {
    matchSides = 365;
    DistributionTable.LoX = 8;
    DistributionTable.HiX = 30;
  };
  w.Compute = ComputeFirstMatch;
  w.DistributionTitle = [] { return "1st match time [" + std::to_string(matchSides) + " sides]"; };
  w.WriteParameters = [] { WriteIntField(8, 10, 5, matchSides); };
  w.Letter = FirstMatchLetter;
  RunProblemWindow(w);
}

// --- First Ace ---------------------------------------------------------------

void ComputeFirstAce() {
  DistributionTableRecord& t = DistributionTable;
  t.ComputedLow = 1;
  // At worst all other cards come first: with 52 cards and 4 aces, 48 others precede an ace at
  // position 49.
  t.ComputedHigh = deck - aces + 1;
  if (deck >= 100) ShowWorking();
  t.HiX = FirstAceTable(deck, aces, TableRow()).high;
  TableMoments();
  t.Valid = true;
}

// Called after either parameter changes, since the last possible position depends on both. It
// marks the table not valid and does not compute it here.
void NewDeck() {
  DistributionTable.LoX = 1;
  DistributionTable.HiX = deck + 1 - aces;
  DistributionTable.Valid = false;
}

bool FirstAceLetter(uint8_t key) {
  DistributionTableRecord& t = DistributionTable;
  switch (key) {
    case 'D':
      deck = NumberEntry(16, 18, 5, 2, 500);
      // A deck no larger than the number of aces would leave no card that is
      // not an ace: refused like an inconsistent range.
      if (MessageNumber == 0 && deck <= aces) MessageNumber = 36;
      // The fall-back stays within the entry's bounds (2..500).
      if (MessageNumber != 0) deck = static_cast<int16_t>(std::min(aces + 48, 500));
      NewDeck();
      return true;
    case 'N':
      // The upper bound deck - 1 keeps at least one card that is not an ace. The fall-back of 1
      // fits every deck allowed here, the smallest having 2 cards.
      aces = NumberEntry(16, 18, 6, 1, deck - 1);
      if (MessageNumber != 0) aces = 1;
      NewDeck();
      return true;
    case 'H':
      if (!EnterHiX(2, deck + 1 - aces)) t.HiX = deck + 1 - aces;
      return true;
    case 'L':
      if (!EnterLoX(1, deck - aces)) t.LoX = 1;
      return true;
    case 'C':
      return true;
    default:
      return false;
  }
}

void FirstAceWindow() {
  ProblemWindow w;
  w.Title = "First Ace";
  w.ParameterLines = {"   @Deck size = ", " @No. of aces ="};
  w.Letters = "DNHLC";
  w.Reset = [] {
    deck = 52;
    aces = 4;
    DistributionTable.LoX = 1;
    DistributionTable.HiX = 49;
  };
  w.Compute = ComputeFirstAce;
  w.DistributionTitle = [] {
    return "1st ace pos [" + std::to_string(deck) + " cards; " + std::to_string(aces) + " aces]";
  };
  w.WriteParameters = [] {
    WriteIntField(16, 18, 5, deck);
    WriteIntField(16, 18, 6, aces);
  };
  w.Letter = FirstAceLetter;
  RunProblemWindow(w);
}

// --- First Success -----------------------------------------------------------

void ComputeFirstSuccess() {
  DistributionTableRecord& t = DistributionTable;
  t.ComputedLow = 1;
  ShowWorking();
  // The number of tries has no upper limit, so LargestX decides where the table ends, and the mean
  // and deviation come from the builder.
  WaitingResult r = FirstSuccessTable(success, t.LargestX, TableRow());
  // Hi x takes the last x computed, so it cannot point past the filled part of the table.
  t.HiX = t.ComputedHigh = r.high;
  t.Mean = r.mean;
  t.StandardDeviation = r.standardDeviation;
  t.Valid = true;
}

void FirstSuccessAtOnce() {
  DistributionTable.LargestX = DistributionTable.HiX;
  ComputeKeepingMessage(ComputeFirstSuccess);
}

// p below 1e-17 is "positive value?"; above 1 it is no probability, so
// "out of bounds"; either falls back to 0.4.
void ReadSuccessProbability() {
  long double p = RealEntry(8, 15, 5);
  // Each test runs only while no message is set, so an error from the entry itself is kept.
  // Exactly 1 is accepted: success is then certain at the first try.
  if (MessageNumber == 0 && p < 1e-17L) MessageNumber = 11;
  if (MessageNumber == 0 && p > 1) MessageNumber = 3;
  success = MessageNumber == 0 ? p : 0.4L;
}

bool FirstSuccessLetter(uint8_t key) {
  DistributionTableRecord& t = DistributionTable;
  switch (key) {
    case 'P':
      ReadSuccessProbability();
      FirstSuccessAtOnce();
      return true;
    case 'H':
      // The fall-back lies 40 above Lo x but not beyond the table: Lo x 1 gives 41.
      if (!EnterHiX(2, TableLimit)) t.HiX = std::min<int16_t>(t.LoX + 40, TableLimit);
      FirstSuccessAtOnce();
      return true;
    case 'L':
      if (!EnterLoX(1, TableLimit)) t.LoX = 1;
      return true;
    case 'C':
      return true;
    default:
      return false;
  }
}

void FirstSuccessWindow() {
  ProblemWindow w;
  w.Title = "First Success";
  w.ParameterLines = {"   @p ="};
  w.Letters = "PHLC";
  w.Reset = [] {
    success = 0.4L;
    DistributionTable.LoX = 1;
    DistributionTable.HiX = 49;
    // LargestX is set along with Hi x because ComputeFirstSuccess reads it. At p = 0.4 the chance
    // of waiting longer than 49 tries is 0.6^49, about 1e-11.
    DistributionTable.LargestX = 49;
  };
  w.Compute = ComputeFirstSuccess;
  w.DistributionTitle = [] { return "1st binom success [p = " + FormatReal(success, 6, 4) + "]"; };
  w.WriteParameters = [] { WriteRealField(8, 15, 5, 8, 6, success); };
  w.Letter = FirstSuccessLetter;
  RunProblemWindow(w);
}

// The cases must agree with the Letters of WaitingTimesMenu and the @ marks in its Lines; a letter
// without a case opens nothing.
void OpenWaitingProblem(uint8_t letter) {
  switch (letter) {
    case 'B':
      FirstSuccessWindow();
      break;
    case 'C':
      CompleteSetWindow();
      break;
    case 'F':
      FirstAceWindow();
      break;
    case 'M':
      FirstDiceMatchWindow();
      break;
    default:
      break;
  }
}

}  // namespace

void WaitingTimesMenu() {
  SubMenu menu;
  menu.Title = "Waiting Times";
  menu.Lines = {
      "    @Complete set", "   @Matching dice", "     @First ace", "  @Binomial success", "",
      " X = waiting time"};
  menu.Letters = "BCFM";
  menu.Open = OpenWaitingProblem;
  RunSubMenu(menu);
}
