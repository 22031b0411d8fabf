// What the four simulation windows share: the common rows of their layout,
// the tally display and the formula variables it sets, the frequency table,
// the window loop, and the ways of running trials (one, many, a given number)
// with a trials counter that is drawn only when a frame is about to be shown.
#pragma once

#include <cstdint>
#include <limits>

#include "simulation/simulation_state.h"
#include "ui/toolkit.h"

// Rows of the MenuWindow: the data-set rows sit just above the message line.
int DataPointsRow();
int VariableListRow();

// The last text row of the PlotWindow, cleared, with the drawing position at
// its first column: where a trial's summary line goes.
void BeginSummaryLine(int lastColumn);

// Lo/Av/Hi, the trials count, and the formula variables A H L T S D F N V R.
void ShowTally();
// The frequency table of the tally in the text-list viewer (window 2).
void ShowFrequencyTable();

// The trials counter during runs. After each trial the count is noted when
// ShowSwitch is on; it is drawn in row 8 only just before a frame is shown, so
// every shown frame holds the count the trial-by-trial drawing would give.
extern int32_t NotedTrials;
inline void NoteTrialDone() {
  if (ShowSwitch) NotedTrials = ResultTally.Trials;
}
// Installs (on entering the Simulation menu) and removes the drawing hook.
void StartTrialsCounter();
void StopTrialsCounter();

// Keeps the counter live while it exists (a run or one trial).
class LiveTrialsCounter {
 public:
  LiveTrialsCounter();
  ~LiveTrialsCounter();
  LiveTrialsCounter(const LiveTrialsCounter&) = delete;
  LiveTrialsCounter& operator=(const LiveTrialsCounter&) = delete;
};

// ShowPauseQuit (message 22, StopRequested cleared).
void ShowPauseQuitLine();

// Whether a run goes on: below the target, not stopped, room in the tally.
inline bool RunGoesOn(int64_t target) {
  return ResultTally.Trials < target && !StopRequested && !TallyFull();
}

// Trials one after another, RunKeys after each, until the tally holds target
// trials, StopRequested is set or the tally is full.
template <class Trial>
void RunTrials(int64_t target, Trial trial) {
  LiveTrialsCounter live;
  while (RunGoesOn(target)) {
    trial();
    NoteTrialDone();
    RunKeys();
  }
}

// A window's way of running trials up to a target (RunTrials with its trial,
// or a loop of its own that does the same faster).
using RunFunction = void (*)(int64_t target);
constexpr int64_t NoTarget = std::numeric_limits<int64_t>::max();

// Trials: the target typed in row 8 (0..2147483647); a failed entry runs
// nothing. A target below the count empties the tally first; when trials remain
// to run, "S=Show     Esc=Quit", prepare() before the run and finish() after.
bool ReadTrialsTarget(int32_t& target);
void RunTrialsCommand(RunFunction run, void (*prepare)(), void (*finish)());

// One trial of an O command, with the counter live.
template <class Trial>
void RunOneTrial(Trial trial) {
  LiveTrialsCounter live;
  trial();
  NoteTrialDone();
}

// One simulation window: its title, rows 3..5 and 17, its fields and keys.
struct SimulationWindowKind {
  const char* Title;
  const char* OffLabel;  // row label of rows 10..12 with the wait mode off
  bool DiceLike;         // "Frequency table" / "Wait mode:" spelled as for dice
  KeySet Letters;        // the window's own letters
  KeySet ExtraGlobalKeys;
  void (*DrawParameters)();                          // rows 3..5 labels
  void (*WriteFields)(bool drawn, uint8_t lastKey);  // the window's own fields
  bool (*CarryOut)(uint8_t key);                     // false: not the window's key
};

// The window loop, until Esc.
void RunSimulationWindow(const SimulationWindowKind& window);
