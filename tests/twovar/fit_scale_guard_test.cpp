// The fits' tests of "equal" judged against the data's own scale, at every
// scale from the library's underflow bound to near its overflow bound: three
// neighbouring long doubles are three different values to every test, and
// equal values are equal to every test.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "formula/numlib.h"
#include "twovar/fit_algorithms.h"

namespace {

class ScaleGuards : public ::testing::TestWithParam<long double> {
 protected:
  void SetUp() override {
    InitNumericLibrary();
    const long double s = GetParam() < 0 ? 4 * TinyLimit : GetParam();
    a = s;
    b = std::nextafter(a, INFINITY);
    c = std::nextafter(b, INFINITY);
  }
  long double a = 0, b = 0, c = 0;  // three neighbouring long doubles
};

TEST_P(ScaleGuards, NeighbouringXAreDifferentAndEqualXAreEqual) {
  EXPECT_EQ(LeastSquaresLineOf({{a, 1}, {b, 2}, {c, 3}}).status, FitStatus::Ok);
  EXPECT_EQ(LeastSquaresLineOf({{a, 1}, {a, 2}, {a, 3}}).status, FitStatus::Inconsistent);

  EXPECT_EQ(LeastSquaresQuadraticOf({{a, 1}, {b, 4}, {c, 9}}).status, FitStatus::Ok);
  EXPECT_EQ(LeastSquaresQuadraticOf({{a, 1}, {b, 4}, {a, 9}}).status, FitStatus::NotUnderstood);

  EXPECT_EQ(MedMedLineOf({{{a, 1}, {b, 2}, {c, 3}}}).status, FitStatus::Ok);
  EXPECT_EQ(MedMedLineOf({{{a, 1}, {b, 2}, {a, 3}}}).status, FitStatus::Inconsistent);

  EXPECT_EQ(ParabolaThrough({{{a, 1}, {b, 4}, {c, 9}}}).status, FitStatus::Ok);
  EXPECT_EQ(ParabolaThrough({{{a, 1}, {b, 4}, {b, 9}}}).status, FitStatus::NotUnderstood);
  EXPECT_EQ(ParabolaThrough({{{a, 1}, {a, 4}, {c, 9}}}).status, FitStatus::NotUnderstood);

  LagrangeTable t;
  EXPECT_EQ(BuildLagrangeTable({{a, 1}, {b, 4}, {c, 9}}, t), FitStatus::Ok);
  EXPECT_EQ(BuildLagrangeTable({{a, 1}, {b, 4}, {a, 9}}, t), FitStatus::Inconsistent);
}

TEST_P(ScaleGuards, NeighbouringYHaveACorrelationAndEqualYNone) {
  const LineFit spread = LeastSquaresLineOf({{1, a}, {2, b}, {3, c}});
  ASSERT_EQ(spread.status, FitStatus::Ok);
  EXPECT_TRUE(spread.hasCorrelation);
  EXPECT_NEAR(spread.correlation, 1, 1e-15L);
  const LineFit flat = LeastSquaresLineOf({{1, a}, {2, a}, {3, a}});
  ASSERT_EQ(flat.status, FitStatus::Ok);
  EXPECT_FALSE(flat.hasCorrelation);
  EXPECT_EQ(flat.slope, 0);
  EXPECT_EQ(flat.intercept, a);
}

// -1 stands for 4 TinyLimit (about 4E-1086), known only at run time.
INSTANTIATE_TEST_SUITE_P(FromTheUnderflowBoundToNearTheOverflowBound, ScaleGuards,
                         ::testing::Values(-1.0L, 1E-300L, 1E-20L, 1.0L, 1E20L, 1E300L, 1E1000L));

}  // namespace
