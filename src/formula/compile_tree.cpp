// The compiler passes that check the syntax and build the tree: implicit
// multiplication, the precedence levels, and the folding of the unary minus.
#include "formula/compile_passes.h"
#include "ui/messages.h"

namespace {

bool IsValue(uint8_t c) {
  return c == OpConstant || IsVariableCode(c);
}
bool IsOperandEnd(uint8_t c) {
  return IsValue(c) || c == ')';
}
bool IsOperandStart(uint8_t c) {
  return IsValue(c) || c == '(' || IsPrefixOperator(c);
}
bool IsAfterOperator(uint8_t c) {
  return IsInfixOperator(c) || c == '(' || c == ListMark || c == OpUnaryMinus;
}
bool EndsOperand(uint8_t n) {
  return IsInfixOperator(n) || n == ')' || n == ListMark;
}

// Whether token c may stand between p and n (rules a to f of the language).
bool Acceptable(uint8_t c, uint8_t p, uint8_t n) {
  if (c == '(') return (IsAfterOperator(p) || IsPrefixOperator(p)) && IsOperandStart(n);
  if (c == ')') return IsOperandEnd(p) && EndsOperand(n);
  if (IsValue(c)) return IsAfterOperator(p) && EndsOperand(n);
  if (IsInfixOperator(c)) return IsOperandEnd(p) && IsOperandStart(n);
  if (c == OpUnaryMinus && (IsValue(p) || IsAfterOperator(p)) && IsOperandStart(n)) return true;
  // Every function needs parentheses: SIN SIN(X) and SIN X are rejected.
  return IsPrefixOperator(c) && IsAfterOperator(p) && n == '(';
}

}  // namespace

// 2X, X(X+1), (X)(Y) and 2SIN(X) are products: an operand followed by the
// start of another gets a "*" in between.
void CheckSyntax(TokenList& list) {
  for (int i = list.first; i >= 0; i = list.Next(i)) {
    uint8_t c = list.Code(i);
    uint8_t p = list.Prev(i) >= 0 ? list.Code(list.Prev(i)) : ListMark;
    uint8_t n = list.Next(i) >= 0 ? list.Code(list.Next(i)) : ListMark;
    if (IsOperandEnd(c) && (IsValue(n) || IsPrefixOperator(n) || n == '(')) {
      list.InsertAfter(i, '*');
      n = '*';
    }
    if (!Acceptable(c, p, n)) {
      MessageNumber = 8;
      return;
    }
  }
}

namespace {

struct Stretch {
  int first, last;
};

// The five precedence levels, applied in this order.
bool InLevel(uint8_t code, int level) {
  switch (level) {
    case 1:
      return IsPrefixOperator(code) && code != OpUnaryMinus;
    case 2:
      return code == '^' || code == OpUnaryMinus;
    case 3:
      return code == '*' || code == '/';
    case 4:
      return code == '+' || code == '-';
    default:
      return IsTwoArgumentFunction(code) || IsManyArgumentFunction(code);
  }
}

// The first operator of the level, from the right for level 2 (so ^ groups
// to the right), from the left otherwise; -1 when the stretch holds none.
int FindOperator(const TokenList& list, const Stretch& s, int level) {
  bool fromRight = level == 2;
  for (int i = fromRight ? s.last : s.first; i >= 0;) {
    if (InLevel(list.Code(i), level)) return i;
    if (i == (fromRight ? s.first : s.last)) break;
    i = fromRight ? list.Prev(i) : list.Next(i);
  }
  return -1;
}

// The operator takes the operand after it (and, when infix, the one before)
// as children and stands as an operand in their place.
bool Combine(TokenList& list, Stretch& s, int op, bool infix) {
  if (op == s.last || (infix && op == s.first)) return false;
  int right = list.Next(op);
  list[op].node->right = list[right].node;
  if (right == s.last) s.last = op;
  list.Unlink(right);
  if (infix) {
    int left = list.Prev(op);
    list[op].node->left = list[left].node;
    if (left == s.first) s.first = op;
    list.Unlink(left);
  }
  list[op].code = OpConstant;  // an operand now, in the list only
  return true;
}

bool Reduce(TokenList& list, Stretch s) {
  for (int level = 1; level <= 5; ++level) {
    for (int op; (op = FindOperator(list, s, level)) >= 0;) {
      bool infix = level != 1 && list.Code(op) != OpUnaryMinus;
      if (!Combine(list, s, op, infix)) return false;
    }
  }
  return true;
}

// The first ) and the last ( before it: an innermost pair.
int FirstClose(const TokenList& list) {
  for (int i = list.first; i >= 0; i = list.Next(i)) {
    if (list.Code(i) == ')') return i;
  }
  return -1;
}

int LastOpenBefore(const TokenList& list, int close) {
  for (int i = list.Prev(close); i >= 0; i = list.Prev(i)) {
    if (list.Code(i) == '(') return i;
  }
  return -1;
}

}  // namespace

// -X^2 is -(X^2), 2^3^2 is 2^9, 8/4/2 is 1, SIN(X)^2 is (sin X)^2 and
// MAX(A,B,C) is MAX(MAX(A,B),C). The syntax check has made sure every
// operator finds its operands; a failure to find them reads as message 8.
Formula BuildTree(TokenList& list) {
  for (int i = list.first; i >= 0; i = list.Next(i)) {
    FormulaToken& t = list[i];
    t.node = std::make_shared<FormulaNode>();
    t.node->code = t.code;
    t.node->value = t.value;
    t.node->breakpoint = t.value;
  }
  for (int close; (close = FirstClose(list)) >= 0;) {
    int open = LastOpenBefore(list, close);
    if (open < 0 || list.Next(open) == close ||
        !Reduce(list, Stretch{list.Next(open), list.Prev(close)})) {
      MessageNumber = 8;
      return nullptr;
    }
    list.Unlink(open);
    list.Unlink(close);
  }
  if (list.first < 0 || !Reduce(list, Stretch{list.first, list.last}) || list.first != list.last) {
    MessageNumber = 8;
    return nullptr;
  }
  return list[list.first].node;
}

// Right subtree before left, children before the node: --5 is the constant 5.
void FoldUnaryMinus(const Formula& root) {
  FormulaNode& n = *root;
  if (n.right) FoldUnaryMinus(n.right);
  if (n.left) FoldUnaryMinus(n.left);
  if (n.code != OpUnaryMinus) return;
  if (n.right->code == OpConstant) {
    n.code = OpConstant;
    n.value = -n.right->value;
    n.right.reset();
  } else {
    n.code = '*';
    n.left = MinusOneFormula;
  }
}
