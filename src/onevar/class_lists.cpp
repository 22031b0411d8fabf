// The frequency table and quantile lists. A full line is
//   lower upper count, ten blanks, i. quantile
// and kind 1 keeps its first part, kind 2 its last, kind 3 all of it.
#include "onevar/class_lists.h"

#include <cstdio>

#include "datasheet/sheet.h"
#include "help/textlist.h"
#include "onevar/groups.h"
#include "onevar/statistics.h"
#include "ui/toolkit.h"

namespace {

const std::string TenBlanks(10, ' ');

// A number in exactly its field, so that the columns kept below never cut one.
std::string Real(long double x) {
  return FitReal(x, Sheet.FieldWidth, Sheet.Places, Sheet.FieldWidth);
}

std::string RightAligned(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%*d", width, value);
  return text;
}

// Characters first..last (counted from 1) of a line; empty when it is shorter.
std::string Columns(ClassListKind kind, const std::string& line) {
  const int fw = Sheet.FieldWidth;
  const size_t first = kind == ClassListKind::Quantiles ? 2 * fw + 18 : 1;
  const size_t last = kind == ClassListKind::Frequencies ? 2 * fw + 8 : 100;
  if (line.size() < first) return "";
  return line.substr(first - 1, last - first + 1);
}

std::string RangeHeading() {
  std::string h = Sheet.Label(SampleLabelColumn()) + " range";
  if (h.size() < static_cast<size_t>(2 * Sheet.FieldWidth + 1))
    h.resize(2 * Sheet.FieldWidth + 1, ' ');
  return h + "   Freq";
}

std::string QuantileHeading() {
  std::string h = std::to_string(GroupCount) + "-Quantiles";
  while (h.size() < static_cast<size_t>(Sheet.FieldWidth + 6)) h = " " + h + " ";
  return h;
}

std::string RangePart(int i) {
  const ClassRecord& c = ClassTable.Classes[i];
  return Real(c.Lower) + " " + Real(c.Upper) + RightAligned(c.Count, 7) + TenBlanks;
}

std::string QuantilePart(int i) {
  return RightAligned(i, 2) + ".   " + Real(Quantile(i, GroupCount));
}

}  // namespace

std::string ClassListTitle(ClassListKind kind) {
  return Columns(kind, RangeHeading() + TenBlanks + QuantileHeading());
}

std::string ClassListLine(ClassListKind kind, int i) {
  std::string line = RangePart(i);
  if (i < GroupCount) {
    line += QuantilePart(i);
  } else {
    // The last class has no quantile beside it: blanks as long as the line above.
    const size_t above = RangePart(i - 1).size() + QuantilePart(i - 1).size();
    if (line.size() < above) line.resize(above, ' ');
  }
  return Columns(kind, line);
}

void ShowClassList(ClassListKind kind) {
  ComputeStatistics();
  CountClasses();
  if (kind == ClassListKind::Both) TextListTarget = 0;
  BeginTextList(ClassListTitle(kind));
  for (int i = 1; i <= GroupCount; ++i) AddTextLine(ClassListLine(kind, i), true);
  if (TextListTarget != 0)
    BrowseTextList();
  else
    EndPrintedList(true);
  TextListTarget = 2;
  Sheet.GridShown = false;
}
