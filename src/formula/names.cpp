// The name table of the formula language and its operator classes.
#include "formula/formula.h"

const NameEntry NameTable[NameTableSize] = {
    {"SIN", OpSin},       {"COS", OpCos},       {"TAN", OpTan},       {"LN", OpLn},
    {"EXP", OpExp},       {"ARCSIN", OpArcSin}, {"ARCTAN", OpArcTan}, {"ARCCOS", OpArcCos},
    {"ABS", OpAbs},       {"SINH", OpSinh},     {"COSH", OpCosh},     {"TANH", OpTanh},
    {"ATN", OpArcTan},    {"SEC", OpSec},       {"CSC", OpCsc},       {"COT", OpCot},
    {"INT", OpInt},       {"!", OpFactorial},   {"SECH", OpSech},     {"ARG", OpArg},
    {"SGN", OpSgn},       {"FRAC", OpFrac},     {"LOG", OpLog},       {"ITER", OpIter},
    {"ROOT", OpRoot},     {"MAX", OpMax},       {"MIN", OpMin},       {"COTH", OpCoth},
    {"CSCH", OpCsch},     {"POW", OpPow},       {"BINOM", OpBinom},   {"JOIN", OpJoin},
    {"\xE3", OpConstant}, {"\xFB", OpSqr},      {"\xFD", OpSquare},   {"PI", OpConstant},
    {"SQR", OpSqr},       {"SQ", OpSquare},     {"SUM", OpSum},       {"PROD", OpProd},
    {"FFF", 201},         {"SSS", 202},
};

// The highest user-function code that has a name.
constexpr int HighestNamedUserCode = 202;

int NameLookupCount() {
  return BuiltInNameCount + (HighestNamedUserCode - 200);
}

UserFunctionRecord UserFunctions[UserFunctionCount];

bool IsTwoArgumentFunction(uint8_t code) {
  switch (code) {
    case OpArg:
    case OpIter:
    case OpRoot:
    case OpPow:
    case OpBinom:
    case OpSum:
    case OpProd:
      return true;
    default:
      return false;
  }
}

bool IsManyArgumentFunction(uint8_t code) {
  return code == OpMax || code == OpMin || code == OpJoin;
}

bool IsInfixOperator(uint8_t code) {
  switch (code) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '^':
      return true;
    default:
      return IsTwoArgumentFunction(code) || IsManyArgumentFunction(code);
  }
}

// Includes the unary minus, every one-argument function, the user codes, and
// a raw pi, square-root or superscript-two code that no name absorbed.
bool IsPrefixOperator(uint8_t code) {
  if (code == OpSquare) return true;
  return code >= 128 && !IsTwoArgumentFunction(code) && !IsManyArgumentFunction(code);
}

bool IsVariableCode(uint8_t code) {
  return code >= 'A' && code <= 'Z';
}
