// The passes of the formula compiler, in the order CompileFormula runs them.
// They work on a doubly linked list of one-character tokens; each may rewrite
// the list and may set MessageNumber, and the first pass that sets it ends
// the compile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formula/formula.h"

// One token: a character, a constant ('#'), or a code of the name table.
struct FormulaToken {
  int prev = -1, next = -1;  // neighbours in the list, -1 for none
  long double value = 0;
  uint8_t code = 0;
  int16_t argCount = 0;    // commas counted for a two- or many-argument function
  bool separator = false;  // a comma that took its function's code
  Formula node;            // made when the tree is built
};

// The list lives in a vector; tokens that leave it stay there, unlinked.
struct TokenList {
  std::vector<FormulaToken> tokens;
  int first = -1, last = -1;

  FormulaToken& operator[](int i) { return tokens[i]; }
  int Next(int i) const { return tokens[i].next; }
  int Prev(int i) const { return tokens[i].prev; }
  uint8_t Code(int i) const { return tokens[i].code; }
  int Append(uint8_t code);
  int InsertAfter(int at, uint8_t code);
  int InsertBefore(int at, uint8_t code);
  void Unlink(int i);
  void MoveBefore(int i, int at);
};

// Code of the start and end marks seen by the syntax check.
constexpr uint8_t ListMark = '@';

// Tokens: one per character; [ { become ( and ] } become ).
TokenList MakeTokens(const std::string& text);
// Message 5 when parentheses do not balance.
void CheckParentheses(TokenList& list);
// Message 1 for a character outside the language.
void CheckCharacters(TokenList& list);
// Runs of digits and "." become one constant each (message 1 for two points).
void CollectNumbers(TokenList& list);
// X! becomes !(X) and (X+1)^2 becomes ^2(X+1): the postfix operator moves in
// front of the token or group before it (message 1 at the very start).
void MovePostfix(TokenList& list, uint8_t code);
// Runs of name characters become table codes, or split into single
// characters joined by "*"; then "-" after an operator becomes unary.
void CollectNames(TokenList& list);
void MarkUnaryMinus(TokenList& list);
// "|c," stores the constant c in the comma (message 1 when malformed).
void TakeBreakpoints(TokenList& list);
// Commas take the code of the function whose parentheses enclose them
// (message 1 outside one, 36 for too many arguments of a two-argument one).
void AssignCommas(TokenList& list);
// Inserts implicit "*" and checks that operators and operands alternate
// (message 8).
void CheckSyntax(TokenList& list);
// Builds the tree by precedence levels, innermost parentheses first.
Formula BuildTree(TokenList& list);
// -c becomes the constant -c, any other -x becomes (-1)*x.
void FoldUnaryMinus(const Formula& root);
// Replaces calls of user-defined functions by copies of their trees.
void SubstituteUserFunctions(const Formula& root);
