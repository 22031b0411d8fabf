// The group rules and CountClasses: class limits, values on a limit, values
// below the first class and far beyond the last.
#include "onevar/groups.h"

#include <gtest/gtest.h>

#include <vector>

#include "onevar_fixture.h"
#include "ui/toolkit.h"

namespace {

using GroupsTest = OneVarTest;

std::vector<long double> OneTo(int n) {
  std::vector<long double> v;
  for (int k = 1; k <= n; ++k) v.push_back(k);
  return v;
}

// The sample 1..10 in two classes from 0: widths of 5, limits shown to three
// places, and 5 on the limit counted in the upper class.
TEST_F(GroupsTest, OneToTenInTwoClasses) {
  SetSample(OneTo(10), 5);
  ComputeStatistics();
  GroupStart = 0;
  GroupCount = 2;
  DeriveGroupWidth();
  EXPECT_EQ(GroupWidth, 5);
  CountClasses();
  const ClassTableRecord& t = ClassTable;
  EXPECT_EQ(FormatReal(t.Classes[1].Lower, 7, 3), "  0.000");
  EXPECT_EQ(FormatReal(t.Classes[1].Upper, 7, 3), "  4.999");
  EXPECT_EQ(FormatReal(t.Classes[2].Lower, 7, 3), "  5.000");
  EXPECT_EQ(t.Classes[2].Upper, 10 + 1E-17L);
  EXPECT_EQ(t.Classes[1].Count, 4);
  EXPECT_EQ(t.Classes[2].Count, 6);
  EXPECT_EQ(t.MaxCount, 6);
  EXPECT_EQ(t.Unclassed, 0);
}

TEST_F(GroupsTest, TheShownUpperLimitEndsOneUnitOfTheLastPlaceBelowTheNextClass) {
  SetSample(OneTo(10), 5);
  ComputeStatistics();
  GroupStart = 0;
  GroupCount = 2;
  DeriveGroupWidth();
  Sheet.Places = 0;
  CountClasses();
  EXPECT_EQ(ClassTable.Classes[1].Upper, 4);
  Sheet.Places = 5;
  CountClasses();
  EXPECT_EQ(FormatReal(ClassTable.Classes[1].Upper, 9, 5), "  4.99999");
}

struct ClassCase {
  long double value;
  int expectedClass;  // 0: no class
};

// Four classes of width 2.5 from 5 (so Min value was set above the smallest
// value): 5, 7.5, 10, 12.5 and 15 are class limits.
TEST_F(GroupsTest, EachValueFallsIntoItsClass) {
  // clang-format off
  const std::vector<ClassCase> cases = {
      {5, 1}, {7.4L, 1}, {7.5L, 2}, {10, 3}, {12.5L, 4}, {14.9L, 4},
      {15, 4}, {1E300L, 4},  // at or past the last limit: the last class
      {4, 1}, {2.5L, 1},     // up to one width below the start: class 1
      {2.4L, 0}, {-1E300L, 0},  // more than one width below: no class
  };
  // clang-format on
  GroupStart = 5;
  GroupCount = 4;
  GroupWidth = 2.5L;
  for (const ClassCase& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.value));
    SetSample({c.value, 0}, 2);  // 0 lies more than one width below 5
    CountClasses();
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(ClassTable.Classes[i].Count, i == c.expectedClass ? 1 : 0);
    EXPECT_EQ(ClassTable.Unclassed, c.expectedClass == 0 ? 2 : 1);
  }
}

// Values far below the start are left out; the classes above keep exactly
// the counts they would have without them.
TEST_F(GroupsTest, ValuesFarBelowTheStartDoNotDisturbTheClasses) {
  GroupStart = 100;
  GroupCount = 5;
  GroupWidth = 20;
  SetSample({100, 110, 130, 150, 170, 199, 200, 1000}, 4);
  CountClasses();
  std::vector<int> without;
  for (int i = 1; i <= 5; ++i) without.push_back(ClassTable.Classes[i].Count);
  SetSample({100, 110, 130, 150, 170, 199, 200, 1000, 0, -50, 79, 50}, 4);
  CountClasses();
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(ClassTable.Classes[i].Count, without[i - 1]);
  EXPECT_EQ(ClassTable.Unclassed, 4);
  EXPECT_EQ(without, (std::vector<int>{2, 1, 1, 1, 3}));
}

TEST_F(GroupsTest, OneHundredEqualValuesFillTheFirstClass) {
  SetSample(std::vector<long double>(100, 3.25L), 5);
  ComputeStatistics();
  GroupStart = SummaryStatistics.Min;
  GroupCount = 2;
  DeriveGroupWidth();
  EXPECT_EQ(GroupWidth, 1);
  CountClasses();
  EXPECT_EQ(ClassTable.Classes[1].Count, 100);
  EXPECT_EQ(ClassTable.Classes[2].Count, 0);
}

struct WidthCase {
  long double max, start;
  int count;
  long double width;
};

TEST_F(GroupsTest, TheWidthComesFromTheCount) {
  // clang-format off
  const std::vector<WidthCase> cases = {
      {10, 0, 4, 2.5L},
      {10, 2, 2, 4},
      {0, 0, 2, 1},      // all values equal
      {10, 12, 5, 1},    // Min value above every value
      {10, 10, 100, 1},  // Min value at the largest value
  };
  // clang-format on
  for (const WidthCase& c : cases) {
    SummaryStatistics.Max = c.max;
    GroupStart = c.start;
    GroupCount = c.count;
    DeriveGroupWidth();
    EXPECT_EQ(GroupWidth, c.width) << "max " << static_cast<double>(c.max);
  }
}

struct CountCase {
  long double max, width;
  int count;
  long double widthAfter;
  int message;
};

TEST_F(GroupsTest, TheCountComesFromTheWidth) {
  // clang-format off
  const std::vector<CountCase> cases = {
      {400, 3, 10, 40, 48},  // 133.3 classes: too many
      {10, 10, 10, 1, 50},   // one class: too few
      {10, 4, 2, 4, 0},      // 2.5 rounds to the even 2
      {14, 4, 4, 4, 0},      // 3.5 rounds to the even 4
      {3, 2, 2, 2, 0},       // 1.5 is the least
      {201, 2, 100, 2, 0},   // 100.5 the most
      {202, 2, 10, 20.2L, 48},
      {-5, 1, 10, 1, 50},    // Min value above every value
  };
  // clang-format on
  for (const CountCase& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.max));
    SummaryStatistics.Max = c.max;
    GroupStart = 0;
    GroupWidth = c.width;
    GroupCount = 7;
    MessageNumber = 0;
    EXPECT_EQ(DeriveGroupCount(), c.message == 0);
    EXPECT_EQ(MessageNumber, c.message);
    EXPECT_EQ(GroupCount, c.count);
    EXPECT_TRUE(NearL(GroupWidth, c.widthAfter, 1E-18L));
  }
}

}  // namespace
