// Reading and writing tables of text (CSV, the clipboard of a spreadsheet).
#include "datasheet/csv_table.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "formula/numlib.h"
#include "platform/cp437.h"
#include "platform/x87.h"

namespace {

struct Field {
  std::string text;
  bool quoted = false;
};

// Bytes no text table holds (a tab, the line ends and a final Ctrl-Z aside).
bool IsBinaryByte(unsigned char c) {
  return (c < 32 && c != '\t' && c != '\n' && c != '\r') || c == 127;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The separator the first line uses most outside quotes; ties go to tab,
// then semicolon (which lets a comma stand inside a field), then comma.
char DetectSeparator(std::string_view text) {
  int tabs = 0, semicolons = 0, commas = 0;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') {
      if (tabs + semicolons + commas > 0) break;
      continue;  // an empty line before the first row
    }
    tabs += c == '\t', semicolons += c == ';', commas += c == ',';
  }
  if (tabs >= semicolons && tabs >= commas && tabs > 0) return '\t';
  if (semicolons >= commas && semicolons > 0) return ';';
  return ',';
}

// Rows of fields, front to back. A quote opens a quoted field only at its
// start; inside, "" is a quote and separators and line ends are text.
class RowReader {
 public:
  RowReader(std::string_view text, char separator) : text_(text), separator_(separator) {}
  bool Next(std::vector<Field>& fields);
  // The next row's field count and whether it is empty, without its texts
  // (for the rows past those kept, which are only counted).
  bool Skip(int& count, bool& empty);

 private:
  void ReadQuoted(Field& field);
  std::string_view text_;
  char separator_;
  size_t pos_ = 0;
};

void RowReader::ReadQuoted(Field& field) {
  field.quoted = true;
  field.text.clear();
  ++pos_;
  while (pos_ < text_.size()) {
    const char c = text_[pos_++];
    if (c != '"') {
      field.text += c;
    } else if (pos_ < text_.size() && text_[pos_] == '"') {
      field.text += '"';
      ++pos_;
    } else {
      return;
    }
  }
}

bool RowReader::Next(std::vector<Field>& fields) {
  fields.clear();
  if (pos_ >= text_.size()) return false;
  Field field;
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c == '"' && !field.quoted && Trim(field.text).empty()) {
      ReadQuoted(field);
    } else if (c == separator_) {
      fields.push_back(std::move(field));
      field = Field{};
      ++pos_;
    } else if (c == '\n' || c == '\r') {
      ++pos_;
      if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
      break;
    } else {
      field.text += c;
      ++pos_;
    }
  }
  fields.push_back(std::move(field));
  return true;
}

bool RowReader::Skip(int& count, bool& empty) {
  if (pos_ >= text_.size()) return false;
  count = 1, empty = true;
  bool fieldStart = true;  // only blanks so far in this field
  while (pos_ < text_.size()) {
    const char c = text_[pos_++];
    if (c == '"' && fieldStart) {
      empty = fieldStart = false;
      while (pos_ < text_.size()) {
        if (text_[pos_++] != '"') continue;
        if (pos_ >= text_.size() || text_[pos_] != '"') break;
        ++pos_;
      }
    } else if (c == separator_) {
      ++count, fieldStart = true;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
      break;
    } else if (c != ' ' && c != '\t') {
      empty = fieldStart = false;
    }
  }
  return true;
}

bool IsEmptyRow(const std::vector<Field>& fields) {
  for (const Field& f : fields)
    if (f.quoted || !Trim(f.text).empty()) return false;
  return true;
}

// A first row is data only when every field that is not empty is an
// unquoted number: a quoted "1990" is a label.
bool IsLabelRow(const std::vector<Field>& fields) {
  long double v = 0;
  for (const Field& f : fields) {
    if (f.quoted) return true;
    if (!Trim(f.text).empty() && !ReadCsvNumber(f.text, v)) return true;
  }
  return false;
}

// UTF-8 (or, where that fails, Latin-1) as code page 437; characters the
// font lacks become "?", control characters blanks.
// Blanks around an unquoted label are layout; a quoted one keeps them.
std::string LabelText(const Field& field) {
  const std::string text(field.quoted ? std::string_view(field.text) : Trim(field.text));
  std::string out;
  for (size_t pos = 0; pos < text.size() && out.size() < LabelLimit;) {
    const size_t start = pos;
    long ch = cp437::DecodeUtf8(text, pos);
    if (ch < 0) ch = static_cast<unsigned char>(text[start]);
    const int code = ch < 32 ? ' ' : cp437::FromUnicode(static_cast<char32_t>(ch));
    out += code > 0 ? static_cast<char>(code) : '?';
  }
  return out;
}

// Digits, a decimal point, an exponent: the whole text, nothing else.
bool IsNumberSyntax(std::string_view s) {
  size_t i = 0, digits = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++digits;
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++digits;
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

// Counts a data row of count fields.
int CountRow(CsvTable& table, int count, int firstCount) {
  const int row = ++table.TotalRows;
  if (count > table.WidestRow) table.WidestRow = count;
  if (count != firstCount && ++table.RaggedRows == 1) table.FirstRaggedRow = row;
  return row;
}

void AddDataRow(CsvTable& table, const std::vector<Field>& fields, int firstCount, int maxColumns) {
  const int count = static_cast<int>(fields.size());
  const int row = CountRow(table, count, firstCount);
  std::vector<CsvCell> cells;
  for (int j = 0; j < count && j < maxColumns; ++j) {
    CsvCell cell;
    cell.Good = ReadCsvNumber(fields[j].text, cell.Value);
    if (!cell.Good) {
      cell.Value = 0;
      if (++table.BadCells == 1) table.FirstBadRow = row, table.FirstBadColumn = j + 1;
    }
    cells.push_back(cell);
  }
  table.Rows.push_back(std::move(cells));
}

}  // namespace

bool ReadCsvNumber(std::string_view field, long double& value) {
  std::string_view s = Trim(field);
  if (!IsNumberSyntax(s)) return false;
  const std::string text(s);
  char* end = nullptr;
  const long double v = x87::Rounded(std::strtold(text.c_str(), &end));
  if (end != text.c_str() + text.size()) return false;
  // Too large, or so small that it vanished (a subnormal is kept).
  if (!std::isfinite(v) || std::fabs(v) > HugeLimit) return false;
  if (v == 0 && text.find_first_of("123456789") < text.find_first_of("eE")) return false;
  value = v;
  return true;
}

CsvTable ParseCsvTable(std::string_view text, int maxRows, int maxColumns) {
  CsvTable table;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (!text.empty() && text.back() == 26) text.remove_suffix(1);  // the old end-of-file mark
  for (char c : text) {
    if (IsBinaryByte(static_cast<unsigned char>(c))) {
      table.Binary = true;
      return table;
    }
  }
  table.Separator = DetectSeparator(text);
  RowReader reader(text, table.Separator);
  std::vector<Field> fields;
  int firstCount = -1;
  while (table.TotalRows < maxRows && reader.Next(fields)) {
    if (IsEmptyRow(fields)) continue;
    const int count = static_cast<int>(fields.size());
    if (firstCount < 0) {
      firstCount = count;
      if (IsLabelRow(fields)) {
        table.HasLabels = true;
        table.WidestRow = count;
        for (int j = 0; j < count && j < maxColumns; ++j)
          table.Labels.push_back(LabelText(fields[j]));
        continue;
      }
    }
    AddDataRow(table, fields, firstCount, maxColumns);
  }
  // The rows past the kept ones are only counted.
  int count = 0;
  bool empty = true;
  while (reader.Skip(count, empty))
    if (!empty) CountRow(table, count, firstCount);
  return table;
}

namespace {

// The decimal digits of value with `digits` significant ones, and the power of
// ten of the first: value ~ d.ddd * 10^exponent (value finite and not zero).
std::string Digits(long double value, int digits, int& exponent) {
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%.*Le", digits - 1, std::fabs(value));
  const char* e = std::strchr(buffer, 'e');
  exponent = std::atoi(e + 1);
  std::string out;
  for (const char* c = buffer; c != e; ++c)
    if (*c != '.') out += *c;
  return out;
}

std::string ScientificText(const std::string& digits, int exponent) {
  std::string out = digits.substr(0, 1);
  if (digits.size() > 1) out += "." + digits.substr(1);
  char power[16];
  std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + power;
}

std::string FixedText(const std::string& digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  if (exponent < 0) return "0." + std::string(-exponent - 1, '0') + digits;
  if (exponent + 1 >= count) return digits + std::string(exponent + 1 - count, '0');
  return digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}

}  // namespace

// The fewest significant digits that read back as the same extended value, in
// the shorter of the fixed and scientific forms (fixed when they tie). 21
// digits always do; fewer digits are found by halving the range, as more digits
// never read back further off (at a power of two the search may give a digit
// more than the fewest, still exact).
std::string CsvNumberText(long double value) {
  value = x87::Rounded(value);
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
  const auto readsBack = [value](int digits) {
    int exponent = 0;
    const std::string shown = Digits(value, digits, exponent);
    const std::string text = (value < 0 ? "-" : "") + ScientificText(shown, exponent);
    return x87::Rounded(std::strtold(text.c_str(), nullptr)) == value;
  };
  int fewest = 1, enough = 21;
  while (fewest < enough) {
    const int middle = (fewest + enough) / 2;
    if (readsBack(middle))
      enough = middle;
    else
      fewest = middle + 1;
  }
  int exponent = 0;
  std::string text = Digits(value, enough, exponent);
  while (text.size() > 1 && text.back() == '0') text.pop_back();
  const std::string fixed = FixedText(text, exponent);
  const std::string scientific = ScientificText(text, exponent);
  return (value < 0 ? "-" : "") + (fixed.size() <= scientific.size() ? fixed : scientific);
}

namespace {

std::string LabelField(const std::string& label, char separator) {
  std::string utf8;
  for (char c : label) utf8 += cp437::ToUtf8(static_cast<uint8_t>(c));
  long double v = 0;
  bool quote = utf8.empty() || utf8.front() == ' ' || utf8.back() == ' ' ||
               ReadCsvNumber(utf8, v) || utf8.find_first_of("\"\r\n") != std::string::npos ||
               utf8.find(separator) != std::string::npos;
  if (!quote) return utf8;
  std::string out = "\"";
  for (char c : utf8) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

}  // namespace

std::string EncodeCsvTable(const DataSheet& sheet, char separator, const std::string& lineEnd) {
  std::string out;
  for (int j = 1; j <= sheet.ColumnCount; ++j) {
    if (j > 1) out += separator;
    out += LabelField(sheet.Label(j), separator);
  }
  out += lineEnd;
  for (int i = 1; i <= sheet.RowCount; ++i) {
    for (int j = 1; j <= sheet.ColumnCount; ++j) {
      if (j > 1) out += separator;
      out += CsvNumberText(sheet.Value(i, j));
    }
    out += lineEnd;
  }
  return out;
}
