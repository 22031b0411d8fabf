// The CSV reader on arbitrary text, as "Old" loads a CSV file into the whole
// sheet: what goes in must be a sheet the program can hold, the message line's
// notice must fit its 19 cells, and the sheet that Alt-D then writes must load
// back exactly (values bit for bit, labels as they were).
#include <string_view>

#include "datasheet/csv_commands.h"
#include "datasheet/csv_table.h"
#include "fuzz_targets.h"
#include "sheet_checks.h"

namespace fuzz {

namespace {

// "Old" with a CSV file, the program's own way: false when the text is
// refused.
bool Load(std::string_view text, DataSheet& sheet, std::string& notice) {
  const CsvTable table = ParseCsvTable(text, MaxRows, MaxColumns);
  Check(table.Rows.size() <= static_cast<size_t>(MaxRows), "more rows kept than the sheet has");
  Check(static_cast<int>(table.Rows.size()) <= table.TotalRows, "more rows kept than read");
  for (const auto& row : table.Rows) {
    Check(row.size() <= static_cast<size_t>(MaxColumns), "more fields kept than the sheet has");
    for (const CsvCell& cell : row) Check(cell.Good || cell.Value == 0, "a bad cell that is not 0");
  }
  return LoadCsvText(sheet, text, notice);
}

}  // namespace

int CsvEntry(const uint8_t* data, size_t size) {
  StartNumbers();
  DataSheet sheet;
  std::string notice;
  const bool loaded =
      Load(std::string_view(reinterpret_cast<const char*>(data), size), sheet, notice);
  Check(notice.size() <= kMessageLine, "a notice longer than the message line");
  if (!loaded) return 0;
  CheckHoldableSheet(sheet);

  const std::string written = EncodeCsvTable(sheet, ',', "\r\n");
  DataSheet again;
  Check(Load(written, again, notice), "a CSV file Alt-D wrote is refused");
  Check(notice.empty(), "a CSV file Alt-D wrote loads with a notice");
  CheckSameTable(sheet, again, "a sheet written by Alt-D loads back changed");
  return 0;
}

}  // namespace fuzz
