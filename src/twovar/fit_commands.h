// The commands of the "Fit Equations" box and the state they share with its
// cycle: what the box shows, the interpolation table, the prediction's X.
#pragma once

#include <cstdint>
#include <string>

#include "twovar/fit_algorithms.h"

struct FitBoxRecord {
  bool TypedFunctionShown = true;  // "Y = " and the typed function, or a fit
  bool LagrangeMode = false;       // the interpolation polynomial is shown
  bool InterpolationPossible = false;
  long double PredictionX = 0;
  std::string Title;  // the fitted equation's text, "Y = AX+B" ...
  int TitleType = 0;  // the FitType of that equation: 4 shows C, the others Corr
  LagrangeTable Table;
};
extern FitBoxRecord FitBox;
extern SummaryTriple SummaryPoints;

// The fit text := OtherFunctionText, compiled into FitFormula without a
// question; the box then shows it.
void ShowTypedFunction();
// "L" and "M": the fit of FitType by least squares or the median-median
// method; drawn when it succeeds, the typed function shown again when not.
void FitCommand(bool medianMedian);
// "S": the summary points, their markers and the "Summary Points" box.
void SummaryPointsCommand();
// "O": the typed function, drawn when it compiles.
void OtherFunctionCommand();
// "R": y minus the curve into DestColumn.
void ResidualsCommand();
// Ctrl-I: the interpolation polynomial through 2..24 points, drawn.
void InterpolationCommand();
// "Y": X where the curve reaches a typed Y, into PredictionX.
void SolveCommand();
// The curve's Y at PredictionX (the polynomial in LagrangeMode); message 36
// when it cannot be evaluated (38 when the polynomial overflows).
long double PredictedY();
