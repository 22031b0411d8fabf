// Exact references for the distribution tests: non-negative big integers
// (enough for counts such as C(1998, 999) or 24^100) and the ratio of two of
// them as an extended real, correct to about 2^-63 relative.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace exact {

class Natural {
 public:
  Natural(uint64_t v = 0) {  // NOLINT: implicit, so sums and products read well
    while (v != 0) {
      limbs_.push_back(static_cast<uint32_t>(v));
      v >>= 32;
    }
  }
  bool IsZero() const { return limbs_.empty(); }

  Natural& operator+=(const Natural& o) {
    if (o.limbs_.size() > limbs_.size()) limbs_.resize(o.limbs_.size(), 0);
    uint64_t carry = 0;
    for (size_t i = 0; i < limbs_.size(); ++i) {
      const uint64_t s = carry + limbs_[i] + (i < o.limbs_.size() ? o.limbs_[i] : 0);
      limbs_[i] = static_cast<uint32_t>(s);
      carry = s >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<uint32_t>(carry));
    return *this;
  }
  Natural& operator*=(uint32_t m) {
    uint64_t carry = 0;
    for (uint32_t& l : limbs_) {
      const uint64_t p = static_cast<uint64_t>(l) * m + carry;
      l = static_cast<uint32_t>(p);
      carry = p >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<uint32_t>(carry));
    Trim();
    return *this;
  }
  // Exact division by a small number that divides this one.
  Natural& operator/=(uint32_t d) {
    uint64_t rest = 0;
    for (size_t i = limbs_.size(); i-- > 0;) {
      const uint64_t cur = (rest << 32) | limbs_[i];
      limbs_[i] = static_cast<uint32_t>(cur / d);
      rest = cur % d;
    }
    Trim();
    return *this;
  }
  // This one must not be below o.
  Natural& operator-=(const Natural& o) {
    int64_t borrow = 0;
    for (size_t i = 0; i < limbs_.size(); ++i) {
      int64_t d =
          static_cast<int64_t>(limbs_[i]) - (i < o.limbs_.size() ? o.limbs_[i] : 0) - borrow;
      borrow = d < 0 ? 1 : 0;
      limbs_[i] = static_cast<uint32_t>(d + (borrow << 32));
    }
    Trim();
    return *this;
  }
  friend Natural operator-(Natural a, const Natural& b) { return a -= b; }
  friend Natural operator*(const Natural& a, const Natural& b) {
    Natural r;
    if (a.IsZero() || b.IsZero()) return r;
    r.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (size_t i = 0; i < a.limbs_.size(); ++i) {
      uint64_t carry = 0;
      for (size_t j = 0; j < b.limbs_.size(); ++j) {
        const uint64_t cur =
            r.limbs_[i + j] + static_cast<uint64_t>(a.limbs_[i]) * b.limbs_[j] + carry;
        r.limbs_[i + j] = static_cast<uint32_t>(cur);
        carry = cur >> 32;
      }
      r.limbs_[i + b.limbs_.size()] = static_cast<uint32_t>(carry);
    }
    r.Trim();
    return r;
  }
  friend Natural operator+(Natural a, const Natural& b) { return a += b; }
  friend bool operator<(const Natural& a, const Natural& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size();
    for (size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i];
    }
    return false;
  }

  // The value as mantissa * 2^exponent with the top 96 bits in the mantissa.
  void Split(long double& mantissa, long& exponent) const {
    mantissa = 0;
    const size_t n = limbs_.size(), take = n < 3 ? n : 3;
    for (size_t i = 0; i < take; ++i) mantissa = mantissa * 4294967296.0L + limbs_[n - 1 - i];
    exponent = 32 * static_cast<long>(n - take);
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<uint32_t> limbs_;
};

// num / den as an extended real (den not zero).
inline long double Ratio(const Natural& num, const Natural& den) {
  if (num.IsZero()) return 0;
  long double a = 0, b = 0;
  long ea = 0, eb = 0;
  num.Split(a, ea);
  den.Split(b, eb);
  return std::ldexp(a / b, static_cast<int>(ea - eb));
}

inline Natural Power(uint32_t base, int exponent) {
  Natural r = 1;
  for (int i = 0; i < exponent; ++i) r *= base;
  return r;
}

// C(n, 0..n).
inline std::vector<Natural> BinomialRow(int n) {
  std::vector<Natural> row(n + 1);
  Natural c = 1;
  for (int k = 0; k <= n; ++k) {
    row[k] = c;
    c *= static_cast<uint32_t>(n - k);
    if (k < n) c /= static_cast<uint32_t>(k + 1);
  }
  return row;
}

inline Natural Binomial(int n, int k) {
  if (k < 0 || k > n) return 0;
  Natural r = 1;
  for (int j = 1; j <= k; ++j) {
    r *= static_cast<uint32_t>(n - k + j);
    r /= static_cast<uint32_t>(j);
  }
  return r;
}

inline Natural Factorial(int n) {
  Natural r = 1;
  for (int j = 2; j <= n; ++j) r *= static_cast<uint32_t>(j);
  return r;
}

// An alternating sum kept as its positive and negative parts, so that only
// their exact difference is ever rounded; Value() needs plus >= minus.
struct SignedSum {
  Natural plus, minus;
  void Add(const Natural& v, bool negative) { (negative ? minus : plus) += v; }
  Natural Value() const { return plus - minus; }
};

// Whether `shown`, a fixed-point text such as "0.3538936388307302", is
// num / den rounded to its decimals: with D its digits read as one integer
// and p its number of decimals, (2D - 1) den <= 2 num 10^p <= (2D + 1) den.
// A value exactly halfway between two such numbers may show either.
inline bool RoundsTo(const Natural& num, const Natural& den, const std::string& shown) {
  uint64_t digits = 0;
  int places = -1;
  for (char ch : shown) {
    if (ch == '.') {
      places = 0;
    } else if (ch >= '0' && ch <= '9') {
      digits = digits * 10 + static_cast<uint64_t>(ch - '0');
      if (places >= 0) ++places;
    } else if (ch != ' ') {
      return false;
    }
  }
  const Natural twice = num * Power(10, std::max(places, 0)) * Natural(2);
  if (Natural(2 * digits + 1) * den < twice) return false;
  return digits == 0 || !(twice < Natural(2 * digits - 1) * den);
}

}  // namespace exact
