// The one-variable analysis on a headless VGA screen: a graphics pass with the
// plot frames (PlotTest), the numeric library, the data context reset and a
// one-variable sheet of zeros. SetSample lays a sample out on the sheet.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "datasheet/sheet.h"
#include "formula/numlib.h"
#include "onevar/groups.h"
#include "onevar/statistics.h"
#include "platform/memory.h"
#include "plot/plot_fixture.h"

// a and b differ by at most tolerance, compared in extended precision
// (EXPECT_NEAR compares doubles, which hold fewer digits than the results).
inline testing::AssertionResult NearL(long double a, long double b, long double tolerance) {
  if (std::fabs(a - b) <= tolerance) return testing::AssertionSuccess();
  std::ostringstream why;
  why.precision(21);
  why << a << " and " << b << " differ by " << std::fabs(a - b) << ", more than " << tolerance;
  return testing::AssertionFailure() << why.str();
}

class OneVarTest : public PlotTest {
 public:
  void SetUp() override {
    PlotTest::SetUp();
    mem::SetBudget(mem::DefaultBudget);
    InitNumericLibrary();
    Sheet = DataSheet{};
    ResetDataContext();
    Sheet.DataMode = 1;
    Sheet.RowCount = 20;
    Sheet.ColumnCount = 5;
    ClearSheet();
    GroupStart = 0;
    GroupCount = 2;
    GroupWidth = 1;
    SampleColumn = 0;
    MessageNumber = 0;
  }

  // The values row by row over `columns` columns; they must fill whole rows.
  static void SetSample(const std::vector<long double>& values, int columns) {
    ASSERT_EQ(values.size() % columns, 0u) << "the values must fill whole rows";
    Sheet.ColumnCount = columns;
    Sheet.RowCount = static_cast<int>(values.size()) / columns;
    for (size_t k = 0; k < values.size(); ++k)
      Sheet.Value(static_cast<int>(k) / columns + 1, static_cast<int>(k) % columns + 1) = values[k];
  }

  // The sample 1..n over `columns` columns, its statistics, and `classes`
  // classes from its smallest value.
  static void PrepareOneTo(int n, int columns, int classes) {
    std::vector<long double> v;
    for (int k = 1; k <= n; ++k) v.push_back(k);
    SetSample(v, columns);
    ComputeStatistics();
    GroupStart = SummaryStatistics.Min;
    GroupCount = classes;
    DeriveGroupWidth();
  }
};
