// The clock and the one seedable random generator.
#pragma once

#include <cstdint>

namespace rnd {

void Seed(uint64_t seed);
void SeedFromClock();          // unless a fixed seed was forced (tests, numbrix-play --seed)
void ForceSeed(uint64_t seed);  // every later SeedFromClock uses this seed
long double UniformReal();      // in [0, 1)
uint32_t UniformInt(uint32_t n);  // 0..n-1 without bias; 0 when n is 0

}  // namespace rnd
