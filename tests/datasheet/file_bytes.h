// A minimal writer of the data files' bytes, independent of the program's
// own: x87 reals built from frexp, labels and overlay records put together by
// hand, and files written and read back whole.
#pragma once

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testfiles {

using Bytes = std::vector<uint8_t>;

// The ten x87 bytes of a finite value (normal or zero).
inline Bytes Real(long double v) {
  Bytes b(10, 0);
  if (v == 0) return b;
  int e = 0;
  const long double m = std::frexp(std::fabs(v), &e);  // |v| = m * 2^e, m in [0.5, 1)
  const uint64_t significand = static_cast<uint64_t>(std::ldexp(m, 64));
  const int exponent = e - 1 + 16383;
  for (int i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(significand >> (8 * i));
  b[8] = static_cast<uint8_t>(exponent & 0xFF);
  b[9] = static_cast<uint8_t>((exponent >> 8) | (v < 0 ? 0x80 : 0));
  return b;
}

// Exponent 0x7FFF: an infinity (only the integer bit) or a quiet NaN.
inline Bytes Special(bool nan, bool negative) {
  Bytes b(10, 0);
  b[7] = nan ? 0xC0 : 0x80;
  b[8] = 0xFF;
  b[9] = negative ? 0xFF : 0x7F;
  return b;
}
inline Bytes NaN() {
  return Special(true, false);
}
inline Bytes Infinity(bool negative = false) {
  return Special(false, negative);
}

inline Bytes& operator+=(Bytes& a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
inline Bytes operator+(Bytes a, const Bytes& b) {
  return a += b;
}

inline Bytes Reals(std::initializer_list<long double> values) {
  Bytes out;
  for (long double v : values) out += Real(v);
  return out;
}

// A value file: counts, values row by row, and optionally the format.
inline Bytes ValueFile(long double rows, long double columns,
                       const std::vector<long double>& values) {
  Bytes out = Real(rows) + Real(columns);
  for (long double v : values) out += Real(v);
  return out;
}

inline Bytes Labels(std::initializer_list<std::string> labels) {
  Bytes out;
  for (const std::string& l : labels) {
    out.push_back(static_cast<uint8_t>(l.size()));
    out.insert(out.end(), l.begin(), l.end());
  }
  return out;
}

inline Bytes OverlayRecord(long double x, long double y, const std::string& text, int length = -1) {
  Bytes out = Real(x) + Real(y);
  out.push_back(static_cast<uint8_t>(length < 0 ? text.size() : length));
  out.insert(out.end(), text.begin(), text.end());
  out.resize(71, 0);
  return out;
}

inline void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline bool ReadFile(const std::string& path, Bytes& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

}  // namespace testfiles
