// The memory budget: allocation against the free memory, and marks that give
// back exactly what was taken after them.
#include "platform/memory.h"

#include <gtest/gtest.h>

namespace {

class MemoryTest : public ::testing::Test {
 protected:
  void SetUp() override { mem::SetBudget(10000); }
  void TearDown() override { mem::SetBudget(mem::DefaultBudget); }
};

TEST(MemoryBudget, DefaultFitsEveryMenu) {
  mem::SetBudget(mem::DefaultBudget);
  // The start-up test wants more than 154000 bytes; a full-screen picture of the
  // largest mode (1024 x 768, one byte a pixel) must fit besides.
  EXPECT_GT(mem::FreeMemory(), 154000 + 1024 * 768);
  EXPECT_EQ(mem::LargestFreeBlock(), mem::FreeMemory());
}

TEST_F(MemoryTest, AllocateTakesOnlyWhatFits) {
  EXPECT_TRUE(mem::Allocate(4000));
  EXPECT_EQ(mem::FreeMemory(), 6000);
  EXPECT_FALSE(mem::Allocate(6001));
  EXPECT_EQ(mem::FreeMemory(), 6000);  // nothing taken by a refusal
  EXPECT_FALSE(mem::Allocate(-1));
  EXPECT_EQ(mem::FreeMemory(), 6000);
  EXPECT_TRUE(mem::Allocate(6000));
  EXPECT_EQ(mem::FreeMemory(), 0);
  EXPECT_EQ(mem::LargestFreeBlock(), 0);
  EXPECT_FALSE(mem::Allocate(1));
  EXPECT_TRUE(mem::Allocate(0));
}

TEST_F(MemoryTest, NestedMarksReleaseInnermostFirst) {
  mem::Mark pass = mem::TakeMark();
  ASSERT_TRUE(mem::Allocate(1000));
  mem::Mark popup = mem::TakeMark();
  ASSERT_TRUE(mem::Allocate(2000));
  mem::Mark list = mem::TakeMark();
  ASSERT_TRUE(mem::Allocate(300));
  ASSERT_TRUE(mem::Allocate(400));
  EXPECT_EQ(mem::FreeMemory(), 6300);

  mem::ReleaseToMark(list);
  EXPECT_EQ(mem::FreeMemory(), 7000);
  mem::ReleaseToMark(popup);
  EXPECT_EQ(mem::FreeMemory(), 9000);
  mem::ReleaseToMark(pass);
  EXPECT_EQ(mem::FreeMemory(), 10000);
}

TEST_F(MemoryTest, ReleasingAnOlderMarkFreesTheNewerOnesToo) {
  mem::Mark outer = mem::TakeMark();
  ASSERT_TRUE(mem::Allocate(1000));
  mem::Mark inner = mem::TakeMark();
  ASSERT_TRUE(mem::Allocate(2000));
  mem::ReleaseToMark(outer);
  EXPECT_EQ(mem::FreeMemory(), 10000);
  mem::ReleaseToMark(inner);  // its allocations are gone already
  EXPECT_EQ(mem::FreeMemory(), 10000);
  mem::ReleaseToMark(outer);  // twice is harmless
  EXPECT_EQ(mem::FreeMemory(), 10000);
}

// A stale mark never frees part of an allocation or an allocation made before
// it was taken, and no mark drives the count out of range.
TEST_F(MemoryTest, StaleAndInvalidMarksKeepTheCountRight) {
  ASSERT_TRUE(mem::Allocate(500));
  mem::Mark first = mem::TakeMark();
  ASSERT_TRUE(mem::Allocate(100));
  mem::Mark stale = mem::TakeMark();
  ASSERT_TRUE(mem::Allocate(100));
  mem::ReleaseToMark(first);
  EXPECT_EQ(mem::FreeMemory(), 9500);

  ASSERT_TRUE(mem::Allocate(3000));  // made after stale was taken
  mem::Mark current = mem::TakeMark();
  ASSERT_TRUE(mem::Allocate(1000));
  mem::ReleaseToMark(current + 1000);  // from the future: nothing
  mem::ReleaseToMark(-5);              // made up: nothing
  EXPECT_EQ(mem::FreeMemory(), 5500);
  mem::ReleaseToMark(current);
  EXPECT_EQ(mem::FreeMemory(), 6500);
  mem::ReleaseToMark(stale);  // gives back the 3000 taken since, whole
  EXPECT_EQ(mem::FreeMemory(), 9500);
  mem::ReleaseToMark(first);
  EXPECT_EQ(mem::FreeMemory(), 9500);  // the 500 before the first mark stay taken
}

TEST_F(MemoryTest, SetBudgetStartsEmpty) {
  ASSERT_TRUE(mem::Allocate(2500));
  mem::SetBudget(200000);
  EXPECT_EQ(mem::FreeMemory(), 200000);
  EXPECT_FALSE(mem::Allocate(200001));
  mem::SetBudget(-1);
  EXPECT_EQ(mem::FreeMemory(), 0);
}

}  // namespace
