// The shared heap sort (its tie order is part of the program's behaviour) and
// the sorting of whole rows.
#include <random>
#include <vector>

#include "datasheet/sort_transform.h"
#include "sheet_fixture.h"

namespace {

// Loads keys into the global sort arrays, runs the heap sort and returns the original position of
// each key in sorted order. SortKeys and SortIndex are used from element 1, so the positions count
// from 1 while the key vectors count from 0. The direction travels through Sheet.SortAscending,
// which stays set after the call. The tests built on this pin the exact order of ties and check
// ordering for many sizes; the later ones sort real sheet rows and expect the same tie order
// there.
std::vector<int> SortedPositions(const std::vector<long double>& keys, bool ascending) {
  for (size_t p = 0; p < keys.size(); ++p) SortKeys[p + 1] = keys[p];
  Sheet.SortAscending = ascending;
  SortByKeys(static_cast<int>(keys.size()));
  return std::vector<int>(SortIndex.begin() + 1, SortIndex.begin() + 1 + keys.size());
}

// Positions name where each key stood before the sort. For {2, 1, 2, 1} ascending, {2, 4, 3, 1}
// reads the keys as 1, 1, 2, 2, with the second 2 ahead of the first.
struct TieCase {
  std::vector<long double> keys;
  bool ascending;
  std::vector<int> positions;
};

class SortTieTest : public SheetTest, public ::testing::WithParamInterface<TieCase> {};

TEST_P(SortTieTest, EqualKeysFollowTheSiftRule) {
  EXPECT_EQ(SortedPositions(GetParam().keys, GetParam().ascending), GetParam().positions);
}

// The sort is not stable, and descending ties are not the ascending ones reversed: five equal keys
// give 2 3 4 5 1 one way and 4 5 2 1 3 the other.
INSTANTIATE_TEST_SUITE_P(TieOrders, SortTieTest,
                         ::testing::Values(TieCase{{7, 7, 7, 7, 7}, true, {2, 3, 4, 5, 1}},
                                           TieCase{{7, 7, 7, 7, 7}, false, {4, 5, 2, 1, 3}},
                                           TieCase{{2, 1, 2, 1}, true, {2, 4, 3, 1}},
                                           TieCase{{2, 1, 2, 1}, false, {3, 1, 2, 4}},
                                           TieCase{{5}, true, {1}}, TieCase{{5}, false, {1}},
                                           TieCase{{2, 1}, true, {2, 1}},
                                           TieCase{{1, 2}, true, {1, 2}},
                                           TieCase{{1, 2}, false, {2, 1}},
                                           TieCase{{2, 1}, false, {1, 2}}));

// Every n from 1 to 300 and the largest sample, both directions, with many
// ties: SortIndex must be a permutation and the keys must come out ordered.
TEST_F(SheetTest, SortOrdersEverySizeUpToTheWholeSample) {
  std::mt19937 random(17);
  std::vector<int> sizes;
  for (int n = 1; n <= 300; ++n) sizes.push_back(n);
  sizes.push_back(MaxSortItems);
  for (int n : sizes) {
    for (bool ascending : {true, false}) {
      std::vector<long double> keys(n);
      // Only 50 different values can occur, 0 to 12.25 in quarters, so any sample above 50 must
      // contain ties.
      for (auto& k : keys) k = static_cast<long double>(random() % 50) / 4;
      std::vector<int> positions = SortedPositions(keys, ascending);
      std::vector<int> seen(n + 1, 0);
      for (int p : positions) {
        // The range is asserted before p is used as an index, since a bad position would write
        // outside seen.
        ASSERT_GE(p, 1);
        ASSERT_LE(p, n);
        ++seen[p];
      }
      for (int p = 1; p <= n; ++p) ASSERT_EQ(seen[p], 1) << "n=" << n;
      for (int p = 1; p < n; ++p) {
        // Two offsets of one meet here: p counts from 1 into a vector from 0, and the position
        // stored there does too.
        const long double a = keys[positions[p - 1] - 1], b = keys[positions[p] - 1];
        ASSERT_TRUE(ascending ? a <= b : a >= b) << "n=" << n << " at " << p;
      }
    }
  }
}

TEST_F(SheetTest, SortDescendingMovesWholeRowsAndLeavesTheRest) {
  // Row 4 is filled but lies below the rows in use, so it must stay where it is.
  Sheet.RowCount = 3;
  SetColumn(1, {3, 1, 2, 99});
  SetColumn(2, {30, 10, 20, 990});
  Sheet.Value(2, 20) = 12;  // a column beyond those in use moves too
  Sheet.SortAscending = false;
  SortRowsByColumn(1);
  EXPECT_EQ(MessageNumber, 0);
  const long double expected[4][3] = {{3, 30, 0}, {2, 20, 0}, {1, 10, 12}, {99, 990, 0}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(Sheet.Value(i, 1), expected[i - 1][0]) << "row " << i;
    EXPECT_EQ(Sheet.Value(i, 2), expected[i - 1][1]) << "row " << i;
    EXPECT_EQ(Sheet.Value(i, 20), expected[i - 1][2]) << "row " << i;
  }
  EXPECT_EQ(Sheet.Label(1), "Column   1");
}

TEST_F(SheetTest, SortOfEqualRowsTakesTheTieOrder) {
  Sheet.RowCount = 5;
  SetColumn(1, {4, 4, 4, 4, 4});
  SetColumn(2, {1, 2, 3, 4, 5});
  SortRowsByColumn(1);
  // Gives 2, 3, 4, 5, 1, the ascending tie order for five equal keys; the direction is the one the
  // fixture's reset leaves.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(Sheet.Value(i, 2), (i % 5) + 1) << "row " << i;
}

TEST_F(SheetTest, SortWithoutRoomForTheCopyChangesNothing) {
  Sheet.RowCount = 3;
  SetColumn(1, {3, 1, 2});
  // One byte short of the copy, so the sort must refuse before it moves any row.
  mem::SetBudget(UndoCopyBytes - 1);
  SortRowsByColumn(1);
  EXPECT_EQ(MessageNumber, 17);
  EXPECT_EQ(Sheet.Value(1, 1), 3);
  EXPECT_EQ(Sheet.Value(2, 1), 1);
  EXPECT_EQ(mem::FreeMemory(), UndoCopyBytes - 1);
}

}  // namespace
