// The one-variable summary: every cell in use of the data sheet (RowCount x
// ColumnCount values), or the RowCount cells of one chosen column, is one
// sample, summarised by its count, extremes,
// quartiles, mean, mean deviation and standard deviation, together with the
// rank order of its values that the quantile list and the box plot use. The
// "Statistics" box shows the stored summary in the MenuWindow.
#pragma once

#include "datasheet/sheet.h"

// The column whose cells are the sample, or 0 for every cell in use (what the
// menu starts with). A choice beyond ColumnCount counts as 0.
extern int SampleColumn;
// SampleColumn when it names a column in use, else 0.
int SampleColumnInUse();
// The column whose label names the sample: the chosen one, else column 1.
int SampleLabelColumn();

// Calls visit(value) for every value of the sample, in the order the sheet
// lays them out (row by row).
template <class Visit>
void ForEachSampleValue(Visit visit) {
  const int column = SampleColumnInUse();
  for (int i = 1; i <= Sheet.RowCount; ++i) {
    if (column > 0) {
      visit(Sheet.Value(i, column));
      continue;
    }
    for (int j = 1; j <= Sheet.ColumnCount; ++j) visit(Sheet.Value(i, j));
  }
}

// Fills SummaryStatistics, SortIndex, RankRow and RankColumn from the cells in
// use, and copies Min and Max into the x labels of the plot state (the left
// and right ends of the histogram's and box plot's horizontal axis).
//
// Mean Dev and Std Dev use the divisor n. Std Dev is computed about the mean
// (a corrected two-pass sum of squared deviations), not as the root of the
// mean square minus the squared mean, so that values far from zero keep
// their digits; in exact arithmetic both are the same number.
void ComputeStatistics();

// The number of values of the sample: RowCount x ColumnCount, or RowCount
// for one column.
int SampleSize();
// x(k), the k-th smallest value (k = 1..n) of the last ComputeStatistics.
long double RankedValue(int k);
// The i-th g-quantile (i = 1..g - 1) of the ranked sample of n values:
// p = i n, w = p div g; x(w + 1) when p mod g > 0, else the value that lies
// i/g of the way from x(w) to x(w + 1). With g = 4 these are the quartiles.
long double Quantile(int i, int g);

// The "Statistics" box in the MenuWindow: the stored summary, not recomputed.
void ShowStatisticsBox();
