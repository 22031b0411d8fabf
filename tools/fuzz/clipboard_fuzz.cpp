// Ctrl-V on arbitrary clipboard text, pasted into a small sheet at a cell the
// first two bytes choose: the sheet must stay one the program can hold. Then
// the sheet is copied with Alt-A and pasted into an empty sheet, which must
// give the same table back.
#include <string_view>

#include "datasheet/csv_commands.h"
#include "datasheet/csv_table.h"
#include "fuzz_targets.h"
#include "sheet_checks.h"

namespace fuzz {

namespace {

// A 3 x 2 sheet with a label, as a user's sheet may be before a paste.
DataSheet SmallSheet() {
  DataSheet sheet;
  sheet.RowCount = 3, sheet.ColumnCount = 2;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 2; ++j) sheet.Value(i, j) = i * 10 + j;
  for (int j = 1; j <= MaxColumns; ++j) sheet.Label(j) = DefaultLabel(j);
  sheet.Label(1) = "height";
  return sheet;
}

// Ctrl-V at (row, column), the program's own way; false when the clipboard
// holds no table.
bool Paste(std::string_view text, DataSheet& sheet, int row, int column) {
  const CsvTable table = ParseCsvTable(text, MaxRows - row + 1, MaxColumns - column + 1);
  Check(table.Rows.size() <= static_cast<size_t>(MaxRows - row + 1), "rows kept past the sheet");
  for (const auto& cells : table.Rows)
    Check(cells.size() <= static_cast<size_t>(MaxColumns - column + 1),
          "fields kept past the sheet");
  std::string notice;
  const bool pasted = PasteTableText(sheet, text, row, column, notice);
  Check(notice.size() <= kMessageLine, "a notice longer than the message line");
  return pasted;
}

}  // namespace

int ClipboardEntry(const uint8_t* data, size_t size) {
  StartNumbers();
  if (size < 2) return 0;
  const int row = 1 + data[0] % MaxRows, column = 1 + data[1] % MaxColumns;
  DataSheet sheet = SmallSheet();
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  if (!Paste(text, sheet, row, column)) return 0;
  CheckHoldableSheet(sheet);

  const std::string copied = EncodeCsvTable(sheet, '\t', "\n");
  DataSheet empty;
  empty.RowCount = 1, empty.ColumnCount = 1;
  Check(Paste(copied, empty, 1, 1), "what Alt-A copied does not paste");
  CheckSameTable(sheet, empty, "a sheet copied with Alt-A pastes back changed");
  return 0;
}

}  // namespace fuzz
