// The one-variable summary: every cell in use of the data sheet (RowCount x
// ColumnCount values) is one sample, summarised by its count, extremes,
// quartiles, mean, mean deviation and standard deviation, together with the
// rank order of its values that the quantile list and the box plot use. The
// "Statistics" box shows the stored summary in the MenuWindow.
#pragma once

#include "datasheet/sheet.h"

// Fills SummaryStatistics, SortIndex, RankRow and RankColumn from the cells in
// use, and copies Min and Max into the x labels of the plot state (the left
// and right ends of the histogram's and box plot's horizontal axis).
//
// Mean Dev and Std Dev use the divisor n. Std Dev is computed about the mean
// (a corrected two-pass sum of squared deviations), not as the root of the
// mean square minus the squared mean, so that values far from zero keep
// their digits; in exact arithmetic both are the same number.
void ComputeStatistics();

// The number of values of the sample: RowCount x ColumnCount.
int SampleSize();
// x(k), the k-th smallest value (k = 1..n) of the last ComputeStatistics.
long double RankedValue(int k);
// The i-th g-quantile (i = 1..g - 1) of the ranked sample of n values:
// p = i n, w = p div g; x(w + 1) when p mod g > 0, else the value that lies
// i/g of the way from x(w) to x(w + 1). With g = 4 these are the quartiles.
long double Quantile(int i, int g);

// The "Statistics" box in the MenuWindow: the stored summary, not recomputed.
void ShowStatisticsBox();
