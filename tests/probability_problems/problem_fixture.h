// A fresh table row for the distribution tests, and how close a computed
// probability must come to its exact value.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "formula/numlib.h"
#include "probability/problem_table.h"

class ProblemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitNumericLibrary();
    row.assign(LastTableEntry + 1, -1.0L);  // -1 marks an entry never written
  }
  ProbabilityRow Row() { return ProbabilityRow(row); }
  long double Sum(int lo, int hi) const {
    long double s = 0;
    for (int x = lo; x <= hi; ++x) s += row[x];
    return s;
  }
  long double Mean(int lo, int hi) const {
    long double s = 0;
    for (int x = lo; x <= hi; ++x) s += x * row[x];
    return s;
  }

  std::vector<long double> row;
};

// The relative error allowed against an exact reference: 5e-17, about 460
// units in the last place of an extended real, which a chain of 2400 steps of
// correctly rounded positive terms stays well within; the screen shows 16
// decimals of a probability at most 1, so this keeps every shown digit.
constexpr long double RelativeTolerance = 5e-17L;

inline ::testing::AssertionResult CloseTo(long double got, long double want,
                                          long double relative = RelativeTolerance) {
  long double err = fabsl(got - want);
  if (err <= relative * fabsl(want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << static_cast<double>(got) << ", want " << static_cast<double>(want)
         << ", relative error " << static_cast<double>(err / fabsl(want));
}

// A poll that asks to stop on its n-th call.
struct CountingStop {
  static inline int calls = 0, stopAt = 0;
  static bool Poll() { return ++calls >= stopAt; }
  static StopPoll After(int n) {
    calls = 0;
    stopAt = n;
    return &Poll;
  }
};
