// One column of the sheet as the sample: the statistics, the rank order, the
// classes and the normal overlay describe that column alone, exactly as they
// describe the same values laid out as the whole sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "formula/evaluate.h"
#include "onevar/groups.h"
#include "onevar/normal_overlay.h"
#include "onevar_fixture.h"

namespace {

using SampleColumnTest = OneVarTest;

// Four rows of three columns that share no value, so that a mix of columns
// gives other statistics than any one of them.
const std::vector<long double> Table = {1, 10, 100,  //
                                        2, 30, 400,  //
                                        4, 20, 900,  //
                                        8, 40, 1600};

std::vector<long double> ColumnOf(int column) {
  std::vector<long double> values;
  for (size_t k = column - 1; k < Table.size(); k += 3) values.push_back(Table[k]);
  return values;
}

TEST_F(SampleColumnTest, TheStatisticsOfAColumnAreThoseOfItsValuesAlone) {
  for (int column = 1; column <= 3; ++column) {
    SCOPED_TRACE(column);
    SetSample(ColumnOf(column), 1);
    SampleColumn = 0;
    ComputeStatistics();
    const SummaryStatisticsRecord alone = SummaryStatistics;

    SetSample(Table, 3);
    SampleColumn = column;
    ComputeStatistics();
    const SummaryStatisticsRecord& s = SummaryStatistics;
    EXPECT_EQ(s.Items, 4);
    EXPECT_EQ(s.Min, alone.Min);
    EXPECT_EQ(s.Q1, alone.Q1);
    EXPECT_EQ(s.Median, alone.Median);
    EXPECT_EQ(s.Q3, alone.Q3);
    EXPECT_EQ(s.Max, alone.Max);
    EXPECT_EQ(s.Mean, alone.Mean);
    EXPECT_EQ(s.MeanDev, alone.MeanDev);
    EXPECT_EQ(s.StdDev, alone.StdDev);
  }
  // Column 3 by hand: 100, 400, 900, 1600 have the mean 750, the quartiles
  // (3 x(1) + x(2)) / 4 = 175, 650 and (x(3) + 3 x(4)) / 4 = 1425, the mean
  // deviation (650 + 350 + 150 + 850) / 4 = 500 and the variance
  // (650² + 350² + 150² + 850²) / 4 = 322500.
  const SummaryStatisticsRecord& s = SummaryStatistics;
  EXPECT_EQ(s.Q1, 175);
  EXPECT_EQ(s.Median, 650);
  EXPECT_EQ(s.Q3, 1425);
  EXPECT_EQ(s.Mean, 750);
  EXPECT_EQ(s.MeanDev, 500);
  EXPECT_TRUE(NearL(s.StdDev, std::sqrt(322500.0L), 1E-15L));
}

TEST_F(SampleColumnTest, EachRankNamesACellOfTheColumn) {
  SetSample(Table, 3);
  SampleColumn = 2;
  ComputeStatistics();
  // Column 2 holds 10, 30, 20, 40 in rows 1..4.
  const int rows[] = {0, 1, 3, 2, 4};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(RankRow[k], rows[k]) << "rank " << k;
    EXPECT_EQ(RankColumn[k], 2) << "rank " << k;
    EXPECT_EQ(RankedValue(k), 10 * k);
  }
  EXPECT_EQ(Quantile(1, 2), 25);  // the median of 10..40, from the rank order
}

TEST_F(SampleColumnTest, AChoiceBeyondTheColumnsInUseIsEveryCell) {
  SetSample(Table, 3);
  SampleColumn = 3;
  Sheet.ColumnCount = 2;  // the chosen column is no longer in use
  EXPECT_EQ(SampleColumnInUse(), 0);
  EXPECT_EQ(SampleLabelColumn(), 1);
  ComputeStatistics();
  EXPECT_EQ(SummaryStatistics.Items, 8);
  EXPECT_EQ(SummaryStatistics.Max, 40);
  EXPECT_EQ(SummaryStatistics.Mean, 115.0L / 8);
}

TEST_F(SampleColumnTest, TheClassesCountTheColumnOnly) {
  SetSample(Table, 3);
  SampleColumn = 1;  // 1, 2, 4, 8: one in each class of width 2 from 0
  ComputeStatistics();
  GroupStart = 0;
  GroupWidth = 2;
  GroupCount = 4;
  CountClasses();
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(ClassTable.Classes[i].Count, 1) << "class " << i;
  EXPECT_EQ(ClassTable.Unclassed, 0);
  EXPECT_EQ(ClassTable.MaxCount, 1);

  SampleColumn = 0;  // every cell: the other eight values lie past the last class
  CountClasses();
  EXPECT_EQ(ClassTable.Classes[4].Count, 9);
  EXPECT_EQ(ClassTable.MaxCount, 9);
}

TEST_F(SampleColumnTest, TheNormalOverlayExpectsTheColumnsCount) {
  SetSample(Table, 3);
  SampleColumn = 3;
  ComputeStatistics();
  GroupStart = 100;
  GroupWidth = 500;
  ASSERT_TRUE(SetNormalOverlayVariables());
  const long double sd = std::sqrt(322500.0L);
  const long double sqrtTwoPi = std::sqrt(2 * std::numbers::pi_v<long double>);
  EXPECT_TRUE(NearL(FormulaVariables[VariableSlot('A')], 4 * 500 / (sqrtTwoPi * sd), 1E-16L));
  EXPECT_TRUE(NearL(FormulaVariables[VariableSlot('M')], (750.0L - 100) / 500, 1E-18L));
  EXPECT_TRUE(NearL(FormulaVariables[VariableSlot('S')], sd / 500, 1E-18L));
}

}  // namespace
