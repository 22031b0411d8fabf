// The value file (.FMA) reader on arbitrary bytes. What it accepts must be a
// sheet the program can hold (1..200 rows, 1..20 columns, every value finite
// and within HugeLimit, a format within its limits), and writing that sheet
// must read back the same, bit for bit.
#include <cmath>

#include "datasheet/datafiles.h"
#include "formula/numlib.h"
#include "fuzz_targets.h"

namespace fuzz {

namespace {

void CheckHoldable(const ValueFileContents& c) {
  Check(c.RowCount >= 1 && c.RowCount <= MaxRows, "a row count outside 1..200");
  Check(c.ColumnCount >= 1 && c.ColumnCount <= MaxColumns, "a column count outside 1..20");
  Check(c.Values.size() == static_cast<size_t>(c.RowCount) * c.ColumnCount,
        "not one value per cell");
  for (long double v : c.Values)
    Check(std::isfinite(v) && std::fabs(v) <= HugeLimit, "a value no cell may hold");
  Check(!c.HasFieldWidth || (c.FieldWidth >= 4 && c.FieldWidth <= 23),
        "a field width out of range");
  Check(!c.HasPlaces || (c.Places >= 0 && c.Places <= 20), "places out of range");
}

}  // namespace

int DataFileEntry(const uint8_t* data, size_t size) {
  static bool started = false;
  if (!started) {
    InitNumericLibrary();
    started = true;
  }
  ValueFileContents contents;
  if (!DecodeValueFile(std::vector<uint8_t>(data, data + size), contents)) return 0;
  CheckHoldable(contents);

  DataSheet sheet;
  sheet.RowCount = contents.RowCount;
  sheet.ColumnCount = contents.ColumnCount;
  for (int i = 1; i <= sheet.RowCount; ++i)
    for (int j = 1; j <= sheet.ColumnCount; ++j)
      sheet.Value(i, j) = contents.Values[static_cast<size_t>(i - 1) * sheet.ColumnCount + j - 1];
  if (contents.HasFieldWidth) sheet.FieldWidth = contents.FieldWidth;
  if (contents.HasPlaces) sheet.Places = contents.Places;

  ValueFileContents again;
  Check(DecodeValueFile(EncodeValueFile(sheet), again), "a written sheet does not read back");
  Check(again.RowCount == sheet.RowCount && again.ColumnCount == sheet.ColumnCount,
        "the counts change on the way back");
  Check(!again.ValuesReplaced, "a written value was replaced on reading");
  for (size_t k = 0; k < contents.Values.size(); ++k)
    Check(SameBits(again.Values[k], contents.Values[k]), "a value changes on the way back");
  Check(again.HasFieldWidth && again.FieldWidth == sheet.FieldWidth && again.HasPlaces &&
            again.Places == sheet.Places,
        "the format changes on the way back");
  return 0;
}

}  // namespace fuzz
