// The evaluation allowance: everyday nests of SUM and PROD complete with their
// exact values; nests that would run for minutes or hours fail as a whole and
// promptly, whatever part of them had been reached; the simplifier's trial
// evaluations share one allowance and say when they ran out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formula_test_util.h"

using formula_test::Compile;
using formula_test::EvaluateAt;
using formula_test::FormulaTest;

namespace {

// Sums of whole numbers below 2^64 are exact in extended precision, so these
// references are exact: the inner sum is n(n+1)/2, the outer one m times it.
TEST_F(FormulaTest, EverydayDoubleSumsCompleteExactly) {
  struct Case {
    const char* text;
    long double value;
  };
  const std::vector<Case> cases = {
      {"SUM(3200,SUM(3200,N))", 3200.0L * (3200.0L * 3201 / 2)},  // 16389120000
      {"SUM(100,PROD(3,N+1))", 100.0L * 24},
  };
  for (const Case& c : cases) {
    formula_test::Compiled compiled = Compile(c.text);
    ASSERT_EQ(compiled.message, 0) << c.text;
    EXPECT_FALSE(TrialRanOut()) << c.text;
    EXPECT_EQ(compiled.formula->value, c.value) << c.text << ": the value a number entry reads";
    formula_test::Evaluation e = EvaluateAt(compiled.formula, 0);
    EXPECT_FALSE(e.failed) << c.text;
    EXPECT_EQ(e.value, c.value) << c.text;
  }
}

// The rules below hold at any allowance; a small one keeps the tests quick.
class SmallAllowance : public FormulaTest {
 protected:
  void SetUp() override {
    FormulaTest::SetUp();
    saved_ = EvaluationStepLimit;
    EvaluationStepLimit = 1'000'000;
  }
  void TearDown() override {
    EvaluationStepLimit = saved_;
    FormulaTest::TearDown();
  }

 private:
  int64_t saved_ = 0;
};

// Each of these needs about 10^9 steps or more (3.5 * 10^13 for the first),
// so each fails, at compile time and at every evaluation, instead of
// returning what it had summed when it was stopped.
TEST_F(SmallAllowance, RunawayNestsFailAsAWhole) {
  for (const char* text :
       {"SUM(32767,SUM(32767,SUM(32767,1)))", "PROD(32767,PROD(32767,1))",
        "ITER(32767,ITER(32767,X+1))", "SUM(32767,BINOM(N,32767))", "SUM(32767,SUM(32767,N))"}) {
    formula_test::Compiled c = Compile(text);
    ASSERT_EQ(c.message, 0) << text;
    EXPECT_TRUE(TrialRanOut()) << text;
    formula_test::Evaluation e = EvaluateAt(c.formula, 0);
    EXPECT_TRUE(e.failed) << text;
    EXPECT_EQ(e.value, 0) << text;
    EXPECT_TRUE(EvaluationExhausted()) << text;
  }
}

TEST_F(SmallAllowance, ARunawaySideOfAJoinFailsTheWholeJoin) {
  // Left of 0 the unselected side would be ignored if it merely failed; an
  // evaluation that ran out has no value at all.
  formula_test::Compiled c = Compile("JOIN(X|0,SUM(32767,SUM(32767,N)))");
  ASSERT_EQ(c.message, 0);
  formula_test::Evaluation e = EvaluateAt(c.formula, -1);
  EXPECT_TRUE(e.failed);
  EXPECT_EQ(e.value, 0);
}

TEST_F(SmallAllowance, TrialEvaluationsShareOneAllowance) {
  // The first trial (X = 0) spends 981 thousand of the million steps and then
  // fails in LN; the second, at random values, runs out of what is left.
  formula_test::Compiled c = Compile("SUM(700,SUM(700,N))+LN(X)");
  ASSERT_EQ(c.message, 0);
  EXPECT_TRUE(TrialRanOut());
  // The formula itself is sound: at X = 1 it has its value.
  formula_test::Evaluation e = EvaluateAt(c.formula, 1);
  EXPECT_FALSE(e.failed);
  EXPECT_EQ(e.value, 700.0L * (700.0L * 701 / 2));
  // A trial that fails quickly leaves the allowance to the next one.
  formula_test::Compiled quick = Compile("LN(X)");
  EXPECT_FALSE(TrialRanOut());
}

}  // namespace
