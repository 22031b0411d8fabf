// Making the flat evaluation order of a tree: one postfix walk that records
// each step and where its operands live, then the links to the failure flags.
#include "formula/evaluate_plan.h"

#include "formula/evaluate.h"

namespace {

// What a constant child, or an absent one, offers its parent.
const long double kNoValue = 0;
const uint8_t kNoFailure = 0;
constexpr int32_t kNoStep = -1;

StepKind KindOf(uint8_t code) {
  if (IsVariableCode(code)) return StepKind::Variable;
  switch (code) {
    case '+':
      return StepKind::Add;
    case '-':
      return StepKind::Subtract;
    case '*':
      return StepKind::Multiply;
    case '/':
      return StepKind::Divide;
    case OpSquare:
      return StepKind::Square;
    case OpExp:
      return StepKind::Exp;
    case OpJoin:
      return StepKind::Join;
    case OpSum:
      return StepKind::Sum;
    case OpProd:
      return StepKind::Prod;
    case OpIter:
      return StepKind::Iter;
    case OpBinom:
      return StepKind::Binom;
    default:
      return StepKind::Other;
  }
}

bool IsStraight(StepKind kind) {
  switch (kind) {
    case StepKind::SetIndex:
    case StepKind::Sum:
    case StepKind::Prod:
    case StepKind::Iter:
    case StepKind::Binom:
    case StepKind::Join:
      return false;
    default:
      return true;
  }
}

// SUM, PROD and ITER set N and X while their arguments are evaluated.
bool SetsVariables(const Formula& f) {
  if (!f) return false;
  if (f->code == OpSum || f->code == OpProd || f->code == OpIter) return true;
  return SetsVariables(f->left) || SetsVariables(f->right);
}

Operand FixedOperand(const long double* value) {
  return Operand{value, &kNoFailure, nullptr, 0, Source::Fixed, kNoStep};
}

// A constant child. Its value cannot change while the plan stands: evaluation
// never writes a constant leaf, and the simplifier's edits make plans stale.
Operand ConstantOperand(const long double* value) {
  Operand o = FixedOperand(value);
  double d = static_cast<double>(*value);
  if (static_cast<long double>(d) == *value) {
    o.number = d;
    o.source = Source::Double;
  }
  return o;
}

class PlanBuilder {
 public:
  explicit PlanBuilder(EvaluationPlan& plan) : plan_(plan) {}

  void Build(FormulaNode& root) {
    plan_.steps.clear();
    Emit(root);
    plan_.failed.assign(plan_.steps.size(), 0);
    for (size_t i = 0; i < plan_.steps.size(); ++i) {
      PlanStep& s = plan_.steps[i];
      Link(s.a, i);
      Link(s.b, i);
      s.failed = &plan_.failed[i];
    }
    plan_.cost = units_;
    plan_.straight = true;
    for (const PlanStep& s : plan_.steps) {
      if (!IsStraight(s.kind)) plan_.straight = false;
    }
  }

 private:
  void Link(Operand& o, size_t self) {
    if (o.source != Source::Stored) return;
    o.failed = &plan_.failed[o.step];
    if (static_cast<size_t>(o.step) + 1 == self) o.source = Source::Last;
  }

  int32_t Add(const PlanStep& s) {
    plan_.steps.push_back(s);
    return static_cast<int32_t>(plan_.steps.size()) - 1;
  }

  // The steps of a child, and how its parent reads it.
  Operand EmitOperand(const Formula& child, bool mayRead) {
    if (!child) return ConstantOperand(&kNoValue);
    if (child->code == OpConstant) return ConstantOperand(&child->value);
    if (mayRead && IsVariableCode(child->code)) {
      ++units_;
      return Operand{&FormulaVariables[VariableSlot(child->code)],
                     nullptr,
                     child.get(),
                     0,
                     Source::Variable,
                     kNoStep};
    }
    int32_t step = Emit(*child);
    return Operand{&child->value, nullptr, nullptr, 0, Source::Stored, step};
  }

  // The steps of the subtree at n; the index of n's own step.
  int32_t Emit(FormulaNode& n) {
    StepKind kind = KindOf(n.code);
    if (n.code == OpSum || n.code == OpProd) {
      Add(PlanStep{ConstantOperand(&kNoValue), ConstantOperand(&kNoValue), nullptr, &n,
                   StepKind::SetIndex, 0, 0});
    }
    PlanStep s{ConstantOperand(&kNoValue), ConstantOperand(&kNoValue), nullptr, &n, kind, 0, 0};
    if (kind == StepKind::Variable) {
      s.a = FixedOperand(&FormulaVariables[VariableSlot(n.code)]);
    } else {
      s.a = EmitOperand(n.left, !SetsVariables(n.right));
      s.bodyBegin = static_cast<int32_t>(plan_.steps.size());
      int64_t unitsBefore = units_;
      s.b = EmitOperand(n.right, true);
      s.bodyCost = units_ - unitsBefore;
      if (kind == StepKind::Multiply && s.a.source == Source::Double) s.kind = StepKind::Scale;
    }
    ++units_;
    return Add(s);
  }

  EvaluationPlan& plan_;
  int64_t units_ = 0;
};

}  // namespace

uint64_t TreeEpoch = 1;

PlanHolder::PlanHolder() = default;
PlanHolder::~PlanHolder() = default;
PlanHolder::PlanHolder(const PlanHolder&) {}
PlanHolder& PlanHolder::operator=(const PlanHolder&) {
  plan.reset();
  return *this;
}

void FormulaTreeChanged() {
  ++TreeEpoch;
}

EvaluationPlan& MakePlan(FormulaNode& root) {
  std::unique_ptr<EvaluationPlan>& plan = root.plan.plan;
  if (!plan) plan = std::make_unique<EvaluationPlan>();
  PlanBuilder(*plan).Build(root);
  plan->epoch = TreeEpoch;
  return *plan;
}

void DropPlan(FormulaNode& node) {
  node.plan.plan.reset();
}
