// libFuzzer target for the whole formula chain: compile (with its
// simplification) and evaluate, on arbitrary bytes. It aborts when a failed
// compile touches the caller's formula, when a message is not one of the
// language's, or when a node is left holding a NaN or an infinity; the
// sanitizers catch the rest (crashes, leaks, undefined behaviour).
//
// Built against the formula sources alone by run-formula-fuzz.sh; the few
// things of the shell that the formula language names are defined here.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "formula/evaluate.h"
#include "formula/formula.h"

uint8_t MessageNumber = 0;
long double BannerVersion = 2;

// Only an interactive compile edits its text, and this target never asks for one.
void EditLine(std::string&, bool) {
  std::abort();
}

namespace {

bool AllFinite(const Formula& f) {
  return !f || (std::isfinite(f->value) && AllFinite(f->left) && AllFinite(f->right));
}

void Check(bool condition) {
  if (!condition) std::abort();
}

const long double kSettings[] = {0,
                                 1,
                                 -1,
                                 0.5L,
                                 2500,
                                 -2500,
                                 32767,
                                 HugeLimit,
                                 -HugeLimit,
                                 TinyLimit,
                                 LDBL_MAX,
                                 -LDBL_MAX,
                                 1e-4940L,
                                 std::numeric_limits<long double>::infinity(),
                                 std::numeric_limits<long double>::quiet_NaN()};

bool started = false;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!started) {
    InitNumericLibrary();
    InitFormulaLanguage();
    EvaluationStepLimit = 5000;  // nested sums of huge counts would only be slow
    started = true;
  }
  if (size > 300) return 0;
  std::string text(reinterpret_cast<const char*>(data), size);
  const std::string original = text;
  Formula sentinel = MakeConstantFormula(7);
  Formula formula = sentinel;
  MessageNumber = 0;
  CompileFormula(text, formula, false);
  Check(text == original);
  if (MessageNumber != 0) {
    int m = MessageNumber;
    Check(m == 1 || m == 5 || m == 8 || m == 12 || m == 36);
    Check(formula == sentinel && sentinel->value == 7);
    MessageNumber = 0;
    return 0;
  }
  Check(formula != nullptr && AllFinite(formula));
  for (size_t s = 0; s < std::size(kSettings); ++s) {
    for (int v = 1; v <= VariableCount; ++v) {
      FormulaVariables[v] = kSettings[(s + v) % std::size(kSettings)];
    }
    Check(std::isfinite(EvaluateFormula(formula)));
    TakeEvalError();
    Check(AllFinite(formula));
  }
  InitFormulaLanguage();
  return 0;
}
