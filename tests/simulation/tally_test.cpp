// The tally: which results are recorded, the counts it keeps, and the lines
// of its frequency table.
#include <gtest/gtest.h>

#include "simulation/simulation_state.h"
#include "simulation_fixture.h"

namespace {

TEST(Tally, RecordsOnlyResultsFromZeroTo3000) {
  StartSimulation(SimulationKind::Dice, 1);
  // Narrowed to 32 bits, 2^40 would become 0 and pass as a valid result, so the range check has to
  // see all 64 bits.
  for (int64_t x : {int64_t{-1}, int64_t{3001}, int64_t{1} << 31, int64_t{1} << 40})
    RecordResult(x);
  EXPECT_EQ(ResultTally.Trials, 0);
  // Until something is recorded, the extremes sit at opposite ends of the range, so the first
  // result replaces both.
  EXPECT_EQ(ResultTally.Lowest, 2147483647);
  EXPECT_EQ(ResultTally.Highest, -2147483647);
  for (int64_t x : {0, 3000, 7, 7}) RecordResult(x);
  EXPECT_EQ(ResultTally.Trials, 4);
  EXPECT_EQ(ResultTally.Total, 3014);
  EXPECT_EQ(ResultTally.Lowest, 0);
  EXPECT_EQ(ResultTally.Highest, 3000);
  EXPECT_EQ(ResultTally.LargestRecorded, 3000);
  EXPECT_EQ(ResultTally.Counters[7], 2u);
  EXPECT_EQ(ResultTally.Counters[0], 1u);
  EXPECT_EQ(TallyAverage(), 3014.0L / 4);
  ResetTally();
  EXPECT_EQ(ResultTally.Trials, 0);
  EXPECT_EQ(ResultTally.Counters[7], 0u);
  EXPECT_EQ(ResultTally.LargestRecorded, 0);
}

// 2^31 - 1 trials of 3000 would wrap a 32-bit total; the count stops there.
TEST(Tally, AFullTallyKeepsItsTotalAndRecordsNoMore) {
  StartSimulation(SimulationKind::Dice, 1);
  // The fields are set by hand to one trial short of full, so a single call reaches the limit; the
  // total then goes from 6442450938000 to 6442450941000.
  ResultTally.Trials = 2147483646;
  ResultTally.Total = int64_t{2147483646} * 3000;
  RecordResult(3000);
  EXPECT_TRUE(TallyFull());
  EXPECT_EQ(ResultTally.Total, int64_t{2147483647} * 3000);
  EXPECT_EQ(TallyAverage(), 3000.0L);
  // 5 lies within the recordable range, so only the full count can refuse it.
  RecordResult(5);
  EXPECT_EQ(ResultTally.Trials, 2147483647);
  EXPECT_EQ(ResultTally.Counters[5], 0u);
}

TEST(Tally, FrequencyLinesHaveFixedColumns) {
  // Value, count and percentage take 5, 12 and 12 characters, right-aligned, with five decimals: 1
  // of 3 gives 33.33333.
  EXPECT_EQ(FrequencyLine(7, 1, 3), "    7           1    33.33333");
  EXPECT_EQ(FrequencyLine(12, 25, 1000), "   12          25     2.50000");
  EXPECT_EQ(FrequencyLine(3000, 4000000, 4000000), " 3000     4000000   100.00000");
}

// Narrower than a standard line, the value and the count keep their digits
// and the percentage takes the rest of the room, rounded to what fits, with a
// blank before it.
TEST(Tally, NarrowFrequencyLinesKeepEveryColumn) {
  const FrequencyColumns wide = FrequencyColumnsFor(29, 3000, 4000000);
  EXPECT_EQ(FrequencyHeading(wide), "  val   frequency         pct");
  EXPECT_EQ(FrequencyLine(7, 1, 3, wide), "    7           1    33.33333");

  const FrequencyColumns narrow = FrequencyColumnsFor(18, 12, 25);
  EXPECT_EQ(FrequencyHeading(narrow), "val freq       pct");
  EXPECT_EQ(FrequencyLine(12, 25, 1000, narrow), " 12   25   2.50000");
  EXPECT_EQ(FrequencyLine(7, 1, 3, narrow), "  7    1  33.33333");
  EXPECT_EQ(FrequencyLine(7, 3, 3, narrow), "  7    3 100.00000");

  // Counts of ten digits leave three characters: 95.238... becomes " 95".
  const FrequencyColumns crowded = FrequencyColumnsFor(18, 3000, 2000000000u);
  EXPECT_EQ(FrequencyHeading(crowded), " val  frequency  %");
  EXPECT_EQ(FrequencyLine(3000, 2000000000u, 2100000000, crowded), "3000 2000000000 95");
}

}  // namespace
