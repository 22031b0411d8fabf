// Tables as text, the way spreadsheets exchange them: CSV files and what a
// spreadsheet puts on the clipboard. Fields are separated by commas,
// semicolons or tabs (the one that splits the rows read into equal numbers of
// fields, else the one that splits them most), may be quoted ("a, b" and ""
// for a quote inside), rows end in LF, CR LF or CR, and empty lines are
// skipped. A first row that is not all numbers holds the column labels.
// Numbers have a decimal point (or, between semicolons or tabs, a decimal
// comma) and may have an exponent (1.5E-3); anything else, and numbers no
// sheet cell may hold (1E5000, NaN, beyond HugeLimit), are bad cells. A
// column that holds text and no number (names) is left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datasheet/sheet.h"

struct CsvCell {
  long double Value = 0;  // 0 for a bad cell
  bool Good = false;
  bool Text = false;  // neither a number nor empty
};

struct CsvTable {
  char Separator = ',';
  bool HasLabels = false;
  std::vector<std::string> Labels;         // code page 437, each cut to LabelLimit
  std::vector<std::vector<CsvCell>> Rows;  // the first maxRows rows, each cut to maxColumns
  int TotalRows = 0;                       // data rows in the text
  int WidestRow = 0;                       // most fields in any row (labels included)
  int WidestKeptRow = 0;                   // most fields in the labels or a row kept
  int RaggedRows = 0, FirstRaggedRow = 0;  // rows with another field count than the first
  int BadCells = 0, FirstBadRow = 0, FirstBadColumn = 0;  // among the rows kept
  bool Binary = false;  // control bytes that no text table holds: nothing was read
  // The columns of the text (from 1) left out because their cells below the
  // labels hold text and no number; Rows and Labels no longer have them.
  std::vector<int> TextColumns;
  int EmptyColumns = 0;  // columns at the end with no label and no cell, left out
  int MostDecimals = 0;  // the most decimals any number kept is written with
  // Numbers written with a decimal point, and with a decimal comma.
  int PointNumbers = 0, CommaNumbers = 0;
};

// Reads a table. Only the first maxRows data rows and maxColumns fields of
// each are kept (after the text columns are left out); the rest is counted.
// A UTF-8 byte-order mark is skipped. Linear in the length of the text.
CsvTable ParseCsvTable(std::string_view text, int maxRows, int maxColumns);

// The columns of the widest row kept (or of the labels) once the text
// columns and the empty ones at the end are left out: the width the table
// takes in the sheet (before it is cut to fit). A wider row among those only
// counted adds no column of zeros.
int TableColumns(const CsvTable& table);

// How much of a text's beginning a table of maxRows rows needs: the length up
// to the end of its first maxRows + 2 rows that are not empty (labels, the
// rows kept and one to tell that there are more), whichever separator is
// taken; up to a byte no text table holds when one comes first; npos when
// the text ends first. A reader of a long file reads that far and no further.
size_t CsvTableTextEnd(std::string_view text, int maxRows);

// A number field as the table reader takes it: surrounding blanks allowed, an
// optional sign, digits with a decimal point, an optional exponent. False
// for anything else and for values that are not finite or beyond HugeLimit.
bool ReadCsvNumber(std::string_view field, long double& value);

// The shortest decimal text that reads back as exactly this value (at most
// 21 significant digits for the 64-bit significand), "1.5", "1e+20".
std::string CsvNumberText(long double value);

// The rows and columns in use of the sheet as a table: the labels, then the
// values, separated by separator, each row ended by lineEnd. Labels are
// written in UTF-8 and quoted when they hold a comma, a semicolon, a tab, a
// quote, a line end, blanks at either end, or would read as a number, so
// that the text reads back with its own separator and the same labels.
std::string EncodeCsvTable(const DataSheet& sheet, char separator, const std::string& lineEnd);
