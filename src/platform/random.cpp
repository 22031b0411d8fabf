// Seeding the generator. The seed is spread over the 256 bits of state with
// splitmix64, which never leaves it all zero.
#include "platform/random.h"

#include <chrono>

namespace rnd {

namespace {

bool seedForced = false;
uint64_t forcedSeed = 0;

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Seed(uint64_t seed) {
  for (uint64_t& word : detail::state) word = SplitMix64(seed);
}

void ForceSeed(uint64_t seed) {
  seedForced = true;
  forcedSeed = seed;
}

void UnforceSeed() {
  seedForced = false;
}

void SeedFromClock() {
  if (seedForced) {
    Seed(forcedSeed);
    return;
  }
  auto now = std::chrono::system_clock::now().time_since_epoch();
  Seed(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

}  // namespace rnd
