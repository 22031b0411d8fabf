// A bounded random driver over the whole chain (compile, simplify, evaluate):
// texts of the language's characters and names, with a few characters from
// outside it. Nothing may crash or hang; a failed compile reports one of the
// language's messages and leaves the caller's formula alone; a compiled tree
// evaluates to finite values wherever the variables point.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "formula_test_util.h"
#include "ui/messages.h"

namespace {

// Both lists are byte strings: a character above 127, such as \xE3, is one element here, so an
// index into the string is an index of a character.
const std::string kCharacters =
    "0123456789.ABCDEFGHIJKLMNOPQRSTUVWXYZ+-*/^()[]{},|!\xE3\xFB\xFD"
    " =a@#&;\x80\xFF";

// The list has 70 entries and repetition is the weight: "(", ")" and "-" stand in it twice, so
// each is drawn with chance 2 in 70 and the others with 1 in 70.
const std::vector<std::string> kPieces = {
    "SIN",  "COS",  "TAN",  "LN",   "EXP",  "ARCSIN", "ARCTAN", "ARCCOS", "ABS",   "SINH",
    "COSH", "TANH", "ATN",  "SEC",  "CSC",  "COT",    "INT",    "SECH",   "ARG",   "SGN",
    "FRAC", "LOG",  "ITER", "ROOT", "MAX",  "MIN",    "COTH",   "CSCH",   "POW",   "BINOM",
    "JOIN", "PI",   "SQR",  "SQ",   "SUM",  "PROD",   "FFF",    "SSS",    "X",     "N",
    "Y",    "E",    "2",    "0",    "1",    "3.5",    ".",      "32767",  "40000", "2500",
    "(",    "(",    ")",    ")",    ",",    "|",      "+",      "-",      "-",     "*",
    "/",    "^",    "!",    "\xFD", "\xFB", "\xE3",   "[",      "}",      " ",     "="};

// Uniform over 0 to n - 1, since the distribution includes both of its bounds: Pick(gen, 9) gives
// 0 to 8. n must be at least 1, because 0 would ask for the impossible range 0 to -1.
int Pick(std::mt19937& gen, int n) {
  return std::uniform_int_distribution<int>(0, n - 1)(gen);
}

// The array is taken by reference so that its length N is deduced. A list of choices can grow
// without a count to keep in step.
template <size_t N>
std::string PickOf(std::mt19937& gen, const char* const (&choices)[N]) {
  return choices[Pick(gen, N)];
}

// A formula of the grammar, mostly well formed, to reach the evaluator.
std::string GrammarText(std::mt19937& gen, int depth) {
  static const char* const kLeaves[] = {"X",  "N",  "Y",    "E",     "2",    "0",   "0.5",
                                        "3.", "PI", "\xE3", "32767", "2500", "484", "1"};
  static const char* const kOne[] = {"SIN",  "COS",  "TAN",  "LN",   "EXP",  "ARCSIN", "ARCCOS",
                                     "ATN",  "SEC",  "CSC",  "COT",  "SINH", "COSH",   "TANH",
                                     "SECH", "CSCH", "COTH", "INT",  "FRAC", "SGN",    "ABS",
                                     "LOG",  "SQR",  "SQ",   "\xFB", "FFF"};
  static const char* const kTwo[] = {"ARG", "ITER", "ROOT", "POW", "BINOM", "SUM", "PROD"};
  static const char* const kMany[] = {"MAX", "MIN", "JOIN"};
  static const char* const kInfix[] = {"+", "-", "*", "/", "^", ""};
  // This ends the recursion, as each nested call passes depth - 1. The widest case is the one with
  // "|", which holds two subformulas and a leaf of its own, so depth 4 yields at most 31 leaves
  // (1, 3, 7, 15, 31).
  if (depth <= 0) return PickOf(gen, kLeaves);
  switch (Pick(gen, 9)) {
    case 0:
      return PickOf(gen, kLeaves);
    case 1:
      return GrammarText(gen, depth - 1) + PickOf(gen, kInfix) + GrammarText(gen, depth - 1);
    case 2:
      // No parentheses are added, so a nested minus gives texts such as "--X". The \xFD of the
      // default case likewise lands directly behind the last character of whatever it follows.
      return "-" + GrammarText(gen, depth - 1);
    case 3:
      return PickOf(gen, kOne) + "(" + GrammarText(gen, depth - 1) + ")";
    case 4:
      return PickOf(gen, kTwo) + "(" + GrammarText(gen, depth - 1) + "," +
             GrammarText(gen, depth - 1) + ")";
    case 5:
      return PickOf(gen, kMany) + "(" + GrammarText(gen, depth - 1) + "|" + PickOf(gen, kLeaves) +
             "," + GrammarText(gen, depth - 1) + ")";
    case 6:
      return "(" + GrammarText(gen, depth - 1) + ")";
    case 7:
      return "(" + GrammarText(gen, depth - 1) + ")!";
    default:
      return GrammarText(gen, depth - 1) + "\xFD";
  }
}

// One character inserted, deleted or replaced.
void Mutate(std::mt19937& gen, std::string& text, const std::string& characters) {
  char ch = characters[Pick(gen, characters.size())];
  // An empty text has no position to draw, and 0 is then a valid place only for the insertion; the
  // other two edits leave it empty. In any other text the insertion goes before an existing
  // character.
  size_t at = text.empty() ? 0 : Pick(gen, text.size());
  switch (Pick(gen, 3)) {
    case 0:
      text.insert(text.begin() + at, ch);
      break;
    case 1:
      if (!text.empty()) text.erase(at, 1);
      break;
    default:
      if (!text.empty()) text[at] = ch;
      break;
  }
}

std::string RandomText(std::mt19937& gen) {
  std::uniform_int_distribution<int> kind(0, 3);
  std::string text;
  int k = kind(gen);
  // Half of the texts come from the grammar (k is 2 or 3), a quarter from single characters and a
  // quarter from pieces. A third of the grammar's texts get one edit, which puts errors close to
  // valid formulas.
  if (k >= 2) {
    text = GrammarText(gen, 4);
    if (Pick(gen, 3) == 0) Mutate(gen, text, kCharacters);
  } else if (k == 0) {
    // The lower bound 0 lets the empty text occur, whereas the branch for pieces draws at least
    // one.
    std::uniform_int_distribution<int> length(0, 30), pick(0, kCharacters.size() - 1);
    for (int n = length(gen); n > 0; --n) text += kCharacters[pick(gen)];
  } else {
    std::uniform_int_distribution<int> length(1, 16), pick(0, kPieces.size() - 1);
    for (int n = length(gen); n > 0; --n) text += kPieces[pick(gen)];
  }
  // One text in 2001, about 50 in the whole run, gets a tail of 250 digits, far longer than the
  // other branches make from characters or pieces alone.
  if (std::uniform_int_distribution<int>(0, 2000)(gen) == 0) text.append(250, '1');
  return text;
}

// Values for the variables, from ordinary ones to the limits of long double, infinity and NaN, so
// that the evaluator has to keep its results finite whatever it reads.
long double RandomVariableValue(std::mt19937& gen) {
  const long double special[] = {0,
                                 1,
                                 -1,
                                 2500,
                                 -2500,
                                 32767,
                                 HugeLimit,
                                 -HugeLimit,
                                 TinyLimit,
                                 LDBL_MAX,
                                 -LDBL_MAX,
                                 1e-4940L,
                                 std::numeric_limits<long double>::infinity(),
                                 std::numeric_limits<long double>::quiet_NaN()};
  // The 14 special values give a range of 0 to 28, both included. 14 of these 29 numbers select a
  // special value and the other 15 an ordinary one from -10 to 10.
  std::uniform_int_distribution<int> pick(0, 2 * std::size(special));
  int i = pick(gen);
  if (i < static_cast<int>(std::size(special))) return special[i];
  return std::uniform_real_distribution<double>(-10, 10)(gen);
}

class RandomTexts : public formula_test::FormulaTest {
 protected:
  void SetUp() override {
    FormulaTest::SetUp();
    savedLimit_ = EvaluationStepLimit;
    // The limit is a global that outlives the test, so TearDown puts the saved value back for the
    // tests that follow.
    EvaluationStepLimit = 2000;  // keeps nested sums of random texts short
  }
  void TearDown() override {
    EvaluationStepLimit = savedLimit_;
    FormulaTest::TearDown();
  }

 private:
  int64_t savedLimit_ = 0;
};

TEST_F(RandomTexts, CompileSimplifyAndEvaluateStaySound) {
  // The number entry tests show a text for each: 1 for "1,2", 5 for "SIN(", 8 for "2**3", 12 for
  // an empty text and 36 for "POW(1,2,3)".
  const std::set<int> messages = {1, 5, 8, 12, 36};
  // The fixed seed makes a failure come back on the next run of the same build. The distributions
  // are left to the standard library, so another library may produce other texts.
  std::mt19937 gen(20240601);
  constexpr int kTexts = 100000;
  int compiled = 0;
  for (int t = 0; t < kTexts; ++t) {
    std::string text = RandomText(gen);
    std::string edited = text;
    Formula sentinel = MakeConstantFormula(7);
    // Both variables start with the same formula. After a failed compile, the comparison shows
    // whether it was replaced, and the value 7 whether it was overwritten in place.
    Formula formula = sentinel;
    // The text is passed by reference and an interactive compile does change it. With false it
    // must stay as it was, which the comparison with the untouched copy checks.
    CompileFormula(edited, formula, false);
    int message = MessageNumber;
    // Cleared before the checks, so that the message of one text is not taken for a failure of the
    // next.
    MessageNumber = 0;
    ASSERT_EQ(edited, text);
    if (message != 0) {
      ASSERT_TRUE(messages.count(message)) << "message " << message << " for " << text;
      ASSERT_EQ(formula, sentinel) << text;
      ASSERT_EQ(sentinel->value, 7) << text;
      continue;
    }
    ++compiled;
    ASSERT_TRUE(formula) << text;
    ASSERT_TRUE(formula_test::AllValuesFinite(formula)) << text;
    // One compiled tree is evaluated three times with new variables, so anything an earlier
    // evaluation left in it is carried into the next.
    for (int round = 0; round < 3; ++round) {
      // The slots are numbered from 1, and VariableCount is the last one.
      for (int s = 1; s <= VariableCount; ++s) FormulaVariables[s] = RandomVariableValue(gen);
      long double v = EvaluateFormula(formula);
      // The outcome is not checked here: the test demands a finite value, not an evaluation
      // without errors.
      TakeEvalError();
      ASSERT_TRUE(std::isfinite(v)) << text;
      // The tree was checked after compiling too; this second look catches a value that evaluation
      // itself put into it.
      ASSERT_TRUE(formula_test::AllValuesFinite(formula)) << text;
    }
    // Texts that failed to compile have left through continue by now, before the variables were
    // touched.
    InitFormulaLanguage();  // variables back to their start values
  }
  // The generator must reach the evaluator often, not only the error paths.
  EXPECT_GT(compiled, kTexts / 5);
}

}  // namespace
