// The scatter plot of the two-variable menu: VerColumn against HorColumn,
// each y column with its own point marker. Its frame box (with the tick marks
// that divide the data's range into tenths) and its axis labels are separate
// steps, so that the histogram can draw its own graph in the same frame.
// The ranges, labels and axes box live in ScatterState (datasheet/sheet.h).
#pragma once

#include "datasheet/sheet.h"
#include "plot/plot_frame.h"

// The running extremes of the rows in use (kept from earlier plots when
// Accumulate is on), the axis labels taken from the extremes found in this
// pass, the axes box, and the plot range with room for the labels, for a
// window of `columns` text columns and `lines` text lines. An extreme span
// below 1E-17 counts as 1, so all-equal values still give a box.
void ComputeScatterRanges(const DataSheet& sheet, int columns, int lines, ScatterPlotState& state,
                          PlotRangeRecord& range);

// The x position of tick q (0..10) between the left and right x labels, and
// the y position between the bottom and top y labels.
long double TickX(const ScatterPlotState& state, int q);
long double TickY(const ScatterPlotState& state, int q);

// The frame box in MessageColour: clears the PlotWindow (which then holds a
// graph and no longer the grid), draws the axes box and, in the two-variable
// mode, 11 tick marks per axis.
void DrawFrameBox();
// The axis labels in TextColour: the x labels at the ends of the last text
// line with the HorColumn label centred between them, and the VerColumn
// label and the y labels written upwards in the third text column.
void DrawAxisLabels();
// The same labels, but each x value label centred, as near as the text cells
// allow, under the point it names: leftX and rightX in plot co-ordinates.
// A label is kept inside the window; where the two would touch, both stand
// at the ends of the line.
void DrawAxisLabelsUnder(long double leftX, long double rightX);
// Each row's point, where it lies strictly inside the frame, as the marker
// of shape VerColumn in DrawingColour.
void DrawScatterPoints();

// "Plot": the ranges and frame from the data, then (with WindowRefresh) the
// frame box and axis labels, then the points. With WindowRefresh off the
// points go over the picture already shown. A range the frame cannot take
// (values so large that the margins vanish in rounding) draws nothing and
// leaves message 36 "inconsistent data".
void ScatterPlot();
