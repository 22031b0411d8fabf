// Drawing through the current PlotWindow's frame: lines, dots, labels,
// circles and the axes with their tick marks.
#pragma once

#include <string>

#include "plot/plot_frame.h"

// Font size of plot labels and overlay texts: 1 or 2 (Alt-B switches it).
extern int BigLabelSize;

// A line between the mapped points in the current colour, clipped by the window.
void DrawPlotLine(WorldPoint p1, WorldPoint p2);
// One pixel at the mapped point in DrawingColour.
void PlotDot(WorldPoint p);
// A text at the mapped point at font size BigLabelSize on a box of colour 0,
// justified horizontally by hj (0 left, 1 centre, 2 right) and vertically by
// vj (0 bottom, 1 centre, 2 top). Drawn only when the whole box fits inside
// the window; drawing it again in colour 0 erases it. Afterwards the text is
// justified left-top at size 1.
void DrawPlotLabel(const std::string& text, WorldPoint p, int colour, int hj, int vj);
// The x and y axes in MessageColour with at most 60 tick intervals each
// (message 7 "ticks changed" when a spacing had to grow; 38 "overflow" and no
// tick marks when a tick index would not fit in 32 bits). Marks the window as
// holding a graph and leaves TextColour current.
void DrawPlotAxes();

// The number of sides DrawPlotCircle gives a circle of radius r in the
// PlotWindow's frame: r * 1000 * PlotDensity / half-width, cut toward zero,
// at most MaxCircleSides; 0 means the circle is too small to draw.
constexpr long MaxCircleSides = 1000000;
long CircleSides(long double r);
// A closed polygon of CircleSides(r) sides around centre, drawn in colour only
// where it lies inside the frame, without lines across the window's edge.
void DrawPlotCircle(WorldPoint centre, long double r, int colour);
