// Code page 437 and Unicode.
#include "platform/cp437.h"

namespace cp437 {

namespace {

// Unicode equivalents of the codes 0..31 (the PC's picture characters),
// 127 and 128..255. Code 0 shows as a blank.
constexpr char32_t kLow[32] = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                               0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                               0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                               0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Indexed by code - 128, so the order of the entries is the mapping. The number ending each row is
// the code of its first entry: 225 is the second entry of the row marked 224, U+00DF.
constexpr char32_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 136
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 152
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 168
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // 184
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // 200
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // 216
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // 232
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // 248
};

// Characters people type for the same pictures.
struct Alias {
  char32_t ch;
  uint8_t code;
};
// Searched only after both tables have failed, so an alias can never override a character that has
// a code of its own. The mapping is one way: 225 always turns back into U+00DF, not into beta.
constexpr Alias kAliases[] = {
    {0x03B2, 225},  // Greek beta for sharp s
    {0x03BC, 230},  // Greek mu for micro sign
    {0x2126, 234},  // ohm sign
    {0x2211, 228},  // n-ary summation
    {0x2208, 238},  // element of
    {0x00D8, 237},  // slashed O for phi
    {0x00F8, 237},
};

}  // namespace

// Defined for every byte. Codes 32 to 126 are plain ASCII and stand for themselves; 127 lies
// between the two tables, so it is answered by itself.
char32_t ToUnicode(uint8_t code) {
  if (code < 32) return kLow[code];
  if (code == 127) return 0x2302;
  if (code > 127) return kHigh[code - 128];
  return code;
}

// ASCII is answered first, which is why a space gives 32 and not code 0, whose table entry is also
// a blank. Control characters such as a line feed give -1, since neither table nor the aliases
// hold a value below 32.
int FromUnicode(char32_t ch) {
  if (ch >= 32 && ch < 127) return static_cast<int>(ch);
  for (int code = 1; code < 256; ++code) {
    // Codes 32 to 126 were dealt with above, so only the picture codes are compared.
    if ((code < 32 || code >= 127) && ToUnicode(static_cast<uint8_t>(code)) == ch) return code;
  }
  for (const Alias& a : kAliases) {
    if (a.ch == ch) return a.code;
  }
  return -1;
}

// The lead byte tells the length and holds the top bits; each later byte carries six more bits
// under the mark 0x80. U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::string ToUtf8(uint8_t code) {
  std::string out;
  AppendUtf8(out, ToUnicode(code));
  return out;
}

// The caller must make sure that pos < text.size(). Every path moves pos forward by at least one,
// so a loop over a text ends even when the bytes are malformed.
long DecodeUtf8(const std::string& text, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(pos);
  int extra = 0;
  char32_t ch = 0;
  if (first < 0x80) {
    ++pos;
    return first;
  } else if ((first & 0xE0) == 0xC0) {
    extra = 1, ch = first & 0x1F;
  } else if ((first & 0xF0) == 0xE0) {
    extra = 2, ch = first & 0x0F;
  } else if ((first & 0xF8) == 0xF0) {
    extra = 3, ch = first & 0x07;
  } else {
    ++pos;
    return -1;
  }
  // The last byte needed is at pos + extra. With a two-byte lead at position 4 of a 5-byte text, 4
  // + 1 >= 5, so the sequence is refused before any byte past the end is read.
  if (pos + extra >= text.size()) {  // cut short
    ++pos;
    return -1;
  }
  // pos stays on the lead byte until the whole sequence has been checked. A bad continuation byte
  // therefore skips the lead alone, and the next call looks at the byte after it afresh.
  for (int i = 1; i <= extra; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return -1;
    }
    ch = (ch << 6) | (byte(pos + i) & 0x3F);
  }
  pos += extra + 1;
  return static_cast<long>(ch);
}

}  // namespace cp437
