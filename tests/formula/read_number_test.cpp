// Number entry through a real entry field: keys go into the platform's key
// queue, the headless display draws the box, ReadNumber and
// ReadIntegerInRange compile what was typed. What the box shows is read back
// from the framebuffer's pixels.
#include "formula/read_number.h"

#include <cmath>
#include <string>
#include <vector>

#include "formula/evaluate.h"
#include "formula_test_util.h"
#include "platform/keyboard.h"
#include "plot/density.h"
#include "plot/plot_frame.h"
#include "ui/messages.h"
#include "ui/ui_fixture.h"

namespace {

class NumberEntry : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InitNumericLibrary();
    InitFormulaLanguage();
    NumberEntryDefault.clear();
    MessageNumber = 0;
  }
  void TearDown() override {
    NumberEntryDefault.clear();
    InitFormulaLanguage();
    ShellTest::TearDown();
  }

  // An entry box on row 5 of the menu column, cells 2..17, with the keys
  // (the text, then Enter) already waiting.
  void Type(const std::string& text) {
    SelectWindow(MenuWindow);
    OpenEntryField(2, 5, 17, 5);
    shelltest::PushText(text + "\r");
  }
  long double ReadTyped(const std::string& text) {
    Type(text);
    long double value = -1;
    ReadNumber(value);
    EXPECT_TRUE(platform::KeyQueueEmpty()) << text;
    return value;
  }
  // The box's cells as the screen shows them.
  std::string Shown() { return shelltest::WindowText(MenuWindow)[4].substr(1, 16); }
};

struct NumberCase {
  std::string typed;
  long double value;
  int message;
};

TEST_F(NumberEntry, ReadNumberAcceptsFormulas) {
  FormulaVariables[VariableSlot('X')] = 4;
  const std::vector<NumberCase> cases = {
      {"2*PI", 6.283185307179586476925L, 0},
      {"SQR(2)", 1.414213562373095048802L, 0},
      {"sqr(2)", 1.414213562373095048802L, 0},  // upper-cased by the editor
      {"1E5", 5 * std::exp(1.0L), 0},
      {"2X", 8, 0},          // at the current variables
      {"LN(-1)", 0, 0},      // no value, no message
      {"(-8)^(1/3)", 2, 0},  // the power's fallback, no message
      {"1/0", 0, 0},
      {"", 0, 12},
      {"SIN(", 0, 5},
      {"1,2", 0, 1},
      {"POW(1,2,3)", 0, 36},
      {"2**3", 0, 8},
  };
  for (const NumberCase& c : cases) {
    long double value = ReadTyped(c.typed);
    EXPECT_EQ(MessageNumber, c.message) << c.typed;
    EXPECT_TRUE(formula_test::ExtendedNear(value, c.value, 1e-18L * std::fabs(c.value))) << c.typed;
    MessageNumber = 0;
  }
}

// A formula that runs out of the evaluation allowance, or that Esc stops
// while it runs, fails with its message and gives 0, as any failed entry
// does, instead of the partial sum the trial had reached.
TEST_F(NumberEntry, LongEvaluationFailsWithItsMessage) {
  const std::vector<NumberCase> cases = {
      {"SUM(3200,SUM(3200,N))", 16389120000.0L, 0},
      {"SUM(32767,SUM(32767,SUM(32767,1)))", 0, MessageTooLongToCompute},
      {"PROD(32767,PROD(32767,1))", 0, MessageTooLongToCompute},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(ReadTyped(c.typed), c.value) << c.typed;
    EXPECT_EQ(MessageNumber, c.message) << c.typed;
    MessageNumber = 0;
  }
  EXPECT_EQ(MessageText(MessageTooLongToCompute), "too long to compute");
}

TEST_F(NumberEntry, EscStopsALongEvaluation) {
  // Complete, this sum is 171535000000 after 98 million steps; the Esc typed
  // after it is seen within the first few thousand.
  long double value = -1;
  Type("SUM(7000,SUM(7000,N))");
  shelltest::PushText("\x1b");
  ReadNumber(value);
  EXPECT_EQ(MessageNumber, MessageTooLongToCompute);
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(platform::KeyQueueEmpty()) << "the Esc is taken";
}

TEST_F(NumberEntry, BoxShowsWhatWasTyped) {
  EXPECT_NEAR(static_cast<double>(ReadTyped("2*PI")), 6.2831853, 1e-7);
  EXPECT_EQ(Shown(), "2*PI            ");
}

TEST_F(NumberEntry, DefaultTextIsOfferedForEditing) {
  NumberEntryDefault = "12";
  SelectWindow(MenuWindow);
  OpenEntryField(2, 5, 17, 5);
  shelltest::PushExtended(kbd::scan::kRight);
  shelltest::PushText("5\r");
  long double value = 0;
  ReadNumber(value);
  EXPECT_EQ(value, 125);
  EXPECT_EQ(NumberEntryDefault, "12") << "the caller empties the default";
  EXPECT_EQ(Shown(), "125             ");
  // Enter alone takes the default as it stands.
  NumberEntryDefault = "7/2";
  EXPECT_EQ(ReadTyped(""), 3.5L);
  EXPECT_EQ(MessageNumber, 0);
}

TEST_F(NumberEntry, InteractiveCompileEditsTheText) {
  FormulaVariables[VariableSlot('X')] = 5;
  FormulaVariables[VariableSlot('Y')] = 3;
  Type("y = 2 x");
  std::string text;
  Formula formula;
  CompileFormula(text, formula, true);
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(text, "Y2X");
  EXPECT_EQ(formula_test::Describe(formula), "(* (* Y 2) X)");
  EXPECT_EQ(EvaluateFormula(formula), 30);
}

TEST_F(NumberEntry, FailedInteractiveCompileLeavesZeroFormula) {
  for (const char* typed : {"(X", "", "X!!", "   "}) {
    Formula formula = MakeConstantFormula(9);
    Type(typed);
    std::string text;
    CompileFormula(text, formula, true);
    EXPECT_NE(MessageNumber, 0) << typed;
    EXPECT_EQ(formula, ZeroFormula) << typed;
    MessageNumber = 0;
  }
}

struct IntegerCase {
  std::string typed;
  int low, high;
  int result, message;
};

TEST_F(NumberEntry, ReadIntegerInRangeRoundsAndChecksBounds) {
  const std::vector<IntegerCase> cases = {
      {"3.5", 1, 20, 4, 0}, {"2.5", 1, 20, 2, 0},    {"20.3", 1, 20, 0, 3},
      {"20", 1, 20, 20, 0}, {"0.5", 1, 20, 0, 3},    {"", 1, 20, 0, 3},
      {"", 0, 20, 0, 12},   {"SQ(4)", 1, 20, 16, 0}, {"-1.5", -5, 5, -2, 0},
      {"1,2", 0, 20, 0, 1}, {"LN(0)", 0, 20, 0, 0},  {"30000", 0, 32767, 30000, 0},
  };
  for (const IntegerCase& c : cases) {
    Type(c.typed);
    int32_t wide = -7;
    ReadIntegerInRange(c.low, c.high, wide);
    EXPECT_EQ(wide, c.result) << c.typed;
    EXPECT_EQ(MessageNumber, c.message) << c.typed;
    MessageNumber = 0;

    Type(c.typed);
    int16_t narrow = -7;
    ReadIntegerInRange(static_cast<int16_t>(c.low), static_cast<int16_t>(c.high), narrow);
    EXPECT_EQ(narrow, c.message == 0 ? c.result : 0) << c.typed;
    EXPECT_EQ(MessageNumber, c.message) << c.typed;
    MessageNumber = 0;
  }
}

TEST_F(NumberEntry, WideBoundsKeepTheirRange) {
  Type("15*10^8");
  int32_t result = 0;
  ReadIntegerInRange(-2000000000, 2000000000, result);
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(result, 1500000000);
  Type("-3*10^9");
  ReadIntegerInRange(-2000000000, 2000000000, result);
  EXPECT_EQ(MessageNumber, 3);
  EXPECT_EQ(result, 0);
}

// A menu of the program that asks for a number: the plotting density.
TEST_F(NumberEntry, PlottingDensityFieldTakesAFormula) {
  InitPlotWindow();
  ResetPlotFrames();
  shelltest::PushText("DSQR(2)/2\r");
  platform::PushKeyByte(27);  // Esc leaves the menu
  SetPlotDensity();
  EXPECT_TRUE(formula_test::ExtendedNear(PlotDensity, std::sqrt(2.0L) / 2, 1e-18L));
  EXPECT_EQ(MessageNumber, 0);
}

}  // namespace
