// Speed of the formula language: compiling (with its simplification) a
// typical formula, and evaluating the normal-curve formula the fit commands
// write, once per plotted point, beside the same expression written in C++
// with long double (the figure the evaluator is measured against).
#include <benchmark/benchmark.h>

#include <cmath>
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

// The baseline: A*EXP(-0.5*SQ((X-M)/S)) written out, reading the same
// variables, with the same sweep of X.
void BM_WrittenNormalCurve(benchmark::State& state) {
  StartFormulaLanguage();
  long double* v = FormulaVariables;
  v[VariableSlot('A')] = 2;
  v[VariableSlot('M')] = 1;
  v[VariableSlot('S')] = 0.5L;
  long double x = -5;
  for (auto _ : state) {
    v[VariableSlot('X')] = x;
    benchmark::ClobberMemory();
    long double z = (v[VariableSlot('X')] - v[VariableSlot('M')]) / v[VariableSlot('S')];
    benchmark::DoNotOptimize(v[VariableSlot('A')] * std::exp(-0.5L * (z * z)));
    x = x < 5 ? x + 0.01L : -5;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WrittenNormalCurve);

// A double sum of 3200 by 3200 terms, the largest everyday nest: the cost of
// one step of the evaluation allowance.
void BM_EvaluateDoubleSum(benchmark::State& state) {
  StartFormulaLanguage();
  std::string text = "SUM(3200,SUM(3200,N))";
  Formula formula;
  CompileFormula(text, formula, false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(EvaluateFormula(formula));
    if (TakeEvalError()) state.SkipWithError("the double sum failed");
  }
}
BENCHMARK(BM_EvaluateDoubleSum)->Unit(benchmark::kMillisecond);

}  // namespace
