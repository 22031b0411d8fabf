// The flat evaluation order of a compiled tree. Its nodes stand in postfix
// order (children before their parent, left before right, the order in which
// a tree walk evaluates them), and each step says where its operands are, so
// that an evaluation walks one array, with no recursion, allocation or
// pointer chasing through the tree. Values still go to each node's value
// field; a step's failure goes to its flag. A variable leaf has no step of
// its own where its parent can read it at the same moment (no SUM, PROD or
// ITER between them changes the variables): the parent reads the variable
// and gives the leaf its value.
//
// The plan is made when a tree is first evaluated from its root and kept in
// the root (PlanHolder); FormulaTreeChanged makes every plan stale, and a
// stale plan is made anew at the next evaluation.
#pragma once

#include <cstdint>
#include <vector>

#include "formula/formula.h"

// What a step does: the operators of the inner loop on their own, every
// other operator through ApplyOperator.
enum class StepKind : uint8_t {
  SetIndex,  // N := 1 before a SUM or PROD evaluates its arguments; spends nothing
  Variable,  // a variable leaf with a step of its own; a is the variable
  Add,
  Subtract,
  Multiply,
  Scale,  // a product whose left operand is a Double constant
  Divide,
  Square,
  Exp,
  Join,
  Sum,
  Prod,
  Iter,
  Binom,
  Other,
};

// Where a step finds an operand.
enum class Source : uint8_t {
  Fixed,     // a constant or an absent child: value, never failed
  Double,    // a constant that a double holds exactly: number, never failed
  Last,      // the step just before, whose value the evaluator still holds
  Stored,    // an earlier step: its node's value and its flag
  Variable,  // a variable leaf read by its parent, which also gives the leaf its value
};

// Fixed and Stored read the value field, Variable the variable's slot in
// FormulaVariables, Stored the step's flag; Double holds its number here,
// where it loads faster than an extended value.
struct Operand {
  const long double* value;
  const uint8_t* failed;
  FormulaNode* leaf;  // Variable: the leaf
  double number;
  Source source;
  int32_t step;  // the step that computes it, -1 for none
};

struct PlanStep {
  Operand a, b;
  uint8_t* failed;    // this step's flag
  FormulaNode* node;  // where the value goes
  StepKind kind;
  // SUM, PROD, ITER: the first step of the right subtree (its last is the
  // step before this one).
  int32_t bodyBegin;
  int64_t bodyCost;  // the units one evaluation of that subtree spends
};

struct EvaluationPlan {
  std::vector<PlanStep> steps;
  std::vector<uint8_t> failed;  // one flag per step
  int64_t cost = 0;             // the units one pass spends: one per node that is not a constant
  // No SUM, PROD, ITER, BINOM or JOIN: a pass changes no variable and spends
  // nothing beyond the cost, so it may be run again with the same outcome.
  bool straight = false;
  uint64_t epoch = 0;
};

// Every plan made before the trees last changed is stale.
extern uint64_t TreeEpoch;

// Makes the plan of the tree rooted at root anew.
EvaluationPlan& MakePlan(FormulaNode& root);

// The current plan of the tree rooted at root.
inline EvaluationPlan& PlanOf(FormulaNode& root) {
  EvaluationPlan* plan = root.plan.plan.get();
  return plan && plan->epoch == TreeEpoch ? *plan : MakePlan(root);
}

// Gives back the plan a node holds (after a one-off evaluation of a subtree).
void DropPlan(FormulaNode& node);
