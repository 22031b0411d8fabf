// The "Statistics" box: the stored summary in the MenuWindow, one value per
// line in the data display's format.
#include <string>

#include "datasheet/display.h"
#include "onevar/statistics.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

namespace {

constexpr int FileLineLimit = 19;
// Below the values, after a blank line: which column the sample is.
constexpr int ColumnLineRow = 19;

void WriteValue(int row, long double value) {
  WriteRealField(11, 19, row, Sheet.FieldWidth, Sheet.Places, value);
}

}  // namespace

void ShowStatisticsBox() {
  const SummaryStatisticsRecord& s = SummaryStatistics;
  ClearWindow(MenuWindow);
  WriteTitle("Statistics");
  // The name is the user's own text: an "@" in it is shown, not taken as a
  // hot-letter mark.
  WritePlainText(("File: " + Sheet.DataSetName).substr(0, FileLineLimit));
  NewLine();
  for (const char* line :
       {"   Items:", "", "     Min:", "Quartile:", "  Median:", "Quartile:", "     Max:", "",
        "   Range:", "MidRange:", "    Mean:", "", "Mean Dev:", " Std Dev:"}) {
    if (*line == '\0')
      NewLine();
    else
      WriteHot(line);
  }
  WriteIntField(11, 14, 4, s.Items);
  WriteValue(6, s.Min);
  WriteValue(7, s.Q1);
  WriteValue(8, s.Median);
  WriteValue(9, s.Q3);
  WriteValue(10, s.Max);
  WriteValue(12, s.Max - s.Min);
  WriteValue(13, (s.Min + s.Max) * 0.5L);
  WriteValue(14, s.Mean);
  WriteValue(16, s.MeanDev);
  WriteValue(17, s.StdDev);
  if (const int column = SampleColumnInUse(); column > 0) {
    MoveToCell(1, ColumnLineRow);
    const std::string line = "Col " + std::to_string(column) + ": " + Sheet.Label(column);
    WritePlainText(line.substr(0, FileLineLimit));
  }
}
