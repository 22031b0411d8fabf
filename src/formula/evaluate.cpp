// The formula evaluator: the steps of a tree's plan run in order. Each step
// takes its operands' values and failures, applies its operator through the
// numeric library and leaves its result in its node's value field. A failure
// travels up through every enclosing node except the side of a JOIN that is
// not selected. SUM, PROD and ITER run the steps of their right subtree again.
//
// The allowance: the first pass of every step is spent at once; each further
// pass of a loop spends its body's steps and one unit more, and BINOM its k.
// Every 4096 units the keyboard is looked at, so Esc stops a long evaluation.
#include "formula/evaluate.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "formula/evaluate_internal.h"
#include "formula/evaluate_plan.h"
#include "ui/toolkit.h"

long double FormulaVariables[VariableCount + 1];

int64_t EvaluationStepLimit = 100'000'000;

namespace {

using evaluation::OutsideShortRange;
using evaluation::ShortNint;

constexpr int64_t kPollInterval = 4096;

int64_t StepsLeft = 0;
// Spending below this mark looks for Esc; never negative, so that spending
// past the end of the allowance always takes the slow way and fails.
int64_t NextPoll = 0;

long double& Variable(char letter) {
  return FormulaVariables[VariableSlot(letter)];
}

void PlanNextPoll() {
  NextPoll = StepsLeft > kPollInterval ? StepsLeft - kPollInterval : 0;
}

// Out of allowance, or Esc: true to go on. Esc also sets StopRequested, as
// between the steps of any long run, so that a caller drawing a curve point
// by point stops too. Other keys pressed meanwhile are dropped, as there.
bool LookAtAllowance() {
  if (StepsLeft < 0) return false;
  if (PollKey() == KeyEsc) {
    StopRequested = true;
    StepsLeft = -1;
    return false;
  }
  PlanNextPoll();
  return true;
}

// Spends units; false once the allowance is used up or Esc stopped the run.
inline bool Spend(int64_t units) {
  StepsLeft -= units;
  return StepsLeft >= NextPoll || LookAtAllowance();
}

long double RunSteps(EvaluationPlan& plan, int32_t begin, int32_t end);

const long double kOne = 1;

// The 80 bits of an extended value copied as a 64-bit and a 16-bit word,
// without loading it onto the floating-point stack.
inline void CopyExtended(long double* to, const long double* from) {
  uint64_t mantissa;
  uint16_t signAndExponent;
  std::memcpy(&mantissa, from, 8);
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(from) + 8, 2);
  std::memcpy(to, &mantissa, 8);
  std::memcpy(reinterpret_cast<char*>(to) + 8, &signAndExponent, 2);
}

// A variable leaf read by its parent: the leaf gets the value (0 when it is
// not finite, which fails the leaf).
long double ReadVariable(const Operand& o, bool& failed) {
  long double v = *o.value;
  failed = !numlib_range::WithinDouble(v) && !std::isfinite(v);
  if (failed) v = 0;
  o.leaf->value = v;
  return v;
}

// The commonest places first: the step just before, a constant, a variable.
inline long double Fetch(const Operand& o, long double last, bool lastFailed, bool& failed) {
  if (o.source == Source::Last) {
    failed = lastFailed;
    return last;
  }
  if (o.source == Source::Double) {
    failed = false;
    return o.number;
  }
  if (o.source == Source::Variable) return ReadVariable(o, failed);
  failed = *o.failed;  // Fixed or Stored
  return *o.value;
}

// The right subtree of a loop step evaluated again; EvalError tells whether
// it failed (a constant does not touch it).
long double RunBody(EvaluationPlan& plan, const PlanStep& s, int32_t self) {
  if (s.bodyBegin < self) return RunSteps(plan, s.bodyBegin, self);
  if (s.b.source != Source::Variable) return *s.b.value;
  bool failed;
  long double v = ReadVariable(s.b, failed);
  EvalError = failed;
  return v;
}

// The operators below are kept out of the inner loop, which then holds no
// constants of theirs on the floating-point stack.
//
// ITER(n, f): f applied n times, starting from X; X is restored afterwards.
[[gnu::noinline]] long double Iterate(EvaluationPlan& plan, const PlanStep& s, int32_t self,
                                      long double count, long double firstValue) {
  if (OutsideShortRange(count)) {
    EvalError = true;
    return s.node->value;  // the node keeps its old value
  }
  int k = ShortNint(count);
  long double saved = Variable('X');
  long double last = firstValue;
  while (k > 1 && !EvalError) {
    if (!Spend(s.bodyCost + 1)) {
      EvalError = true;
      break;
    }
    --k;
    Variable('X') = last;
    last = RunBody(plan, s, self);
  }
  Variable('X') = saved;
  return last;
}

// SUM(n, f) and PROD(n, f) over N = 1..n; N is left at the last index.
[[gnu::noinline]] long double Accumulate(EvaluationPlan& plan, const PlanStep& s, int32_t self,
                                         long double upper) {
  bool sum = s.kind == StepKind::Sum;
  long double acc = sum ? 0 : 1;
  if (OutsideShortRange(upper) || std::fabs(upper - Nint(upper)) > 1e-9L) {
    EvalError = true;
    return acc;
  }
  long double limit = upper + 0.0001L;
  for (long double k = 1; k < limit && !EvalError;) {
    if (!Spend(s.bodyCost + 1)) {
      EvalError = true;
      break;
    }
    long double term = RunBody(plan, s, self);
    acc = sum ? acc + term : SafeMultiply(acc, term);
    k += 1;
    Variable('N') = k;
  }
  return acc;
}

[[gnu::noinline]] long double Binomial(const FormulaNode& n, long double a, long double b) {
  if (OutsideShortRange(a) || OutsideShortRange(b)) {
    EvalError = true;
    return n.value;  // the node keeps its old value
  }
  if (!Spend(std::abs(ShortNint(b)))) {  // its loop runs up to k steps
    EvalError = true;
    return n.value;
  }
  return BinomialCoefficient(ShortNint(a), ShortNint(b));
}

// JOIN(f|t, g) is f below the breakpoint t and g above it, and undefined
// within PlotTolerance of t, which breaks a plotted curve there.
long double Join(const FormulaNode& n, long double a, long double b, bool& failA, bool& failB) {
  long double t = n.breakpoint;
  long double x = Variable('X');
  long double v = a;
  if (x < t) {
    failB = false;
  } else if (x > t) {
    v = b;
    failA = false;
  }
  if (std::fabs(x - t) < PlotTolerance) failA = true;
  return v;
}

// Sums of huge terms, or variables holding a NaN or an infinity, must not
// leave such a value in the tree: it fails as 0.
inline long double Finite(long double v) {
  if (numlib_range::WithinDouble(v) || std::isfinite(v)) return v;
  EvalError = true;
  return 0;
}

// The value of one step whose operands have values; EvalError is clear on
// entry (in the exact pass) and tells on return whether the operator failed.
// Inline in both passes, so that its operands stay in registers.
[[gnu::always_inline]] inline long double Apply(EvaluationPlan& plan, const PlanStep& s,
                                                int32_t self, long double a, long double b) {
  switch (s.kind) {
    case StepKind::Variable:
    case StepKind::Join:  // Join chose the value
      return Finite(a);
    case StepKind::Add:
      return Finite(a + b);
    case StepKind::Subtract:
      return Finite(a - b);
    // The guarded operators never give a value that is not finite.
    case StepKind::Multiply:
      return SafeMultiply(a, b);
    // The same products with the range tests that are known to pass left out:
    // a double constant lies within a double's range, and EvalError is clear.
    case StepKind::Scale:
      return numlib_range::WithinDouble(b) ? CheckSmall(a * b) : SafeMultiply(a, b);
    case StepKind::Divide:
      return SafeDivide(a, b);
    case StepKind::Square:
      return numlib_range::WithinDouble(b) ? CheckSmall(b * b) : SafeMultiply(b, b);
    case StepKind::Exp:
      return SafeExp(b);
    case StepKind::Sum:
    case StepKind::Prod:
      return Finite(Accumulate(plan, s, self, a));
    case StepKind::Iter:
      return Finite(Iterate(plan, s, self, a, b));
    case StepKind::Binom:
      return Finite(Binomial(*s.node, a, b));
    case StepKind::Other:
    case StepKind::SetIndex:
      break;
  }
  return Finite(evaluation::ApplyOperator(*s.node, a, b));
}

// Steps begin..end-1, the whole of a subtree: its root's value, with
// EvalError telling whether it failed. Each value is also passed on in a
// register to the next step, which mostly is the parent that needs it.
long double RunSteps(EvaluationPlan& plan, int32_t begin, int32_t end) {
  long double last = 0;
  bool lastFailed = false;
  const PlanStep* steps = plan.steps.data();
  for (int32_t i = begin; i < end; ++i) {
    const PlanStep& s = steps[i];
    if (s.kind == StepKind::SetIndex) {
      CopyExtended(&Variable('N'), &kOne);  // keeps the constant off the FPU stack
      continue;
    }
    bool failA, failB;
    long double a = Fetch(s.a, last, lastFailed, failA);
    long double b = Fetch(s.b, last, lastFailed, failB);
    if (s.kind == StepKind::Join) a = Join(*s.node, a, b, failA, failB);
    bool failed = failA || failB;
    long double v = 0;
    if (!failed) {
      EvalError = false;
      v = Apply(plan, s, i, a, b);
      failed = EvalError;
    }
    s.node->value = v;
    *s.failed = failed;
    last = v;
    lastFailed = failed;
  }
  EvalError = lastFailed;
  return last;
}

// An operand of a straight pass: as Fetch, but without failure flags; a
// variable that is not finite sets EvalError.
inline long double FetchStraight(const Operand& o, long double last) {
  if (o.source == Source::Last) return last;
  if (o.source == Source::Double) return o.number;
  if (o.source != Source::Variable) return *o.value;
  bool failed;
  long double v = ReadVariable(o, failed);
  if (failed) EvalError = true;
  return v;
}

// A straight plan's steps assuming that nothing fails: no failure flags,
// EvalError only gathered. When it ends set, the caller runs the exact pass
// (RunSteps), which writes every node anew; a straight pass changes no
// variable, so the second pass sees what the first saw.
long double RunStraight(EvaluationPlan& plan) {
  long double last = 0;
  for (const PlanStep& s : plan.steps) {
    long double a = FetchStraight(s.a, last);
    long double b = FetchStraight(s.b, last);
    last = Apply(plan, s, 0, a, b);
    s.node->value = last;
  }
  return last;
}

}  // namespace

long double EvaluateFormula(const Formula& formula) {
  if (!formula) {
    EvalError = true;  // no formula has a value
    return 0;
  }
  StepsLeft = EvaluationStepLimit;
  PlanNextPoll();
  if (formula->code == OpConstant) return formula->value;
  EvaluationPlan& plan = PlanOf(*formula);
  long double value = 0;
  if (Spend(plan.cost)) {
    EvalError = false;
    if (plan.straight) value = RunStraight(plan);
    if (!plan.straight || EvalError) {
      value = RunSteps(plan, 0, static_cast<int32_t>(plan.steps.size()));
    }
  }
  // An evaluation cut short has no value, whatever its parts had reached.
  if (StepsLeft < 0) {
    formula->value = 0;
    EvalError = true;
    return 0;
  }
  return value;  // the root's value, as its node holds it
}

bool EvaluationExhausted() {
  return StepsLeft < 0;
}

int64_t EvaluationAllowanceLeft() {
  return StepsLeft > 0 ? StepsLeft : 0;
}
