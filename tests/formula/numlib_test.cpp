// The numeric library at and around its limits and poles: every function's
// value or fallback and whether it reports the failure.
#include "formula/numlib.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "formula_test_util.h"

namespace {

// One library call with its expected outcome. The call is stored as a function and run inside the
// test, so that it meets the limits set by InitNumericLibrary and a cleared EvalError.
struct LibraryCase {
  std::string name;
  std::function<long double()> call;
  long double expected;
  bool fails;
  long double tolerance = 1e-17L;  // relative to max(1, |expected|)
};

// Prints the source text of the call, which the CASE macros store as the name.
std::ostream& operator<<(std::ostream& out, const LibraryCase& c) {
  return out << c.name;
}

class Library : public ::testing::TestWithParam<LibraryCase> {
 protected:
  // The flag stays set until someone clears it, so without the reset a failing case would spill
  // into the next. The rows around 0.03 hold only for this PlotTolerance, which decides how close
  // to a pole a function still has a value.
  void SetUp() override {
    InitNumericLibrary();
    EvalError = false;
    PlotTolerance = 0.03L;
  }
};

// A failing row checks the returned value too, since some failures give 0 and others the computed
// number. The call has to come before EvalError is read, because it is what sets the flag.
TEST_P(Library, ValueAndFailure) {
  const LibraryCase& c = GetParam();
  long double v = c.call();
  EXPECT_EQ(EvalError, c.fails) << c.name;
  long double scale = std::max(1.0L, std::fabs(c.expected));
  EXPECT_TRUE(formula_test::ExtendedNear(v, c.expected, c.tolerance * scale)) << c.name;
}

// At namespace scope because the lambdas made by CASE capture nothing and could not use local
// variables.
const long double kNaN = std::numeric_limits<long double>::quiet_NaN();
const long double kInf = std::numeric_limits<long double>::infinity();

// Helpers that read the limits at run time (after InitNumericLibrary).
long double Huge() {
  return HugeLimit;
}
long double Tiny() {
  return TinyLimit;
}

// Turns expr into both the name of the case and the body of its function, so the call is not made
// where the row is written. Commas inside the parentheses of a call do not split the macro
// argument.
#define CASE(expr, expected, fails)                                       \
  LibraryCase {                                                           \
#expr, [] { return static_cast<long double>(expr); }, expected, fails \
  }
// For results that need another tolerance. Near 2500 the argument of exp is rounded by up to
// 1.1e-16, and exp turns that into a relative error of the same size, about ten times the default.
#define NEAR_CASE(expr, expected, fails, tol)                                  \
  LibraryCase {                                                                \
#expr, [] { return static_cast<long double>(expr); }, expected, fails, tol \
  }

INSTANTIATE_TEST_SUITE_P(
    SafeArithmetic, Library,
    ::testing::Values(
        CASE(SafeMultiply(Huge(), 1), HugeLimit, false),
        CASE(SafeMultiply(Huge() * 1.001L, 1), 0, true),
        CASE(SafeMultiply(1, -Huge() * 1.001L), 0, true),
        CASE(SafeMultiply(Huge(), 2), 2 * HugeLimit, true),  // the result stays
        CASE(SafeMultiply(Tiny(), 1), TinyLimit, false),
        CASE(SafeMultiply(Tiny(), 0.5L), 0, false),  // underflow is 0 without failure
        CASE(SafeMultiply(-3, 4), -12, false), CASE(SafeMultiply(kNaN, 1), 0, true),
        CASE(SafeMultiply(kInf, 0), 0, true), CASE(SafeDivide(0.5L, Tiny()), HugeLimit / 2, false),
        CASE(SafeDivide(1, Tiny() / 2), 0, true), CASE(SafeDivide(1, 0), 0, true),
        CASE(SafeDivide(Huge() * 2, 1), 0, true),
        CASE(SafeDivide(Huge(), 0.5L), 2 * HugeLimit, true), CASE(SafeDivide(Tiny(), 2), 0, false),
        CASE(SafeDivide(0, 5), 0, false), CASE(SafeDivide(7, -2), -3.5L, false),
        CASE(SafeDivide(1, kNaN), 0, true), CASE(SafeDivide(1, kInf), 0, true),
        CASE(PoleDivide(1, 0.03L), 1 / 0.03L, false), CASE(PoleDivide(1, 0.0299L), 0, true),
        CASE(PoleDivide(1, -0.0299L), 0, true), CASE(PoleDivide(2, -4), -0.5L, false)));

// IntegerPower and NthRoot take the exponent or degree first, GeneralPower the base:
// IntegerPower(3, 2) is 2^3 = 8. With a fractional exponent GeneralPower treats base 0 as e^-2500,
// so 0^0.5 is exp(-1250), while 0^-1.5 would need exp(3750) and fails. A negative base with a
// fractional exponent gives the power of its magnitude along with the flag. HugeLimit is about
// 10^1085.7, so 10^1085 passes and 10^2048 fails with 0.
INSTANTIATE_TEST_SUITE_P(
    Powers, Library,
    ::testing::Values(
        CASE(IntegerPower(3, 2), 8, false), CASE(IntegerPower(3, -2), -8, false),
        CASE(IntegerPower(0, 0), 1, false), CASE(IntegerPower(0, 123), 1, false),
        CASE(IntegerPower(-1, 0), 1, true),  // 1/0 fails first, the loop does not run
        CASE(IntegerPower(-2, 2), 0.25L, false), CASE(IntegerPower(2, -3), 9, false),
        CASE(IntegerPower(32767, 1), 1, false), CASE(IntegerPower(32767, -1), -1, false),
        CASE(IntegerPower(2, Huge()), 0, true),
        // A squaring that overflows leaves no partial power behind.
        CASE(IntegerPower(2048, 10), 0, true), CASE(IntegerPower(3000, 10), 0, true),
        CASE(IntegerPower(1085, 10), 1e1085L, false),
        CASE(IntegerPower(3, 1e400L), 1e1200L, true),  // the product stays
        CASE(IntegerPower(-32767, 2), 0, false), CASE(IntegerPower(3, kNaN), 0, true),
        CASE(GeneralPower(0, 2), 0, false), CASE(GeneralPower(0, 0), 1, false),
        CASE(GeneralPower(0, 0.5L), std::exp(-1250.0L), false),
        CASE(GeneralPower(0, -0.5L), std::exp(1250.0L), false),
        CASE(GeneralPower(0, -1), HugeLimit, false), CASE(GeneralPower(0, -1.5L), 0, true),
        CASE(GeneralPower(-8, 1.0L / 3), 2, true),  // the magnitude goes back with the failure
        CASE(GeneralPower(-2, 3), -8, false), CASE(GeneralPower(-2, 2), 4, false),
        CASE(GeneralPower(2, 0.5L), std::sqrt(2.0L), false),
        NEAR_CASE(GeneralPower(std::exp(1.0L), 2499.9L), std::exp(2499.9L), false, 1e-14L),
        CASE(GeneralPower(std::exp(1.0L), 2500.1L), 0, true),
        CASE(GeneralPower(std::exp(1.0L), -2500.1L), 0, false),
        CASE(GeneralPower(2, 3e9L), 0, true), CASE(GeneralPower(0.5L, 3e9L), 0, true),
        CASE(GeneralPower(kInf, 2), 0, true), CASE(GeneralPower(2, kNaN), 0, true),
        CASE(NthRoot(3, -8), -2, false), CASE(NthRoot(2, -4), 2, true),
        CASE(NthRoot(0, 5), 0, false), CASE(NthRoot(-1, 5), 0, false),
        CASE(NthRoot(2, 0), 0, false), CASE(NthRoot(2, Tiny() / 2), 0, false),
        NEAR_CASE(NthRoot(1, Huge()), HugeLimit, false, 1e-15L),
        CASE(NthRoot(32767, 2), std::exp(std::log(2.0L) / 32767), false),
        CASE(SafeSqrt(4), 2, false), CASE(SafeSqrt(0), 0, false), CASE(SafeSqrt(-1e-300L), 0, true),
        CASE(SafeSqrt(kInf), 0, true)));

// The exponential excludes its upper end: exp(2500) fails, although ln(HugeLimit) = 2500 is
// accepted. From -2500 down, even at minus infinity, it is 0 without failure. The logarithm
// accepts TinyLimit itself and fails at 0.99 of it.
INSTANTIATE_TEST_SUITE_P(
    ExponentialAndLogarithm, Library,
    ::testing::Values(CASE(SafeExp(2499.9L), std::exp(2499.9L), false),
                      CASE(SafeExp(2500), 0, true), CASE(SafeExp(-2500), 0, false),
                      CASE(SafeExp(-3000), 0, false),
                      CASE(SafeExp(-2499), std::exp(-2499.0L), false), CASE(SafeExp(kNaN), 0, true),
                      CASE(SafeExp(-kInf), 0, false), CASE(SafeLn(0), 0, true),
                      CASE(SafeLn(-1), 0, true), NEAR_CASE(SafeLn(Tiny()), -2500, false, 1e-18L),
                      CASE(SafeLn(Tiny() * 0.99L), 0, true),
                      NEAR_CASE(SafeLn(Huge()), 2500, false, 1e-18L), CASE(SafeLn(kInf), 0, true),
                      CASE(SafeLog10(0), 0, true), CASE(SafeLog10(1000), 3, false),
                      NEAR_CASE(SafeLog10(Tiny()), -2500 / std::log(10.0L), false, 1e-18L)));

// Nearness to a pole is judged against 0.03: cos 1.56 = 0.0108 is under it, cos 1.5 = 0.0707 is
// not. AngleOfPoint takes x, then y. An x under TinyLimit in magnitude counts as 0, the origin
// gives HalfPi, and the negative x-axis gives -Pi, not Pi. With x = TinyLimit and y = LDBL_MAX the
// quotient y/x would overflow, yet the angle must come out without failure.
INSTANTIATE_TEST_SUITE_P(
    Trigonometric, Library,
    ::testing::Values(
        CASE(SafeArcSin(1), HalfPi, false), CASE(SafeArcSin(-1), -HalfPi, false),
        CASE(SafeArcSin(1.0001L), 0, true), CASE(SafeArcSin(0.5L), Pi / 6, false),
        CASE(SafeArcSin(kNaN), 0, true), CASE(SafeArcCos(1), 0, false),
        CASE(SafeArcCos(-1), Pi, false), CASE(SafeArcCos(0), HalfPi, false),
        CASE(SafeArcCos(-1.0001L), 0, true), CASE(SafeArcCos(0.5L), Pi / 3, false),
        CASE(SafeTan(1.56L), 0, true), CASE(SafeTan(1.5L), 14.10141994717171938765L, false),
        CASE(SafeTan(0), 0, false), CASE(SafeTan(-1.56L), 0, true), CASE(SafeTan(kInf), 0, true),
        CASE(SafeSec(HalfPi), 0, true), CASE(SafeSec(0), 1, false), CASE(SafeCsc(0), 0, true),
        CASE(SafeCsc(HalfPi), 1, false), CASE(SafeCot(0), 0, true), CASE(SafeCot(Pi / 4), 1, false),
        CASE(SafeCot(0.03L), 0, true),  // sin 0.03 < 0.03
        CASE(SafeCot(0.031L), std::cos(0.031L) / std::sin(0.031L), false),
        CASE(AngleOfPoint(0, -2), -HalfPi, false), CASE(AngleOfPoint(0, 0), HalfPi, false),
        CASE(AngleOfPoint(-1, 1), 0.75L * Pi, false),
        CASE(AngleOfPoint(-1, -1), -0.75L * Pi, false), CASE(AngleOfPoint(-1, 0), -Pi, false),
        CASE(AngleOfPoint(1, 0), 0, false), CASE(AngleOfPoint(Tiny() / 2, -1), -HalfPi, false),
        CASE(AngleOfPoint(Tiny(), LDBL_MAX), HalfPi, false),
        CASE(AngleOfPoint(-Tiny(), LDBL_MAX), HalfPi, false)));

// From 2500 on, sinh and cosh fail, tanh and coth become 1 or -1, and sech and csch become 0
// without failure. Coth has a value at 0.03, where cot has none. At 2499 the term e^-x is too
// small to matter, so sinh is compared with e^x/2.
INSTANTIATE_TEST_SUITE_P(
    Hyperbolic, Library,
    ::testing::Values(CASE(SafeSinh(2500), 0, true), CASE(SafeSinh(-2500), 0, true),
                      CASE(SafeSinh(1), std::sinh(1.0L), false),
                      NEAR_CASE(SafeSinh(2499), std::exp(2499.0L) / 2, false, 1e-16L),
                      CASE(SafeCosh(2500), 0, true), CASE(SafeCosh(0), 1, false),
                      CASE(SafeTanh(3000), 1, false), CASE(SafeTanh(-2500), -1, false),
                      CASE(SafeTanh(2499), 1, false), CASE(SafeTanh(0.5L), std::tanh(0.5L), false),
                      CASE(SafeSech(2500), 0, false), CASE(SafeSech(0), 1, false),
                      CASE(SafeCoth(0.02L), 0, true), CASE(SafeCoth(-0.0299L), 0, true),
                      NEAR_CASE(SafeCoth(0.03L), 1 / std::tanh(0.03L), false, 1e-16L),
                      CASE(SafeCoth(2500), 1, false), CASE(SafeCoth(-3000), -1, false),
                      CASE(SafeCsch(0.02L), 0, true), CASE(SafeCsch(2500), 0, false),
                      NEAR_CASE(SafeCsch(1), 1 / std::sinh(1.0L), false, 1e-17L),
                      CASE(SafeCsch(kNaN), 0, true)));

// GreatestInteger rounds down and stops at plus or minus 2147483647 without failure.
// FractionalPart is the distance from the integer below, -2.5 - (-3) = 0.5, but 0 for 5e9 and not
// the excess over the clamped integer. A zero of either sign has sign 1.
INSTANTIATE_TEST_SUITE_P(
    IntegerFunctions, Library,
    ::testing::Values(
        CASE(GreatestInteger(-2.5L), -3, false), CASE(GreatestInteger(3), 3, false),
        CASE(GreatestInteger(-0.5L), -1, false), CASE(GreatestInteger(-5e9L), -2147483647, false),
        CASE(GreatestInteger(5e9L), 2147483647, false), CASE(FractionalPart(-2.5L), 0.5L, false),
        CASE(FractionalPart(2.75L), 0.75L, false), CASE(FractionalPart(5e9L), 0, false),
        CASE(SignOf(0), 1, false), CASE(SignOf(-0.0L), 1, false), CASE(SignOf(-0.01L), -1, false),
        CASE(Factorial(0), 1, false), CASE(Factorial(-5), 1, false),
        CASE(Factorial(5), 120, false)));

TEST(LibraryLimits, FactorialPassesHugeLimitOnlyOnce) {
  InitNumericLibrary();
  EvalError = false;
  long double f482 = Factorial(482);
  EXPECT_FALSE(EvalError);
  EXPECT_LT(f482, HugeLimit);
  long double f483 = Factorial(483);
  EXPECT_FALSE(EvalError);
  EXPECT_GT(f483, HugeLimit);
  // Shows that 483! is the complete product and not cut off at the limit.
  EXPECT_TRUE(formula_test::ExtendedNear(f483 / f482, 483, 1e-12L));
  Factorial(484);
  EXPECT_TRUE(EvalError);
  // Without this the check below would pass on the failure of 484!.
  EvalError = false;
  Factorial(32767);
  EXPECT_TRUE(EvalError);
}

// A negative n goes through the product formula, (-3)(-4)/2 = 6, and a k of 0 or less gives 1. The
// -1 in the failing rows is never compared: after a failure the result only has to be finite.
TEST(LibraryLimits, BinomialCoefficients) {
  InitNumericLibrary();
  struct Case {
    int16_t n, k;
    long double value;
    bool fails;
  };
  for (const Case& c : std::vector<Case>{{5, 2, 10, false},
                                         {2, 5, 0, false},
                                         {-3, 2, 6, false},
                                         {5, 0, 1, false},
                                         {5, -1, 1, false},
                                         {60, 30, 118264581564861424.0L, false},
                                         {32767, 16000, -1, true},
                                         {-32767, 32767, -1, true}}) {
    EvalError = false;
    long double v = BinomialCoefficient(c.n, c.k);
    EXPECT_EQ(EvalError, c.fails) << c.n << " over " << c.k;
    if (!c.fails) {
      EXPECT_TRUE(formula_test::ExtendedNear(v, c.value, 1e-17L * std::max(1.0L, c.value)))
          << c.n << " over " << c.k;
    }
    EXPECT_TRUE(std::isfinite(v));
  }
}

// A failure carries on through a chain of operations: while the flag is set, even 2*3 gives 0, and
// neither function clears the flag. That is left to the caller.
TEST(LibraryLimits, SafeArithmeticReturnsZeroWhileErrorIsSet) {
  InitNumericLibrary();
  EvalError = true;
  EXPECT_EQ(SafeMultiply(2, 3), 0);
  EXPECT_EQ(SafeDivide(6, 3), 0);
  EXPECT_TRUE(EvalError);
  EvalError = false;
}

TEST(LibraryLimits, ConstantsAreTheNearestExtendedValues) {
  InitNumericLibrary();
  EXPECT_EQ(HugeLimit, std::exp(2500.0L));
  EXPECT_TRUE(formula_test::ExtendedNear(std::log10(HugeLimit), 1085.7362047581294L, 1e-12L));
  EXPECT_TRUE(formula_test::ExtendedNear(HugeLimit * TinyLimit, 1, 1e-18L));
  // The 16 hexadecimal digits fill the 64-bit mantissa of the extended format. HalfPi and TwoPi
  // have the same digits with another power of two, so halving and doubling lose nothing.
  EXPECT_EQ(Pi, 0xc.90fdaa22168c235p-2L);
  EXPECT_EQ(HalfPi, 0xc.90fdaa22168c235p-3L);
  EXPECT_EQ(TwoPi, 0xc.90fdaa22168c235p-1L);
  EXPECT_EQ(Ln10, std::log(10.0L));
}

// 2.5 goes down to 2 and 3.5 up to 4. 1e20 is too large for a 64-bit integer and must come back
// unchanged, so a plain conversion to an integer type and back would not do.
TEST(LibraryLimits, NintRoundsHalvesToEven) {
  struct Case {
    long double v, rounded;
  };
  for (const Case& c : std::vector<Case>{{2.5L, 2},
                                         {3.5L, 4},
                                         {-2.5L, -2},
                                         {-3.5L, -4},
                                         {0.49999L, 0},
                                         {-0.5L, 0},
                                         {2.5000001L, 3},
                                         {32766.5L, 32766},
                                         {1e20L, 1e20L}}) {
    EXPECT_EQ(Nint(c.v), c.rounded) << static_cast<double>(c.v);
  }
}

// Whatever the argument, no function returns a NaN or an infinity.
TEST(LibraryLimits, EveryFunctionReturnsFiniteValues) {
  InitNumericLibrary();
  const long double values[] = {0,
                                -0.0L,
                                1,
                                -1,
                                0.03L,
                                -0.0299L,
                                2500,
                                -2500,
                                32767,
                                2147483648.0L,
                                HugeLimit,
                                -HugeLimit,
                                HugeLimit * 4,
                                TinyLimit,
                                TinyLimit / 3,
                                LDBL_MAX,
                                -LDBL_MAX,
                                LDBL_MIN,
                                1e-4940L,
                                kInf,
                                -kInf,
                                kNaN,
                                HalfPi,
                                Pi};
  // A failure is reported by index, so the position in the list identifies the function. The
  // lambdas fix the exponent or degree and vary the base.
  const std::vector<std::function<long double(long double)>> unary = {
      SafeSqrt,
      SafeExp,
      SafeLn,
      SafeLog10,
      SafeArcSin,
      SafeArcCos,
      SafeTan,
      SafeSec,
      SafeCsc,
      SafeCot,
      SafeSinh,
      SafeCosh,
      SafeTanh,
      SafeSech,
      SafeCoth,
      SafeCsch,
      GreatestInteger,
      FractionalPart,
      SignOf,
      [](long double x) { return IntegerPower(7, x); },
      [](long double x) { return IntegerPower(-7, x); },
      [](long double x) { return NthRoot(3, x); }};
  const std::vector<std::function<long double(long double, long double)>> binary = {
      SafeMultiply, SafeDivide, PoleDivide, GeneralPower, AngleOfPoint};
  for (long double x : values) {
    for (size_t f = 0; f < unary.size(); ++f) {
      EvalError = false;
      long double v = unary[f](x);
      EXPECT_TRUE(std::isfinite(v)) << "function " << f << " at " << static_cast<double>(x);
      // Only a NaN has to fail everywhere; an infinity may have a value, as SafeExp(-kInf) is 0.
      if (std::isnan(x)) {
        EXPECT_TRUE(EvalError) << "function " << f << " at NaN";
      }
    }
    for (long double y : values) {
      for (size_t f = 0; f < binary.size(); ++f) {
        // With the flag still set from an earlier call, SafeMultiply and SafeDivide would return 0
        // and hide an infinite result.
        EvalError = false;
        long double v = binary[f](x, y);
        EXPECT_TRUE(std::isfinite(v)) << "function " << f << " at " << static_cast<double>(x)
                                      << ", " << static_cast<double>(y);
      }
    }
  }
  PlotTolerance = 0;  // a degenerate tolerance must not open the poles
  // No magnitude is below a tolerance of 0, so another check has to stop these arguments:
  // 1/1e-4940 would exceed LDBL_MAX.
  for (long double x : {0.0L, -0.0L, 1e-4940L, LDBL_MIN}) {
    EXPECT_TRUE(std::isfinite(SafeCoth(x)));
    EXPECT_TRUE(std::isfinite(SafeCsch(x)));
    EXPECT_TRUE(std::isfinite(SafeCot(x)));
    EXPECT_TRUE(std::isfinite(PoleDivide(1, x)));
  }
  // The tolerance is global, so later tests would otherwise run with 0.
  PlotTolerance = 0.03L;
  EvalError = false;
}

}  // namespace
