// Rolling dice and dealing cards: D dice of N faces rolled at once, or D cards
// dealt from a deck of N without putting any back; each face or card carries a
// value from the active table, and one experiment yields one of five
// statistics of the D values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/simulation_state.h"

// A product beyond the 32-bit range: not recordable (products never wrap).
constexpr int64_t BeyondRecordable = int64_t{1} << 31;

// "sum vals", "low val", "high val", "num vals", "prod val".
const char* StatisticName(StatisticKind kind);
StatisticKind NextStatistic(StatisticKind kind);

// The table the funny switch selects for the window's kind.
const FaceValueTable& SelectedTable(SimulationKind kind);
// Different values among entries 1..N of the active table.
int DistinctActiveValues();

// The deck in order 1..N again (on entering a window): deals from then on
// depend on the seed alone.
void NewDeck();
// One roll or deal, as SimulationRun and SimulationSettings say; with the
// one-trial display on, the values are printed in the PlotWindow. Products
// saturate at BeyondRecordable; a 0 among the values still gives 0.
int64_t DiceExperiment();
// One trial: one experiment with the wait mode off, else experiments (RunKeys
// after each) until the result equals V, or all values have appeared, or
// StopRequested; the result or the wait count is recorded. With the display
// on the summary line follows. Returns what was recorded (or offered).
int64_t DiceTrial();
// Trials up to the target as the window runs them (RunKeys after each).
void RunDiceTrials(int64_t target);
// The one-trial summary line for the last trial.
std::string DiceSummary(int64_t result, int64_t waitCount);
// The summary as the rows of a window `columns` wide: one row where it fits;
// else broken at its widest gap (or a blank) that leaves a row that fits, so
// that no number is cut at the window's edge.
std::vector<std::string> SummaryRows(const std::string& summary, int columns);

// The window of kind Dice or Cards, until Esc.
void DiceCardsWindow(SimulationKind kind);
// Ctrl-A: the face or card values editor; Ctrl-F: the funny switch.
void EditFaceValues();
void SwitchFunnyValues();
