// Evaluating compiled formulas: the variables A..Z, the tree walk, the error
// flag, and the simplifier that every successful compile runs.
//
// Callers set the variables they need (for a graph, X), call EvaluateFormula,
// then TakeEvalError to learn whether the value is valid. Evaluation never
// stops the program and never leaves a NaN or an infinity in a node: what
// cannot be computed gives 0 (or the library's fallback) and sets EvalError.
#pragma once

#include <cstdint>

#include "formula/formula.h"
#include "formula/numlib.h"

// Slots 1..26 are the variables A..Z (0 at start, E = e). Slot 0 cannot be
// named by a formula; it mirrors the banner's version value.
constexpr int VariableCount = 26;
extern long double FormulaVariables[VariableCount + 1];

// The slot of a variable letter 'A'..'Z'.
constexpr int VariableSlot(char letter) {
  return letter - 'A' + 1;
}

// The formula's value at the current variables. A constant root is returned
// as it stands (EvalError untouched); otherwise the tree is evaluated and the
// root's value returned, with EvalError set when it could not be computed.
long double EvaluateFormula(const Formula& formula);
// Returns EvalError and clears it.
bool TakeEvalError();

// Evaluating a formula is bounded: each node visited, and each step of a
// binomial coefficient, spends one unit of this allowance, which every
// EvaluateFormula call renews. When it runs out the evaluation fails, so that
// nested SUM, PROD or ITER of many terms cannot lock up the program.
extern int64_t EvaluationStepLimit;
// True when the last EvaluateFormula ran out of its allowance.
bool EvaluationExhausted();

// Integer powers become POW nodes; then, after a trial evaluation that
// succeeds (up to ten, with random variables after the first), constant
// subexpressions are folded and the neutral operations dropped. Called by
// CompileFormula on every new tree.
void SimplifyFormula(const Formula& formula);
