// The plotting density (Ctrl-D): how many evaluations per pixel column a
// plotted formula gets, and how many sides a circle has.
#pragma once

// The largest density the box accepts: a curve across window 2 then takes
// about half a million evaluations, and the plotting step stays far above the
// precision of the x values it is added to.
constexpr long double MostPlotDensity = 1000;

// Sets PlotDensity from the value typed: one that is not positive (zero, a
// negative number or a failed entry, which reads as 0) gives 1; one above
// MostPlotDensity sets message 3 "out of bounds" and the density stays.
void AcceptPlotDensity(long double typed);
// The "Plotting Density" box in the MenuWindow, until Esc; then the plot
// frame's step and tolerance follow the new density.
void SetPlotDensity();
