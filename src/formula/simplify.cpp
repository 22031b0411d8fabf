// SimplifyFormula: integer powers become repeated multiplication, then, once
// a trial evaluation has left a value in every node, constant subexpressions
// are folded and neutral operations dropped (rules A to F below).
#include <cmath>

#include "formula/evaluate.h"
#include "formula/evaluate_plan.h"
#include "platform/random.h"

namespace {

constexpr long double kNearness = 1e-17L;
constexpr int kTrials = 10;

bool LastTrialRanOut = false;

bool IsConstantLeaf(const Formula& f) {
  return f && f->code == OpConstant;
}
bool IsZeroConstant(const Formula& f) {
  return IsConstantLeaf(f) && std::fabs(f->value) < kNearness;
}
bool IsUnitConstant(const Formula& f) {
  return IsConstantLeaf(f) && std::fabs(f->value - 1) < kNearness;
}

// X^3 is evaluated by repeated multiplication, so (-2)^3 is -8: a ^ with an
// integer constant exponent becomes POW(exponent, base).
void ConvertIntegerPowers(FormulaNode& n) {
  if (n.left) ConvertIntegerPowers(*n.left);
  if (n.right) ConvertIntegerPowers(*n.right);
  if (n.code != '^' || !IsConstantLeaf(n.right)) return;
  long double k = n.right->value;
  if (std::fabs(k) < 32767 && std::fabs(k - std::trunc(k)) < kNearness) {
    n.code = OpPow;
    std::swap(n.left, n.right);
    FormulaTreeChanged();
  }
}

void MakeLeaf(FormulaNode& n) {
  n.code = OpConstant;
  n.left.reset();
  n.right.reset();
  FormulaTreeChanged();
}

// Copies the operand's contents into the node; the local keeps the operand
// alive while the node's own links to it are overwritten.
void ReplaceBy(FormulaNode& n, Formula operand) {
  n = FormulaNode(*operand);
  FormulaTreeChanged();
}

uint8_t Reciprocal(uint8_t code) {
  switch (code) {
    case OpTan:
      return OpCot;
    case OpCot:
      return OpTan;
    case OpCos:
      return OpSec;
    case OpSec:
      return OpCos;
    case OpSin:
      return OpCsc;
    case OpCsc:
      return OpSin;
    case OpSinh:
      return OpCsch;
    case OpCsch:
      return OpSinh;
    case OpCosh:
      return OpSech;
    case OpSech:
      return OpCosh;
    case OpTanh:
      return OpCoth;
    case OpCoth:
      return OpTanh;
    default:
      return 0;
  }
}

// Whether the node has a value of its own. A trial evaluation can succeed
// although a node inside it failed, on the side of a JOIN that was not
// selected; such a node must not become a constant, or JOIN(LN(-1)|0,X)
// would read 0 left of 0 instead of failing there.
bool HasValue(const Formula& f) {
  EvaluateFormula(f);
  DropPlan(*f);  // a one-off: the node may become a leaf at once
  return !TakeEvalError();
}

// Rules A to E, the first that applies; true when the node changed.
bool FoldNode(const Formula& f) {
  FormulaNode& n = *f;
  uint8_t c = n.code;
  bool childrenConstant =
      (!n.left || IsConstantLeaf(n.left)) && (!n.right || IsConstantLeaf(n.right));
  // A: constant subexpressions, functions of constants, SUM, PROD and ITER
  // of constant arguments become their value.
  if (c != OpConstant && !IsVariableCode(c) && c != OpJoin && childrenConstant && HasValue(f)) {
    MakeLeaf(n);
    return true;
  }
  // B: 0*LN(X) is 0 even where LN(X) has no value; 1^x is 1, x^0 is 1.
  if ((c == '*' && (IsZeroConstant(n.left) || IsZeroConstant(n.right))) ||
      (c == '^' && (IsUnitConstant(n.left) || IsZeroConstant(n.right)))) {
    MakeLeaf(n);
    return true;
  }
  // C: 1*x and 0+x are x.
  if ((c == '*' && IsUnitConstant(n.left)) || (c == '+' && IsZeroConstant(n.left))) {
    ReplaceBy(n, n.right);
    return true;
  }
  // D: x*1, x/1 and x^1 are x.
  if ((c == '*' || c == '/' || c == '^') && IsUnitConstant(n.right)) {
    ReplaceBy(n, n.left);
    return true;
  }
  // E: x+0 and x-0 are x.
  if ((c == '+' || c == '-') && IsZeroConstant(n.right)) {
    ReplaceBy(n, n.left);
    return true;
  }
  return false;
}

// F: 1/SIN(X) is evaluated as CSC(X). The reciprocal takes the reciprocal of
// the value it holds, so that the values left by the trial stay those of the
// tree as it now reads (a caller may read the root's value without
// evaluating it again).
bool UseReciprocal(FormulaNode& n) {
  if (n.code != '/' || !n.right || Reciprocal(n.right->code) == 0) return false;
  FormulaNode& f = *n.right;
  n.code = '*';
  f.code = Reciprocal(f.code);
  if (f.value != 0) f.value = 1 / f.value;
  FormulaTreeChanged();
  return true;
}

// Children before their parent.
bool SimplificationPass(const Formula& f) {
  bool changed = false;
  if (f->left) changed |= SimplificationPass(f->left);
  if (f->right) changed |= SimplificationPass(f->right);
  changed |= FoldNode(f);
  changed |= UseReciprocal(*f);
  return changed;
}

}  // namespace

// The rules read the values of the last trial evaluation, so they run only
// after one has succeeded: first at the current variables, then at random
// values in [-5, 5). All ten failing leaves the tree unsimplified. The ten
// share one evaluation allowance, so that compiling a formula never takes
// longer than one evaluation may.
void SimplifyFormula(const Formula& formula) {
  LastTrialRanOut = false;
  if (!formula) return;
  ConvertIntegerPowers(*formula);
  long double saved[VariableCount + 1];
  for (int s = 1; s <= VariableCount; ++s) saved[s] = FormulaVariables[s];
  const int64_t limit = EvaluationStepLimit;
  for (int trial = 0; trial < kTrials; ++trial) {
    EvaluateFormula(formula);
    bool exhausted = EvaluationExhausted();
    EvaluationStepLimit = EvaluationAllowanceLeft();  // the trials share one allowance
    if (!TakeEvalError()) {
      EvaluationStepLimit = limit;
      while (SimplificationPass(formula)) {
      }
      break;
    }
    if (exhausted) {  // too long to evaluate: other values will not help
      LastTrialRanOut = true;
      break;
    }
    for (int s = 1; s <= VariableCount; ++s) {
      FormulaVariables[s] = rnd::UniformReal() * 10 - 5;
    }
  }
  EvaluationStepLimit = limit;
  for (int s = 1; s <= VariableCount; ++s) FormulaVariables[s] = saved[s];
}

bool TrialRanOut() {
  return LastTrialRanOut;
}
