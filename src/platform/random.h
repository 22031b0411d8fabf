// The clock and the one seedable random generator (xoshiro256**, its state
// filled from the seed by splitmix64).
#pragma once

#include <cstdint>

namespace rnd {

void Seed(uint64_t seed);
void SeedFromClock();             // unless a fixed seed was forced (tests, numbrix-play --seed)
void ForceSeed(uint64_t seed);    // every later SeedFromClock uses this seed
void UnforceSeed();               // SeedFromClock reads the clock again
uint64_t NextBits();              // 64 random bits
long double UniformReal();        // in [0, 1), 64 random bits of resolution
uint32_t UniformInt(uint32_t n);  // 0..n-1 without bias; 0 when n is 0

}  // namespace rnd
