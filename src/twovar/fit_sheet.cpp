// Reading the fit's points from the sheet and ordering them by x.
#include "twovar/fit_sheet.h"

#include "datasheet/sheet.h"
#include "platform/memory.h"
#include "ui/messages.h"

namespace {

// Turns the sheet's two plot columns into fit points, ranks them by x with the sheet's own sort,
// and reports a fit's status through MessageNumber. The ranking passes through the shared arrays
// SortKeys and SortIndex, both counted from 1, while the points and the returned order count from
// 0.
constexpr uint8_t NoMoreRoom = 17;

}  // namespace

std::vector<FitPoint> SheetPoints() {
  std::vector<FitPoint> points;
  for (int row = 1; row <= Sheet.RowCount; ++row)
    points.push_back({Sheet.Value(row, Sheet.HorColumn), Sheet.Value(row, Sheet.VerColumn)});
  return points;
}

bool XOrderOf(const std::vector<FitPoint>& points, std::vector<int>& order) {
  const mem::Mark mark = mem::TakeMark();
  if (!mem::Allocate(IndexArrayBytes)) {
    MessageNumber = NoMoreRoom;
    return false;
  }
  const int n = static_cast<int>(points.size());
  for (int i = 1; i <= n; ++i) SortKeys[i] = points[i - 1].x;
  // Smallest x first, whatever direction the last Sort command chose.
  const bool ascending = Sheet.SortAscending;
  Sheet.SortAscending = true;
  SortByKeys(n);
  Sheet.SortAscending = ascending;
  order.assign(n, 0);
  // For x values 5, 2, 9 SortIndex holds 2, 1, 3, and order becomes 1, 0, 2.
  for (int i = 1; i <= n; ++i) order[i - 1] = SortIndex[i] - 1;
  mem::ReleaseToMark(mark);
  return true;
}

void ReportFitStatus(FitStatus status) {
  switch (status) {
    case FitStatus::Ok:
      break;
    case FitStatus::Inconsistent:
      MessageNumber = InconsistentMessage;
      break;
    case FitStatus::NotUnderstood:
      MessageNumber = NotUnderstoodMessage;
      break;
    case FitStatus::Overflow:
      MessageNumber = OverflowMessage;
      break;
  }
}
