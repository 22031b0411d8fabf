// FormatReal: fixed form, fewer decimals, the scientific form and the
// floating-point switch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "ui/toolkit.h"

namespace {

struct FormatCase {
  long double x;
  int width, places;
  bool floatingPoints;
  const char* expected;
};

const FormatCase Cases[] = {
    // The three worked examples.
    {123.456L, 10, 4, false, "  123.4560"},
    {0.00012L, 10, 4, true, "1.20000E-4"},
    {0.00012L, 10, 4, false, "    0.0001"},
    {12345678901.5L, 10, 4, false, "1.2346E+10"},
    {12345678901.5L, 10, 4, true, "1.2346E+10"},
    // Negative numbers keep their sign in the sign position.
    {-123.456L, 10, 4, false, " -123.4560"},
    {-12345678901.5L, 10, 4, false, "-1.235E+10"},
    {-0.00012L, 10, 4, true, "-1.2000E-4"},
    // Decimals are given up one by one before the scientific form is used.
    {12345.6789L, 6, 4, false, " 12346"},
    {12345.6789L, 7, 4, false, "12345.7"},
    {3.14159L, 4, 4, false, "3.14"},
    {1.0L / 3, 20, 15, false, "   0.333333333333333"},
    // Leading zeros decide the switch's effect: more zeros than exponent
    // characters (digits + 2) give the scientific form.
    {0.05L, 10, 4, true, "    0.0500"},
    {0.005L, 10, 4, true, "    0.0050"},
    {0.0005L, 10, 4, true, "5.00000E-4"},
    {123.456L, 10, 4, true, "  123.4560"},
    {1e-20L, 10, 4, false, "    0.0000"},
    {1e-20L, 10, 4, true, "1.0000E-20"},
    // Huge and tiny values of the extended range.
    {1e100L, 10, 4, false, "1.000E+100"},
    {1e4000L, 10, 4, false, "1.00E+4000"},
    {-1e4000L, 10, 4, false, "-1.0E+4000"},
    {1e-4000L, 10, 4, false, "    0.0000"},
    {1e-4000L, 10, 4, true, "    0.0000"},  // 5 zeros, exponent needs 6
    // Zero, also negative zero.
    {0.0L, 10, 4, false, "    0.0000"},
    {-0.0L, 10, 4, false, "    0.0000"},
    {0.0L, 10, 4, true, "0.00000E+0"},
    {0.0L, 5, 0, false, "    0"},
    // Too narrow for anything: the shortest scientific form.
    {123456.0L, 3, 2, false, "1.2E+5"},
    {123456.0L, 0, 2, false, "1.2E+5"},
    // More digits would round to another exponent: the text still fits and
    // shows the right value.
    {9.9996e-10L, 10, 4, true, "9.9996E-10"},
    {0.000099999L, 10, 4, true, "9.99990E-5"},  // the exponent of the rounded form
    {99999999999.0L, 10, 2, false, "1.0000E+11"},
};

class FormatRealTest : public ::testing::Test {
 protected:
  void TearDown() override { FloatingPointSwitch = false; }
};

TEST_F(FormatRealTest, Table) {
  for (const FormatCase& c : Cases) {
    FloatingPointSwitch = c.floatingPoints;
    EXPECT_EQ(FormatReal(c.x, c.width, c.places), c.expected)
        << static_cast<double>(c.x) << " width " << c.width << " places " << c.places
        << (c.floatingPoints ? " floating" : " fixed");
  }
}

TEST_F(FormatRealTest, NonFiniteValuesAreNamedNeverPrintedAsDigits) {
  const long double inf = std::numeric_limits<long double>::infinity();
  EXPECT_EQ(FormatReal(inf, 10, 4), "  overflow");
  EXPECT_EQ(FormatReal(-inf, 10, 4), " -overflow");
  EXPECT_EQ(FormatReal(std::numeric_limits<long double>::quiet_NaN(), 10, 4), " undefined");
  EXPECT_EQ(FormatReal(inf, 3, 0), "overflow");
}

// Over the whole extended range, in both switch positions: the text fits a
// width of 10 or more, and reads back as the value to the digits shown.
TEST_F(FormatRealTest, EveryValueFitsAndReadsBack) {
  std::mt19937_64 gen(7);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-4900, 4900);
  std::uniform_int_distribution<int> widths(10, 24);
  std::uniform_int_distribution<int> places(0, 8);
  for (int i = 0; i < 20000; ++i) {
    long double x = mantissa(gen) * std::pow(10.0L, exponent(gen) / (i % 3 == 0 ? 100 : 1));
    if (i % 2) x = -x;
    int width = widths(gen), p = places(gen);
    FloatingPointSwitch = i % 4 < 2;
    std::string s = FormatReal(x, width, p);
    ASSERT_LE(static_cast<int>(s.size()), width) << s;
    long double back = std::strtold(s.c_str(), nullptr);
    if (s.find('E') != std::string::npos) {
      // At least 2 significant digits: within half a unit of the second digit.
      ASSERT_NEAR(static_cast<double>(back / x), 1.0, 0.051) << s << " for " << (double)x;
    } else {
      ASSERT_LE(std::fabs(static_cast<double>(back - x)), 0.5 + 1e-9 * std::fabs((double)x))
          << s << " for " << static_cast<double>(x);
    }
  }
}

struct FitCase {
  long double x;
  int width, places, room;
  bool floatingPoints;
  const char* expected;
};

const FitCase FitCases[] = {
    // A text that fits is FormatReal's own.
    {123.456L, 10, 4, 10, false, "  123.4560"},
    {1e100L, 10, 4, 12, false, "1.000E+100"},
    // Wider than the grid's room (field 7, column 9, pad 1): one digit.
    {-1e100L, 7, 3, 8, false, "-1E+100"},
    {1e100L, 7, 3, 8, false, "1.0E+100"},
    // Field width 4: "-1.2E+10" would be cut to "-1.2E+1" (about -12).
    {-12345678901.5L, 4, 0, 7, false, "-1E+10"},
    // A menu field at the window's edge with the floating-point switch on.
    {-1e-100L, 8, 6, 8, true, " -1E-100"},
    {1e-100L, 8, 6, 8, true, "1.0E-100"},
    // A field wider than its cells: leading blanks go first, then decimals,
    // right-aligned at the end of the room.
    {123.456L, 23, 4, 9, false, " 123.4560"},
    {1234567.89L, 10, 4, 9, false, "1234567.9"},
    {-1234567.89L, 23, 4, 9, false, " -1234568"},
    {123456789012.0L, 23, 2, 9, false, "1.235E+11"},
    // Shorter than the field: right-aligned where the field ends.
    {1e100L, 4, 0, 7, false, "1E+100"},
    {-1e1000L, 7, 0, 8, false, "-1E+1000"},
    // Not even one digit fits: stars as wide as the field.
    {1e100L, 4, 0, 5, false, "****"},
    {-1e1000L, 7, 0, 7, false, "*******"},
    {1e100L, 4, 0, 0, false, ""},
    // Infinities and NaN that do not fit are stars too, never a cut word.
    {std::numeric_limits<long double>::infinity(), 10, 4, 5, false, "*****"},
};

TEST_F(FormatRealTest, FitRealShortensWhatWouldBeCut) {
  for (const FitCase& c : FitCases) {
    FloatingPointSwitch = c.floatingPoints;
    EXPECT_EQ(FitReal(c.x, c.width, c.places, c.room), c.expected)
        << static_cast<double>(c.x) << " width " << c.width << " places " << c.places << " room "
        << c.room << (c.floatingPoints ? " floating" : " fixed");
  }
}

// Half a unit of the last digit the text shows (fixed or scientific).
long double LastDigitHalfUnit(const std::string& s) {
  const size_t e = s.find('E');
  const std::string mantissa = s.substr(0, e);
  const size_t point = mantissa.find('.');
  const int decimals =
      point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::stoi(s.substr(e + 1));
  return 0.5L * std::pow(10.0L, exponent - decimals);
}

// Over the extended range and narrow rooms: the text fits the room and reads
// back as the value to the digits it shows, or it is all stars.
TEST_F(FormatRealTest, FitRealFitsAndReadsBackOrIsStars) {
  std::mt19937_64 gen(11);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-4900, 4900);
  std::uniform_int_distribution<int> widths(0, 24), rooms(1, 12), places(0, 8);
  int stars = 0;
  for (int i = 0; i < 20000; ++i) {
    long double x = mantissa(gen) * std::pow(10.0L, exponent(gen) / (i % 3 == 0 ? 100 : 1));
    if (i % 2) x = -x;
    const int width = widths(gen), room = rooms(gen), p = places(gen);
    FloatingPointSwitch = i % 4 < 2;
    const std::string s = FitReal(x, width, p, room);
    ASSERT_LE(static_cast<int>(s.size()), room) << s;
    if (s.find_first_not_of('*') == std::string::npos) {
      ++stars;
      continue;
    }
    const long double back = std::strtold(s.c_str(), nullptr);
    ASSERT_LE(std::fabs(back - x), LastDigitHalfUnit(WithoutLeadingBlanks(s)) * (1 + 1e-15L))
        << s << " for " << static_cast<double>(x) << " room " << room;
  }
  EXPECT_GT(stars, 0);  // the narrow rooms do reach the stars
}

}  // namespace
