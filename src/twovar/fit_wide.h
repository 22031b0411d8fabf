// Wide reals for the fits: a value carried as the unevaluated sum hi + lo of
// two long doubles (about 128 bits of mantissa), built from the error-free
// transformations TwoSum (Knuth) and TwoProduct (Dekker, with Veltkamp's
// split of the 64-bit mantissa into two halves of 32 bits). The fits
// accumulate their sums and solve their small systems in this form, so that
// centring data with a large offset and expanding a centred parabola back to
// powers of x lose no digit a long double can hold.
#pragma once

#include <cmath>

struct Wide {
  long double hi = 0, lo = 0;
  Wide() = default;
  Wide(long double v) : hi(v) {}  // NOLINT: a long double is a wide value
  Wide(long double h, long double l) : hi(h), lo(l) {}
  long double Value() const { return hi + lo; }
};

namespace wide_detail {

// a + b = s + e exactly.
inline Wide TwoSum(long double a, long double b) {
  const long double s = a + b;
  const long double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}
// a + b = s + e exactly, when |a| >= |b|.
inline Wide QuickTwoSum(long double a, long double b) {
  const long double s = a + b;
  return {s, b - (s - a)};
}

// a = hi + lo with hi and lo of at most 32 significant bits each.
inline Wide Split(long double a) {
  constexpr long double Splitter = 4294967297.0L;  // 2^32 + 1
  const long double c = Splitter * a;
  const long double hi = c - (c - a);
  return {hi, a - hi};
}
// a b = p + e exactly (for |a|, |b| well inside the range: the fits' values
// stay below 1E1100, the range ends near 1E4932).
inline Wide TwoProduct(long double a, long double b) {
  const long double p = a * b;
  const Wide x = Split(a), y = Split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

}  // namespace wide_detail

inline Wide operator+(const Wide& a, const Wide& b) {
  using namespace wide_detail;
  Wide s = TwoSum(a.hi, b.hi);
  const Wide t = TwoSum(a.lo, b.lo);
  s = QuickTwoSum(s.hi, s.lo + t.hi);
  return QuickTwoSum(s.hi, s.lo + t.lo);
}
inline Wide operator-(const Wide& a) {
  return {-a.hi, -a.lo};
}
inline Wide operator-(const Wide& a, const Wide& b) {
  return a + (-b);
}
inline Wide operator*(const Wide& a, const Wide& b) {
  const Wide p = wide_detail::TwoProduct(a.hi, b.hi);
  return wide_detail::QuickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}
// Long division in three steps, each correcting the remainder of the last.
inline Wide operator/(const Wide& a, const Wide& b) {
  const long double q1 = a.hi / b.hi;
  Wide r = a - b * Wide(q1);
  const long double q2 = r.hi / b.hi;
  r = r - b * Wide(q2);
  const long double q3 = r.hi / b.hi;
  return wide_detail::QuickTwoSum(q1, q2) + Wide(q3);
}
inline Wide& operator+=(Wide& a, const Wide& b) {
  return a = a + b;
}
