// The histogram of the classes in the PlotWindow, in class units: class i
// spans x from i - 1 to i, its bar reaches up to its count. The frame and the
// axis labels are the scatter plot's.
#pragma once

// Counts the classes, sets the axes box and the plot range, and draws the
// frame box and the axis labels ("Freq" upwards, the smallest value and the
// last class's upper limit along the bottom).
void DrawHistogramFrame();
// The bars over the frame, each in the next of the 11 fill patterns after a
// random first one.
void DrawHistogramBars();
// The frame and the bars.
void DrawHistogram();

// True when the PlotWindow's graph is the histogram of the current classes,
// so that a curve in class units can go over it. The box plot (whose co-ordinates are data values)
// calls ForgetHistogram; a data menu calls it on entry.
bool PlotWindowShowsHistogram();
void ForgetHistogram();
