// The random generator: repeatable for a seed, in range, and unbiased. All runs
// use fixed seeds, so the statistical bounds are checked on fixed numbers.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<uint64_t> Draws(int count) {
  std::vector<uint64_t> out;
  for (int i = 0; i < count; ++i) out.push_back(rnd::NextBits());
  return out;
}

TEST(Random, SameSeedSameSequence) {
  rnd::Seed(42);
  std::vector<uint64_t> first = Draws(100);
  rnd::Seed(42);
  EXPECT_EQ(Draws(100), first);
  rnd::Seed(43);
  EXPECT_NE(Draws(100), first);
  rnd::Seed(0);  // a zero seed must not give the all-zero state
  std::vector<uint64_t> zero = Draws(4);
  EXPECT_NE(zero, std::vector<uint64_t>(4, 0));
}

TEST(Random, ForcedSeedOverridesTheClock) {
  rnd::Seed(99);
  std::vector<uint64_t> expected = Draws(20);
  rnd::ForceSeed(99);
  rnd::SeedFromClock();
  EXPECT_EQ(Draws(20), expected);
  rnd::SeedFromClock();
  EXPECT_EQ(Draws(20), expected);
  rnd::UnforceSeed();
  rnd::SeedFromClock();
  EXPECT_NE(Draws(20), expected);
}

TEST(Random, ValuesStayInRange) {
  rnd::Seed(1);
  for (int i = 0; i < 100000; ++i) {
    long double u = rnd::UniformReal();
    ASSERT_GE(u, 0.0L);
    ASSERT_LT(u, 1.0L);
  }
  const uint32_t sizes[] = {1, 2, 3, 7, 1000, 0x80000001u, 0xFFFFFFFFu};
  for (uint32_t n : sizes) {
    for (int i = 0; i < 10000; ++i) ASSERT_LT(rnd::UniformInt(n), n) << n;
  }
  EXPECT_EQ(rnd::UniformInt(0), 0u);
  EXPECT_EQ(rnd::UniformInt(1), 0u);
}

TEST(Random, UniformRealUsesAll64Bits) {
  rnd::Seed(2);
  int finerThanDouble = 0;
  long double sum = 0;
  const int count = 100000;
  for (int i = 0; i < count; ++i) {
    long double u = rnd::UniformReal();
    sum += u;
    long double scaled = std::ldexp(u, 53);
    if (scaled != std::floor(scaled)) ++finerThanDouble;
  }
  EXPECT_GT(finerThanDouble, count * 99 / 100);  // a double-precision draw would give none
  EXPECT_NEAR(static_cast<double>(sum / count), 0.5, 0.005);
}

// Chi-square over the faces of a die: 5 degrees of freedom, 30 is far in the
// tail (p < 0.0001) for a fair generator.
TEST(Random, DieFacesAreEquallyLikely) {
  rnd::Seed(6);
  const int draws = 60000;
  std::vector<int> counts(6);
  for (int i = 0; i < draws; ++i) ++counts[rnd::UniformInt(6)];
  double chiSquare = 0;
  for (int c : counts) chiSquare += (c - draws / 6.0) * (c - draws / 6.0) / (draws / 6.0);
  EXPECT_LT(chiSquare, 30.0);
}

// With n = 3 * 2^30 a reduction of 32 random bits by "mod n" makes the values
// below 2^30 twice as likely (probability 1/2 instead of 1/3).
TEST(Random, LargeRangesAreUnbiased) {
  rnd::Seed(3);
  const uint32_t n = 3u << 30;
  const int draws = 30000;
  int low = 0;
  for (int i = 0; i < draws; ++i) low += rnd::UniformInt(n) < (1u << 30) ? 1 : 0;
  EXPECT_NEAR(low / double(draws), 1.0 / 3, 0.02);
}

}  // namespace
