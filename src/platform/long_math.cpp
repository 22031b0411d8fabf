// Elementary functions to the full precision of long double (LDBL_MANT_DIG
// bits, 64 on the x87 and 113 in binary128), by range reduction with split
// constants, argument halving and series. The constants (ln 2, pi/2 and the
// bits of 2/pi for reducing huge trigonometric arguments) are computed here
// in exact integer arithmetic on first use, so no digits are copied in.
#include "platform/long_math.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace lmath {

namespace {

constexpr int Digits = LDBL_MANT_DIG;
constexpr long double Epsilon = LDBL_EPSILON;

// ---- Big numbers: N stands for N * 2^-scale; 32-bit limbs, lowest first ----

using Limbs = std::vector<uint32_t>;

Limbs PowerOfTwo(int bits) {
  Limbs n(static_cast<size_t>(bits) / 32 + 2, 0);
  n[bits / 32] = uint32_t{1} << (bits % 32);
  return n;
}

void DivideSmall(Limbs& n, uint32_t d) {
  uint64_t rest = 0;
  for (size_t i = n.size(); i-- > 0;) {
    const uint64_t current = rest << 32 | n[i];
    n[i] = static_cast<uint32_t>(current / d);
    rest = current % d;
  }
}

void MultiplySmall(Limbs& n, uint32_t m) {
  uint64_t carry = 0;
  for (uint32_t& limb : n) {
    const uint64_t current = uint64_t{limb} * m + carry;
    limb = static_cast<uint32_t>(current);
    carry = current >> 32;
  }
}

// a += b and a -= b (a >= b), b no longer than a.
void Add(Limbs& a, const Limbs& b) {
  uint64_t carry = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const uint64_t current = uint64_t{a[i]} + (i < b.size() ? b[i] : 0) + carry;
    a[i] = static_cast<uint32_t>(current);
    carry = current >> 32;
  }
}

void Subtract(Limbs& a, const Limbs& b) {
  uint64_t borrow = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const uint64_t current = uint64_t{a[i]} - (i < b.size() ? b[i] : 0) - borrow;
    a[i] = static_cast<uint32_t>(current);
    borrow = current >> 63;
  }
}

bool IsZero(const Limbs& n) {
  return std::all_of(n.begin(), n.end(), [](uint32_t limb) { return limb == 0; });
}

bool Bit(const Limbs& n, int j) {
  return j >= 0 && static_cast<size_t>(j / 32) < n.size() && ((n[j / 32] >> (j % 32)) & 1) != 0;
}

int TopBit(const Limbs& n) {
  for (size_t i = n.size(); i-- > 0;)
    if (n[i] != 0) return static_cast<int>(i * 32) + 31 - std::countl_zero(n[i]);
  return -1;
}

// The bits top, top - 1, ..., top - count + 1 of n (count <= Digits, so the
// sum is exact), bit j weighing 2^(j - scale).
long double BitsValue(const Limbs& n, int top, int count, int scale) {
  long double value = 0;
  for (int j = top; j > top - count; --j)
    if (Bit(n, j)) value += std::ldexp(1.0L, j - scale);
  return value;
}

// atan(1/n), or atanh(1/n), times 2^bits by the series of odd powers; each
// term is cut, so the sum falls short by less than its number of terms.
Limbs ArcTanOfInverse(uint32_t n, int bits, bool hyperbolic) {
  Limbs power = PowerOfTwo(bits);
  DivideSmall(power, n);
  Limbs sum = power;
  for (uint32_t k = 3; !IsZero(power); k += 2) {
    DivideSmall(power, n * n);
    Limbs term = power;
    DivideSmall(term, k);
    if (hyperbolic || k % 4 == 1)
      Add(sum, term);
    else
      Subtract(sum, term);
  }
  return sum;
}

// pi/2 = 8 atan(1/5) - 2 atan(1/239), times 2^bits.
Limbs HalfPiTimesPowerOfTwo(int bits) {
  Limbs a = ArcTanOfInverse(5, bits, false);
  Limbs b = ArcTanOfInverse(239, bits, false);
  MultiplySmall(a, 8);
  MultiplySmall(b, 2);
  Subtract(a, b);
  return a;
}

// ---- The constants in long double pieces ----

constexpr int SeriesTerms = 128;

// A multiple k of pi/2 with |k| < 2^CodyWaiteBits times each of the first two
// pieces is exact.
constexpr int CodyWaiteBits = 24;

struct Constants {
  long double ln2Hi, ln2Lo;  // ln2Hi with Digits - 16 bits: k ln2Hi exact for |k| < 2^16
  long double inverseLn2;
  long double halfPiHi, halfPiLo;         // Digits bits each
  long double halfPi1, halfPi2, halfPi3;  // Digits - CodyWaiteBits, the same, Digits
  long double twoOverPi, quarterPi;
  long double sqrtHalf;
  // 1/n and 1/(n (n + 1)): the series multiply by them, as a division costs
  // several multiplications in software binary128.
  long double inverse[SeriesTerms], inversePair[SeriesTerms];
};

const Constants& K() {
  static const Constants constants = [] {
    Constants c{};
    const int bits = 4 * Digits + 64;  // the last 64 hold the series' shortfall
    Limbs ln2 = ArcTanOfInverse(3, bits, true);
    MultiplySmall(ln2, 2);  // ln 2 = 2 atanh(1/3)
    int top = TopBit(ln2);
    c.ln2Hi = BitsValue(ln2, top, Digits - 16, bits);
    c.ln2Lo = BitsValue(ln2, top - (Digits - 16), Digits, bits);
    c.inverseLn2 = 1 / (c.ln2Hi + c.ln2Lo);
    const Limbs halfPi = HalfPiTimesPowerOfTwo(bits);
    top = TopBit(halfPi);
    c.halfPiHi = BitsValue(halfPi, top, Digits, bits);
    c.halfPiLo = BitsValue(halfPi, top - Digits, Digits, bits);
    const int piece = Digits - CodyWaiteBits;
    c.halfPi1 = BitsValue(halfPi, top, piece, bits);
    c.halfPi2 = BitsValue(halfPi, top - piece, piece, bits);
    c.halfPi3 = BitsValue(halfPi, top - 2 * piece, Digits, bits);
    c.twoOverPi = 1 / c.halfPiHi;
    c.quarterPi = c.halfPiHi / 2;
    c.sqrtHalf = std::sqrt(0.5L);
    for (int n = 1; n < SeriesTerms; ++n) {
      c.inverse[n] = 1.0L / n;
      c.inversePair[n] = 1.0L / (static_cast<long double>(n) * (n + 1));
    }
    return c;
  }();
  return constants;
}

// ---- Exact sums and products of two long doubles ----

void TwoSum(long double a, long double b, long double& sum, long double& error) {
  sum = a + b;
  const long double b1 = sum - a;
  error = (a - (sum - b1)) + (b - b1);
}

// Veltkamp's split into two halves whose products are exact.
void SplitHalves(long double a, long double& high, long double& low) {
  const long double factor = std::ldexp(1.0L, (Digits + 1) / 2) + 1;
  const long double t = factor * a;
  high = t - (t - a);
  low = a - high;
}

void TwoProduct(long double a, long double b, long double& product, long double& error) {
  product = a * b;
  long double ah, al, bh, bl;
  SplitHalves(a, ah, al);
  SplitHalves(b, bh, bl);
  error = ((ah * bh - product) + ah * bl + al * bh) + al * bl;
}

// ---- exp and log ----

// exp(r) - 1 for |r| <= 0.35: the series on r / 2^8, then eight doublings
// e(2s) = e(s) (e(s) + 2), which keep the relative error small.
long double Expm1Reduced(long double r) {
  if (std::fabs(r) < Epsilon) return r + r * r / 2;  // halving would lose a tiny r
  constexpr int Halvings = 8;
  const long double s = std::ldexp(r, -Halvings);
  long double term = s, sum = s;
  const Constants& k = K();
  for (int n = 2; n < SeriesTerms && std::fabs(term) > std::fabs(sum) * (Epsilon / 4); ++n) {
    term *= s * k.inverse[n];
    sum += term;
  }
  for (int i = 0; i < Halvings; ++i) sum *= sum + 2;
  return sum;
}

// x = k ln 2 + r with |r| about ln 2 / 2 at most; r is exact but for the last
// product's rounding.
long double ReduceLn2(long double x, int& k) {
  const long double whole = std::rint(x * K().inverseLn2);
  k = static_cast<int>(whole);
  return (x - whole * K().ln2Hi) - whole * K().ln2Lo;
}

// log((1 + s) / (1 - s)) = 2 atanh(s) by its odd series, for |s| <= 0.18.
long double TwoAtanh(long double s) {
  const long double s2 = s * s;
  const Constants& k = K();
  long double power = s, sum = s;
  for (int n = 3; n < SeriesTerms; n += 2) {
    power *= s2;
    const long double term = power * k.inverse[n];
    if (std::fabs(term) <= std::fabs(sum) * (Epsilon / 4)) break;
    sum += term;
  }
  return 2 * sum;
}

// Beyond these exp overflows, or is below the least subnormal, in every format.
constexpr long double ExpOverflow = 11357, ExpUnderflow = -11500;

// ---- sin and cos ----

// Bits of 2/pi after the point that a reduction may need: the lowest bit of
// the largest argument is 2^(LDBL_MAX_EXP - Digits), and below it come
// Digits + GuardBits bits of the product.
constexpr int GuardBits = 2 * Digits + 64;
constexpr int TableBits = LDBL_MAX_EXP + GuardBits + 64;

// floor(2/pi * 2^TableBits), by long division of a power of two by pi/2.
const Limbs& TwoOverPiBits() {
  static const Limbs bits = [] {
    const int precision = TableBits + 64;
    const Limbs halfPi = HalfPiTimesPowerOfTwo(precision);
    Limbs rest = PowerOfTwo(precision);
    rest.resize(halfPi.size() + 1, 0);
    Limbs quotient(TableBits / 32 + 1, 0);
    for (int j = TableBits - 1; j >= 0; --j) {
      uint32_t carry = 0;
      for (uint32_t& limb : rest) {
        const uint32_t next = limb >> 31;
        limb = limb << 1 | carry;
        carry = next;
      }
      bool atLeast = true;  // rest >= halfPi
      for (size_t i = rest.size(); i-- > 0;) {
        const uint32_t h = i < halfPi.size() ? halfPi[i] : 0;
        if (rest[i] != h) {
          atLeast = rest[i] > h;
          break;
        }
      }
      if (atLeast) {
        Subtract(rest, halfPi);
        quotient[j / 32] |= uint32_t{1} << (j % 32);
      }
    }
    return quotient;
  }();
  return bits;
}

Limbs Multiply(const Limbs& a, const Limbs& b) {
  Limbs product(a.size() + b.size(), 0);
  for (size_t i = 0; i < a.size(); ++i) {
    uint64_t carry = 0;
    for (size_t j = 0; j < b.size(); ++j) {
      const uint64_t current = uint64_t{a[i]} * b[j] + product[i + j] + carry;
      product[i + j] = static_cast<uint32_t>(current);
      carry = current >> 32;
    }
    product[i + b.size()] = static_cast<uint32_t>(carry);
  }
  return product;
}

// For a huge x >= 0: x = n pi/2 + hi + lo with |hi + lo| <= pi/4, from the bits
// of 2/pi that matter (Payne and Hanek's reduction). Returns n mod 4.
int ReduceHuge(long double x, long double& hi, long double& lo) {
  const Limbs& table = TwoOverPiBits();
  int exponent = 0;
  long double m = std::ldexp(std::frexp(x, &exponent), Digits);  // a whole number
  const int q = exponent - Digits;                               // x = m 2^q
  // x 2/pi = m sum b_i 2^(q - i), b_i the bit i after the point. Bits with
  // q - i >= 2 add multiples of 4; those past `last` add below 2^-GuardBits.
  const int first = std::max(1, q - 1), last = q + Digits + GuardBits;
  Limbs window(static_cast<size_t>(last - first) / 32 + 1, 0);
  for (int i = first; i <= last; ++i)
    if (Bit(table, TableBits - i)) window[(last - i) / 32] |= uint32_t{1} << ((last - i) % 32);
  Limbs mantissa;
  for (; m > 0; m = std::ldexp(m - std::fmod(m, 4294967296.0L), -32))
    mantissa.push_back(static_cast<uint32_t>(std::fmod(m, 4294967296.0L)));
  Limbs product = Multiply(window, mantissa);
  // x 2/pi mod 4 = product * 2^-point
  const int point = Digits + GuardBits;
  int n = (Bit(product, point) ? 1 : 0) + (Bit(product, point + 1) ? 2 : 0);
  const bool upper = Bit(product, point - 1);  // fraction >= 1/2: from the next multiple
  Limbs fraction(static_cast<size_t>(point) / 32 + 1, 0);
  for (int j = 0; j < point; ++j)
    if (Bit(product, j)) fraction[j / 32] |= uint32_t{1} << (j % 32);
  if (upper) {
    Limbs whole = PowerOfTwo(point);
    whole.resize(fraction.size(), 0);
    Subtract(whole, fraction);
    fraction = whole;
    n = (n + 1) % 4;
  }
  const int top = TopBit(fraction);
  const long double fh = BitsValue(fraction, top, Digits, point);
  const long double fl = BitsValue(fraction, top - Digits, Digits, point);
  long double product1, error;
  TwoProduct(fh, K().halfPiHi, product1, error);
  const long double tail = error + (fh * K().halfPiLo + fl * K().halfPiHi);
  hi = product1 + tail;
  lo = (product1 - hi) + tail;
  if (upper) hi = -hi, lo = -lo;
  return n;
}

// x >= 0 as n pi/2 + hi + lo, |hi| at most a little above pi/4; n mod 4.
int ReduceHalfPi(long double x, long double& hi, long double& lo) {
  if (x <= K().quarterPi) {
    hi = x, lo = 0;
    return 0;
  }
  if (x >= std::ldexp(1.0L, CodyWaiteBits - 1)) return ReduceHuge(x, hi, lo);
  // Cody and Waite: the first two products are exact, and so is x - k p1.
  const long double k = std::rint(x * K().twoOverPi);
  const long double t = x - k * K().halfPi1;
  long double r, error;
  TwoSum(t, -k * K().halfPi2, r, error);
  const long double tail = error - k * K().halfPi3;
  hi = r + tail;
  lo = (r - hi) + tail;
  return static_cast<int>(static_cast<int64_t>(k) % 4);
}

// sin and cos of hi + lo for |hi| up to a little above pi/4, lo below an ulp
// of hi: the series on hi, and lo by the first terms of the derivative.
long double SinReduced(long double hi, long double lo) {
  const long double h2 = hi * hi;
  const Constants& k = K();
  long double term = hi, tail = 0;
  for (int n = 2; n < SeriesTerms - 1; n += 2) {
    term *= -h2 * k.inversePair[n];
    if (std::fabs(term) <= std::fabs(hi) * (Epsilon / 8)) break;
    tail += term;
  }
  return hi + (tail + lo * (1 - h2 / 2));
}

long double CosReduced(long double hi, long double lo) {
  const long double h2 = hi * hi;
  const Constants& k = K();
  long double term = 1, tail = 0;
  for (int n = 1; n < SeriesTerms - 1; n += 2) {
    term *= -h2 * k.inversePair[n];
    if (std::fabs(term) <= Epsilon / 8) break;
    tail += term;
  }
  return 1 + (tail - lo * hi);
}

// ---- atan ----

// atan(a) for 0 <= a <= 1: halvings atan(a) = 2 atan(a / (1 + sqrt(1 + a^2)))
// take a below 0.05 (four at most), then the odd series.
long double AtanReduced(long double a) {
  int halvings = 0;
  for (; a > 0.05L; ++halvings) a /= 1 + std::sqrt(1 + a * a);
  const long double a2 = a * a;
  const Constants& k = K();
  long double power = a, sum = a;
  for (int n = 3; n < SeriesTerms; n += 2) {
    power *= -a2;
    const long double term = power * k.inverse[n];
    if (std::fabs(term) <= std::fabs(sum) * (Epsilon / 4)) break;
    sum += term;
  }
  return std::ldexp(sum, halvings);
}

// ---- pow ----

bool IsWhole(long double y) {
  return std::isfinite(y) && std::trunc(y) == y;
}

bool IsOddWhole(long double y) {
  return IsWhole(y) && std::fmod(y, 2.0L) != 0;
}

// x^y for finite x > 0 and finite y: a whole y of modest size by squarings
// of the significand, the power of two kept apart (exact where the powers
// are: 10^k, 2^k), else exp(y log x).
long double PowPositive(long double x, long double y) {
  const long double a = std::fabs(y);
  if (!IsWhole(y) || a > 65536) return Exp(y * Log(x));
  int exponent = 0;
  long double base = std::frexp(x, &exponent), result = 1;
  int64_t baseExponent = exponent, resultExponent = 0;
  for (auto n = static_cast<uint64_t>(a);;) {
    if (n & 1) {
      result = std::frexp(result * base, &exponent);
      resultExponent += baseExponent + exponent;
    }
    n >>= 1;
    if (n == 0) break;
    base = std::frexp(base * base, &exponent);
    baseExponent = 2 * baseExponent + exponent;
  }
  if (y < 0) result = 1 / result, resultExponent = -resultExponent;
  const int64_t limit = 2 * (LDBL_MAX_EXP + LDBL_MANT_DIG);  // beyond it 0 or infinity
  return std::ldexp(result, static_cast<int>(std::clamp(resultExponent, -limit, limit)));
}

}  // namespace

long double Exp(long double x) {
  if (std::isnan(x)) return x;
  if (x > ExpOverflow) return HUGE_VALL;
  if (x < ExpUnderflow) return 0;
  int k = 0;
  const long double r = ReduceLn2(x, k);
  return std::ldexp(1 + Expm1Reduced(r), k);
}

long double Expm1(long double x) {
  if (std::isnan(x) || x == 0) return x;
  if (std::fabs(x) <= 0.34L) return Expm1Reduced(x);
  if (x > ExpOverflow) return HUGE_VALL;
  if (x < -(Digits + 2) * 0.6931L) return -1;  // e^x is below half an ulp of 1
  int k = 0;
  const long double e = Expm1Reduced(ReduceLn2(x, k));
  if (k >= Digits) return std::ldexp(1 + e, k) - 1;
  return std::ldexp(e, k) + (std::ldexp(1.0L, k) - 1);  // 2^k - 1 is exact
}

long double Log(long double x) {
  if (std::isnan(x) || x == HUGE_VALL) return x;
  if (x == 0) return -HUGE_VALL;
  if (x < 0) return std::numeric_limits<long double>::quiet_NaN();
  int exponent = 0;
  long double f = std::frexp(x, &exponent);
  if (f < K().sqrtHalf) f *= 2, --exponent;
  const long double k = exponent;
  return k * K().ln2Hi + (k * K().ln2Lo + TwoAtanh((f - 1) / (f + 1)));  // f - 1 is exact
}

long double Log1p(long double x) {
  if (std::isnan(x) || x == 0 || x == HUGE_VALL) return x;
  if (x == -1) return -HUGE_VALL;
  if (x < -1) return std::numeric_limits<long double>::quiet_NaN();
  if (std::fabs(x) < Epsilon) return x - x * x / 2;  // x / 2 below would lose a tiny x
  if (x > -0.29L && x < 0.41L) return TwoAtanh(x / (2 + x));
  const long double u = 1 + x;
  return Log(u) + (x - (u - 1)) / u;  // with the part of x that 1 + x lost
}

long double Sin(long double x) {
  if (!std::isfinite(x)) return x - x;
  long double hi = 0, lo = 0;
  long double r = 0;
  switch (ReduceHalfPi(std::fabs(x), hi, lo)) {
    case 0:
      r = SinReduced(hi, lo);
      break;
    case 1:
      r = CosReduced(hi, lo);
      break;
    case 2:
      r = -SinReduced(hi, lo);
      break;
    default:
      r = -CosReduced(hi, lo);
      break;
  }
  return std::signbit(x) ? -r : r;
}

long double Cos(long double x) {
  if (!std::isfinite(x)) return x - x;
  long double hi = 0, lo = 0;
  switch (ReduceHalfPi(std::fabs(x), hi, lo)) {
    case 0:
      return CosReduced(hi, lo);
    case 1:
      return -SinReduced(hi, lo);
    case 2:
      return -CosReduced(hi, lo);
    default:
      return SinReduced(hi, lo);
  }
}

long double Atan(long double x) {
  if (std::isnan(x)) return x;
  const long double a = std::fabs(x);
  const long double r =
      a <= 1 ? AtanReduced(a) : K().halfPiHi - (AtanReduced(1 / a) - K().halfPiLo);
  return std::signbit(x) ? -r : r;
}

long double Pow(long double x, long double y) {
  if (y == 0 || x == 1) return 1;
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const bool oddY = IsOddWhole(y);
  if (x == 0) {
    if (y < 0) return oddY ? std::copysign(HUGE_VALL, x) : HUGE_VALL;
    return oddY ? x : 0;
  }
  if (std::isinf(y)) {
    const long double a = std::fabs(x);
    if (a == 1) return 1;
    return (a < 1) == (y < 0) ? HUGE_VALL : 0;
  }
  if (std::isinf(x)) {
    const long double magnitude = y < 0 ? 0 : HUGE_VALL;
    return x < 0 && oddY ? -magnitude : magnitude;
  }
  if (x < 0) {
    if (!IsWhole(y)) return std::numeric_limits<long double>::quiet_NaN();
    return oddY ? -PowPositive(-x, y) : PowPositive(-x, y);
  }
  return PowPositive(x, y);
}

}  // namespace lmath
