// Speed of the formula language: compiling (with its simplification) a
// typical formula, and evaluating the normal-curve formula the fit commands
// write, once per plotted point.
#include <benchmark/benchmark.h>

#include <string>

#include "formula/evaluate.h"
#include "formula/formula.h"
#include "ui/messages.h"

namespace {

void StartFormulaLanguage() {
  InitNumericLibrary();
  InitFormulaLanguage();
  MessageNumber = 0;
}

// A 39-character formula: a bell curve plus a periodic term.
void BM_CompileAndSimplify(benchmark::State& state) {
  StartFormulaLanguage();
  const std::string text = "A*EXP(-0.5*SQ((X-M)/S))+B*SIN(2*PI*X/P)";
  for (auto _ : state) {
    std::string copy = text;
    Formula formula;
    CompileFormula(copy, formula, false);
    benchmark::DoNotOptimize(formula);
  }
  if (MessageNumber != 0) state.SkipWithError("the formula did not compile");
}
BENCHMARK(BM_CompileAndSimplify);

void BM_EvaluateNormalCurve(benchmark::State& state) {
  StartFormulaLanguage();
  std::string text = "A*EXP(-0.5*SQ((X-M)/S))";
  Formula formula;
  CompileFormula(text, formula, false);
  FormulaVariables[VariableSlot('A')] = 2;
  FormulaVariables[VariableSlot('M')] = 1;
  FormulaVariables[VariableSlot('S')] = 0.5L;
  long double x = -5;
  for (auto _ : state) {
    FormulaVariables[VariableSlot('X')] = x;
    benchmark::DoNotOptimize(EvaluateFormula(formula));
    TakeEvalError();
    x = x < 5 ? x + 0.01L : -5;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateNormalCurve);

}  // namespace
