// Tables as text, the way spreadsheets exchange them: CSV files and what a
// spreadsheet puts on the clipboard. Fields are separated by commas,
// semicolons or tabs (whichever the first line uses most), may be quoted
// ("a, b" and "" for a quote inside), rows end in LF, CR LF or CR, and empty
// lines are skipped. A first row that is not all numbers holds the column
// labels. Numbers have a decimal point and may have an exponent (1.5E-3);
// anything else, and numbers no sheet cell may hold (1E5000, NaN, beyond
// HugeLimit), are bad cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datasheet/sheet.h"

struct CsvCell {
  long double Value = 0;  // 0 for a bad cell
  bool Good = false;
};

struct CsvTable {
  char Separator = ',';
  bool HasLabels = false;
  std::vector<std::string> Labels;         // code page 437, each cut to LabelLimit
  std::vector<std::vector<CsvCell>> Rows;  // the first maxRows rows, each cut to maxColumns
  int TotalRows = 0;                       // data rows in the text
  int WidestRow = 0;                       // most fields in any row (labels included)
  int RaggedRows = 0, FirstRaggedRow = 0;  // rows with another field count than the first
  int BadCells = 0, FirstBadRow = 0, FirstBadColumn = 0;  // among the rows kept
  bool Binary = false;  // control bytes that no text table holds: nothing was read
};

// Reads a table. Only the first maxRows data rows and maxColumns fields of
// each are kept; the rest is counted. A UTF-8 byte-order mark is skipped.
// Linear in the length of the text.
CsvTable ParseCsvTable(std::string_view text, int maxRows, int maxColumns);

// A number field as the table reader takes it: surrounding blanks allowed, an
// optional sign, digits with a decimal point, an optional exponent. False
// for anything else and for values that are not finite or beyond HugeLimit.
bool ReadCsvNumber(std::string_view field, long double& value);

// The shortest decimal text that reads back as exactly this value (at most
// 21 significant digits for the 64-bit significand), "1.5", "1e+20".
std::string CsvNumberText(long double value);

// The rows and columns in use of the sheet as a table: the labels, then the
// values, separated by separator, each row ended by lineEnd. Labels are
// written in UTF-8 and quoted when they hold a separator, a quote, a line
// end, blanks at either end, or would read as a number.
std::string EncodeCsvTable(const DataSheet& sheet, char separator, const std::string& lineEnd);
