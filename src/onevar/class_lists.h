// The lists of the classes: the frequency table ("F"), the g-quantiles of the
// sample with g the number of classes ("Q"), and both side by side on the
// printer ("P"). Every list line is built whole (range, count, quantile) and
// each kind keeps its own columns of it.
#pragma once

#include <string>

enum class ClassListKind { Frequencies = 1, Quantiles = 2, Both = 3 };

// The title and the line of class i (1..GroupCount) of a list, as handed to
// the text list, for the classes and ranks of the last ComputeStatistics and
// CountClasses.
std::string ClassListTitle(ClassListKind kind);
std::string ClassListLine(ClassListKind kind, int i);

// The list command: recomputes the statistics and the classes, builds the
// list and browses it in the PlotWindow, or prints it (Both). Afterwards the
// lists go to the screen again and the grid counts as not shown.
void ShowClassList(ClassListKind kind);
