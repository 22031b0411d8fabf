// The normal overlay: the curve of a normal distribution with the sample's
// mean and standard deviation over the histogram, scaled to the expected
// number of values per class.
#pragma once

// Sets the formula variables of NormalOverlayFormula in the histogram's class
// units: S = Std Dev / GroupWidth, M = (Mean - GroupStart) / GroupWidth and
// A = n GroupWidth / (sqrt(2 pi) Std Dev). False (nothing set) when the
// standard deviation is 0: the sample has no spread to draw.
bool SetNormalOverlayVariables();

// "Normal overlay": draws the histogram frame when the PlotWindow does not
// show the histogram, then the curve. A sample without spread gets the frame
// and message 25 "nothing to show".
void DrawNormalOverlay();
