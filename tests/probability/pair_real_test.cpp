// The pair arithmetic of the probability chains: whole-number products and
// sums of positive terms kept to far beyond an extended real's 64 bits.
#include "probability/pair_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Extended reals with every one of their 64 significand bits set in turn
// patterns, over a wide range of exponents.
std::vector<long double> FullSignificands() {
  std::vector<long double> xs;
  for (int e : {-7000, -300, -1, 0, 5, 2000}) {
    for (long double frac : {1.0L / 3, 2.0L / 7, 0.9999999999999999999L, 0.5L + 0x1p-64L}) {
      xs.push_back(ldexpl(frac, e));
    }
  }
  return xs;
}

#if defined(__SIZEOF_FLOAT128__)
// A product of a 64-bit significand and a factor below 2^14 has at most 78
// bits, so a quadruple real holds it exactly: the pair must give it exactly.
TEST(PairReal, WholeNumberProductsAreExact) {
  for (long double x : FullSignificands()) {
    for (int s : {1, 3, 365, 9999, MaxPairFactor}) {
      const PairReal p = ScaledSum(PairReal{x, 0}, s, PairReal{}, 0);
      EXPECT_TRUE(Wide(p) == WideReal(x) * s) << static_cast<double>(x) << " * " << s;
      EXPECT_LE(std::fabs(p.lo), std::fabs(p.hi) * 0x1p-63L);
      EXPECT_TRUE(Wide(PairProduct(PairReal{x, 0}, s)) == WideReal(x) * s);
    }
  }
}

// x s + y u for terms within a factor 2^20 of each other needs fewer than
// 113 bits: exact too. The low parts carry on: (x + 2^-70 x) s keeps them.
TEST(PairReal, SumsOfTwoProductsAreExact) {
  const std::vector<long double> xs = FullSignificands();
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    const long double x = xs[i], y = xs[i] * 0.7L;
    const PairReal p = ScaledSum(PairReal{x, 0}, 9999, PairReal{y, 0}, 4321);
    EXPECT_TRUE(Wide(p) == WideReal(x) * 9999 + WideReal(y) * 4321) << i;
    const PairReal withLow = ScaledSum(PairReal{x, x * 0x1p-70L}, 3, PairReal{}, 0);
    const WideReal exact = (WideReal(x) + WideReal(x * 0x1p-70L)) * 3;
    EXPECT_LT(fabsl(static_cast<long double>((Wide(withLow) - exact) / exact)), 0x1p-110L) << i;
  }
}

// x / d, and a product of many such factors, as close to the exact value as
// 2^-110: the remainder of the rounded quotient comes out exactly.
TEST(PairReal, QuotientsByWholeNumbersKeepTheirLowParts) {
  for (long double x : FullSignificands()) {
    for (int d : {3, 7, 365, 9999, MaxPairFactor}) {
      const WideReal exact = WideReal(x) / d;
      const PairReal q = PairQuotient(PairReal{x, 0}, d);
      EXPECT_LT(fabsl(static_cast<long double>((Wide(q) - exact) / exact)), 0x1p-110L)
          << static_cast<double>(x) << " / " << d;
      // Multiplied back, the quotient gives x again to the same precision.
      const WideReal back = Wide(PairProduct(q, d));
      EXPECT_LT(fabsl(static_cast<long double>((back - x) / x)), 0x1p-110L);
    }
  }
  // (3/7)^1000 by 1000 factors 3/7, against the quadruple power.
  PairReal p{1, 0};
  WideReal w = 1;
  for (int i = 0; i < 1000; ++i) {
    p = PairQuotient(PairProduct(p, 3), 7);
    w = w * 3 / 7;
  }
  EXPECT_LT(fabsl(static_cast<long double>((Wide(p) - w) / w)), 0x1p-100L);
}

// A long chain of two states, each step sharing each state's k parts out
// between them with the 1/k taken outside in quadruple reals, stays within
// 2^-100 of the same chain run in quadruple reals.
TEST(PairReal, ALongChainKeepsQuadruplePrecision) {
  const int k = 9999;
  PairReal a{1, 0}, b{0, 0};
  WideReal wa = 1, wb = 0, scale = 1;
  for (int step = 1; step <= 2400; ++step) {
    const int s = 1 + step * 37 % (k - 1), u = 1 + step * 101 % (k - 1);
    const PairReal na = ScaledSum(a, s, b, u), nb = ScaledSum(a, k - s, b, k - u);
    a = na;
    b = nb;
    const WideReal nwa = (wa * s + wb * u) / k, nwb = (wa * (k - s) + wb * (k - u)) / k;
    wa = nwa;
    wb = nwb;
    scale /= k;
    if (scale < WideReal(0x1p-8000L)) {  // brought back before it underflows
      a = PairTimesPowerOfTwo(a, 0x1p-8000L);
      b = PairTimesPowerOfTwo(b, 0x1p-8000L);
      scale *= WideReal(ldexpl(1.0L, 8000));
    }
  }
  EXPECT_LT(fabsl(static_cast<long double>((Wide(a) * scale - wa) / wa)), 0x1p-100L);
  EXPECT_LT(fabsl(static_cast<long double>((Wide(b) * scale - wb) / wb)), 0x1p-100L);
  // The same chain in extended reals is off by far more.
  long double la = 1, lb = 0;
  for (int step = 1; step <= 2400; ++step) {
    const int s = 1 + step * 37 % (k - 1), u = 1 + step * 101 % (k - 1);
    const long double na = (la * s + lb * u) / k, nb = (la * (k - s) + lb * (k - u)) / k;
    la = na;
    lb = nb;
  }
  EXPECT_GT(fabsl(static_cast<long double>((WideReal(la) - wa) / wa)), 0x1p-90L);
}

// Sums of positive pairs keep what the high parts cannot hold.
TEST(PairReal, SumsKeepTheLowParts) {
  const PairReal a{1, 0x1p-70L}, b{0x1p-66L, 0x1p-100L};
  EXPECT_TRUE(Wide(PairSum(a, b)) ==
              WideReal(1) + WideReal(0x1p-66L) + WideReal(0x1p-70L) + WideReal(0x1p-100L));
}
#endif

}  // namespace
