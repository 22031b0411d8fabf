// The token list of the compiler and the passes that read characters:
// tokens, parentheses, characters, numbers and postfix operators.
#include <clocale>
#include <cstdlib>

#include "formula/compile_passes.h"
#include "ui/messages.h"

int TokenList::Append(uint8_t code) {
  if (last < 0) {
    tokens.push_back(FormulaToken{});
    tokens.back().code = code;
    first = last = static_cast<int>(tokens.size()) - 1;
    return last;
  }
  return InsertAfter(last, code);
}

int TokenList::InsertAfter(int at, uint8_t code) {
  FormulaToken token;
  token.code = code;
  token.prev = at;
  token.next = tokens[at].next;
  tokens.push_back(token);
  int i = static_cast<int>(tokens.size()) - 1;
  if (tokens[i].next >= 0) {
    tokens[tokens[i].next].prev = i;
  } else {
    last = i;
  }
  tokens[at].next = i;
  return i;
}

int TokenList::InsertBefore(int at, uint8_t code) {
  FormulaToken token;
  token.code = code;
  token.next = at;
  token.prev = tokens[at].prev;
  tokens.push_back(token);
  int i = static_cast<int>(tokens.size()) - 1;
  if (tokens[i].prev >= 0) {
    tokens[tokens[i].prev].next = i;
  } else {
    first = i;
  }
  tokens[at].prev = i;
  return i;
}

void TokenList::Unlink(int i) {
  FormulaToken& t = tokens[i];
  if (t.prev >= 0) {
    tokens[t.prev].next = t.next;
  } else {
    first = t.next;
  }
  if (t.next >= 0) {
    tokens[t.next].prev = t.prev;
  } else {
    last = t.prev;
  }
  t.prev = t.next = -1;
}

void TokenList::MoveBefore(int i, int at) {
  Unlink(i);
  FormulaToken& t = tokens[i];
  t.next = at;
  t.prev = tokens[at].prev;
  if (t.prev >= 0) {
    tokens[t.prev].next = i;
  } else {
    first = i;
  }
  tokens[at].prev = i;
}

TokenList MakeTokens(const std::string& text) {
  TokenList list;
  list.tokens.reserve(text.size() * 2 + 8);
  for (char ch : text) {
    uint8_t code = static_cast<uint8_t>(ch);
    if (code == '[' || code == '{') code = '(';
    if (code == ']' || code == '}') code = ')';
    list.Append(code);
  }
  return list;
}

void CheckParentheses(TokenList& list) {
  int depth = 0;
  for (int i = list.first; i >= 0; i = list.Next(i)) {
    if (list.Code(i) == '(') ++depth;
    if (list.Code(i) == ')' && --depth < 0) break;
  }
  if (depth != 0) MessageNumber = 5;
}

namespace {

bool IsDigitOrPoint(uint8_t c) {
  return (c >= '0' && c <= '9') || c == '.';
}

bool IsAccepted(uint8_t c) {
  if (IsDigitOrPoint(c) || IsVariableCode(c)) return true;
  switch (c) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^':
    case '(':
    case ')':
    case ',':
    case '|':
    case '!':
    case OpPiChar:
    case OpSqrtChar:
    case OpSquaredChar:
      return true;
    default:
      return false;
  }
}

// The decimal value of a run of digits and at most one point; a lone point is 0.
long double DecimalValue(std::string digits) {
  if (digits.find_first_of("0123456789") == std::string::npos) return 0;
  const char* point = std::localeconv()->decimal_point;
  std::string::size_type at = digits.find('.');
  if (at != std::string::npos) digits.replace(at, 1, point);
  return std::strtold(digits.c_str(), nullptr);
}

// The ( that matches the ) at close.
int MatchingOpen(const TokenList& list, int close) {
  int depth = 0;
  for (int i = close; i >= 0; i = list.Prev(i)) {
    if (list.Code(i) == ')') ++depth;
    if (list.Code(i) == '(' && --depth == 0) return i;
  }
  return -1;
}

}  // namespace

void CheckCharacters(TokenList& list) {
  for (int i = list.first; i >= 0; i = list.Next(i)) {
    if (!IsAccepted(list.Code(i))) {
      MessageNumber = 1;
      return;
    }
  }
}

// There is no sign and no exponent part: 1E5 is 1 times E times 5.
void CollectNumbers(TokenList& list) {
  for (int i = list.first; i >= 0; i = list.Next(i)) {
    if (!IsDigitOrPoint(list.Code(i))) continue;
    std::string run(1, static_cast<char>(list.Code(i)));
    while (list.Next(i) >= 0 && IsDigitOrPoint(list.Code(list.Next(i)))) {
      run += static_cast<char>(list.Code(list.Next(i)));
      list.Unlink(list.Next(i));
    }
    if (run.find('.') != run.rfind('.')) {
      MessageNumber = 1;
      return;
    }
    list[i].code = OpConstant;
    list[i].value = DecimalValue(run);
  }
}

// A postfix operator binds only the single token or parenthesised group
// before it: X! becomes !(X), 3X! becomes 3!(X), (X+1)! becomes !(X+1). The
// scan goes on after the operator's old place, so an operator that has been
// moved into a group is not moved again when the group's own one moves.
void MovePostfix(TokenList& list, uint8_t code) {
  int i = list.first;
  while (i >= 0) {
    int following = list.Next(i);
    if (list.Code(i) == code) {
      int before = list.Prev(i);
      if (before < 0) {
        MessageNumber = 1;
        return;
      }
      if (list.Code(before) != ')') {
        list.InsertBefore(before, '(');
        before = list.InsertAfter(before, ')');
      }
      list.MoveBefore(i, MatchingOpen(list, before));
    }
    i = following;
  }
}
