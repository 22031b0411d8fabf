// Reading and writing tables of text (CSV, the clipboard of a spreadsheet).
#include "datasheet/csv_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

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

bool IsEmptyRow(const std::vector<Field>& fields) {
  for (const Field& f : fields)
    if (f.quoted || !Trim(f.text).empty()) return false;
  return true;
}

// Rows of fields, front to back. A quote opens a quoted field only at its
// start; inside, "" is a quote and separators and line ends are text.
class RowReader {
 public:
  RowReader(std::string_view text, char separator) : text_(text), separator_(separator) {}
  // The next row: its first `keep` fields, the count of all of them, and
  // whether it is empty (blanks only, nothing quoted).
  bool Next(std::vector<Field>& fields, size_t keep, int& count, bool& empty);
  // The next row's field count and whether it is empty, without its texts
  // (for the rows past those kept, which are only counted).
  bool Skip(int& count, bool& empty);
  // Whether the row last skipped ended in a line end (not with the text).
  bool Ended() const { return ended_; }
  // Whether a quoted field skipped so far was left open at the end of the
  // text or had more than blanks between its closing quote and the next
  // separator: a sign that the separator is not the text's.
  bool Misquoted() const { return misquoted_; }
  size_t Position() const { return pos_; }

 private:
  void ReadQuoted(Field& field);
  void SkipQuoted();
  std::string_view text_;
  char separator_;
  size_t pos_ = 0;
  bool ended_ = false;
  bool misquoted_ = false;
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

bool RowReader::Next(std::vector<Field>& fields, size_t keep, int& count, bool& empty) {
  fields.clear();
  if (pos_ >= text_.size()) return false;
  Field field;
  bool full = false;
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c == '"' && !field.quoted && Trim(field.text).empty()) {
      ReadQuoted(field);
    } else if (c == separator_) {
      fields.push_back(std::move(field));
      field = Field{};
      ++pos_;
      if (fields.size() == keep) {
        full = true;
        break;
      }
    } else if (c == '\n' || c == '\r') {
      ++pos_;
      if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
      break;
    } else {
      field.text += c;
      ++pos_;
    }
  }
  // The fields past those kept are only counted.
  int more = 1;
  bool restEmpty = true;
  if (full)
    Skip(more, restEmpty);
  else
    fields.push_back(std::move(field)), more = 0;
  count = static_cast<int>(fields.size()) + more;
  empty = restEmpty && IsEmptyRow(fields);
  return true;
}

// Past a quoted field whose opening quote has been read.
void RowReader::SkipQuoted() {
  bool closed = false;
  while (pos_ < text_.size() && !closed) {
    if (text_[pos_++] != '"') continue;
    if (pos_ < text_.size() && text_[pos_] == '"')
      ++pos_;
    else
      closed = true;
  }
  size_t next = pos_;
  while (next < text_.size() && (text_[next] == ' ' || text_[next] == '\t') &&
         text_[next] != separator_)
    ++next;
  const bool fieldEnds = next == text_.size() || text_[next] == separator_ || text_[next] == '\n' ||
                         text_[next] == '\r';
  misquoted_ = misquoted_ || !closed || !fieldEnds;
}

bool RowReader::Skip(int& count, bool& empty) {
  if (pos_ >= text_.size()) return false;
  count = 1, empty = true, ended_ = false;
  bool fieldStart = true;  // only blanks so far in this field
  while (pos_ < text_.size()) {
    const char c = text_[pos_++];
    if (c == '"' && fieldStart) {
      empty = fieldStart = false;
      SkipQuoted();
    } else if (c == separator_) {
      ++count, fieldStart = true;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
      ended_ = true;
      break;
    } else if (c != ' ' && c != '\t') {
      empty = fieldStart = false;
    }
  }
  return true;
}

// The length of a UTF-8 byte-order mark at the start of a text: 3 or 0.
size_t ByteOrderMarkLength(std::string_view text) {
  return text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

constexpr char Separators[] = {'\t', ';', ','};  // in the order ties are given
// The rows the separator is judged on: as many as a whole sheet takes (with
// its labels and one more), whatever part of them a table keeps, so that a
// text reads alike wherever it goes in.
constexpr int SeparatorRows = MaxRows + 2;

// How a separator splits the first rows of a text that are not empty.
struct Split {
  bool equal = true;       // every row into the same number of fields
  int fields = 0;          // of the first row
  long extra = 0;          // fields beyond the first of each row, summed
  bool misquoted = false;  // a quoted field left open or run into text
};

Split SplitRows(std::string_view text, char separator, int rowLimit) {
  RowReader reader(text, separator);
  Split split;
  int count = 0, rows = 0;
  bool empty = true;
  while (rows < rowLimit && reader.Skip(count, empty)) {
    if (empty) continue;
    if (rows++ == 0) split.fields = count;
    split.equal = split.equal && count == split.fields;
    split.extra += count - 1;
  }
  split.misquoted = reader.Misquoted();
  return split;
}

// The separator judged on the rows that go into a table (rowLimit of them),
// not on the first line alone, where a label may hold a comma: the one that
// splits every row into the same number of fields (tab first, as a copy
// writes it, then semicolon, which lets a decimal comma stand in a field),
// else the one that splits the rows most, else the comma. A separator whose
// fields close their quotes goes before one whose do not: a quote that opens
// after a semicolon inside a comma-separated label runs on over the rows
// after it, and the one long row it leaves splits "alike".
char DetectSeparator(std::string_view text, int rowLimit) {
  Split splits[std::size(Separators)];
  for (size_t k = 0; k < std::size(Separators); ++k)
    splits[k] = SplitRows(text, Separators[k], rowLimit);
  for (bool quotesMatter : {true, false})
    for (size_t k = 0; k < std::size(Separators); ++k)
      if (splits[k].equal && splits[k].fields > 1 && !(quotesMatter && splits[k].misquoted))
        return Separators[k];
  char best = ',';
  long most = 0;
  for (size_t k = 0; k < std::size(Separators); ++k)
    if (splits[k].extra > most) best = Separators[k], most = splits[k].extra;
  return best;
}

enum class DecimalMark { None, Point, Comma };

// A number field's text as ReadCsvNumber takes it: blanks trimmed and, where
// the separator is not the comma, one comma made the decimal point ("1,5"
// between semicolons, as spreadsheets write it in much of Europe). mark
// tells which decimal mark the field was written with.
std::string NumberText(std::string_view field, char separator, DecimalMark& mark) {
  std::string s(Trim(field));
  const size_t comma = s.find(',');
  mark = s.find('.') != std::string::npos ? DecimalMark::Point : DecimalMark::None;
  if (separator != ',' && mark == DecimalMark::None && comma != std::string::npos &&
      s.find(',', comma + 1) == std::string::npos) {
    s[comma] = '.';
    mark = DecimalMark::Comma;
  }
  return s;
}

bool ReadTableNumber(std::string_view field, char separator, long double& value,
                     DecimalMark& mark) {
  return ReadCsvNumber(NumberText(field, separator, mark), value);
}

// Text, as a name or a date is: not empty, and not written as a number, even
// one that cannot be read (1e5000): a sign, digits with at most one decimal
// mark, an exponent. So 2026-01-03 and 03.01.2026 are text.
bool IsText(std::string_view field) {
  const std::string_view s = Trim(field);
  if (s.empty()) return false;
  auto digitsAt = [&s](size_t& i) {
    const size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i - start;
  };
  size_t i = s[0] == '+' || s[0] == '-';
  size_t digits = digitsAt(i);
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) ++i, digits += digitsAt(i);
  if (digits == 0) return true;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (digitsAt(i) == 0) return true;
  }
  return i != s.size();
}

// The decimals a number's text shows in fixed form: the digits after its
// decimal mark, less its exponent ("1.25" 2, "1.5E-3" 4, "2E5" 0).
int WrittenDecimals(std::string_view s) {
  s = Trim(s);
  size_t i = 0;
  while (i < s.size() && s[i] != '.' && s[i] != ',' && s[i] != 'e' && s[i] != 'E') ++i;
  long decimals = 0;
  if (i < s.size() && (s[i] == '.' || s[i] == ','))
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++decimals;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    long exponent = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
      exponent = std::min(exponent * 10 + (s[i] - '0'), 100000L);
    decimals += negative ? exponent : -exponent;
  }
  return static_cast<int>(std::clamp(decimals, 0L, 100000L));
}

// A first row is data only when every field that is not empty is an
// unquoted number: a quoted "1990" is a label.
bool IsLabelRow(const std::vector<Field>& fields, char separator) {
  long double v = 0;
  DecimalMark mark;
  for (const Field& f : fields) {
    if (f.quoted) return true;
    if (!Trim(f.text).empty() && !ReadTableNumber(f.text, separator, v, mark)) return true;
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

// A cell as read, before the text columns are left out.
struct ReadCell {
  CsvCell cell;
  bool numeric = false;  // a number, or written like one
  int decimals = 0;
  DecimalMark mark = DecimalMark::None;
};
using ReadRows = std::vector<std::vector<ReadCell>>;

// Columns are read this far whatever maxColumns is, so that a column left out
// as text lets the next one in.
constexpr int ReadColumnLimit = 255;

// A data row of count fields, of which the first ones are read.
void AddDataRow(CsvTable& table, ReadRows& rows, const std::vector<Field>& fields, int count,
                int firstCount) {
  CountRow(table, count, firstCount);
  std::vector<ReadCell> cells;
  for (const Field& field : fields) {
    ReadCell read;
    CsvCell& cell = read.cell;
    cell.Good = ReadTableNumber(field.text, table.Separator, cell.Value, read.mark);
    if (cell.Good) {
      read.numeric = true;
      read.decimals = WrittenDecimals(field.text);
    } else {
      cell.Value = 0;
      cell.Text = IsText(field.text);
      read.numeric = !cell.Text && !Trim(field.text).empty();
    }
    cells.push_back(read);
  }
  rows.push_back(std::move(cells));
}

// The columns whose cells hold text and nothing like a number.
std::vector<bool> TextOnlyColumns(const ReadRows& rows, int columns) {
  std::vector<bool> text(columns, false), number(columns, false);
  for (const auto& cells : rows)
    for (size_t j = 0; j < cells.size(); ++j) {
      text[j] = text[j] || cells[j].cell.Text;
      number[j] = number[j] || cells[j].numeric;
    }
  for (int j = 0; j < columns; ++j) text[j] = text[j] && !number[j];
  return text;
}

// Leaves the text columns out, keeps maxColumns of the others, and counts
// what the cells kept hold: bad cells, decimals and decimal marks.
void KeepColumns(CsvTable& table, const ReadRows& rows, int maxColumns) {
  int columns = static_cast<int>(table.Labels.size());
  for (const auto& cells : rows) columns = std::max(columns, static_cast<int>(cells.size()));
  const std::vector<bool> text = TextOnlyColumns(rows, columns);
  // Columns at the end with no label and no cell (a separator that ends every
  // row) are none of the table's, unless a row has fields beyond those read.
  std::vector<bool> filled(columns, false);
  for (size_t j = 0; j < table.Labels.size(); ++j) filled[j] = !table.Labels[j].empty();
  for (const auto& cells : rows)
    for (size_t j = 0; j < cells.size(); ++j)
      filled[j] = filled[j] || cells[j].cell.Good || cells[j].cell.Text || cells[j].numeric;
  if (columns >= table.WidestRow)
    while (columns > 0 && !filled[columns - 1]) --columns, ++table.EmptyColumns;
  std::vector<int> kept;  // indexes into the rows read
  for (int j = 0; j < columns; ++j) {
    if (text[j])
      table.TextColumns.push_back(j + 1);
    else if (static_cast<int>(kept.size()) < maxColumns)
      kept.push_back(j);
  }
  std::vector<std::string> labels;
  for (int j : kept)
    if (j < static_cast<int>(table.Labels.size())) labels.push_back(table.Labels[j]);
  table.Labels = std::move(labels);
  for (size_t i = 0; i < rows.size(); ++i) {
    std::vector<CsvCell> cells;
    for (size_t k = 0; k < kept.size() && kept[k] < static_cast<int>(rows[i].size()); ++k) {
      const ReadCell& read = rows[i][kept[k]];
      cells.push_back(read.cell);
      if (!read.cell.Good && ++table.BadCells == 1)
        table.FirstBadRow = static_cast<int>(i) + 1, table.FirstBadColumn = static_cast<int>(k) + 1;
      table.MostDecimals = std::max(table.MostDecimals, read.decimals);
      table.PointNumbers += read.mark == DecimalMark::Point;
      table.CommaNumbers += read.mark == DecimalMark::Comma;
    }
    table.Rows.push_back(std::move(cells));
  }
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
  text.remove_prefix(ByteOrderMarkLength(text));
  if (!text.empty() && text.back() == 26) text.remove_suffix(1);  // the old end-of-file mark
  for (char c : text) {
    if (IsBinaryByte(static_cast<unsigned char>(c))) {
      table.Binary = true;
      return table;
    }
  }
  table.Separator = DetectSeparator(text, SeparatorRows);
  const int keptColumns = std::max(maxColumns, ReadColumnLimit);
  RowReader reader(text, table.Separator);
  std::vector<Field> fields;
  ReadRows rows;
  int firstCount = -1, count = 0;
  bool empty = true;
  while (table.TotalRows < maxRows && reader.Next(fields, keptColumns, count, empty)) {
    if (empty) continue;
    if (firstCount < 0) {
      firstCount = count;
      if (IsLabelRow(fields, table.Separator)) {
        table.HasLabels = true;
        table.WidestRow = count;
        for (const Field& field : fields) table.Labels.push_back(LabelText(field));
        continue;
      }
    }
    AddDataRow(table, rows, fields, count, firstCount);
  }
  KeepColumns(table, rows, maxColumns);
  table.WidestKeptRow = table.WidestRow;
  // The rows past the kept ones are only counted: they do not widen the
  // table, whose cells they never fill.
  while (reader.Skip(count, empty))
    if (!empty) CountRow(table, count, firstCount);
  return table;
}

int TableColumns(const CsvTable& table) {
  return std::max(
      0, table.WidestKeptRow - static_cast<int>(table.TextColumns.size()) - table.EmptyColumns);
}

size_t CsvTableTextEnd(std::string_view text, int maxRows) {
  // A byte that no text table holds is as far as the reader needs to refuse
  // the text, unless the rows end before it.
  size_t first = text.size(), binary = std::string_view::npos;
  for (size_t i = 0; i < text.size() && binary == std::string_view::npos; ++i) {
    if (!IsBinaryByte(static_cast<unsigned char>(text[i]))) continue;
    // A Ctrl-Z with more after it is no end-of-file mark; the last byte may be.
    if (text[i] != 26 || i + 1 < text.size()) first = i, binary = i + (text[i] == 26 ? 2 : 1);
  }
  // The rows are counted as the reader counts them: after a byte-order mark,
  // which may leave the first row empty.
  const size_t mark = ByteOrderMarkLength(text);
  const std::string_view rowsText = text.substr(mark, first - mark);
  size_t end = 0;
  for (char separator : Separators) {
    RowReader reader(rowsText, separator);
    int count = 0, rows = 0;
    bool empty = true;
    while (rows < maxRows + 2 && reader.Skip(count, empty) && reader.Ended()) rows += !empty;
    if (rows < maxRows + 2) return binary;
    end = std::max(end, mark + reader.Position());
  }
  return end;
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
  DecimalMark mark;
  // A label holding any separator is quoted, so that no other one can be
  // taken for the table's.
  bool quote = utf8.empty() || utf8.front() == ' ' || utf8.back() == ' ' ||
               ReadTableNumber(utf8, separator, v, mark) ||
               utf8.find_first_of("\"\r\n,;\t") != std::string::npos;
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
