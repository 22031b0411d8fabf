// Plotting a formula of X across the axes box of the plot state: the normal
// overlay of the histogram and the fitted equations of the scatter plot share
// it.
#pragma once

#include <cstdint>
#include <functional>

#include "formula/formula.h"

// The number of evaluations DrawFitCurve makes from left to right with the
// given step: the x values left + k step below right. 0 when the step is not
// a positive number or the span is empty.
int64_t FitCurveSteps(long double left, long double right, long double step);

// y = formula(X) in DrawingColour across the axes box, one evaluation per
// PlotStep; a point where the formula fails or that lies above or below the
// box breaks the curve. Draws the scatter plot first when the PlotWindow holds
// no graph. "P=pause   Esc=quit" is shown: Esc stops the curve where it is, P
// pauses. The variable X is left at the last x evaluated. Ends with the
// MenuWindow selected.
void DrawFitCurve(const Formula& formula);

// A curve given as a function: y at x, false where it cannot be evaluated.
using CurveFunction = std::function<bool(long double x, long double& y)>;
// DrawFitCurve's loop over any curve (the interpolation polynomial uses it);
// DrawFitCurve is this with the formula of X.
void DrawCurve(const CurveFunction& curve);
