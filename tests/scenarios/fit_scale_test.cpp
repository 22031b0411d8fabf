// The "Fit Equations" box at the edges of the number range and of the data's
// scale: logarithms of values below the library's underflow bound, and
// tests that judge "equal" or "zero" against the data's own size.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "datasheet/file_bytes.h"
#include "support/play.h"

namespace {

using namespace testfiles;
using play::Trimmed;

std::string AsText(const Bytes& b) {
  return std::string(b.begin(), b.end());
}

std::string MessageLine(const play::WindowText& w) {
  return Trimmed(w.Row(w.rows));
}

// A set of three (x, y) rows in dir, loaded by "2O{Enter}" (the only file).
void WriteSet(const play::TempDir& dir, const std::vector<long double>& xy) {
  dir.Write("TINY.FMA", AsText(ValueFile(static_cast<long double>(xy.size() / 2), 2, xy)));
}

// A value of 1E-1200 lies below the guarded logarithm's bound (about
// 1E-1086): a log fit of it fails with "overflow" as a value <= 0 fails with
// "inconsistent data": the box shows the typed function, nothing is drawn.
TEST(FitScaleScenario, LogFitsOfValuesBelowTheUnderflowBoundFail) {
  const std::vector<long double> tinyY = {1, 1E-1200L, 2, 4, 3, 7};
  const std::vector<long double> tinyX = {1E-1200L, 1, 2, 4, 3, 7};
  const struct {
    const char* name;
    std::vector<long double> xy;
    const char* keys;
  } cases[] = {
      {"semilog L", tinyY, "TL{wait}"},         {"semilog M", tinyY, "TM{wait}"},
      {"semilog Summ", tinyY, "TS{wait}"},      {"loglog L, tiny y", tinyY, "TTL{wait}"},
      {"loglog L, tiny x", tinyX, "TTL{wait}"}, {"power M, tiny x", tinyX, "TTTM{wait}"},
      {"expon L", tinyY, "TTTTTL{wait}"},
  };
  for (const auto& c : cases) {
    play::TempDir dir;
    WriteSet(dir, c.xy);
    play::PlayOptions options;
    options.workDir = dir.Path();
    play::PlayResult run =
        play::Play(std::string("2O{Enter}P{wait}FOX{Enter}{wait}{snap typed}") + c.keys, options);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const play::WindowText& box = run.Window(3);
    EXPECT_EQ(MessageLine(box), "overflow") << c.name << "\n" << box.Text();
    EXPECT_EQ(Trimmed(box.Row(3)), "Y = X") << c.name << "\n" << box.Text();
    EXPECT_EQ(box.FindRow("Corr:"), 0) << c.name << "\n" << box.Text();
    EXPECT_EQ(run.Window(2).Text(), run.Snap("typed").Window(2).Text()) << c.name;
  }
}

// The same data with the tiny value at the bound's other side fit as usual:
// ln(1E-1000) = -2302.58509299405 is a logarithm the library takes.
TEST(FitScaleScenario, LogFitJustAboveTheUnderflowBoundWorks) {
  play::TempDir dir;
  WriteSet(dir, {1, 1E-1000L, 2, 1, 3, 1E1000L});
  play::PlayOptions options;
  options.workDir = dir.Path();
  play::PlayResult run = play::Play("2O{Enter}FTL{wait}", options);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const play::WindowText& box = run.Window(3);
  EXPECT_EQ(MessageLine(box), "") << box.Text();
  EXPECT_EQ(Trimmed(box.Row(3)), "LN(Y) = AX+B") << box.Text();
  // ln y = 2302.585... (x - 2): A = ln(1E1000), B = -2 A.
  EXPECT_EQ(box.Row(4), " A: 2302.5850929940") << box.Text();
  EXPECT_EQ(box.Row(5), " B: -4605.170185988") << box.Text();
  EXPECT_EQ(Trimmed(box.Row(6)), " Corr: 1.0000000000") << box.Text();
}

// Rows of (x, y) typed into the sheet; each value may be a formula (1E-20 is
// typed as 1/10^20, since 1E-20 reads as 1*E-20).
std::string Typed(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string keys = "2R" + std::to_string(rows.size()) + "{Enter}E";
  for (const auto& [x, y] : rows) keys += x + "{Enter}" + y + "{Enter}";
  return keys + "{Esc}";
}

// Data far below 1E-17 in size or spread fit as any others: "equal" and
// "zero" are judged against the data's own scale, so only the x's
// proportions count. (The stored 1E-20, 2E-20 and 3E-20 are not exactly in
// proportion, so the true B of the parabola through them is -66.12...)
TEST(FitScaleScenario, TinyDataFitAsTheirProportionsSay) {
  const auto tenths = Typed({{"1", "1/10^10"}, {"2", "2/10^10"}, {"3", "4/10^10"}});
  const auto line = Typed({{"1/10^20", "1"}, {"2/10^20", "2"}, {"3/10^20", "3"}});
  const auto squares = Typed({{"1/10^20", "1"}, {"2/10^20", "4"}, {"3/10^20", "9"}});
  const struct {
    const char* name;
    std::string keys;
    int row;
    const char* shown;
  } cases[] = {
      // The correlation of y = 1E-10, 2E-10, 4E-10 is that of 1, 2, 4.
      {"correlation", tenths + "FL{wait}", 6, " Corr: 0.9819805061"},
      {"least-squares line", line + "FL{wait}", 4, " A: 1.000000000E+20"},
      {"median-median line", line + "FM{wait}", 4, " A: 1.000000000E+20"},
      {"least-squares parabola", squares + "FTTTTL{wait}", 4, " A: 1.000000000E+40"},
      {"median-median parabola", squares + "FTTTTM{wait}", 4, " A: 1.000000000E+40"},
      {"median-median parabola's B", squares + "FTTTTM{wait}", 5, " B: -66.12155723375"},
      {"interpolation", squares + "F{Ctrl-I}{wait}X2.5/10^20{Enter}", 16, " Y = 6.25000000000"},
  };
  for (const auto& c : cases) {
    play::PlayResult run = play::Play(c.keys);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const play::WindowText& box = run.Window(3);
    EXPECT_EQ(MessageLine(box), "") << c.name << "\n" << box.Text();
    EXPECT_EQ(Trimmed(box.Row(c.row)), c.shown) << c.name << "\n" << box.Text();
  }
}

// Through y = 1 at x = 1..24 the interpolation polynomial is the constant 1.
// At 25.5 its terms reach 5E7 and the plain sum read 0.99999999999 (shown as
// "overflow" and 0); the box now shows 1 to every digit. Far away, at 100,
// the terms reach 1E40 and cancel to noise: still "overflow" and 0.
TEST(FitScaleScenario, TheInterpolationPolynomialKeepsEveryDigitItShows) {
  std::string keys = "2R24{Enter}E";
  for (int i = 1; i <= 24; ++i) keys += std::to_string(i) + "{Enter}1{Enter}";
  keys += "{Esc}PF{Ctrl-I}{wait}X25.5{Enter}{snap near}X-12.25{Enter}{snap before}X100{Enter}";
  play::PlayResult run = play::Play(keys);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const play::WindowText near = run.Snap("near").Window(3);
  EXPECT_EQ(Trimmed(near.Row(15)), " X = 25.5000000000") << near.Text();
  EXPECT_EQ(Trimmed(near.Row(16)), " Y = 1.00000000000") << near.Text();
  EXPECT_EQ(MessageLine(near), "") << near.Text();
  const play::WindowText before = run.Snap("before").Window(3);
  EXPECT_EQ(Trimmed(before.Row(16)), " Y = 1.00000000000") << before.Text();
  EXPECT_EQ(MessageLine(before), "") << before.Text();
  const play::WindowText& far = run.Window(3);
  EXPECT_EQ(Trimmed(far.Row(16)), " Y = 0.00000000000") << far.Text();
  EXPECT_EQ(MessageLine(far), "overflow") << far.Text();
}

}  // namespace
