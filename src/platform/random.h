// The clock and the one seedable random generator (xoshiro256**, its state
// filled from the seed by splitmix64). The draws are inline: the simulations
// make a hundred million of them a second.
#pragma once

#include <cmath>
#include <cstdint>

namespace rnd {

void Seed(uint64_t seed);
void SeedFromClock();           // unless a fixed seed was forced (tests, numbrix-play --seed)
void ForceSeed(uint64_t seed);  // every later SeedFromClock uses this seed
void UnforceSeed();             // SeedFromClock reads the clock again

namespace detail {
inline uint64_t state[4] = {1, 2, 3, 4};
inline uint64_t RotateLeft(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace detail

// 64 random bits: xoshiro256** (Blackman and Vigna), period 2^256 - 1.
inline uint64_t NextBits() {
  uint64_t* s = detail::state;
  const uint64_t result = detail::RotateLeft(s[1] * 5, 7) * 9;
  const uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = detail::RotateLeft(s[3], 45);
  return result;
}

// In [0, 1): k / 2^64 for a uniform k, at most 1 - 2^-64 (the 64-bit
// significand holds all 64 bits exactly).
inline long double UniformReal() {
  return static_cast<long double>(NextBits()) * 0x1p-64L;  // exact: a power of two
}

// 0..n-1 without bias; 0 when n is 0. Lemire's multiply-and-shift: the high
// half of bits * n is uniform in 0..n-1 once the low half is at least
// 2^64 mod n, so the rare draws below that threshold are rejected and no
// residue is favoured. The division for the threshold runs only when a draw
// might be rejected.
inline uint32_t UniformInt(uint32_t n) {
  if (n == 0) return 0;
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
