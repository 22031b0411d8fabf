// The hypergeometric distribution h(a + b, a, c; x): red balls in a sample of
// c drawn without replacement from an urn of a red and b blue balls.
#pragma once

#include <cstdint>

constexpr int16_t UrnMaxBalls = 999;  // reds and blues each

// C(a, x) C(b, c - x) / C(a + b, c) as one running product of the three
// coefficients' factors (each written with its smaller k), a factor of the
// numerator taken while the product is below HugeLimit and one of the
// denominator while it is above TinyLimit, so it neither overflows nor
// underflows. For computedLow <= x <= computedHigh.
long double HypergeometricTerm(int a, int b, int c, int x);

// The table for a reds, b blues and a sample of c: computed range
// max(c - b, 0)..min(a, c); mean c a / (a + b), standard deviation
// sqrt(b / (a + b) * mean * (a + b - c) / (a + b - 1)); valid. An urn with
// fewer balls than the sample leaves the table empty; the mean is 0 for an
// empty urn and the standard deviation 0 for an urn of fewer than two balls.
void ComputeHypergeometric(int16_t reds, int16_t blues, int16_t sample);

// The "Hypergeometric" window (H in the Probability Menu).
void HypergeometricWindow();
