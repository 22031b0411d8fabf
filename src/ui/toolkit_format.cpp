// Reals as text of a given width, and number fields in menus.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/graphics.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

bool FloatingPointSwitch = false;

namespace {

constexpr int WidthLimit = 255;

std::string Printf(const char* format, int a, int b, long double x) {
  int n = std::snprintf(nullptr, 0, format, a, b, x);
  std::string s(n > 0 ? n : 0, '\0');
  std::snprintf(s.data(), s.size() + 1, format, a, b, x);
  return s;
}

// x with places decimals, right-aligned in at least width characters.
std::string FixedForm(long double x, int width, int places) {
  return Printf("%*.*Lf", width, places, x);
}

// x with `digits` significant digits: sign position (blank or "-"), one digit,
// ".", the other digits, "E", the exponent's sign and its digits without
// leading zeros.
struct Scientific {
  std::string text;
  int exponentDigits = 1;
};

Scientific ScientificForm(long double x, int digits) {
  std::string c = Printf("%*.*Le", 0, digits - 1, x);  // "-1.2346e+10"
  size_t e = c.find('e');
  std::string mantissa = c.substr(0, e);
  if (mantissa[0] == '-') mantissa.erase(0, 1);
  long exponent = std::stol(c.substr(e + 1));
  std::string es = std::to_string(std::labs(exponent));
  Scientific s;
  s.text = std::string(x < 0 ? "-" : " ") + mantissa + "E" + (exponent < 0 ? "-" : "+") + es;
  s.exponentDigits = static_cast<int>(es.size());
  return s;
}

// The scientific form of about width w: as many digits as fit beside an
// exponent written without leading zeros (at least 2 digits).
Scientific ScientificOfWidth(long double x, int w) {
  int exponentDigits = ScientificForm(x, std::max(2, w - 8)).exponentDigits;
  Scientific t = ScientificForm(x, std::max(2, w - 4 - exponentDigits));
  if (t.exponentDigits != exponentDigits) {
    // More digits rounded to a different exponent (9.99E-10 against 1.0E-9):
    // try the width of the new exponent and keep the shorter text.
    Scientific t2 = ScientificForm(x, std::max(2, w - 4 - t.exponentDigits));
    if (t2.text.size() <= t.text.size()) t = t2;
  }
  return t;
}

// 10^n for the widths there are, worked out once.
long double PowerOfTen(int n) {
  static const auto table = [] {
    std::array<long double, WidthLimit + 1> t{};
    for (int i = 0; i <= WidthLimit; ++i) t[i] = std::pow(10.0L, i);
    return t;
  }();
  return table[n];
}

// The number of "0" characters in s before its first nonzero digit, looking
// at no more than width characters.
int LeadingZeros(const std::string& s, int width) {
  int zeros = 0;
  for (int i = 0; i < width && i < static_cast<int>(s.size()); ++i) {
    if (s[i] >= '1' && s[i] <= '9') break;
    if (s[i] == '0') ++zeros;
  }
  return zeros;
}

// Infinities and NaN never come out of the guarded arithmetic; should one
// arrive all the same it is named, never written as digits.
std::string NonFiniteText(long double x, int width) {
  std::string word = std::isnan(x) ? "undefined" : (x < 0 ? "-overflow" : "overflow");
  int pad = std::max(0, width - static_cast<int>(word.size()));
  return std::string(pad, ' ') + word;
}

}  // namespace

std::string WithoutLeadingBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string FormatReal(long double x, int width, int places) {
  width = std::clamp(width, 0, WidthLimit);
  if (!std::isfinite(x)) return NonFiniteText(x, width);
  if (x == 0) x = 0;  // no "-0.0000"
  // With width - 1 places or more the text cannot fit (a digit and "." come
  // first), so the loop below would only pass over them.
  places = std::clamp(places, 0, std::max(0, width - 2));
  // From 10^width on the integer part alone is too long; skip writing out its
  // (up to thousands of) digits.
  bool tooLong = std::fabs(x) >= PowerOfTen(width);
  std::string s;
  if (!tooLong) {
    s = FixedForm(x, width, places);
    while (static_cast<int>(s.size()) > width && places > 0) s = FixedForm(x, width, --places);
    tooLong = static_cast<int>(s.size()) > width;
  }
  if (!tooLong && !FloatingPointSwitch) return s;

  int zeros = LeadingZeros(s, width);
  Scientific t = ScientificOfWidth(x, x >= 0 ? width + 1 : width);
  if (x >= 0) t.text.erase(0, 1);  // the blank sign position
  int k = t.exponentDigits + 2;
  return (tooLong || k < zeros) ? t.text : s;
}

std::string FitReal(long double x, int width, int places, int room) {
  room = std::clamp(room, 0, WidthLimit);
  std::string s = FormatReal(x, width, places);
  if (static_cast<int>(s.size()) <= room) return s;
  // A shorter text is right-aligned where the field ends (or the room does).
  const int aligned = std::min(std::max(width, 1), room);
  auto fitted = [&](std::string t) -> std::string {
    t = WithoutLeadingBlanks(t);
    if (static_cast<int>(t.size()) > room) return {};
    return std::string(std::max(0, aligned - static_cast<int>(t.size())), ' ') + t;
  };
  std::string t;
  if (std::isfinite(x)) {
    t = fitted(s);  // only its leading blanks were too many
    if (t.empty()) t = fitted(FormatReal(x, room, places));  // laid out for the room
    if (t.empty()) t = fitted(ScientificForm(x, 1).text);    // one digit: "1E+100"
  }
  return t.empty() ? std::string(aligned, '*') : t;
}

void WriteIntField(int c1, int c2, int row, int32_t value) {
  ClearCells(c1, row, c2, row);
  std::string s = std::to_string(value);
  s.resize(std::min<size_t>(s.size(), std::max(0, c2 - c1 + 1)));
  gfx::OutText(s);
}

void WriteRealField(int c1, int c2, int row, int width, int places, long double x) {
  ClearCells(c1, row, c2, row);
  // The field ends at c2 or at the window's edge, whichever comes first.
  const int room = std::min(c2, ScreenWindow[0].columns) - c1 + 1;
  gfx::OutText(FitReal(x, width, places, room));
}
