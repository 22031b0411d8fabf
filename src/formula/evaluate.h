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
inline bool TakeEvalError() {
  bool was = EvalError;
  EvalError = false;
  return was;
}

// Evaluating a formula is bounded: each node evaluated, each pass of a SUM,
// PROD or ITER loop, and each step of a binomial coefficient spends one unit
// of this allowance, which every EvaluateFormula call renews. When it runs
// out, or Esc is pressed during a long evaluation (the keyboard is looked at
// every few thousand units), the evaluation fails as a whole: 0 with
// EvalError set. So nested loops of many terms cannot lock up the program,
// and a double sum of 3200 by 3200 terms (41 million units) still completes
// (in about a tenth of a second). The trial evaluations of SimplifyFormula
// share one allowance.
extern int64_t EvaluationStepLimit;
// True when the last EvaluateFormula ran out of its allowance or was stopped.
bool EvaluationExhausted();
// What the last EvaluateFormula left of its allowance.
int64_t EvaluationAllowanceLeft();

// Integer powers become POW nodes; then, after a trial evaluation that
// succeeds (up to ten, with random variables after the first), constant
// subexpressions are folded and the neutral operations dropped. Called by
// CompileFormula on every new tree.
void SimplifyFormula(const Formula& formula);
// True when the last SimplifyFormula stopped its trials because one ran out
// of the evaluation allowance (or was stopped with Esc): the values in the
// tree are then no result at all.
bool TrialRanOut();
