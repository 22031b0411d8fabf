// The formula language: compiled formulas (expression trees), the table of
// function names, and the compiler that turns a typed text into a tree.
//
// A formula text holds at most 255 characters of code page 437: digits and
// ".", the letters A-Z (variables and function names), + - * / ^, the
// brackets ( ) [ ] { }, "," between arguments, "|" for a breakpoint, the
// postfix "!" and the three special characters pi (227), square root (251)
// and superscript two (253).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Operator codes of the tree. Characters stand for themselves ('+', 'X', ...);
// the functions use the codes of the name table.
enum OperatorCode : uint8_t {
  OpConstant = '#',
  OpSquare = '&',
  OpArcTan = 128,
  OpTan = 129,
  OpCos = 130,
  OpExp = 131,
  OpFactorial = 132,
  OpInt = 133,
  OpSinh = 134,
  OpCosh = 135,
  OpTanh = 136,
  OpArcCos = 137,
  OpLn = 138,
  OpAbs = 139,
  OpArcSin = 140,
  OpSqr = 141,
  OpSin = 142,
  OpSec = 143,
  OpCsc = 144,
  OpCot = 145,
  OpUnaryMinus = 146,
  OpArg = 147,
  OpSgn = 148,
  OpFrac = 149,
  OpLog = 150,
  OpIter = 151,
  OpRoot = 152,
  OpMax = 153,
  OpMin = 154,
  OpSech = 155,
  OpCoth = 156,
  OpCsch = 157,
  OpPow = 158,
  OpBinom = 159,
  OpJoin = 160,
  OpSum = 161,
  OpProd = 162,
  OpUserFirst = 201,  // FFF
  OpUserLast = 225,
  OpPiChar = 227,
  OpSqrtChar = 251,
  OpSquaredChar = 253,
};

// One node of a compiled formula. A constant leaf has code '#' and its number
// in value; a variable leaf has its letter as code; an infix node uses both
// children, a prefix node only the right one (its argument). The value field
// is also where evaluation leaves each node's result, so one tree must not be
// evaluated by two callers at once. The breakpoint is read only by JOIN.
// A compiled formula is a tree: only constant leaves are shared.
struct FormulaNode;
using Formula = std::shared_ptr<FormulaNode>;

// The flat evaluation order of a tree (formula/evaluate_plan.h), made when
// the tree is first evaluated from this node. A copied node starts without
// one; a tree edited in place after it was evaluated must call
// FormulaTreeChanged so that every plan is made anew.
struct EvaluationPlan;
class PlanHolder {
 public:
  PlanHolder();
  ~PlanHolder();
  PlanHolder(const PlanHolder&);
  PlanHolder& operator=(const PlanHolder&);
  std::unique_ptr<EvaluationPlan> plan;
};
void FormulaTreeChanged();

struct FormulaNode {
  Formula left, right;
  uint8_t code = OpConstant;
  long double value = 0;
  long double breakpoint = 0;
  PlanHolder plan;
};

// A one-node formula: code '#', the value, breakpoint 0, no children.
Formula MakeConstantFormula(long double value);

// Made once at start-up and never released. Every negation in a compiled
// tree shares MinusOneFormula; a failed interactive compile leaves ZeroFormula.
extern Formula ZeroFormula;
extern Formula MinusOneFormula;

// The names of the language, looked up whole (the last match counts).
struct NameEntry {
  const char* name;  // at most 6 characters (code page 437)
  uint8_t code;      // '#' for the constants pi and PI
};
constexpr int BuiltInNameCount = 40;
constexpr int NameTableSize = 42;
extern const NameEntry NameTable[NameTableSize];
// The entries lookup scans: the 40 built-in names plus one per user code in
// use above 200 (FFF and SSS).
int NameLookupCount();

// Operator classes shared by the syntax check, the tree builder and the
// evaluator.
bool IsTwoArgumentFunction(uint8_t code);   // ARG ITER ROOT POW BINOM SUM PROD
bool IsManyArgumentFunction(uint8_t code);  // MAX MIN JOIN
bool IsInfixOperator(uint8_t code);         // + - * / ^ and the codes above
bool IsPrefixOperator(uint8_t code);        // '&' and the other codes 128..255
bool IsVariableCode(uint8_t code);          // 'A'..'Z'

// User-defined functions, codes 201..225 (only 201 "FFF" and 202 "SSS" have
// names). Each keeps a definition text and the tree compiled from it when a
// formula first uses the function; a call such as FFF(Y+1) becomes a copy of
// that tree with the argument in place of every X. Every definition is "0".
struct UserFunctionRecord {
  std::string text = "0";
  Formula tree;  // compiled on first use; empty until then
};
constexpr int UserFunctionCount = OpUserLast - OpUserFirst + 1;
extern UserFunctionRecord UserFunctions[UserFunctionCount];

// Compiles text (at most 255 characters) into formula. On success
// MessageNumber is 0 and formula holds the new, simplified tree. On failure
// MessageNumber holds the error: 1 "I do not understand", 5 "check
// parentheses", 8 "missing operator", 12 (nothing entered), 36 "inconsistent
// data"; formula then becomes ZeroFormula when interactive, and is left alone
// otherwise. Interactive: the text is first edited in the entry box the caller
// opened (OpenEntryField), upper-cased, and freed of blanks and "=", and comes
// back so edited.
void CompileFormula(std::string& text, Formula& formula, bool interactive);

// Start-up: the shared constants, the user-function table, the formula
// variables (A..Z 0 except E = e), EvalError clear and PlotTolerance 0.03.
void InitFormulaLanguage();
