// Plot frames: for each screen window 2..9 a rectangle of the real plane
// mapped onto the window's pixels, the visible range and plotting step derived
// from the current PlotWindow's frame, and the conversions between plot
// co-ordinates and pixel columns and rows.
#pragma once

#include <string>

struct WorldPoint {
  long double x = 0, y = 0;
};

struct PlotFrameRecord {
  WorldPoint Centre;                  // plot co-ordinates of the window's centre
  long double HalfWidth = 5;          // half the visible x range
  long double AspectFactor = 1;       // vertical units per pixel / horizontal units per pixel
  long double VerticalHalfWidth = 0;  // derived by UpdatePlotFrame
  long double TickX = 1, TickY = 1;   // distance between tick marks on each axis
  long double CursorStepFactor = 20;  // graph cursor step in pixels
  std::string AxisLetters = "XYZ";    // the graph cursor shows the first two
};

// One frame per screen window; only 2..9 are used.
extern PlotFrameRecord PlotFrame[10];

struct PlotRangeRecord {
  long double XMin = -5, XMax = 5, YMin = -5, YMax = 5;
};

// The visible range of the current PlotWindow. Callers may fill it in
// themselves and then call SetPlotFrameFromRange.
extern PlotRangeRecord PlotRange;
// x distance between successive evaluations of a plotted formula.
extern long double PlotStep;
// Evaluations per pixel column of a plotted formula; 1 at program start.
extern long double PlotDensity;

// Once at program start: density 1.
void InitPlotWindow();
// At every graphics start: default frames for windows 9 down to 2, each
// derived at once; PlotWindow is 2 afterwards and every pull-down window
// counts as closed (the new pass starts with a freshly drawn screen).
void ResetPlotFrames();
// Selects PlotWindow and derives its vertical half-width, PlotRange, PlotStep
// and PlotTolerance.
void UpdatePlotFrame();
// Stores a centre and horizontal half-width in the PlotWindow's frame. A
// half-width that is not a positive finite number leaves the frame alone and
// sets message 36 "inconsistent data".
void SetPlotFrame(long double centreX, long double centreY, long double halfWidth);
// Takes the frame from PlotRange, which must be a non-empty finite rectangle;
// otherwise the frame stays, PlotRange is derived from it again and message 36
// "inconsistent data" is set.
void SetPlotFrameFromRange();

// Pixel column of x in the PlotWindow: -1 left of the frame, maxX + 1 right
// of it, otherwise rounded to the nearest column (halves to even).
int ColumnOf(long double x);
// Pixel row of y (row 0 at the top), clamped to -1 and maxY + 1 likewise.
int RowOf(long double y);
long double XOfColumn(int column);
// Strictly inside the frame: points on the border are outside.
bool InsidePlotFrame(WorldPoint p);

// Largest pixel column and row of the PlotWindow.
int PlotMaxX();
int PlotMaxY();
