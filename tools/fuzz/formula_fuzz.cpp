// The whole formula chain on arbitrary bytes: compile (with its
// simplification) and evaluate. A failed compile must leave the caller's
// formula alone and give one of the language's messages; a compiled formula
// must evaluate to finite values with no node left holding a NaN or an
// infinity, whatever the variables hold. The sanitizers catch the rest
// (crashes, leaks, undefined behaviour).
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "formula/evaluate.h"
#include "formula/formula.h"
#include "formula/numlib.h"
#include "fuzz_targets.h"
#include "ui/messages.h"

namespace fuzz {

namespace {

bool AllFinite(const Formula& f) {
  return !f || (std::isfinite(f->value) && AllFinite(f->left) && AllFinite(f->right));
}

bool LanguageMessage(int m) {
  return m == 1 || m == 5 || m == 8 || m == 12 || m == 36;
}

}  // namespace

int FormulaEntry(const uint8_t* data, size_t size) {
  static bool started = false;
  if (!started) {
    InitNumericLibrary();
    InitFormulaLanguage();
    started = true;
  }
  if (size > 300) return 0;
  EvaluationStepLimit = 5000;  // nested sums of huge counts would only be slow
  const long double settings[] = {0,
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
  std::string text(reinterpret_cast<const char*>(data), size);
  const std::string original = text;
  Formula sentinel = MakeConstantFormula(7);
  Formula formula = sentinel;
  MessageNumber = 0;
  CompileFormula(text, formula, false);
  Check(text == original, "the compile changed the text");
  if (MessageNumber != 0) {
    Check(LanguageMessage(MessageNumber), "a message that is not the formula language's");
    Check(formula == sentinel && sentinel->value == 7, "a failed compile touched the formula");
    MessageNumber = 0;
    return 0;
  }
  Check(formula != nullptr && AllFinite(formula), "a compiled formula holds a NaN or infinity");
  const size_t n = std::size(settings);
  for (size_t s = 0; s < n; ++s) {
    for (int v = 1; v <= VariableCount; ++v) FormulaVariables[v] = settings[(s + v) % n];
    Check(std::isfinite(EvaluateFormula(formula)), "a value that is not finite");
    TakeEvalError();
    Check(AllFinite(formula), "evaluation left a NaN or infinity in a node");
  }
  InitFormulaLanguage();
  return 0;
}

}  // namespace fuzz
