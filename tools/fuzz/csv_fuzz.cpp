// The CSV reader on arbitrary text, as "Old" loads a CSV file into the whole
// sheet: what goes in must be a sheet the program can hold, the message line's
// notice must fit its 19 cells, and the sheet that Alt-D then writes must load
// back exactly (values bit for bit, labels as they were). A long file's start,
// as far as the program reads it, must load as the whole text.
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

// A long file is read only as far as its table can reach (CsvTableTextEnd):
// that start of a text that loads must load as the whole text does. (A text
// refused for a byte past that start may load from it: a long file is not
// read that far.)
void CheckBoundedRead(std::string_view text, const DataSheet& whole, const std::string& notice) {
  const size_t end = CsvTableTextEnd(text, MaxRows);
  if (end == std::string_view::npos) return;
  DataSheet sheet;
  std::string startNotice;
  Check(Load(text.substr(0, end), sheet, startNotice),
        "the start a long file is read to is refused");
  Check(startNotice == notice, "the start a long file is read to loads with another notice");
  Check(sheet.FieldWidth == whole.FieldWidth && sheet.Places == whole.Places,
        "the start a long file is read to loads with another format");
  CheckSameTable(whole, sheet, "the start a long file is read to loads another sheet");
}

}  // namespace

int CsvEntry(const uint8_t* data, size_t size) {
  StartNumbers();
  DataSheet sheet;
  std::string notice;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool loaded = Load(text, sheet, notice);
  Check(notice.size() <= kMessageLine, "a notice longer than the message line");
  if (!loaded) return 0;
  CheckHoldableSheet(sheet);
  CheckBoundedRead(text, sheet, notice);

  const std::string written = EncodeCsvTable(sheet, ',', "\r\n");
  DataSheet again;
  Check(Load(written, again, notice), "a CSV file Alt-D wrote is refused");
  Check(notice.empty(), "a CSV file Alt-D wrote loads with a notice");
  CheckSameTable(sheet, again, "a sheet written by Alt-D loads back changed");
  return 0;
}

}  // namespace fuzz
