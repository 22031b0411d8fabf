// The formula language as a user types it: what a text compiles to, which
// message a wrong text gets, and that a failed compile leaves the caller's
// formula alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula_test_util.h"
#include "ui/messages.h"

using formula_test::Compile;
using formula_test::Describe;
using formula_test::FormulaTest;

namespace {

// One formula and its expected result. The expectation is compared as text, so spacing and the
// printed digits of constants matter.
struct TreeCase {
  std::string text;
  std::string tree;  // the simplified tree in prefix form
};

// GoogleTest prints a parameter through this operator when a case fails; without it the report
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const TreeCase& c) {
  return out << c.text;
}

// Joins the formula fixture with the parameter source, so each case runs in a freshly set up
// fixture.
class CompileTree : public FormulaTest, public ::testing::WithParamInterface<TreeCase> {};

// The message is asserted first, because a tree is only worth describing after a successful
// compile.
TEST_P(CompileTree, CompilesToTree) {
  formula_test::Compiled c = Compile(GetParam().text);
  ASSERT_EQ(c.message, 0) << GetParam().text;
  EXPECT_EQ(Describe(c.formula), GetParam().tree) << GetParam().text;
}

// Pi as Describe prints it, with 18 significant digits.
const std::string kPi = "3.14159265358979324";

// Trees are compared after simplification, so 2(3)X shows one constant, 6. POW takes the exponent
// first: X^2 becomes (POW 2 X), while a power that is no whole number keeps the ^ node. A function
// name counts only directly before a parenthesis, hence SINX falls into letters. In SIN(X)! the
// factorial takes the group (X) first, which leaves SIN without its parenthesis, so it splits as
// well. Cases are numbered by position in the test names, so inserting one shifts the numbers of
// those after it.
INSTANTIATE_TEST_SUITE_P(
    Formulas, CompileTree,
    ::testing::Values(
        // Implicit multiplication.
        TreeCase{"2X", "(* 2 X)"}, TreeCase{"X(X+1)", "(* X (+ X 1))"},
        TreeCase{"(X)(Y)", "(* X Y)"}, TreeCase{"2SIN(X)", "(* 2 (SIN X))"},
        TreeCase{"X2", "(* X 2)"}, TreeCase{"2(3)X", "(* 6 X)"},
        // Names not in the table split into letters.
        TreeCase{"XY", "(* X Y)"}, TreeCase{"SINX", "(* (* (* S I) N) X)"},
        TreeCase{"ABC", "(* (* A B) C)"}, TreeCase{"PIX", "(* (* P I) X)"},
        TreeCase{"SINHX", "(* (* (* (* S I) N) H) X)"},
        TreeCase{"2\xE3R", "(* 6.28318530717958648 R)"},
        TreeCase{"X\xE3R", "(* (* X " + kPi + ") R)"}, TreeCase{"PI", kPi}, TreeCase{"\xE3", kPi},
        TreeCase{"PI2", "6.28318530717958648"},
        // 1E5 has no exponent part; 1*E is simplified to E.
        TreeCase{"1E5", "(* E 5)"},
        // Parentheses of every kind.
        TreeCase{"(5)", "5"}, TreeCase{"((X))", "X"}, TreeCase{"[X+1]*{2}", "(* (+ X 1) 2)"},
        TreeCase{"(X+1]", "(+ X 1)"},
        // Numbers.
        TreeCase{".", "0"}, TreeCase{"5.", "5"}, TreeCase{".5", "0.5"}, TreeCase{"007.250", "7.25"},
        // Precedence and associativity.
        TreeCase{"-X^2", "(* -1 (POW 2 X))"}, TreeCase{"--X", "(* -1 (* -1 X))"},
        TreeCase{"2^-X", "(^ 2 (* -1 X))"}, TreeCase{"A^B^C", "(^ A (^ B C))"},
        TreeCase{"A-B-C", "(- (- A B) C)"}, TreeCase{"A/B/C", "(/ (/ A B) C)"},
        TreeCase{"A+B*C", "(+ A (* B C))"}, TreeCase{"A*B+C", "(+ (* A B) C)"},
        TreeCase{"A*B^C", "(* A (^ B C))"}, TreeCase{"SIN(X)^2", "(POW 2 (SIN X))"},
        TreeCase{"-SIN(X)", "(* -1 (SIN X))"}, TreeCase{"X*-Y", "(* X (* -1 Y))"},
        TreeCase{"MAX(A,B,C)", "(MAX (MAX A B) C)"}, TreeCase{"A+MIN(B,C)", "(+ A (MIN B C))"},
        TreeCase{"2MAX(X)", "(MAX 2 X)"}, TreeCase{"SIN(SIN(X))", "(SIN (SIN X))"},
        // Postfix operators bind the single token or group before them.
        TreeCase{"X!", "(! X)"}, TreeCase{"3X!", "(* 3 (! X))"}, TreeCase{"(X+1)!", "(! (+ X 1))"},
        TreeCase{"(X!)!", "(! (! X))"}, TreeCase{"SIN(X)!", "(* (* (* S I) N) (! X))"},
        TreeCase{"X\xFD", "(SQ X)"}, TreeCase{"3X\xFD", "(* 3 (SQ X))"},
        TreeCase{"(X+1)\xFD", "(SQ (+ X 1))"}, TreeCase{"\xFB(X)", "(SQR X)"},
        TreeCase{"2\xFB(X)", "(* 2 (SQR X))"}, TreeCase{"ATN(X)", "(ARCTAN X)"},
        // User-defined functions stay names; their stored definition is 0.
        TreeCase{"FFF(X)", "0"}, TreeCase{"SSS(X)+X", "X"}, TreeCase{"FFFX", "(* (* (* F F) F) X)"},
        // Simplification: integer powers, folding, neutral operands, reciprocals.
        TreeCase{"X^3", "(POW 3 X)"}, TreeCase{"X^-2", "(POW -2 X)"}, TreeCase{"X^1", "(POW 1 X)"},
        TreeCase{"X^(1/2)", "(^ X 0.5)"}, TreeCase{"X^0.5", "(^ X 0.5)"}, TreeCase{"X*1", "X"},
        TreeCase{"1*X", "X"}, TreeCase{"X/1", "X"}, TreeCase{"X+0", "X"}, TreeCase{"0+X", "X"},
        TreeCase{"X-0", "X"}, TreeCase{"0*X", "0"}, TreeCase{"X*0", "0"}, TreeCase{"1^X", "1"},
        TreeCase{"X^(1-1)", "1"}, TreeCase{"2*3+X", "(+ 6 X)"}, TreeCase{"0*LN(X+10)", "0"},
        TreeCase{"SIN(0)+COS(0)", "1"}, TreeCase{"1/SIN(X)", "(CSC X)"},
        TreeCase{"2/COSH(X)", "(* 2 (SECH X))"}, TreeCase{"1/TANH(X)", "(COTH X)"},
        TreeCase{"SUM(4,N)", "(SUM 4 N)"}, TreeCase{"SUM(3,2)", "6"}, TreeCase{"ITER(3,2)", "2"},
        TreeCase{"JOIN(X|2,X^2)", "(JOIN X (POW 2 X))"},
        // Unary minus of a constant folds at once.
        TreeCase{"-2^2", "-4"}, TreeCase{"-(3)", "-3"}));

// One faulty formula and the number expected in MessageNumber after compiling it.
struct MessageCase {
  std::string text;
  int message;
};

std::ostream& operator<<(std::ostream& out, const MessageCase& c) {
  return out << c.text;
}

// A fixture of its own is needed because the parameter type differs from that of CompileTree.
class CompileMessage : public FormulaTest, public ::testing::WithParamInterface<MessageCase> {};

// The constant 42 is a marker. Both variables start out on the same node, so comparing them
// afterwards shows whether the compile replaced the caller's formula, and reading the value shows
// whether it altered the node in place.
TEST_P(CompileMessage, ReportsMessageAndKeepsFormula) {
  Formula previous = MakeConstantFormula(42);
  Formula formula = previous;
  // A copy is handed over, so that it can be compared with the untouched parameter after the call.
  std::string text = GetParam().text;
  CompileFormula(text, formula, false);
  EXPECT_EQ(MessageNumber, GetParam().message) << GetParam().text;
  EXPECT_EQ(formula, previous) << "a failed compile must leave the formula";
  EXPECT_EQ(previous->value, 42);
  EXPECT_EQ(text, GetParam().text) << "a non-interactive compile keeps the text";
}

// Where a text has several faults, the expected number also fixes which check wins. SINSIN(X gives
// 5 and not 8, so unbalanced parentheses are reported before the syntax check. Only the balance
// counts, not the kind: {X]] fails for its second closing bracket, while (X+1] compiles in the
// table above. The text with a zero byte is built with an explicit length, because a plain literal
// would end at that byte and leave a valid X.
INSTANTIATE_TEST_SUITE_P(
    Errors, CompileMessage,
    ::testing::Values(
        MessageCase{"", 12},
        // Characters outside the language.
        MessageCase{" ", 1}, MessageCase{"=", 1}, MessageCase{"x", 1}, MessageCase{"X Y", 1},
        MessageCase{"Y=2X", 1}, MessageCase{"SIN X", 1}, MessageCase{"@", 1}, MessageCase{"#", 1},
        MessageCase{"&", 1}, MessageCase{"X;", 1}, MessageCase{std::string("X\0", 2), 1},
        MessageCase{"\xFF", 1},
        // Numbers with two points.
        MessageCase{"1.2.3", 1}, MessageCase{"..", 1},
        // Postfix operators at the very start.
        MessageCase{"!X", 1}, MessageCase{"\xFDX", 1},
        // Malformed breakpoints.
        MessageCase{"JOIN(X|Y,0)", 1}, MessageCase{"X|2", 1}, MessageCase{"JOIN(X|,2)", 1},
        MessageCase{"|2,3", 1}, MessageCase{"JOIN(X|-,2)", 1}, MessageCase{"JOIN(X|2)", 1},
        MessageCase{"JOIN(X|", 5},
        // Commas outside a function's parentheses or in a one-argument function.
        MessageCase{"SIN(1,2)", 1}, MessageCase{"1,2", 1}, MessageCase{"(1,2)", 1},
        MessageCase{"MAX(1,(2,3))", 1}, MessageCase{"(,)", 1},
        // Parentheses of any mix of kinds.
        MessageCase{"(X", 5}, MessageCase{"X)", 5}, MessageCase{")(X", 5}, MessageCase{"((X)", 5},
        MessageCase{"{X]]", 5},
        // Too many arguments of a two-argument function.
        MessageCase{"POW(2,3,4)", 36}, MessageCase{"ARG(1,2,3)", 36},
        MessageCase{"SUM(1,2,3,4)", 36},
        // The syntax check.
        MessageCase{"SIN-X", 8}, MessageCase{"()", 8}, MessageCase{"MAX(3)", 8},
        MessageCase{"X!!", 8}, MessageCase{"X+", 8}, MessageCase{"+X", 8}, MessageCase{"X**Y", 8},
        MessageCase{"SIN", 8}, MessageCase{"SIN()", 8}, MessageCase{"2+*3", 8},
        MessageCase{"X^", 8}, MessageCase{"(-)", 8}, MessageCase{"-", 8}, MessageCase{"\xFB", 8},
        MessageCase{"X\xFB", 8}, MessageCase{"\xFBX(2)", 8}, MessageCase{"X\xFD\xFD", 8},
        MessageCase{"2*MAX(3)", 8}, MessageCase{"SINSIN(X", 5}, MessageCase{"X-!", 8},
        // Two postfix operators in a row form a run that is not a name.
        MessageCase{"X!\xFD", 8}, MessageCase{"X\xFD!", 8}));

// The limit is tested from both sides: 256 digits are refused and 255 are accepted.
TEST_F(FormulaTest, OverlongTextIsNotUnderstood) {
  std::string text(256, '1');
  Formula formula = ZeroFormula;
  CompileFormula(text, formula, false);
  EXPECT_EQ(MessageNumber, 1);
  EXPECT_EQ(formula, ZeroFormula);
  // Drops one digit and reuses the same variables, so the 0 expected next also shows that the
  // message of the failed compile is cleared.
  text.resize(255);
  CompileFormula(text, formula, false);
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(formula->code, OpConstant);
}

TEST_F(FormulaTest, SuccessfulCompileReplacesFormulaAndClearsMessage) {
  Formula formula = MakeConstantFormula(1);
  Formula old = formula;
  // A leftover message from earlier work; finding 0 afterwards proves that the compile resets it
  // and does not merely leave it alone.
  MessageNumber = 17;
  std::string text = "X+2";
  CompileFormula(text, formula, false);
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_NE(formula, old);
  EXPECT_EQ(old->value, 1) << "the previous tree is not touched";
  EXPECT_EQ(Describe(formula), "(+ X 2)");
}

// Sharing means that changing such a node in place would change every negation in every formula.
// The last two checks therefore confirm that the shared constants still hold -1 and 0 after a
// compile.
TEST_F(FormulaTest, NegationsShareTheMinusOneNode) {
  formula_test::Compiled c = Compile("-X-SIN(-Y)");
  ASSERT_EQ(c.message, 0);
  EXPECT_EQ(Describe(c.formula), "(- (* -1 X) (SIN (* -1 Y)))");
  EXPECT_EQ(c.formula->left->left, MinusOneFormula);
  // A one-argument function keeps its argument on the right: the path goes from the subtraction to
  // SIN, on to the product, and then to its left factor.
  EXPECT_EQ(c.formula->right->right->left, MinusOneFormula);
  EXPECT_EQ(MinusOneFormula->value, -1);
  EXPECT_EQ(ZeroFormula->value, 0);
}

// Describe does not print breakpoints, so they are read from the node itself. A JOIN without one
// gets 0. Exact comparison is sound here, because 0, 0.5 and 2 have exact binary forms and the
// other cases expect the Pi constant itself, negated.
TEST_F(FormulaTest, BreakpointsAreStoredInTheJoinNodes) {
  struct Case {
    std::string text;
    long double breakpoint;
  };
  for (const Case& c : std::vector<Case>{{"JOIN(X|2,X^2)", 2},
                                         {"JOIN(X|-PI,0)", -Pi},
                                         {"JOIN(X|-\xE3,0)", -Pi},
                                         {"JOIN(X,2X)", 0},
                                         {"JOIN(X|.5,2X)", 0.5L}}) {
    formula_test::Compiled compiled = Compile(c.text);
    ASSERT_EQ(compiled.message, 0) << c.text;
    ASSERT_EQ(compiled.formula->code, OpJoin) << c.text;
    EXPECT_EQ(compiled.formula->breakpoint, c.breakpoint) << c.text;
  }
  // MAX takes a breakpoint too and ignores it.
  formula_test::Compiled max = Compile("MAX(X|3,1)");
  ASSERT_EQ(max.message, 0);
  // The breakpoint leaves no trace in the tree: the text compiles as if it were MAX(X,1).
  EXPECT_EQ(Describe(max.formula), "(MAX X 1)");
}

// Pins positions as well as names: an entry inserted or moved inside the table shifts the indexes
// checked here. Index 41 is the last of the 42 entries.
TEST_F(FormulaTest, NameTableHoldsTheLanguage) {
  EXPECT_EQ(NameLookupCount(), 42);
  EXPECT_STREQ(NameTable[0].name, "SIN");
  EXPECT_EQ(NameTable[0].code, OpSin);
  EXPECT_STREQ(NameTable[36].name, "SQR");
  EXPECT_EQ(NameTable[36].code, OpSqr);
  EXPECT_STREQ(NameTable[41].name, "SSS");
  EXPECT_EQ(NameTable[41].code, 202);
  // No name may be longer than six characters.
  for (const NameEntry& e : NameTable) EXPECT_LE(std::string(e.name).size(), 6u) << e.name;
}

// The argument replaces X as a finished subtree, not as pasted text. With Y = 2 the result is 3 *
// 3 + 1 = 10, whereas pasting Y+1 into X*X+1 without parentheses would give 6. The definition must
// be set before Compile, since the call is expanded there and the resulting tree no longer
// mentions FFF.
TEST_F(FormulaTest, UserFunctionsSubstituteTheirArgumentForX) {
  UserFunctions[0].text = "X*X+1";
  formula_test::Compiled c = Compile("FFF(Y+1)");
  ASSERT_EQ(c.message, 0);
  EXPECT_EQ(Describe(c.formula), "(+ (* (+ Y 1) (+ Y 1)) 1)");
  FormulaVariables[VariableSlot('Y')] = 2;
  EXPECT_EQ(EvaluateFormula(c.formula), 10);
  // Confirms that the 10 came from an evaluation without an error.
  EXPECT_FALSE(TakeEvalError());
  // A nested call, and a call inside the argument.
  EXPECT_EQ(Describe(Compile("FFF(FFF(2))").formula), "26");
}

// Expanding a definition that contains its own call would never end, so the compile has to stop
// with a message.
TEST_F(FormulaTest, SelfCallingUserFunctionIsRefused) {
  UserFunctions[1].text = "SSS(X)+1";
  EXPECT_EQ(Compile("SSS(2)").message, 1);
  UserFunctions[1].text = "2*(";
  // The text SSS(2) is balanced; the 5 comes from the open parenthesis inside the definition.
  EXPECT_EQ(Compile("SSS(2)").message, 5) << "the definition's own error is reported";
}

}  // namespace
