// xoshiro256** (Blackman and Vigna): 256 bits of state, period 2^256 - 1, and a
// good 64-bit output. The seed is spread over the state with splitmix64, which
// never leaves it all zero.
#include "platform/random.h"

#include <chrono>
#include <cmath>

namespace rnd {

namespace {

uint64_t state[4] = {1, 2, 3, 4};
bool seedForced = false;
uint64_t forcedSeed = 0;

uint64_t RotateLeft(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Seed(uint64_t seed) {
  for (uint64_t& word : state) word = SplitMix64(seed);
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

uint64_t NextBits() {
  uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
  uint64_t t = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = RotateLeft(state[3], 45);
  return result;
}

long double UniformReal() {
  // The 64-bit significand holds all 64 bits exactly, so the result is k / 2^64
  // for a uniform k, at most 1 - 2^-64.
  return std::ldexp(static_cast<long double>(NextBits()), -64);
}

uint32_t UniformInt(uint32_t n) {
  if (n == 0) return 0;
  // Lemire's multiply-and-shift: the high half of bits * n is uniform in 0..n-1
  // once the low half is at least 2^64 mod n, so the rare draws below that
  // threshold are rejected and no residue is favoured. The division that
  // computes the threshold runs only when a draw might be rejected.
  unsigned __int128 product = static_cast<unsigned __int128>(NextBits()) * n;
  uint64_t low = static_cast<uint64_t>(product);
  if (low < n) {
    const uint64_t threshold = (0 - static_cast<uint64_t>(n)) % n;
    while (low < threshold) {
      product = static_cast<unsigned __int128>(NextBits()) * n;
      low = static_cast<uint64_t>(product);
    }
  }
  return static_cast<uint32_t>(product >> 64);
}

}  // namespace rnd
