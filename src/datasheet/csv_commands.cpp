// Loading, writing, pasting and copying tables of the data sheet.
#include "datasheet/csv_commands.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "datasheet/display.h"
#include "datasheet/editor.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "plot/overlay.h"
#include "ui/filechooser.h"
#include "ui/messages.h"

namespace {

constexpr uint8_t CannotOpenFile = 14, NoMoreRoom = 17, IoError = 28, Done = 37;
constexpr size_t NoticeLimit = 19;  // the message line's width

void Tell(const std::string& text) {
  SetMessageText(TableMessageNumber, text);
  MessageNumber = TableMessageNumber;
}

std::string Composed(const char* format, int a, int b = 0, int c = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// The longest of the texts that fits the message line.
std::string Fitting(std::initializer_list<std::string> texts) {
  std::string best;
  for (const std::string& t : texts)
    if (t.size() <= NoticeLimit && t.size() > best.size()) best = t;
  return best;
}

// A table that cannot go in at all: what the message line says; empty when
// it can.
std::string Refusal(const CsvTable& table, bool fromClipboard) {
  if (table.Binary) return fromClipboard ? "clipboard: no table" : "not a CSV text file";
  if (table.Rows.empty()) return fromClipboard ? "clipboard: no rows" : "CSV has no rows";
  return "";
}

void ShowChangedSheet() {
  if (Sheet.WindowRefresh || Sheet.GridShown) ShowDataSheet();
}

}  // namespace

std::string TableNotice(const CsvTable& table, int row, int column, bool cut) {
  if (cut) return Composed("table cut to %dx%d", MaxRows, MaxColumns);
  if (table.BadCells > 0) {
    const int r = row + table.FirstBadRow - 1, c = column + table.FirstBadColumn - 1;
    if (table.BadCells == 1) return Composed("bad cell R%d C%d", r, c);
    return Fitting({Composed("%d bad cells", table.BadCells),
                    Composed("%d bad cells, R%dC%d", table.BadCells, r, c)});
  }
  if (table.RaggedRows > 0)
    return Fitting({std::string("ragged rows"),
                    Composed("ragged rows from %d", row + table.FirstRaggedRow - 1)});
  return "";
}

bool PlaceTable(DataSheet& sheet, const CsvTable& table, int row, int column, bool whole) {
  const int rows = static_cast<int>(table.Rows.size());
  const int width = std::min(table.WidestRow, MaxColumns - column + 1);
  const bool cut = table.TotalRows > rows || table.TotalRows > MaxRows - row + 1 ||
                   table.WidestRow > MaxColumns - column + 1;
  const int lastRow = row + rows - 1, lastColumn = column + width - 1;
  if (whole) {
    for (auto& cells : sheet.Cells) cells.fill(0.0L);
    for (int j = 1; j <= MaxColumns; ++j) sheet.Label(j) = "No label";
    sheet.RowCount = lastRow, sheet.ColumnCount = lastColumn;
  } else {
    // Cells that come into use around the table start as 0.
    const int newRows = std::max(sheet.RowCount, lastRow);
    const int newColumns = std::max(sheet.ColumnCount, lastColumn);
    for (int i = 1; i <= newRows; ++i)
      for (int j = 1; j <= newColumns; ++j)
        if (i > sheet.RowCount || j > sheet.ColumnCount) sheet.Value(i, j) = 0;
    sheet.RowCount = newRows, sheet.ColumnCount = newColumns;
  }
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < width; ++j) {
      const std::vector<CsvCell>& cells = table.Rows[i];
      sheet.Value(row + i, column + j) = j < static_cast<int>(cells.size()) ? cells[j].Value : 0;
    }
  for (int j = 0; j < width && j < static_cast<int>(table.Labels.size()); ++j)
    sheet.Label(column + j) = table.Labels[j];
  return cut;
}

bool LoadCsvDataSet(const std::string& path, const std::string& name) {
  std::vector<uint8_t> bytes;
  if (!files::ReadAll(path, bytes)) {
    MessageNumber = CannotOpenFile;
    return false;
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const CsvTable table = ParseCsvTable(text, MaxRows, MaxColumns);
  if (const std::string refusal = Refusal(table, false); !refusal.empty()) {
    Tell(refusal);
    return false;
  }
  const bool cut = PlaceTable(Sheet, table, 1, 1, true);
  Sheet.DataSetName = name.substr(0, DataSetNameLimit);
  OverlayTexts.clear();
  if (Sheet.ColumnCount < MaxColumns) Sheet.DestColumn = Sheet.ColumnCount + 1;
  Sheet.VerColumn = Sheet.ColumnCount;
  Sheet.HorColumn = 1;
  if (const std::string notice = TableNotice(table, 1, 1, cut); !notice.empty()) Tell(notice);
  return true;
}

void WriteCsvFile() {
  FileAs();
  const std::string text = EncodeCsvTable(Sheet, ',', "\r\n");
  if (MessageNumber == 0 && FreeDiskSpace() < static_cast<int64_t>(text.size()) + 4096)
    MessageNumber = NoMoreRoom;
  if (MessageNumber == 0) {
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    // WriteAll writes a temporary file and renames it over the old one.
    if (files::WriteAll(FileDirectory + FileBaseName + ".CSV", bytes))
      MessageNumber = Done;
    else
      MessageNumber = files::LastFailureWasStorage() ? IoError : CannotOpenFile;
  }
  if (MessageNumber == 10) MessageNumber = 0;  // the user declined to replace the file
}

void PasteTable(int row, int column) {
  std::string text;
  if (!platform::CurrentBackend().GetClipboardText(text)) {
    Tell("clipboard unreadable");
    return;
  }
  const CsvTable table = ParseCsvTable(text, MaxRows - row + 1, MaxColumns - column + 1);
  if (const std::string refusal = Refusal(table, true); !refusal.empty()) {
    Tell(refusal);
    return;
  }
  const bool cut = PlaceTable(Sheet, table, row, column, false);
  KeepColumnChoicesInSheet(Sheet);
  Sheet.WorkTouched = true;
  ShowChangedSheet();
  std::string notice = TableNotice(table, row, column, cut);
  if (notice.empty()) {
    const int rows = static_cast<int>(table.Rows.size()), columns = table.WidestRow;
    notice =
        Fitting({Composed("pasted %dx%d", rows, columns),
                 Composed("pasted %dx%d at R%d", rows, columns, row) + Composed("C%d", column)});
  }
  Tell(notice);
}

void PasteTableAtGrid() {
  if (Sheet.GridShown && GridFitsSheet(Sheet, Grid))
    PasteTable(Grid.FirstShownRow, Grid.FirstShownColumn);
  else
    PasteTable(1, 1);
}

void CopySheetToClipboard() {
  const std::string text = EncodeCsvTable(Sheet, '\t', "\n");
  MessageNumber = platform::CurrentBackend().SetClipboardText(text) ? Done : IoError;
}
