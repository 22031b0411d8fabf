// A small exact rational number (128-bit numerator and denominator, kept in
// lowest terms) for reference values of the fits, and the least-squares line
// and parabola solved exactly on integer-centred x.
#pragma once

#include <cmath>
#include <cstdlib>
#include <vector>

struct Rational {
  __int128 num = 0, den = 1;

  Rational() = default;
  Rational(long long n) : num(n) {}  // NOLINT: integers are rationals
  Rational(__int128 n, __int128 d) : num(n), den(d) { Reduce(); }

  static __int128 Gcd(__int128 a, __int128 b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
      const __int128 t = a % b;
      a = b;
      b = t;
    }
    return a == 0 ? 1 : a;
  }
  void Reduce() {
    if (den < 0) num = -num, den = -den;
    const __int128 g = Gcd(num, den);
    num /= g;
    den /= g;
  }
  long double Value() const {
    return static_cast<long double>(num) / static_cast<long double>(den);
  }

  friend Rational operator+(Rational a, Rational b) {
    const __int128 g = Gcd(a.den, b.den);
    return {a.num * (b.den / g) + b.num * (a.den / g), a.den / g * b.den};
  }
  friend Rational operator-(Rational a, Rational b) { return a + Rational(-b.num, b.den); }
  friend Rational operator*(Rational a, Rational b) {
    const __int128 g1 = Gcd(a.num, b.den), g2 = Gcd(b.num, a.den);
    return {(a.num / g1) * (b.num / g2), (a.den / g2) * (b.den / g1)};
  }
  friend Rational operator/(Rational a, Rational b) { return a * Rational(b.den, b.num); }
};

// A point whose x is an integer offset from a centre and whose y is exact.
struct ExactPoint {
  long long t;  // x - centre
  Rational y;
};

struct ExactLine {
  Rational slope, intercept;  // y = slope x + intercept
  Rational rSquared;
};

// The normal equations on t = x - centre, then back to x.
inline ExactLine ExactLeastSquaresLine(const std::vector<ExactPoint>& p, long long centre) {
  Rational n(static_cast<long long>(p.size())), st, sy, stt, sty, syy;
  for (const ExactPoint& q : p) {
    st = st + Rational(q.t);
    sy = sy + q.y;
    stt = stt + Rational(q.t * q.t);
    sty = sty + Rational(q.t) * q.y;
    syy = syy + q.y * q.y;
  }
  const Rational d = n * stt - st * st;
  const Rational slope = (n * sty - st * sy) / d;
  const Rational at0 = (sy - slope * st) / n;  // value at t = 0
  const Rational dy = n * syy - sy * sy;
  const Rational cov = n * sty - st * sy;
  return {slope, at0 - slope * Rational(centre), cov * cov / (d * dy)};
}

struct ExactParabola {
  Rational a, b, c;  // y = a x^2 + b x + c
};

// Cramer's rule on the 3 x 3 normal equations in t, then expanded to x.
inline ExactParabola ExactLeastSquaresParabola(const std::vector<ExactPoint>& p, long long centre) {
  Rational s[5], r[3];
  for (const ExactPoint& q : p) {
    Rational power(1);
    for (int k = 0; k <= 4; ++k) {
      s[k] = s[k] + power;
      if (k <= 2) r[k] = r[k] + power * q.y;
      power = power * Rational(q.t);
    }
  }
  // Rows: [s0 s1 s2 | r0], [s1 s2 s3 | r1], [s2 s3 s4 | r2] for c0, c1, c2.
  auto det = [](Rational a, Rational b, Rational c, Rational d, Rational e, Rational f, Rational g,
                Rational h, Rational i) {
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  };
  const Rational D = det(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
  const Rational c0 = det(r[0], s[1], s[2], r[1], s[2], s[3], r[2], s[3], s[4]) / D;
  const Rational c1 = det(s[0], r[0], s[2], s[1], r[1], s[3], s[2], r[2], s[4]) / D;
  const Rational c2 = det(s[0], s[1], r[0], s[1], s[2], r[1], s[2], s[3], r[2]) / D;
  const Rational m(centre);
  return {c2, c1 - Rational(2) * m * c2, c0 - c1 * m + c2 * m * m};
}
