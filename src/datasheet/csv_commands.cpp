// Loading, writing, pasting and copying tables of the data sheet.
#include "datasheet/csv_commands.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "datasheet/display.h"
#include "datasheet/editor.h"
#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "plot/overlay.h"
#include "ui/filechooser.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

constexpr uint8_t NothingEntered = 12, CannotOpenFile = 14, NoMoreRoom = 17, ExistsQuestion = 21,
                  IoError = 28, Done = 37;
constexpr size_t NoticeLimit = 19;  // the message line's width

// A CSV file is read in growing pieces from its start, only as far as its
// table can reach; rows that need more than this are no table for the sheet.
constexpr size_t FirstCsvRead = 64 << 10;
constexpr size_t CsvReadLimit = 16 << 20;

void Tell(const std::string& text) {
  ShowComposed(text);
}

// Formats with fewer than three conversions ignore the surplus arguments; the buffer keeps at most
// 63 characters.
std::string Composed(const char* format, int a, int b = 0, int c = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

// The longest of the texts that fits the message line.
std::string Fitting(std::initializer_list<std::string> texts) {
  // Stays empty when no text fits. Twelve bad cells from R3 C4 give "12 bad cells, R3C4", 18
  // characters; from R10 C12 that text needs 20, so "12 bad cells" is returned.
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
  if (TableColumns(table) == 0) return fromClipboard ? "no numbers to paste" : "CSV has no numbers";
  return "";
}

// "1", "1,3", "1,3,4": the columns of the text.
std::string ColumnList(const std::vector<int>& columns) {
  std::string list;
  for (int c : columns) list += (list.empty() ? "" : ",") + std::to_string(c);
  return list;
}

std::string LeftOutNotice(const std::vector<int>& columns) {
  const int n = static_cast<int>(columns.size());
  if (n == 1)
    return Fitting(
        {Composed("text col %d left out", columns[0]), Composed("text col %d out", columns[0])});
  return Fitting({"text cols " + ColumnList(columns) + " out", Composed("%d text cols out", n)});
}

// The cells in use all 0 and nothing done to them: a sheet just cleared or
// just opened.
bool HoldsNoWork(const DataSheet& sheet) {
  if (sheet.WorkTouched) return false;
  for (int i = 1; i <= sheet.RowCount; ++i)
    for (int j = 1; j <= sheet.ColumnCount; ++j)
      if (sheet.Value(i, j) != 0) return false;
  return true;
}

// Reads as much of a CSV file's start as its table can need (see
// CsvTableTextEnd), never the whole of a long file. Message 14 when the file
// cannot be read, a notice when its rows run on too long to be a table.
bool ReadCsvText(const std::string& path, std::vector<uint8_t>& bytes, std::string_view& text) {
  for (size_t limit = FirstCsvRead;; limit *= 4) {
    if (!files::ReadFirst(path, limit, bytes)) {
      MessageNumber = CannotOpenFile;
      return false;
    }
    text = std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (bytes.size() < limit) return true;  // the whole file
    if (const size_t end = CsvTableTextEnd(text, MaxRows); end != std::string_view::npos) {
      text = text.substr(0, end);
      return true;
    }
    if (limit >= CsvReadLimit) {
      Tell("CSV rows too long");
      return false;
    }
  }
}

void ShowChangedSheet() {
  if (Sheet.WindowRefresh || Sheet.GridShown) ShowDataSheet();
}

// A host file name holds 255 bytes; the temporary file written first
// beside it needs a few more.
constexpr size_t HostNameLimit = 240;

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsUtf8(const std::string& text) {
  for (size_t pos = 0; pos < text.size();)
    if (cp437::DecodeUtf8(text, pos) < 0) return false;
  return true;
}

// Each component of a typed path as the host spells it: a component already
// in UTF-8 (a host name offered back) as it is, a typed one with characters
// of the font (accents) in UTF-8.
std::string HostSpelling(const std::string& text) {
  std::string out, part;
  auto flush = [&] {
    if (IsUtf8(part))
      out += part;
    else
      for (char c : part) out += cp437::ToUtf8(static_cast<uint8_t>(c));
    part.clear();
  };
  for (char c : text) {
    if (c == '/' || c == '\\') {
      flush();
      out += c;
    } else {
      part += c;
    }
  }
  flush();
  return out;
}

bool IsUsableFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || c == '*' || c == '?') return false;
  }
  return true;
}

bool EndsWithCsv(const std::string& name) {
  if (name.size() < 4) return false;
  std::string end = name.substr(name.size() - 4);
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ".csv";
}

// A host name in UTF-8 as the font shows it ("?" where it cannot).
std::string ShownName(const std::string& name) {
  if (!IsUtf8(name)) return name;
  std::string shown;
  for (size_t pos = 0; pos < name.size();) {
    const int code = cp437::FromUnicode(static_cast<char32_t>(cp437::DecodeUtf8(name, pos)));
    shown += code > 0 ? static_cast<char>(code) : '?';
  }
  return shown;
}

// "wrote NAME.csv"; a name too long for the message line keeps its start and
// its extension around a "~".
std::string WrittenNotice(const std::string& typedName, const std::string& path) {
  std::string name = ShownName(Trimmed(typedName));
  const std::string written = files::SplitPath(path).extension;
  if (!EndsWithCsv(name)) name += written;
  const std::string verb = "wrote ";
  if (verb.size() + name.size() <= NoticeLimit) return verb + name;
  const size_t room = NoticeLimit - verb.size() - written.size() - 1;
  return verb + name.substr(0, room) + "~" + written;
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
  if (table.PointNumbers > 0 && table.CommaNumbers > 0) return "mixed decimal marks";
  if (!table.TextColumns.empty()) return LeftOutNotice(table.TextColumns);
  return "";
}

std::string CsvExportPath(const std::string& typed, const std::string& directory) {
  const files::PathParts parts = files::SplitPath(Trimmed(typed));
  std::string name = Trimmed(parts.name + parts.extension);
  if (!IsUsableFileName(name)) return "";
  if (!EndsWithCsv(name)) {
    const bool lower =
        std::any_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    name += lower ? ".csv" : ".CSV";
  }
  return (parts.directory.empty() ? directory : HostSpelling(parts.directory)) + HostSpelling(name);
}

void FitFormatToValues(DataSheet& sheet, int decimals) {
  const int places = std::min(decimals, MaxPlaces);
  int width = std::max(MinFieldWidth, places + 3);
  for (int i = 1; i <= sheet.RowCount; ++i)
    for (int j = 1; j <= sheet.ColumnCount; ++j) {
      const int length = std::snprintf(nullptr, 0, "%.*Lf", places, sheet.Value(i, j));
      width = std::max(width, std::min(length, MaxFieldWidth));
    }
  sheet.FieldWidth = width;
  sheet.Places = places;
}

bool PlaceTable(DataSheet& sheet, const CsvTable& table, int row, int column, bool whole) {
  const int rows = static_cast<int>(table.Rows.size());
  const int columns = TableColumns(table);
  const int width = std::min(columns, MaxColumns - column + 1);
  const bool cut = table.TotalRows > rows || table.TotalRows > MaxRows - row + 1 ||
                   columns > MaxColumns - column + 1;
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

bool LoadCsvText(DataSheet& sheet, std::string_view text, std::string& message) {
  const CsvTable table = ParseCsvTable(text, MaxRows, MaxColumns);
  message = Refusal(table, false);
  if (!message.empty()) return false;
  const bool cut = PlaceTable(sheet, table, 1, 1, true);
  FitFormatToValues(sheet, table.MostDecimals);
  if (sheet.ColumnCount < MaxColumns) sheet.DestColumn = sheet.ColumnCount + 1;
  sheet.VerColumn = sheet.ColumnCount;
  sheet.HorColumn = 1;
  message = TableNotice(table, 1, 1, cut);
  return true;
}

bool LoadCsvDataSet(const std::string& path, const std::string& name) {
  std::vector<uint8_t> bytes;
  std::string_view text;
  if (!ReadCsvText(path, bytes, text)) return false;
  std::string message;
  const bool loaded = LoadCsvText(Sheet, text, message);
  if (loaded) {
    Sheet.DataSetName = name.substr(0, DataSetNameLimit);
    OverlayTexts.clear();
  }
  if (!message.empty()) Tell(message);
  return loaded;
}

void WriteCsvFile() {
  std::string typed = FileDirectory + FileBaseName;
  if (!EditInFileAsBox(typed, false)) return;
  std::string path;
  if (MessageNumber == 0) {
    path = CsvExportPath(typed, FileDirectory);
    if (path.empty()) {
      MessageNumber = Trimmed(typed).empty() ? NothingEntered : CannotOpenFile;
    } else if (path.size() - files::SplitPath(path).directory.size() > HostNameLimit) {
      Tell("name too long");
    } else if (files::KindOf(path) != files::EntryKind::None) {
      MessageNumber = ExistsQuestion;
      ConfirmYesNo();
    }
  }
  ClosePopup(2);
  gfx::SetColour(TextColour);
  if (MessageNumber != 0) {
    if (MessageNumber == 10) MessageNumber = 0;  // the user declined to replace the file
    return;
  }
  const std::string text = EncodeCsvTable(Sheet, ',', "\r\n");
  const int64_t free = files::FreeDiskSpace(files::SplitPath(path).directory);
  if (free >= 0 && free < static_cast<int64_t>(text.size()) + 4096) {
    MessageNumber = NoMoreRoom;
    return;
  }
  // WriteAll writes a temporary file and renames it over the old one.
  if (!files::WriteAll(path, std::vector<uint8_t>(text.begin(), text.end()))) {
    MessageNumber = files::LastFailureWasStorage() ? IoError : CannotOpenFile;
    return;
  }
  Tell(WrittenNotice(files::SplitPath(typed).name + files::SplitPath(typed).extension, path));
}

bool PasteTableText(DataSheet& sheet, std::string_view text, int row, int column,
                    std::string& message) {
  const CsvTable table = ParseCsvTable(text, MaxRows - row + 1, MaxColumns - column + 1);
  message = Refusal(table, true);
  if (!message.empty()) return false;
  // Into a sheet that holds nothing yet the table comes as it is, its size
  // and its digits, so no zero rows or columns are left around it.
  const bool wholeSheet = row == 1 && column == 1 && HoldsNoWork(sheet);
  if (wholeSheet) sheet.RowCount = 1, sheet.ColumnCount = 1;
  const bool cut = PlaceTable(sheet, table, row, column, false);
  if (wholeSheet) FitFormatToValues(sheet, table.MostDecimals);
  KeepColumnChoicesInSheet(sheet);
  sheet.WorkTouched = true;
  message = TableNotice(table, row, column, cut);
  if (message.empty()) {
    const int rows = static_cast<int>(table.Rows.size()), columns = TableColumns(table);
    message =
        Fitting({Composed("pasted %dx%d", rows, columns),
                 Composed("pasted %dx%d at R%d", rows, columns, row) + Composed("C%d", column)});
  }
  return true;
}

void PasteTable(int row, int column) {
  std::string text;
  if (!platform::CurrentBackend().GetClipboardText(text)) {
    Tell("clipboard not read");
    return;
  }
  std::string message;
  if (PasteTableText(Sheet, text, row, column, message)) ShowChangedSheet();
  Tell(message);
}

void PasteTableAtGrid() {
  if (Sheet.GridShown && GridFitsSheet(Sheet, Grid))
    PasteTable(Grid.FirstShownRow, Grid.FirstShownColumn);
  else
    PasteTable(1, 1);
}

void CopySheetToClipboard() {
  // A label that reads as a number is written in quotes, so pasting this text back still
  // recognises the label row.
  const std::string text = EncodeCsvTable(Sheet, '\t', "\n");
  MessageNumber = platform::CurrentBackend().SetClipboardText(text) ? Done : IoError;
}
