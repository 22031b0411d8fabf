// The "Fit Equations" box of the two-variable menu.
#pragma once

// Fits one of six equation types to VerColumn against HorColumn, draws the
// curve over the scatter plot, and offers a typed function, interpolation,
// residuals, summary points and prediction. Returns on Esc.
void FitEquations();
