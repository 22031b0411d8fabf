// Checks the table targets share: a sheet the program can hold, and two
// sheets that hold the same table.
#pragma once

#include <cmath>
#include <cstddef>

#include "datasheet/sheet.h"
#include "formula/numlib.h"
#include "fuzz_targets.h"

namespace fuzz {

// The cells of the message line, which a notice must fit.
constexpr size_t kMessageLine = 19;

inline void CheckHoldableSheet(const DataSheet& sheet) {
  Check(sheet.RowCount >= 1 && sheet.RowCount <= MaxRows, "a row count outside 1..200");
  Check(sheet.ColumnCount >= 1 && sheet.ColumnCount <= MaxColumns, "a column count outside 1..20");
  for (int i = 1; i <= MaxRows; ++i)
    for (int j = 1; j <= MaxColumns; ++j)
      Check(std::isfinite(sheet.Value(i, j)) && std::fabs(sheet.Value(i, j)) <= HugeLimit,
            "a cell holds a value no cell may hold");
  for (int j = 1; j <= MaxColumns; ++j)
    Check(sheet.Label(j).size() <= LabelLimit, "a label longer than 12 characters");
}

// The rows and columns in use, their values bit for bit and their labels.
inline void CheckSameTable(const DataSheet& a, const DataSheet& b, const char* what) {
  Check(a.RowCount == b.RowCount && a.ColumnCount == b.ColumnCount, what);
  for (int i = 1; i <= a.RowCount; ++i)
    for (int j = 1; j <= a.ColumnCount; ++j) Check(SameBits(a.Value(i, j), b.Value(i, j)), what);
  for (int j = 1; j <= a.ColumnCount; ++j) Check(a.Label(j) == b.Label(j), what);
}

inline void StartNumbers() {
  static bool started = false;
  if (started) return;
  InitNumericLibrary();
  started = true;
}

}  // namespace fuzz
