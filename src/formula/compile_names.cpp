// The compiler passes that read names, signs, breakpoints and commas.
#include <cstring>

#include "formula/compile_passes.h"
#include "formula/numlib.h"
#include "ui/messages.h"

namespace {

bool IsNameCharacter(uint8_t c) {
  return IsVariableCode(c) || c == '!' || c == OpPiChar || c == OpSqrtChar || c == OpSquaredChar;
}

// The code of the last entry that matches the whole name, or -1.
int LookUpName(const std::string& name) {
  int found = -1;
  for (int e = 0; e < NameLookupCount(); ++e) {
    if (name == NameTable[e].name) found = e;
  }
  return found;
}

void MakePiConstant(FormulaToken& token) {
  token.code = OpConstant;
  token.value = Pi;
}

}  // namespace

// XY is X*Y, SINX is S*I*N*X, 2piR is 2*pi*R: a run that is not a name keeps
// its first character and the rest is read again after an inserted "*".
void CollectNames(TokenList& list) {
  int i = list.first;
  while (i >= 0) {
    if (!IsNameCharacter(list.Code(i))) {
      i = list.Next(i);
      continue;
    }
    std::string run;
    for (int j = i; j >= 0 && IsNameCharacter(list.Code(j)); j = list.Next(j)) {
      run += static_cast<char>(list.Code(j));
    }
    int entry = LookUpName(run);
    if (entry >= 0) {
      for (size_t k = 1; k < run.size(); ++k) list.Unlink(list.Next(i));
      if (NameTable[entry].code == OpConstant) {
        MakePiConstant(list[i]);
      } else {
        list[i].code = NameTable[entry].code;
      }
      i = list.Next(i);
    } else if (run.size() > 1) {
      if (list.Code(i) == OpPiChar) MakePiConstant(list[i]);
      i = list.Next(list.InsertAfter(i, '*'));
    } else {
      i = list.Next(i);  // a single letter: a variable
    }
  }
}

void MarkUnaryMinus(TokenList& list) {
  for (int i = list.first; i >= 0; i = list.Next(i)) {
    if (list.Code(i) != '-') continue;
    int p = list.Prev(i);
    if (p < 0 || std::strchr("(*+,-/^", list.Code(p)) != nullptr || list.Code(p) == OpUnaryMinus) {
      list[i].code = OpUnaryMinus;
    }
  }
}

// JOIN(X|2,X^2), JOIN(X|-PI,0): the constant after "|" becomes the value of
// the comma that follows it.
void TakeBreakpoints(TokenList& list) {
  int i = list.first;
  while (i >= 0) {
    int following = list.Next(i);
    if (list.Code(i) == '|') {
      int minus = -1;
      int constant = list.Next(i);
      if (list.Prev(i) >= 0 && constant >= 0 && list.Code(constant) == '-' &&
          list.Next(constant) >= 0) {
        minus = constant;
        constant = list.Next(constant);
      }
      int comma = constant >= 0 ? list.Next(constant) : -1;
      if (list.Prev(i) < 0 || constant < 0 || list.Code(constant) != OpConstant || comma < 0 ||
          list.Code(comma) != ',') {
        MessageNumber = 1;
        return;
      }
      list[comma].value = minus >= 0 ? -list[constant].value : list[constant].value;
      following = comma;
      list.Unlink(i);
      if (minus >= 0) list.Unlink(minus);
      list.Unlink(constant);
    }
    i = following;
  }
}

namespace {

// The ( that encloses the comma at i, or -1.
int EnclosingOpen(const TokenList& list, int i) {
  int count = 0;
  for (int j = list.Prev(i); j >= 0; j = list.Prev(j)) {
    if (list.Code(j) == '(' && ++count == 1) return j;
    if (list.Code(j) == ')') --count;
  }
  return -1;
}

bool IsFunctionName(const FormulaToken& token) {
  return !token.separator &&
         (IsTwoArgumentFunction(token.code) || IsManyArgumentFunction(token.code));
}

}  // namespace

// MAX(A,B,C) becomes (A MAX B MAX C). A comma must sit directly inside the
// parentheses of a two- or many-argument function; one that sits in plain
// parentheses inside such a call, as in MAX(1,(2,3)), is rejected like (1,2).
void AssignCommas(TokenList& list) {
  for (int i = list.first; i >= 0; i = list.Next(i)) {
    if (list.Code(i) != ',') continue;
    int open = EnclosingOpen(list, i);
    int function = open >= 0 ? list.Prev(open) : -1;
    if (function < 0 || !IsFunctionName(list[function])) {
      MessageNumber = 1;
      return;
    }
    list[i].code = list.Code(function);
    list[i].separator = true;
    ++list[function].argCount;
  }
  for (int i = list.first; i >= 0; i = list.Next(i)) {
    if (IsFunctionName(list[i]) && IsTwoArgumentFunction(list.Code(i)) && list[i].argCount > 1) {
      MessageNumber = 36;
      return;
    }
  }
  int i = list.first;
  while (i >= 0) {
    int following = list.Next(i);
    if (IsFunctionName(list[i]) && list[i].argCount >= 1) list.Unlink(i);
    i = following;
  }
}
