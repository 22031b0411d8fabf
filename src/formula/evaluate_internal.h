// What the evaluator's files share: the argument checks of the operators that
// take 16-bit integers, and the operators outside the inner loop.
#pragma once

#include <cstdint>

#include "formula/evaluate.h"

namespace evaluation {

// |v| > 32767, or a NaN.
bool OutsideShortRange(long double v);
// v rounded to the nearest integer (halves to even), as a 16-bit integer.
int16_t ShortNint(long double v);

// Every operator but the variables, + - * / SQ EXP, JOIN, SUM, PROD, ITER
// and BINOM: the node's new value from its operands a and b, with EvalError
// set (clear on entry) when it cannot be computed.
long double ApplyOperator(const FormulaNode& n, long double a, long double b);

}  // namespace evaluation
