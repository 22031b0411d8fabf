// The box-and-whisker plot of the stored five-number summary: whiskers from
// the extremes to the quartiles, a box from Q1 to Q3 split at the median, and
// the five values written above it. There is no outlier rule.
#pragma once

#include "plot/plot_frame.h"

// The plot range along x for a sample from min to max: the sample itself, or,
// when all values are equal, a span around them wide enough to be a frame.
void BoxPlotXRange(long double min, long double max, long double& xMin, long double& xMax);

// "Box and Whiskers" in the PlotWindow, from SummaryStatistics (not
// recomputed). The window then holds a graph, and no longer the grid.
void DrawBoxPlot();
