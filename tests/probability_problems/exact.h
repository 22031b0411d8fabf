// Exact non-negative integers for reference values: sums and products of
// binomial terms are formed exactly and only their quotient is rounded, to
// about 1e-19 relative, by Ratio.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace exact {

class Big {
 public:
  Big(uint64_t v = 0) {
    while (v) {
      limbs_.push_back(static_cast<uint32_t>(v));
      v >>= 32;
    }
  }

  bool IsZero() const { return limbs_.empty(); }

  Big& operator+=(const Big& b) {
    uint64_t carry = 0;
    if (limbs_.size() < b.limbs_.size()) limbs_.resize(b.limbs_.size(), 0);
    for (size_t i = 0; i < limbs_.size(); ++i) {
      carry += static_cast<uint64_t>(limbs_[i]) + (i < b.limbs_.size() ? b.limbs_[i] : 0);
      limbs_[i] = static_cast<uint32_t>(carry);
      carry >>= 32;
    }
    if (carry) limbs_.push_back(static_cast<uint32_t>(carry));
    return *this;
  }

  // *this must not be below b.
  Big& operator-=(const Big& b) {
    int64_t borrow = 0;
    for (size_t i = 0; i < limbs_.size(); ++i) {
      int64_t d =
          static_cast<int64_t>(limbs_[i]) - (i < b.limbs_.size() ? b.limbs_[i] : 0) - borrow;
      borrow = d < 0;
      limbs_[i] = static_cast<uint32_t>(d + (borrow << 32));
    }
    Trim();
    return *this;
  }

  Big& operator*=(uint32_t m) {
    uint64_t carry = 0;
    for (auto& l : limbs_) {
      carry += static_cast<uint64_t>(l) * m;
      l = static_cast<uint32_t>(carry);
      carry >>= 32;
    }
    if (carry) limbs_.push_back(static_cast<uint32_t>(carry));
    Trim();
    return *this;
  }

  // Exact division: d must divide *this.
  Big& operator/=(uint32_t d) {
    uint64_t rest = 0;
    for (size_t i = limbs_.size(); i-- > 0;) {
      uint64_t cur = (rest << 32) | limbs_[i];
      limbs_[i] = static_cast<uint32_t>(cur / d);
      rest = cur % d;
    }
    Trim();
    return *this;
  }

  friend Big operator*(const Big& a, const Big& b) {
    Big r;
    if (a.IsZero() || b.IsZero()) return r;
    r.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (size_t i = 0; i < a.limbs_.size(); ++i) {
      uint64_t carry = 0;
      for (size_t j = 0; j < b.limbs_.size(); ++j) {
        carry += static_cast<uint64_t>(a.limbs_[i]) * b.limbs_[j] + r.limbs_[i + j];
        r.limbs_[i + j] = static_cast<uint32_t>(carry);
        carry >>= 32;
      }
      r.limbs_[i + b.limbs_.size()] += static_cast<uint32_t>(carry);
    }
    r.Trim();
    return r;
  }
  friend Big operator+(Big a, const Big& b) { return a += b; }
  friend Big operator-(Big a, const Big& b) { return a -= b; }

  friend bool operator<(const Big& a, const Big& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size();
    for (size_t i = a.limbs_.size(); i-- > 0;)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i];
    return false;
  }

  // The value as mantissa * 2^exponent with the top 64 bits in the mantissa.
  void Split(long double& mantissa, long& exponent) const {
    if (IsZero()) {
      mantissa = 0;
      exponent = 0;
      return;
    }
    size_t n = limbs_.size();
    uint32_t top = limbs_[n - 1];
    uint64_t mid = n >= 2 ? limbs_[n - 2] : 0, low = n >= 3 ? limbs_[n - 3] : 0;
    int lead = __builtin_clz(top);  // zero bits above the top bit of the top limb
    unsigned __int128 all = (static_cast<unsigned __int128>(top) << 64) |
                            (static_cast<unsigned __int128>(mid) << 32) | low;
    all <<= 32 + lead;  // the top bit to bit 127
    mantissa = static_cast<long double>(static_cast<uint64_t>(all >> 64));
    exponent = static_cast<long>(32 * n) - lead - 64;
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<uint32_t> limbs_;
};

inline Big Power(uint32_t base, int e) {
  Big r(1), b(base);
  while (e > 0) {
    if (e & 1) r = r * b;
    b = b * b;
    e >>= 1;
  }
  return r;
}

inline Big Binomial(int n, int k) {
  if (k < 0 || k > n) return Big(0);
  Big r(1);
  for (int j = 1; j <= k; ++j) {
    r *= static_cast<uint32_t>(n - k + j);
    r /= static_cast<uint32_t>(j);
  }
  return r;
}

inline Big Factorial(int n) {
  Big r(1);
  for (int j = 2; j <= n; ++j) r *= static_cast<uint32_t>(j);
  return r;
}

// num / den rounded to long double (about 1e-19 relative).
inline long double Ratio(const Big& num, const Big& den) {
  long double mn, md;
  long en, ed;
  num.Split(mn, en);
  den.Split(md, ed);
  if (mn == 0) return 0;
  return ldexpl(mn / md, static_cast<int>(en - ed));
}

// A signed sum kept as two non-negative parts; Value() requires plus >= minus.
struct SignedSum {
  Big plus, minus;
  void Add(const Big& v, bool negative) { (negative ? minus : plus) += v; }
  Big Value() const { return plus - minus; }
};

}  // namespace exact
