// The parameters window and the loop that every problem window of the
// Probability Menu runs (the normal curve draws the same skeleton but runs its
// own loop).
//
// A problem describes itself with a ProblemWindow record of texts and plain
// function pointers; RunProblemWindow then does the common work: the
// skeleton, the Lo x / Hi x / range probability fields, the title, the lazy
// recomputation before Ctrl-D, Ctrl-H, Ctrl-T and C, and every key that is not
// the window's own (through DispatchProbabilityKey).
//
// Lazy recomputation: a parameter edit sets DistributionTable.Valid := false;
// Compute runs only when one of the keys in RecomputeKeys (Ctrl-D, Ctrl-H,
// Ctrl-T, C, Alt-H) finds the table not valid. A Compute that may take long
// calls ShowPauseQuit first and RunKeys after each value, stops when
// StopRequested is set, and leaves Valid false then; the loop drops the
// command whose recomputation was stopped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/toolkit.h"

// A line the window writes near the bottom of the MenuWindow: rowsFromEnd 3 is
// the last row but three (the message line is the last row).
struct DescriptionLine {
  int rowsFromEnd = 3;
  std::string text;
};

struct ProblemWindow {
  std::string Title;                          // title of the parameters window
  std::vector<std::string> ParameterLines{};  // WriteHot texts of rows 5, 6, 7
  std::vector<DescriptionLine> Descriptions{};
  KeySet Letters{};  // the window's own letters, H, L and C included

  // Parameters, Lo x and Hi x to their defaults (each time the window opens).
  void (*Reset)() = nullptr;
  // The distribution into DistributionTable, setting Valid.
  void (*Compute)() = nullptr;
  // The distribution title: taken on every pass while the table is valid, and
  // after every computation, so that it always names what the table holds.
  std::string (*DistributionTitle)() = nullptr;
  // The parameter value fields, written on every pass.
  void (*WriteParameters)() = nullptr;
  // Optional: checks on every pass before the message line (e.g. a message 36).
  void (*Check)() = nullptr;
  // Carries out one of Letters (parameter entries, H, L and C); a parameter
  // edit marks the table not valid. Letters it does not handle, and all
  // other keys, go to DispatchProbabilityKey.
  bool (*Letter)(uint8_t key) = nullptr;

  // The global keys the window accepts (empty: the context's StandardKeySet).
  KeySet GlobalKeys{};
  // The keys that recompute a table that is not valid. Alt-H lists the table
  // as Ctrl-T does, so it computes it first too.
  KeySet RecomputeKeys = {CtrlKey('D'), CtrlKey('H'), CtrlKey('T'), 'C', KeyAltH};
  // The keys after which the range probability is summed again (empty: never,
  // and the window shows none; otherwise it is also summed on every pass while
  // the table is valid, so the value shown is always that of the range shown).
  KeySet RangeKeys = {CtrlKey('D'), CtrlKey('H'), CtrlKey('T'), 'C', 'H', 'L'};
};

// Resets, computes, sums the range, then runs the window until Esc.
void RunProblemWindow(const ProblemWindow& window);

// ---------------------------------------------------------------------------
// Pieces of the parameters window, for RunProblemWindow and for windows with
// loops of their own. Rows and columns are character cells of the MenuWindow.

constexpr int ParametersRow = 4, FirstParameterRow = 5;
constexpr int RangeTitleRow = 10, LoXRow = 11, HiXRow = 12;
constexpr int CumulativeRow = 14, RangeProbabilityRow = 15;
constexpr int RangeColumn1 = 10, RangeColumn2 = 13;

// ClearWindow(MenuWindow), the title, "Parameters", the parameter lines,
// "Range of x-values:", "  @Lo x =", "  @Hi x =", "@Cumulative prob is" and
// the description lines.
void DrawParametersWindow(const std::string& title, const std::vector<std::string>& parameterLines,
                          const std::vector<DescriptionLine>& descriptions);
// Lo x and Hi x, and the range probability (cleared while the table is not
// valid), into their fields.
void WriteRangeFields();

// A number entry at columns c1..c2 of the row with bounds lo..hi: the typed
// formula rounded to the nearest integer. On failure MessageNumber is set
// (3 "out of bounds" outside the bounds) and the result is 0.
int16_t NumberEntry(int c1, int c2, int row, int16_t lo, int16_t hi);
// A real entry at columns c1..c2 of the row; 0 on failure (MessageNumber set).
long double RealEntry(int c1, int c2, int row);

// H and L: a number entry into Hi x (row 12) or Lo x (row 11) with the bounds;
// then, when it was accepted, message 36 "inconsistent data" if Hi x < Lo x.
// True when
// MessageNumber is 0; otherwise the caller sets its fall-back value.
bool EnterHiX(int16_t lo, int16_t hi);
bool EnterLoX(int16_t lo, int16_t hi);
