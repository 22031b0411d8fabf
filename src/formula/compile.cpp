// CompileFormula: the fixed sequence of passes from a typed text to a
// simplified tree, the shared constants, the user-defined functions, and the
// start-up of the formula language.
#include <cmath>

#include "formula/compile_passes.h"
#include "formula/evaluate.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

Formula MakeConstantFormula(long double value) {
  auto node = std::make_shared<FormulaNode>();
  node->code = OpConstant;
  node->value = value;
  return node;
}

Formula ZeroFormula = MakeConstantFormula(0);
Formula MinusOneFormula = MakeConstantFormula(-1);

namespace {

constexpr size_t kTextLimit = 255;

// A definition being compiled, so that one which calls itself is refused
// instead of being expanded forever.
bool DefinitionInProgress[UserFunctionCount];

// The tree of a user function, compiled from its text on first use.
Formula UserFunctionTree(int index) {
  UserFunctionRecord& f = UserFunctions[index];
  if (f.tree) return f.tree;
  if (DefinitionInProgress[index]) {
    MessageNumber = 1;
    return nullptr;
  }
  DefinitionInProgress[index] = true;
  std::string text = f.text;
  Formula tree;
  CompileFormula(text, tree, false);
  DefinitionInProgress[index] = false;
  if (MessageNumber == 0) f.tree = tree;
  return f.tree;
}

// A copy of a tree; the shared constants stay shared.
Formula CopyTree(const Formula& node) {
  if (node == ZeroFormula || node == MinusOneFormula) return node;
  auto copy = std::make_shared<FormulaNode>(*node);
  if (node->left) copy->left = CopyTree(node->left);
  if (node->right) copy->right = CopyTree(node->right);
  return copy;
}

// A copy of a definition tree in which every X leaf is a copy of the
// argument, so that the result is a tree (each node evaluated in one place).
Formula CopyWithArgument(const Formula& node, const Formula& argument) {
  if (node->code == 'X') return CopyTree(argument);
  if (node == ZeroFormula || node == MinusOneFormula) return node;
  auto copy = std::make_shared<FormulaNode>(*node);
  if (node->left) copy->left = CopyWithArgument(node->left, argument);
  if (node->right) copy->right = CopyWithArgument(node->right, argument);
  return copy;
}

// One walk, children first, noting in found whether it met a call; false
// when a definition could not be compiled (MessageNumber tells why).
bool SubstituteOnce(const Formula& node, bool& found) {
  if (node->left && !SubstituteOnce(node->left, found)) return false;
  if (node->right && !SubstituteOnce(node->right, found)) return false;
  if (node->code < OpUserFirst || node->code > OpUserLast) return true;
  found = true;
  Formula tree = UserFunctionTree(node->code - OpUserFirst);
  if (!tree) return false;
  Formula replacement = CopyWithArgument(tree, node->right);
  *node = FormulaNode(*replacement);
  return true;
}

void RemoveBlanksAndEquals(std::string& text) {
  std::string kept;
  for (char ch : text) {
    if (ch != ' ' && ch != '=') kept += ch;
  }
  text = kept;
}

using Pass = void (*)(TokenList&);

void MoveFactorials(TokenList& list) {
  MovePostfix(list, '!');
}
void MoveSquares(TokenList& list) {
  MovePostfix(list, OpSquaredChar);
}
void CollectNamesAndSigns(TokenList& list) {
  CollectNames(list);
  MarkUnaryMinus(list);
}

constexpr Pass kListPasses[] = {CheckParentheses, CheckCharacters, CollectNumbers,
                                MoveFactorials,   MoveSquares,     CollectNamesAndSigns,
                                TakeBreakpoints,  AssignCommas,    CheckSyntax};

// The passes from the text to the tree; an empty formula on failure.
Formula CompileText(const std::string& text) {
  if (text.empty()) {
    MessageNumber = 12;
    return nullptr;
  }
  if (text.size() > kTextLimit) {
    MessageNumber = 1;
    return nullptr;
  }
  TokenList list = MakeTokens(text);
  for (Pass pass : kListPasses) {
    pass(list);
    if (MessageNumber != 0) return nullptr;
  }
  Formula root = BuildTree(list);
  if (MessageNumber != 0) return nullptr;
  FoldUnaryMinus(root);
  SubstituteUserFunctions(root);
  if (MessageNumber != 0) return nullptr;
  return root;
}

}  // namespace

void SubstituteUserFunctions(const Formula& root) {
  bool found = true;
  while (found) {
    found = false;
    if (!SubstituteOnce(root, found)) return;
  }
}

void CompileFormula(std::string& text, Formula& formula, bool interactive) {
  MessageNumber = 0;
  if (interactive) {
    EditLine(text, true);
    if (MessageNumber != 0) {
      formula = ZeroFormula;
      return;
    }
    RemoveBlanksAndEquals(text);  // Y = 2X+1 is accepted
  }
  Formula result = CompileText(text);
  if (MessageNumber != 0) {
    if (interactive) formula = ZeroFormula;
    return;
  }
  SimplifyFormula(result);
  formula = result;
}

void InitFormulaLanguage() {
  for (int slot = 1; slot <= VariableCount; ++slot) FormulaVariables[slot] = 0;
  FormulaVariables[VariableSlot('E')] = std::exp(1.0L);
  FormulaVariables[0] = BannerVersion;
  EvalError = false;
  PlotTolerance = 0.03L;
  for (UserFunctionRecord& f : UserFunctions) f = UserFunctionRecord{};
}
