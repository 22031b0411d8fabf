// The "Fit Equations" box as a user meets it: values typed into the
// two-variable sheet, F, and the box's keys; A, B, C and "Corr:" are read
// back from the screen. Large-offset data are checked against exact
// rational references formatted as the box formats them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "support/play.h"
#include "twovar/exact_rational.h"
#include "ui/toolkit.h"

namespace {

// Rows of (x, y) typed row by row; each value may be a formula.
std::string Sheet(const std::vector<std::pair<std::string, std::string>>& rows) {
  // The row count goes in before E opens the entry, so the sheet has as many rows as there are
  // pairs. Doubling, for example, becomes
  // 2R3{Enter}E1{Enter}2{Enter}2{Enter}4{Enter}3{Enter}6{Enter}{Esc}.
  std::string keys = "2R" + std::to_string(rows.size()) + "{Enter}E";
  for (const auto& [x, y] : rows) keys += x + "{Enter}" + y + "{Enter}";
  // Esc ends the entry; without it the letters a test appends, such as F or P, would be typed into
  // a cell instead of choosing from the menu.
  return keys + "{Esc}";
}

// These points lie exactly on y = 2x, so tests can expect A = 2, B = 0, a correlation of 1 and
// residuals of zero, and can work out predictions by hand.
const std::string Doubling = Sheet({{"1", "2"}, {"2", "4"}, {"3", "6"}});

play::PlayResult PlayFit(const std::string& keys) {
  play::PlayResult r = play::Play(keys);
  // A fatal ASSERT needs a void function, so a failed run is recorded here and the test still goes
  // on with the result it gets.
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  return r;
}

using play::Trimmed;

std::string MessageLine(const play::WindowText& w) {
  // Rows count from 1, so w.rows is the last one. Trimmed here is the one from play: the expected
  // texts of this file show that it keeps leading blanks, as in " Corr: 1.0000000000".
  return Trimmed(w.Row(w.rows));
}

// The value fields of the equation rows: " A:" and the number in 15 cells.
std::string Coefficient(long double v) {
  // The reference passes through FormatReal, so the comparison is of displayed digits and not of
  // binary values.
  return FormatReal(v, 15, 13);
}

std::string Corr(long double r) {
  char text[40];
  // Width 12 with 10 places is exactly filled by 1.0000000000. This suits r >= 0: a minus sign
  // would make 13 characters, while the box gives up a decimal for the sign.
  std::snprintf(text, sizeof text, "%12.10Lf", r);
  return std::string(" Corr: ") + text;
}

// No "nan", "inf" or unreadable cell in the box.
void ExpectOnlyNumbers(const play::WindowText& w, const std::string& what) {
  // The search is for plain lower-case substrings, so a word containing "inf" in the box's own
  // texts would fail here as well.
  for (int r = 1; r <= w.rows; ++r) {
    const std::string& row = w.Row(r);
    EXPECT_EQ(row.find("nan"), std::string::npos) << what << "\n" << w.Text();
    EXPECT_EQ(row.find("inf"), std::string::npos) << what << "\n" << w.Text();
    EXPECT_EQ(row.find('?'), std::string::npos) << what << "\n" << w.Text();
  }
}

TEST(FitScenario, LeastSquaresLineThroughThreePoints) {
  // P comes before F so that the first snapshot holds the points without a line, to compare with
  // the picture after L.
  play::PlayResult run = PlayFit(Doubling + "P{snap plot}FL{wait}{snap fit}");
  const play::ScreenText fit = run.Snap("fit");
  const play::WindowText& box = fit.Window(3);
  EXPECT_EQ(box.Row(1), "   Fit Equations   ");
  EXPECT_EQ(Trimmed(box.Row(3)), "Y = AX+B");
  EXPECT_EQ(box.Row(4), " A: 2.0000000000000");
  EXPECT_EQ(box.Row(5), " B: 0.0000000000000");
  EXPECT_EQ(Trimmed(box.Row(6)), " Corr: 1.0000000000");
  EXPECT_EQ(Trimmed(box.Row(8)), "    Type: linear");
  // The line is drawn over the plot.
  EXPECT_NE(fit.Window(2).Text(), run.Snap("plot").Window(2).Text());
}

// The points satisfy y = 3x^2. Three T presses lead from linear over semilog and loglog to power,
// and L then fits that type.
TEST(FitScenario, PowerFitGivesAThreeBTwo) {
  play::PlayResult run =
      PlayFit(Sheet({{"1", "3"}, {"2", "12"}, {"3", "27"}}) + "FTTTL{wait}{snap fit}");
  const play::WindowText box = run.Snap("fit").Window(3);
  EXPECT_EQ(Trimmed(box.Row(3)), "Y = A*X^B");
  EXPECT_EQ(box.Row(4), " A: 3.0000000000000");
  EXPECT_EQ(box.Row(5), " B: 2.0000000000000");
  EXPECT_EQ(Trimmed(box.Row(8)), "    Type: power");
}

TEST(FitScenario, TypeCyclesThroughTheSixNamesBackToLinear) {
  std::string keys = Doubling + "F";
  // One run takes all six snapshots, so each T continues from the type before it; the sixth has to
  // arrive back at the starting one.
  for (int k = 1; k <= 6; ++k) keys += "T{snap t" + std::to_string(k) + "}";
  play::PlayResult run = PlayFit(keys);
  // Other tests rely on this order when they count T presses: TTT is power, TTTT is quadr and
  // TTTTT is expon.
  const char* names[] = {"semilog", "loglog", "power", "quadr", "expon", "linear"};
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(Trimmed(run.Snap("t" + std::to_string(k)).Window(3).Row(8)),
              std::string("    Type: ") + names[k - 1]);
}

TEST(FitScenario, ResidualsIntoANewThirdColumnWithoutAQuestion) {
  // The sheet has two columns, so the residuals create the third and nothing is overwritten. An
  // empty message line and the new column straight after R show that no answer was awaited.
  play::PlayResult run = PlayFit(Doubling + "FL{wait}R{snap r}{Esc}{snap menu}");
  const play::ScreenText r = run.Snap("r");
  EXPECT_EQ(MessageLine(r.Window(3)), "");
  const play::WindowText& grid = r.Window(2);
  const int labels = grid.FindRow("Column   1  Column   2  Residuals");
  // This stops the test when the labels are not found, since the rows below are counted from that
  // line.
  ASSERT_GT(labels, 0) << grid.Text();
  // No x or y of this sheet ends in 0 before the decimal point, so "0.000" anywhere in the row can
  // come only from the residual.
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(grid.Row(labels + k).find("0.000") != std::string::npos);
  EXPECT_TRUE(run.Snap("menu").Contains(3, "Rows: 3    Cols: 3"));
}

TEST(FitScenario, ResidualsOverAnExistingColumnAskFirst) {
  // Without C the residuals go to a new third column; two presses bring the target to column 2,
  // which holds the y values, so R has to ask. After N the label "Residuals" must not appear in
  // the grid.
  play::PlayResult run = PlayFit(Doubling + "FCC{snap c}R{snap ask}N{snap no}");
  EXPECT_EQ(Trimmed(run.Snap("c").Window(3).Row(12)), "Residuals to Col 2");
  EXPECT_TRUE(run.Snap("ask").Contains(2, "Replace column Y/N?"));
  EXPECT_FALSE(run.Snap("no").Contains(2, "Residuals"));
}

TEST(FitScenario, InterpolationWithThreeRowsAndNotWithTwentyFive) {
  // The polynomial through three points of y = 2x is that line itself, hence 5 at X = 2.5.
  play::PlayResult three = PlayFit(Doubling + "P{snap plot}F{Ctrl-I}{wait}{snap i}X2.5{Enter}");
  const play::ScreenText i = three.Snap("i");
  EXPECT_EQ(Trimmed(i.Window(3).Row(3)), "Lagrange interpola-");
  EXPECT_EQ(Trimmed(i.Window(3).Row(4)), "tion polynomial");
  EXPECT_NE(i.Window(2).Text(), three.Snap("plot").Window(2).Text());
  EXPECT_EQ(Trimmed(three.Window(3).Row(16)), " Y = 5.00000000000");

  // With 25 rows Ctrl-I must change neither box nor plot. The run with 24 rows in
  // fit_box_details_test.cpp still gets its polynomial, so the two tests stand on either side of
  // the limit.
  play::PlayResult many = PlayFit("2R25{Enter}P{snap plot}F{snap box}{Ctrl-I}{wait}{snap i}");
  EXPECT_EQ(many.Snap("i").Window(3).Text(), many.Snap("box").Window(3).Text());
  EXPECT_EQ(many.Snap("i").Window(2).Text(), many.Snap("plot").Window(2).Text());
}

TEST(FitScenario, PredictionOfXOutsideTheRangeWidensTheSearch) {
  // The data cover x from 1 to 3, but 2x = 100 is solved at x = 50, far outside them. The snapshot
  // after Y is needed because X7 then replaces the values in the same rows.
  play::PlayResult run = PlayFit(Doubling + "PFL{wait}Y100{Enter}{wait}{snap y}X7{Enter}{snap x}");
  const play::WindowText y = run.Snap("y").Window(3);
  EXPECT_EQ(Trimmed(y.Row(15)), " X = 50.0000000000");
  EXPECT_EQ(Trimmed(y.Row(16)), " Y = 100.000000000");
  EXPECT_EQ(Trimmed(run.Snap("x").Window(3).Row(16)), " Y = 14.0000000000");
}

TEST(FitScenario, SummaryPointsOfSevenAndEightRows) {
  // n = 7: groups of 2, 3, 2 points; y medians taken apart from x.
  play::PlayResult seven = PlayFit(
      Sheet({{"1", "9"}, {"2", "3"}, {"3", "5"}, {"4", "8"}, {"5", "2"}, {"6", "4"}, {"7", "1"}}) +
      "FS{wait}{snap s}{Enter}{snap after}");
  const play::WindowText s = seven.Snap("s").Window(3);
  EXPECT_EQ(s.Row(1), "  Summary Points   ");
  // The x groups {1, 2}, {3, 4, 5}, {6, 7} have medians 1.5, 4 and 6.5; the y groups {9, 3}, {5,
  // 8, 2}, {4, 1} have 6, 5 and 2.5. The middle pair (4, 5) is not a data point, since y at x = 4
  // is 8.
  const std::vector<std::string> want7 = {"1.500000000000000", "6.000000000000000",
                                          "4.000000000000000", "5.000000000000000",
                                          "6.500000000000000", "2.500000000000000"};
  // The values stand in pairs, x above y, with one row between the groups.
  const int rows[] = {4, 5, 7, 8, 10, 11};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Trimmed(s.Row(rows[k])), " " + want7[k]) << k;
  // The median-median line through them: slope (2.5 - 6) / 5 = -0.7.
  const play::WindowText after = seven.Snap("after").Window(3);
  EXPECT_EQ(Trimmed(after.Row(3)), "Y = AX+B");
  // The minus sign takes one of the 15 characters, so 12 decimals are shown instead of 13.
  EXPECT_EQ(after.Row(4), " A: -0.700000000000");

  // Eight rows split into 3, 2, 3: the two left over go to the outer groups, whereas the single
  // one of seven rows went to the middle. The x medians are 2, 4.5 and 7.
  play::PlayResult eight = PlayFit(Sheet({{"1", "1"},
                                          {"2", "2"},
                                          {"3", "3"},
                                          {"4", "4"},
                                          {"5", "5"},
                                          {"6", "6"},
                                          {"7", "7"},
                                          {"8", "8"}}) +
                                   "FS{wait}{snap s}");
  const play::WindowText e = eight.Snap("s").Window(3);
  EXPECT_EQ(Trimmed(e.Row(4)), " 2.000000000000000");
  EXPECT_EQ(Trimmed(e.Row(7)), " 4.500000000000000");
  EXPECT_EQ(Trimmed(e.Row(10)), " 7.000000000000000");
}

TEST(FitScenario, AFailedFitShowsTheTypedFunctionAgain) {
  // O sets a typed function and draws it. T then moves from linear to semilog, whose fit fails on
  // the y value 0, so the box must fall back to X*X.
  play::PlayResult run = PlayFit(Sheet({{"1", "0"}, {"2", "4"}, {"3", "6"}}) +
                                 "PFOX*X{Enter}{wait}{snap typed}TL{wait}{snap failed}");
  const play::ScreenText failed = run.Snap("failed");
  EXPECT_EQ(MessageLine(failed.Window(3)), "inconsistent data");
  EXPECT_EQ(Trimmed(failed.Window(3).Row(3)), "Y = X*X");
  EXPECT_EQ(failed.Window(2).Text(), run.Snap("typed").Window(2).Text()) << "nothing drawn";
  // The prediction follows what is shown: X*X at the box's centre.
  EXPECT_EQ(Trimmed(failed.Window(3).Row(15)), Trimmed(run.Snap("typed").Window(3).Row(15)));
}

TEST(FitScenario, ColumnsDataPlotCursorAndLeaving) {
  // R and C fix the size before entry, which runs across the three columns: the rows are (1, 2,
  // 3), (2, 4, 5) and (3, 6, 7).
  const std::string threeColumns = "2R3{Enter}C3{Enter}E1{Enter}2{Enter}3{Enter}2{Enter}4{Enter}" +
                                   std::string("5{Enter}3{Enter}6{Enter}7{Enter}{Esc}");
  // H and V move the pair from columns 1 and 2 to 2 and 3. Leaving goes one level per Esc: from
  // the cursor to the fit box, then to the menu.
  play::PlayResult run =
      PlayFit(threeColumns + "FH{snap h}V{snap v}D{snap d}P{snap p}{Ctrl-X}{snap x}{Esc}" +
              "{snap box}{Esc}{snap menu}");
  EXPECT_EQ(Trimmed(run.Snap("h").Window(3).Row(19)), "Vbls: Hor 2  Ver 2");
  EXPECT_EQ(Trimmed(run.Snap("v").Window(3).Row(19)), "Vbls: Hor 2  Ver 3");
  EXPECT_EQ(Trimmed(run.Snap("d").Window(2).Row(1)), "Data NONAME is");
  // Column 3 (5, 6, 7) against column 2 (2, 4, 6).
  const play::WindowText plot = run.Snap("p").Window(2);
  // The bottom row of the plot carries the smallest x, the column's label and the largest x, here
  // those of column 2.
  EXPECT_EQ(Trimmed(plot.Row(29)), "2.000                 Column   2                   6.000");
  EXPECT_EQ(run.Snap("x").Window(3).Row(1), "      Cursor       ");
  EXPECT_EQ(run.Snap("box").Window(3).Row(1), "   Fit Equations   ");
  EXPECT_EQ(run.Snap("menu").Window(3).Row(1), " Two-Variable Menu ");
}

// ---------------------------------------------------------------------------
// Large offsets, against exact rational references.

TEST(FitScenario, LineWithALargeOffsetShowsExactDigits) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::vector<ExactPoint> exact;
  for (int i = 0; i <= 20; ++i) {
    const long long x = 1000000 + i;
    // The noise repeats every five rows as -2, 0, 2, -1, 1, so the points scatter around 3x + 7
    // without lying on it.
    const int noise = (i * 7) % 5 - 2;
    // The noise is typed as a formula, for i = 0 as 3000007+-2/1024. Since 1024 is a power of two,
    // the fraction is exact in binary, and the sheet can hold the same value as the rational
    // reference.
    rows.push_back(
        {std::to_string(x), std::to_string(3 * x + 7) + "+" + std::to_string(noise) + "/1024"});
    // The reference keeps x relative to 1000010, so it runs from -10 to 10. The same number must
    // be passed to ExactLeastSquaresLine, because the box shows B for the untranslated x.
    exact.push_back({x - 1000010, Rational(3 * x + 7) + Rational(noise, 1024)});
  }
  const ExactLine ref = ExactLeastSquaresLine(exact, 1000010);
  play::PlayResult run = PlayFit(Sheet(rows) + "FL{wait}{snap fit}M{wait}{snap medmed}");
  const play::WindowText box = run.Snap("fit").Window(3);
  EXPECT_EQ(box.Row(4), " A: " + Coefficient(ref.slope.Value())) << box.Text();
  EXPECT_EQ(box.Row(5), " B: " + Coefficient(ref.intercept.Value())) << box.Text();
  // The root is never negative, which is right here because the slope is close to +3.
  EXPECT_EQ(Trimmed(box.Row(6)), Corr(std::sqrt(ref.rSquared.Value())));
  // After M has put the median-median line in place of the least-squares one, the row must be
  // blank and not keep the old correlation.
  EXPECT_EQ(Trimmed(run.Snap("medmed").Window(3).Row(6)), "");
}

TEST(FitScenario, SquaresNear2000GiveAOneBZeroCZero) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::vector<ExactPoint> exact;
  for (int x = 1995; x <= 2005; ++x) {
    rows.push_back({std::to_string(x), std::to_string(x * x)});
    exact.push_back({x - 2000, Rational(x * x)});
  }
  play::PlayResult run = PlayFit(Sheet(rows) + "FTTTTL{wait}{snap fit}");
  const play::WindowText box = run.Snap("fit").Window(3);
  const ExactParabola ref = ExactLeastSquaresParabola(exact, 2000);
  EXPECT_EQ(Trimmed(box.Row(3)), "Y = AXX+BX+C");
  EXPECT_EQ(box.Row(4), " A: " + Coefficient(ref.a.Value()));
  // The literal digits check the reference as well as the box; agreement between the two alone
  // would not show that both are right.
  EXPECT_EQ(box.Row(4), " A: 1.0000000000000");
  // B and C are small remainders of large terms. With u = x - 2000, x^2 is u^2 + 4000u + 4000000,
  // so B = 4000 - 2 x 2000 and C = 4000000 - 4000 x 2000 + 2000^2; lost digits would show up here.
  EXPECT_EQ(box.Row(5), " B: 0.0000000000000");
  EXPECT_EQ(box.Row(6), " C: 0.0000000000000");
}

// ---------------------------------------------------------------------------
// Bad input: the messages, and only numbers on screen.

struct BadCase {
  const char* name;
  std::string keys;
  const char* message;
};

TEST(FitScenario, BadInputGivesItsMessageAndNoNonNumber) {
  const std::string allXEqual = Sheet({{"5", "1"}, {"5", "2"}, {"5", "4"}});
  // EXP(2400) is about 1E1042, beyond the range of a double but within that of an x87 extended
  // value. Products of several such values reach its limit: the fifth power would already
  // overflow.
  const std::string huge = Sheet({{"1*EXP(2400)", "1*EXP(2400)"},
                                  {"2*EXP(2400)", "3*EXP(2400)"},
                                  {"3*EXP(2400)", "2*EXP(2400)"}});
  // The same bad data can end in different messages, depending on the last key. SQR(-1-X*X), whose
  // argument is at most -1, gives one for the prediction, another for R and a third for Y. The
  // "two x parabola" case has three rows but only two distinct x, too few to fix a parabola.
  const BadCase cases[] = {
      {"one row line", Sheet({{"1", "2"}}) + "FL{wait}", "inconsistent data"},
      {"one row medmed", Sheet({{"1", "2"}}) + "FM", "inconsistent data"},
      {"one row summary", Sheet({{"1", "2"}}) + "FS{wait}", "inconsistent data"},
      {"all x equal line", allXEqual + "FL{wait}", "inconsistent data"},
      {"all x equal medmed", allXEqual + "FM{wait}", "inconsistent data"},
      {"all x equal parabola", allXEqual + "FTTTTL{wait}", "I do not understand"},
      {"two x parabola", Sheet({{"1", "1"}, {"2", "2"}, {"1", "3"}}) + "FTTTTL{wait}",
       "I do not understand"},
      {"log of zero", Sheet({{"1", "0"}, {"2", "1"}, {"3", "2"}}) + "FTL{wait}",
       "inconsistent data"},
      {"huge line", huge + "FL{wait}", ""},
      {"huge parabola", huge + "FTTTTL{wait}", ""},
      {"huge power overflows A", huge + "FTTTL{wait}", ""},
      {"huge expon", huge + "FTTTTTL{wait}", ""},
      {"huge medmed", huge + "FM{wait}", ""},
      {"huge medmed parabola", huge + "FTTTTM{wait}", ""},
      {"huge summary points", huge + "FS{wait}{Enter}", ""},
      {"huge interpolation", huge + "F{Ctrl-I}{wait}X1*EXP(2400){Enter}", ""},
      {"huge solve", huge + "PFL{wait}Y1*EXP(2400){Enter}{wait}", ""},
      {"huge residuals", huge + "FL{wait}R{wait}F", ""},
      {"expon whose A overflows",
       Sheet({{"1", "1*EXP(2400)"}, {"2", "1*EXP(2000)"}, {"3", "1*EXP(1600)"}}) + "FTTTTTL{wait}",
       "overflow"},
      {"equal x interpolation", allXEqual + "F{Ctrl-I}{wait}", "inconsistent data"},
      {"function does not compile", Doubling + "FOX+{Enter}{wait}", "missing operator"},
      {"undefined everywhere: prediction", Doubling + "FOSQR(-1-X*X){Enter}{wait}",
       "inconsistent data"},
      {"undefined everywhere: residuals", Doubling + "FOSQR(-1-X*X){Enter}{wait}R",
       "I do not understand"},
      {"undefined everywhere: solve", Doubling + "FOSQR(-1-X*X){Enter}{wait}Y1{Enter}{wait}",
       "No solution found."},
      {"constant: solve", Doubling + "PFO5{Enter}{wait}Y7{Enter}{wait}", "No solution found."},
  };
  for (const BadCase& c : cases) {
    // Each case starts a program run of its own, so no message or equation carries over from the
    // one before.
    play::PlayResult run = PlayFit(c.keys);
    EXPECT_EQ(MessageLine(run.Window(3)), c.message) << c.name << "\n" << run.Window(3).Text();
    ExpectOnlyNumbers(run.Window(3), c.name);
  }
}

// With all y equal the line is y = 4 with slope 0, but the correlation would be 0/0, so its row
// stays empty.
TEST(FitScenario, AllYEqualGivesALineWithoutCorrelation) {
  play::PlayResult run = PlayFit(Sheet({{"1", "4"}, {"2", "4"}, {"3", "4"}}) + "FL{wait}");
  EXPECT_EQ(run.Window(3).Row(4), " A: 0.0000000000000");
  EXPECT_EQ(run.Window(3).Row(5), " B: 4.0000000000000");
  EXPECT_EQ(Trimmed(run.Window(3).Row(6)), "");
}

// Esc is read by the search at its first interval: the search stops there,
// and the key after it reaches the box (a search left running would have
// swallowed it while polling).
TEST(FitScenario, EscStopsASearchAndTheBoxKeepsWorking) {
  // No {wait} follows Y7{Enter}, so that Esc arrives while the search is still going on; the
  // constant 5 never reaches 7, so it cannot end early by finding a solution.
  play::PlayResult run = PlayFit(Doubling + "PFO5{Enter}{wait}Y7{Enter}{Esc}T{snap y}");
  const play::WindowText box = run.Snap("y").Window(3);
  EXPECT_EQ(box.Row(1), "   Fit Equations   ");
  // One step on from linear proves that the T after Esc was read by the box.
  EXPECT_EQ(Trimmed(box.Row(8)), "    Type: semilog");
  EXPECT_EQ(Trimmed(box.Row(15)), " X = 1.00000000000");
}

TEST(FitScenario, CoefficientsStayForTransformsAndTheCtrlINameComesBack) {
  // The first Esc leaves the fit box, so the next T opens the transforms of the menu instead of
  // changing the fit type. The formula uses A and B as the fit left them, 2 and 0.
  play::PlayResult run =
      PlayFit(Doubling + "FL{wait}{Esc}TCFA*X+B{Enter}G{snap t}{Esc}" + "{Ctrl-K}{snap keys}");
  const play::WindowText grid = run.Snap("t").Window(2);
  const int labels = grid.FindRow("Transf");
  ASSERT_GT(labels, 0) << grid.Text();
  // The third data row has x = 3, so A*X+B gives 2 x 3 + 0 = 6.000.
  EXPECT_NE(grid.Row(labels + 3).find("6.000"), std::string::npos) << grid.Text();
  EXPECT_TRUE(run.Snap("keys").Contains(3, "Ctrl-Input mode sw"));
}

}  // namespace
