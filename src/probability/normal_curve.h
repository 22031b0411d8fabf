// The normal curve window: a range of a normal distribution converted to
// standard units, the standard normal curve with the range shaded, and the
// area under it.
#pragma once

// phi(z) = e^(-z^2 / 2) / sqrt(2 pi).
long double StandardNormalDensity(long double z);

// The area under phi from z1 to z2 (z1 < z2) by Simpson's rule: 500
// intervals on the range, as at the normal table, and 500 more for every
// further 4 standard units so that a wide range keeps every shown digit
// (500 intervals over tens of units would miss the peak). Beyond 40 units phi
// is below e^-800 and the range is cut there.
long double NormalArea(long double z1, long double z2);

// In the PlotWindow, cleared: the frame -4..4, the axes, the curve, the
// verticals at z1 and z2 with the base line between them, and the region
// under the curve filled with pattern 9 in the MessageColour (from the middle
// of the part of the range inside the frame; nothing when none is).
void DrawShadedNormalCurve(long double z1, long double z2);

// The "Normal Curve" window (N in the Probability Menu).
void NormalWindow();
