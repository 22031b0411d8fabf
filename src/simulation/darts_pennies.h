// Throwing darts and pitching pennies. A dart lands uniformly in the square
// [-s, s] x [-s, s] and hits when it lies strictly inside the circle of radius
// R about the centre; a penny of radius R lands with its centre uniform on the
// board [-5s, 5s]^2 ruled into 5 x 5 cells of side 2s, and wins when it lies
// wholly inside one cell (touching a line still wins).
#pragma once

#include <cstdint>
#include <string>

#include "simulation/simulation_state.h"

// The result of a dart or penny given its position (1 hit or win, else 0).
int DartResult(long double x, long double y, long double halfSide, long double radius);
int PennyResult(long double x, long double y, long double halfSide, long double radius);
// A co-ordinate of the board moved into the cell about 0: [-s, s].
long double ReduceToCell(long double c, long double halfSide);

// One dart or penny at a random position, drawn when the one-trial display is on.
int DartExperiment();
int PennyExperiment();
// One trial of the window's kind: one experiment, or with the wait mode on
// experiments (RunKeys after each) until a 1 or StopRequested; the result or
// the wait count is recorded. Returns what was recorded.
int64_t GeometricTrial();
// Trials up to the target as the window runs them (RunKeys after each).
void RunGeometricTrials(int64_t target);
// "hit", "miss", "It took 3 darts." and the like.
std::string GeometricSummary(int64_t recorded);

// The target (darts) or the grid (pennies) in the PlotWindow.
void DrawGeometricPicture();

// The window of kind Darts or Pennies, until Esc.
void DartsPenniesWindow(SimulationKind kind);
