// The frequency table and quantile lists: their titles and lines, the list
// browsed on the screen and the list of both printed.
#include "onevar/class_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "help/textlist.h"
#include "onevar_fixture.h"
#include "platform/printer_port.h"
#include "printing/printer_device.h"

namespace {

using Kind = ClassListKind;

class ClassListsTest : public OneVarTest {
 public:
  // The sample 1..n in `classes` classes from its smallest value.
  void Prepare(int n, int classes, int columns) {
    PrepareOneTo(n, columns, classes);
    CountClasses();
  }
};

// 1..10 from 0 in two classes: 4 values below 5, 6 from 5 on; the one
// 2-quantile is the median 5.5.
TEST_F(ClassListsTest, EachKindKeepsItsColumnsOfTheLine) {
  Prepare(10, 2, 5);
  GroupStart = 0;
  DeriveGroupWidth();
  CountClasses();
  EXPECT_EQ(ClassListTitle(Kind::Frequencies), "Unnamed range     Freq");
  EXPECT_EQ(ClassListTitle(Kind::Quantiles), "  2-Quantiles ");
  EXPECT_EQ(ClassListTitle(Kind::Both), "Unnamed range     Freq           2-Quantiles ");

  EXPECT_EQ(ClassListLine(Kind::Frequencies, 1), "  0.000   4.999      4");
  EXPECT_EQ(ClassListLine(Kind::Frequencies, 2), "  5.000  10.000      6");
  EXPECT_EQ(ClassListLine(Kind::Quantiles, 1), "  1.     5.500");
  EXPECT_EQ(ClassListLine(Kind::Quantiles, 2), std::string(14, ' '));
  EXPECT_EQ(ClassListLine(Kind::Both, 1), "  0.000   4.999      4           1.     5.500");
  EXPECT_EQ(ClassListLine(Kind::Both, 2), "  5.000  10.000      6" + std::string(23, ' '));
}

// With four classes the quantiles are the quartiles, and the fourth class has
// nothing beside it.
TEST_F(ClassListsTest, FourClassesListTheQuartiles) {
  Prepare(8, 4, 4);
  EXPECT_EQ(ClassListTitle(Kind::Quantiles), "  4-Quantiles ");
  EXPECT_EQ(ClassListLine(Kind::Quantiles, 1), "  1.     2.250");
  EXPECT_EQ(ClassListLine(Kind::Quantiles, 2), "  2.     4.500");
  EXPECT_EQ(ClassListLine(Kind::Quantiles, 3), "  3.     6.750");
  EXPECT_EQ(ClassListLine(Kind::Quantiles, 4).find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(FormatReal(SummaryStatistics.Q1, 7, 3), "  2.250");
  EXPECT_EQ(FormatReal(SummaryStatistics.Q3, 7, 3), "  6.750");
}

TEST_F(ClassListsTest, ALongLabelAndAWideFormatMoveTheColumns) {
  Sheet.Label(1) = "Temperatures";
  Sheet.FieldWidth = 9;
  Sheet.Places = 2;
  Prepare(10, 3, 5);
  // h1 is "Temperatures range" (18 < 19), padded to 19, then "   Freq".
  EXPECT_EQ(ClassListTitle(Kind::Frequencies), "Temperatures range    Freq");
  EXPECT_EQ(ClassListLine(Kind::Frequencies, 1), "     1.00      3.99      3");
  // The tercile of 10 values: p = 10, w = 3, so x(4).
  EXPECT_EQ(ClassListLine(Kind::Quantiles, 1), "  1.        4.00");
  EXPECT_EQ(ClassListTitle(Kind::Quantiles), "   3-Quantiles  ");
}

// The screen list: the title, the rule and one centred line per class in the
// PlotWindow until Esc; afterwards the grid counts as not shown.
TEST_F(ClassListsTest, TheFrequencyTableIsBrowsedInThePlotWindow) {
  Prepare(10, 2, 5);
  GroupStart = 0;
  DeriveGroupWidth();
  Sheet.GridShown = true;
  std::vector<std::string> shown;
  RunWithKeys(
      "{snap list}{Esc}", [] { ShowClassList(Kind::Frequencies); },
      [&shown](const std::string&) { shown = WindowText(PlotWindow); });
  ASSERT_GE(shown.size(), 4u);
  const int columns = ScreenWindow[PlotWindow].columns;
  auto centred = [columns](const std::string& text) {
    std::string row = std::string((columns - text.size()) / 2, ' ') + text;
    return row + std::string(columns - row.size(), ' ');
  };
  EXPECT_EQ(shown[0], centred("Unnamed range     Freq"));
  EXPECT_EQ(shown[1], std::string(columns, '-'));
  EXPECT_EQ(shown[2], centred("  0.000   4.999      4"));
  EXPECT_EQ(shown[3], centred("  5.000  10.000      6"));
  EXPECT_FALSE(Sheet.GridShown);
  EXPECT_EQ(TextListTarget, 2);
}

// "P": both lists side by side on the printer, as lines of 80 characters'
// width; the lists go to the screen again afterwards.
TEST_F(ClassListsTest, BothListsArePrinted) {
  auto sink = std::make_unique<printer::TestSink>();
  printer::TestSink* bytes = sink.get();
  printer::InstallSink(1, std::move(sink));
  PrinterPort = 1;
  Prepare(10, 2, 5);
  GroupStart = 0;
  DeriveGroupWidth();
  ShowClassList(Kind::Both);
  const std::string printed(bytes->bytes.begin(), bytes->bytes.end());
  auto centred = [](const std::string& text) {
    return std::string((80 - text.size()) / 2, ' ') + text + "\r\n";
  };
  EXPECT_EQ(printed.find(centred("Unnamed range     Freq           2-Quantiles ")), 0u);
  EXPECT_NE(printed.find(centred("  0.000   4.999      4           1.     5.500")),
            std::string::npos);
  EXPECT_NE(printed.find(centred("  5.000  10.000      6" + std::string(23, ' '))),
            std::string::npos);
  EXPECT_EQ(TextListTarget, 2);
  EXPECT_EQ(MessageNumber, 0);
  printer::InstallSink(1, nullptr);
}

}  // namespace
