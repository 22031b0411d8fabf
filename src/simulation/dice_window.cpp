// The Rolling Dice and Dealing Cards windows: their rows, fields and keys.
#include <string>

#include "formula/read_number.h"
#include "help/textlist.h"
#include "platform/graphics.h"
#include "simulation/dice_cards.h"
#include "simulation/simulation_window.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

// Serves the dice window and the cards window with the same functions, the kind deciding labels,
// letters and limits. DiceCardsWindow prepares the run state, the active table and the tally, then
// hands its callbacks to RunSimulationWindow, which reads the keys and calls back to draw fields
// or carry out a letter. Commands that change N, D, the statistic or the wait also empty the
// tally, so it holds results of one experiment only.
constexpr int kValueRow = 17;

bool IsCards() {
  return SimulationRun.Kind == SimulationKind::Cards;
}

void DrawDiceParameters() {
  MoveToCell(1, 3);
  WriteHot(IsCards() ? "   @Num cards:" : "   @Num faces:");
  WriteHot(IsCards() ? "      @Deal:" : "      @Roll:");
  WriteHot("@Statistic:");
}

// V in row 17 from column 13 to the end of the row: up to 7 digits as they
// are, a larger V (up to 2147483647) rounded in exponent form, never cut.
void WriteWaitValue() {
  std::string text = std::to_string(SimulationSettings.V);
  if (text.size() > 7) {
    text = FormatReal(SimulationSettings.V, 7, 0);
    // Strips leading blanks so that the number starts in column 13.
    text.erase(0, text.find_first_not_of(' '));
  }
  ClearCells(13, kValueRow, 19, kValueRow);
  MoveToCell(13, kValueRow);
  gfx::OutText(text);
}

void WriteValueRow() {
  ClearCells(1, kValueRow, 19, kValueRow);
  MoveToCell(1, kValueRow);
  if (SimulationRun.Wait == WaitMode::UntilValue) {
    WriteHot("     @Value:");
    WriteWaitValue();
  } else if (SimulationRun.Wait == WaitMode::UntilAll) {
    WriteHot("  Waiting for all");
  }
}

void WriteDiceFields(bool drawn, uint8_t lastKey) {
  const SimulationSettingsRecord& s = SimulationSettings;
  WriteIntField(15, 17, 3, s.N);
  WriteIntField(13, 15, 4, s.D);
  // OutText follows without a MoveToCell, so it relies on the position ClearCells leaves.
  ClearCells(12, 5, 19, 5);
  gfx::OutText(StatisticName(SimulationRun.Statistic));
  // After V too, in every wait mode: its entry box lies on row 17.
  if (drawn || lastKey == 'W' || lastKey == 'V') WriteValueRow();
}

void ReadFaces() {
  SimulationSettingsRecord& s = SimulationSettings;
  OpenEntryField(15, 3, 17, 3);
  int16_t n = 0;
  ReadIntegerInRange(int16_t{2}, int16_t{MaxFaces}, n);
  // A refused entry sets N to 12; the old N is not kept.
  s.N = MessageNumber == 0 ? n : int16_t{12};
  // A deal cannot exceed the deck: with D = 8, a new N of 5 makes D 2. Dice have no such limit.
  if (IsCards() && s.N < s.D) s.D = static_cast<int16_t>(s.N / 2);
  ResetTally();
}

void ReadDiceCount() {
  SimulationSettingsRecord& s = SimulationSettings;
  OpenEntryField(13, 4, 15, 4);
  int16_t d = 0;
  ReadIntegerInRange(int16_t{1}, IsCards() ? s.N : int16_t{MaxDice}, d);
  // A refused entry gives half of N, so 3 when N is 6.
  s.D = MessageNumber == 0 ? d : static_cast<int16_t>(s.N / 2);
  ResetTally();
}

void ReadWaitValue() {
  // Comes before the entry, so the tally is emptied even when the entry is refused.
  ResetTally();
  OpenEntryField(13, kValueRow, 15, kValueRow);
  int32_t v = 0;
  ReadIntegerInRange(int32_t{0}, int32_t{2147483647}, v);
  // A refused entry falls back to the value of face or card 1 in the table in play.
  SimulationSettings.V = MessageNumber == 0 ? v : SimulationSettings.Active[1];
}

WaitMode NextWaitMode(WaitMode mode) {
  switch (mode) {
    case WaitMode::Off:
      return WaitMode::UntilValue;
    case WaitMode::UntilValue:
      return WaitMode::UntilAll;
    case WaitMode::UntilAll:
      return WaitMode::Off;
  }
  return WaitMode::Off;
}

void OneTrialShown() {
  ClearWindow(PlotWindow);
  // Set around this single trial only, so that the runs of M and T go without the display.
  SimulationRun.OneTrialDisplay = true;
  RunOneTrial([] { DiceTrial(); });
  SimulationRun.OneTrialDisplay = false;
}

bool CarryOutDiceKey(uint8_t key) {
  switch (key) {
    case 'N':
      ReadFaces();
      break;
    case 'R':
    case 'D':
      // Each window offers just one of these two letters: R for dice, D for cards.
      ReadDiceCount();
      break;
    case 'S':
      SimulationRun.Statistic = NextStatistic(SimulationRun.Statistic);
      ResetTally();
      break;
    case 'W':
      ResetTally();
      SimulationRun.Wait = NextWaitMode(SimulationRun.Wait);
      break;
    case 'V':
      ReadWaitValue();
      break;
    case 'O':
      OneTrialShown();
      break;
    case 'M':
      ShowPauseQuitLine();
      RunDiceTrials(NoTarget);
      break;
    case 'T':
      // The target is a total: with 250 trials recorded, 400 goes on from 250, while 100 empties
      // the tally first.
      RunTrialsCommand(
          RunDiceTrials, [] {}, [] {});
      break;
    case 'F':
      ShowFrequencyTable();
      break;
    default:
      // Tells the window loop to pass the key on to DispatchSimulationKey.
      return false;
  }
  return true;
}

}  // namespace

void DiceCardsWindow(SimulationKind kind) {
  SimulationSettingsRecord& s = SimulationSettings;
  // Turns the wait off and returns to the first statistic at each opening. Kind must be set after
  // this, or it would be wiped.
  SimulationRun = SimulationRunRecord{};
  SimulationRun.Kind = kind;
  s.Active = SelectedTable(kind);
  // Both windows share N and D, so 10 dice of 6 faces would otherwise become a deal of 10 from 6
  // cards; D becomes 3.
  if (s.N < s.D) s.D = static_cast<int16_t>(s.N / 2);
  const bool cards = kind == SimulationKind::Cards;
  SearchText = cards ? "DEALING CARDS" : "ROLLING DICE";
  ResetTally();
  NewDeck();

  const SimulationWindowKind window{cards ? "Dealing Cards" : "Rolling Dice",
                                    "stat:",
                                    true,
                                    cards ? "NSTOMFWVD" : "NSTOMFWVR",
                                    {CtrlKey('A'), CtrlKey('F')},
                                    DrawDiceParameters,
                                    WriteDiceFields,
                                    CarryOutDiceKey};
  RunSimulationWindow(window);
  // Back at the menu, Ctrl-A, Ctrl-E and Ctrl-F do nothing because of this.
  SimulationRun.Kind = SimulationKind::None;
}
