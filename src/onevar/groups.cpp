// The group rules and the class count of the frequency table and histogram.
#include "onevar/groups.h"

#include <algorithm>
#include <cmath>

#include "datasheet/sheet.h"
#include "formula/numlib.h"
#include "onevar/statistics.h"
#include "ui/messages.h"

ClassTableRecord ClassTable;

namespace {

constexpr uint8_t TooManyGroups = 48;
constexpr uint8_t TooFewGroups = 50;
constexpr int FallbackGroups = 10;

// One unit of the last decimal place shown.
long double LastPlaceUnit() {
  long double a = 1.0L;
  for (int k = 0; k < Sheet.Places; ++k) a *= 0.1L;
  return a;
}

// The class of a value, 0 for a value more than one width below the start.
// The quotient is compared before it is cut to an integer, so a value far
// beyond the last class cannot overflow the conversion.
int ClassOf(long double x) {
  const long double q = (x - GroupStart + SmallestWidth) / GroupWidth;
  if (!(q < GroupCount)) return GroupCount;  // also a quotient too large to be a number
  const long double whole = std::trunc(q);
  if (whole <= -1) return 0;
  return static_cast<int>(whole) + 1;
}

}  // namespace

void DeriveGroupWidth() {
  GroupWidth = (SummaryStatistics.Max - GroupStart) / GroupCount;
  if (!(GroupWidth >= SmallestWidth)) GroupWidth = 1.0L;
}

bool DeriveGroupCount() {
  const long double x = (SummaryStatistics.Max - GroupStart) / GroupWidth;
  if (!(x <= MaxGroups + 0.5L)) {
    MessageNumber = TooManyGroups;
  } else if (x >= MinGroups - 0.5L) {
    GroupCount = static_cast<int>(Nint(x));
    return true;
  } else {
    MessageNumber = TooFewGroups;
  }
  GroupCount = FallbackGroups;
  DeriveGroupWidth();
  return false;
}

void CountClasses() {
  ClassTableRecord& t = ClassTable;
  const long double a = LastPlaceUnit();
  for (int i = 1; i <= GroupCount; ++i) {
    ClassRecord& c = t.Classes[i];
    c.Lower = (i - 1) * GroupWidth + GroupStart;
    c.Upper = c.Lower + GroupWidth - a;
    c.Count = 0;
  }
  t.Classes[GroupCount].Upper = GroupCount * GroupWidth + GroupStart + SmallestWidth;
  t.Unclassed = 0;
  ForEachSampleValue([&t](long double x) {
    const int k = ClassOf(x);
    if (k == 0)
      ++t.Unclassed;
    else
      ++t.Classes[k].Count;
  });
  t.MaxCount = 0;
  for (int i = 1; i <= GroupCount; ++i) t.MaxCount = std::max(t.MaxCount, t.Classes[i].Count);
}
