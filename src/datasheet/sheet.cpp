// The data sheet model: clearing, the shared heap sort, and the budget the
// data menus charge for the sheet and its copies.
#include "datasheet/sheet.h"

#include <algorithm>
#include <cstdio>

#include "platform/memory.h"
#include "plot/overlay.h"
#include "ui/messages.h"

DataSheet Sheet;

std::array<long double, MaxSortItems + 1> SortKeys{};
std::array<int, MaxSortItems + 1> SortIndex{};
std::array<int, MaxSortItems + 1> RankRow{};
std::array<int, MaxSortItems + 1> RankColumn{};

namespace {

mem::Mark sheetMark = 0;
bool sheetHeld = false;

// a ≻ b of the sift rule: ascending moves only a strictly greater key,
// descending also an equal one, so the two directions treat ties differently.
bool Precedes(long double a, long double b) {
  return Sheet.SortAscending ? a > b : !(a > b);
}

long double KeyAt(int position) {
  return SortKeys[SortIndex[position]];
}

// Walks from start down the heap of positions 1..end, lifting the preceding
// child over the value that started at start.
void Sift(int start, int end) {
  int i = start;
  const int v = SortIndex[i];
  int m = 2 * i;
  do {
    if (m < end && Precedes(KeyAt(m + 1), KeyAt(m))) m = m + 1;
    if (Precedes(SortKeys[SortIndex[m]], SortKeys[v])) {
      SortIndex[i] = SortIndex[m];
      i = m;
      SortIndex[i] = v;
    } else {
      i = m;
    }
    m = 2 * i;
  } while (m < end);
}

}  // namespace

std::string DefaultLabel(int column) {
  if (Sheet.DataMode != 2) return "Unnamed";
  char number[8];
  std::snprintf(number, sizeof number, "%3d", column);
  return std::string("Column ") + number;
}

void ClearSheet() {
  for (auto& row : Sheet.Cells) row.fill(0.0L);
  for (int j = 1; j <= MaxColumns; ++j) Sheet.Label(j) = DefaultLabel(j);
  OverlayTexts.clear();
  Sheet.HorColumn = 1;
  Sheet.VerColumn = Sheet.ColumnCount;
}

void SortByKeys(int n) {
  n = std::clamp(n, 0, MaxSortItems);
  for (int p = 1; p <= n; ++p) SortIndex[p] = p;
  for (int s = n / 2; s >= 2; --s) Sift(s, n);
  for (int e = n; e >= 2; --e) {
    Sift(1, e);
    std::swap(SortIndex[1], SortIndex[e]);
  }
}

bool AllocateDataSheet(bool withRanks) {
  if (sheetHeld) ReleaseDataSheet();
  const int64_t bytes = SheetBytes + SortKeysBytes + IndexArrayBytes * (withRanks ? 3 : 1);
  const mem::Mark mark = mem::TakeMark();
  if (!mem::Allocate(bytes)) {
    MessageNumber = 17;
    return false;
  }
  sheetMark = mark;
  sheetHeld = true;
  return true;
}

void ReleaseDataSheet() {
  if (!sheetHeld) return;
  mem::ReleaseToMark(sheetMark);
  sheetHeld = false;
}

bool TakeUndoCopy(UndoCopy& copy) {
  const mem::Mark mark = mem::TakeMark();
  if (!mem::Allocate(UndoCopyBytes)) {
    copy.Held = false;
    MessageNumber = 17;
    return false;
  }
  copy.Cells = Sheet.Cells;
  copy.RowCount = Sheet.RowCount;
  copy.ColumnCount = Sheet.ColumnCount;
  copy.Mark = mark;
  copy.Held = true;
  return true;
}

void RestoreUndoCells(const UndoCopy& copy) {
  Sheet.Cells = copy.Cells;
}

void ReleaseUndoCopy(UndoCopy& copy) {
  if (!copy.Held) return;
  mem::ReleaseToMark(copy.Mark);
  copy.Held = false;
}
