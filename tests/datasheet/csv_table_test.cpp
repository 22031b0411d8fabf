// Tables as text: separators, labels, quoting, bad cells and sizes, and the
// numbers written so that reading them back gives the very same values.
#include "datasheet/csv_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "datasheet/csv_commands.h"
#include "formula/numlib.h"

namespace {

// Turns literal texts into tables through ParseCsvTable with the sheet's full limits and checks
// the fields of the CsvTable that comes back: separator, labels, cell values and the various
// counts. Number tests call ReadCsvNumber and CsvNumberText directly, with no table around them.
// The sheet tests go on to PlaceTable, and one starts from EncodeCsvTable so that a sheet passes
// through text and back. The random tests use fixed seeds, so a failing input comes up again on
// the next run.
CsvTable Parse(const std::string& text) {
  return ParseCsvTable(text, MaxRows, MaxColumns);
}

// Flattens the kept cells row by row, so one vector comparison checks both their values and their
// order. Bad cells are included with the Value the reader gave them.
std::vector<long double> Values(const CsvTable& t) {
  std::vector<long double> out;
  for (const auto& row : t.Rows)
    for (const CsvCell& c : row) out.push_back(c.Value);
  return out;
}

TEST(CsvTable, EachSeparatorWithLabels) {
  const struct {
    const char* text;
    char separator;
  } cases[] = {
      {"Height,Weight\n1.5,60\n2.25,-70\n", ','},
      {"Height;Weight\n1.5;60\n2.25;-70\n", ';'},
      {"Height\tWeight\n1.5\t60\n2.25\t-70\n", '\t'},
      {"Height\tWeight\r\n1.5\t60\r\n2.25\t-70", '\t'},                  // CR LF, no final line end
      {"\xEF\xBB\xBFHeight,Weight\r\n\r\n1.5,60\n\n2.25,-70\n\n", ','},  // BOM, empty lines
  };
  for (const auto& c : cases) {
    const CsvTable t = Parse(c.text);
    EXPECT_EQ(t.Separator, c.separator) << c.text;
    ASSERT_TRUE(t.HasLabels) << c.text;
    EXPECT_EQ(t.Labels, (std::vector<std::string>{"Height", "Weight"})) << c.text;
    EXPECT_EQ(Values(t), (std::vector<long double>{1.5L, 60, 2.25L, -70})) << c.text;
    EXPECT_EQ(t.TotalRows, 2);
    EXPECT_EQ(t.BadCells, 0);
    EXPECT_EQ(t.RaggedRows, 0);
  }
}

TEST(CsvTable, AFirstRowOfNumbersIsData) {
  const CsvTable t = Parse("1,2\n3,4e2\n");
  EXPECT_FALSE(t.HasLabels);
  EXPECT_EQ(Values(t), (std::vector<long double>{1, 2, 3, 400}));
}

TEST(CsvTable, LabelsAreCutAndQuotedFieldsKeepTheirSeparators) {
  const CsvTable t = Parse("\"Weight, kg\",\"a \"\"b\"\"\",Temperature in C,\"1990\"\n1,2,3,4\n");
  ASSERT_TRUE(t.HasLabels);
  ASSERT_EQ(t.Labels.size(), 4u);
  EXPECT_EQ(t.Labels[0], "Weight, kg");
  EXPECT_EQ(t.Labels[1], "a \"b\"");
  EXPECT_EQ(t.Labels[2], std::string("Temperature in C").substr(0, LabelLimit));
  EXPECT_EQ(t.Labels[3], "1990");  // a quoted number is a label
  EXPECT_EQ(t.Rows[0].size(), 4u);
}

TEST(CsvTable, UnicodeLabelsBecomeTheFontsCharacters) {
  const CsvTable t = Parse("caf\xC3\xA9,\xCF\x80,\xE2\x82\xAC\n1,2,3\n");
  ASSERT_EQ(t.Labels.size(), 3u);
  EXPECT_EQ(t.Labels[0], "caf\x82");  // code page 437's e acute
  EXPECT_EQ(t.Labels[1], "\xE3");     // pi
  EXPECT_EQ(t.Labels[2], "?");        // no euro sign in the font
}

TEST(CsvTable, BadCellsAreCountedAndBecomeZero) {
  const CsvTable t = Parse("x,y\n1,abc\n2,NaN\n1e5000,inf\n,4\n1.2.3,1e\n");
  EXPECT_EQ(t.TotalRows, 5);
  // Seven cells are bad: abc, NaN, 1e5000, inf, the empty cell before 4, 1.2.3 and 1e. Each keeps
  // its place as a zero, so the five rows still give ten values.
  EXPECT_EQ(t.BadCells, 7);
  EXPECT_EQ(t.FirstBadRow, 1);
  EXPECT_EQ(t.FirstBadColumn, 2);
  for (long double v : Values(t)) EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(Values(t), (std::vector<long double>{1, 0, 2, 0, 0, 0, 0, 4, 0, 0}));
}

TEST(CsvTable, NumbersTheSheetCannotHoldAreRefused) {
  // Refusal is not only about syntax. An x87 long double could hold 1e2000, yet it is refused
  // while 1e1000 below is accepted, and 1e-5000 is refused instead of being read as zero.
  const char* bad[] = {"NaN", "nan", "inf", "-Infinity", "1e5000", "1e-5000", "0x10", "1,5",
                       "",    "-",   ".",   "1e",        "e5",     "1 2",     "++1",  "1e2000"};
  for (const char* text : bad) {
    // The 7 is there to be kept: the check below shows that a failed read leaves the caller's
    // variable alone.
    long double v = 7;
    EXPECT_FALSE(ReadCsvNumber(text, v)) << text;
    EXPECT_EQ(v, 7) << text;
  }
  const struct {
    const char* text;
    long double value;
  } good[] = {{"1.5", 1.5L}, {" -2 ", -2},  {"+3", 3},       {".5", 0.5L},
              {"5.", 5},     {"1E3", 1000}, {"2e-2", 0.02L}, {"1e1000", 1e1000L}};
  for (const auto& g : good) {
    long double v = 0;
    EXPECT_TRUE(ReadCsvNumber(g.text, v)) << g.text;
    EXPECT_EQ(v, g.value) << g.text;
  }
}

TEST(CsvTable, RaggedRowsAreReported) {
  const CsvTable t = Parse("1,2,3\n4,5\n6,7,8,9\n");
  // The first row sets the expected width of three cells, so the shorter second row and the longer
  // third row both count. WidestRow takes the longest of them, 4.
  EXPECT_EQ(t.RaggedRows, 2);
  EXPECT_EQ(t.FirstRaggedRow, 2);
  EXPECT_EQ(t.WidestRow, 4);
}

// Fields past those a sheet can take are counted, not kept, and a value
// among them makes the row no empty one.
TEST(CsvTable, FieldsPastTheKeptOnesAreCounted) {
  const CsvTable t = Parse("x\n" + std::string(299, ',') + "5\n" + std::string(999, ',') + "\n");
  EXPECT_EQ(t.TotalRows, 1);
  EXPECT_EQ(t.WidestRow, 300);
  ASSERT_EQ(t.Rows.size(), 1u);
  EXPECT_EQ(t.Rows[0].size(), size_t{MaxColumns});
}

TEST(CsvTable, OnlyTheRowsAndColumnsThatFitAreKept) {
  std::string text;
  for (int i = 1; i <= 250; ++i) {
    // Each number names its own place: row 200, column 20 holds 200 * 100 + 20 = 20020, so a cell
    // kept from the wrong place would show.
    for (int j = 1; j <= 25; ++j) text += (j > 1 ? "," : "") + std::to_string(i * 100 + j);
    text += "\n";
  }
  const CsvTable t = Parse(text);
  EXPECT_EQ(t.TotalRows, 250);
  EXPECT_EQ(t.Rows.size(), 200u);
  EXPECT_EQ(t.Rows[199].size(), 20u);
  EXPECT_EQ(t.Rows[199][19].Value, 20020);
  EXPECT_EQ(t.WidestRow, 25);
  EXPECT_EQ(TableNotice(t, 1, 1, true), "table cut to 200x20");
}

// The rows past the kept ones are counted, but a wider one among them adds
// no column: no kept row has a cell there, so it would be a column of zeros,
// and a long file, read only as far as its table reaches, never shows it.
TEST(CsvTable, ARowPastTheKeptOnesAddsNoColumn) {
  std::string text;
  for (int i = 0; i < MaxRows + 2; ++i) text += "1\n";
  text += "1,2\n";
  const CsvTable late = Parse(text);
  EXPECT_EQ(late.WidestRow, 2);
  EXPECT_EQ(TableColumns(late), 1);
  DataSheet sheet;
  EXPECT_TRUE(PlaceTable(sheet, late, 1, 1, true));  // cut: there were more rows
  EXPECT_EQ(sheet.ColumnCount, 1);
  // As wide as the start of the text that a long file is read to.
  const size_t end = CsvTableTextEnd(text, MaxRows);
  ASSERT_LT(end, text.size());
  EXPECT_EQ(TableColumns(Parse(text.substr(0, end))), 1);

  // A paste near the sheet's last row keeps the rows that fit.
  const CsvTable paste = ParseCsvTable("x\ty\n1\t2\n3\t4\n5\t6\t7\n", 2, MaxColumns);
  EXPECT_EQ(TableColumns(paste), 2);
  DataSheet small;
  small.RowCount = MaxRows, small.ColumnCount = 1;
  EXPECT_TRUE(PlaceTable(small, paste, MaxRows - 1, 1, false));
  EXPECT_EQ(small.ColumnCount, 2);
  EXPECT_EQ(small.Value(MaxRows, 2), 4);
}

TEST(CsvTable, BinaryBytesAreNoTable) {
  // The length is given because a string built from the bare literal would end at the zero byte
  // and lose the very byte under test.
  EXPECT_TRUE(Parse(std::string("1,2\n3,\0\n", 8)).Binary);
  EXPECT_TRUE(Parse("\x89PNG\r\n\x1a\n").Binary);
  EXPECT_FALSE(Parse("1,2\n\x1a").Binary);  // the old end-of-file mark
}

// Ten megabytes of one long line, and of many rows, are read at once.
TEST(CsvTable, LargeTextsAreReadInOnePass) {
  const std::string line(10 << 20, 'x');
  const CsvTable one = Parse(line);
  EXPECT_TRUE(one.HasLabels);
  EXPECT_EQ(one.TotalRows, 0);
  std::string rows;
  while (rows.size() < (10u << 20)) rows += "1.25,2.5,3.75\n";
  const CsvTable many = Parse(rows);
  EXPECT_EQ(many.Rows.size(), 200u);
  // Each line has 14 bytes, so 10,485,760 bytes take 748,983 lines; the count goes on long after
  // the 200 kept rows.
  EXPECT_GT(many.TotalRows, 700000);
}

TEST(CsvTable, NoticesFitTheMessageLine) {
  CsvTable t = Parse("a,b\n1,x\n2,3\n");
  EXPECT_EQ(TableNotice(t, 1, 1, false), "bad cell R1 C2");
  EXPECT_EQ(TableNotice(t, 5, 3, false), "bad cell R5 C4");  // where the table went in
  t = Parse("x\ny\n");
  t = Parse("a,b\nx,y\n1,z\n2,3\n");
  EXPECT_EQ(TableNotice(t, 1, 1, false), "3 bad cells, R1C1");
  t = Parse("1,2\n3\n");
  EXPECT_EQ(TableNotice(t, 1, 1, false), "ragged rows from 2");
  EXPECT_EQ(TableNotice(Parse("1,2\n"), 1, 1, false), "");
}

// Every value written comes back exactly: the shortest text that reads back
// as the same 64-bit significand.
TEST(CsvTable, NumbersRoundTripExactly) {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> exponent(-300, 300);
  std::vector<long double> values = {0.1L,
                                     -0.0L,
                                     1.0L / 3,
                                     2.0L / 3,
                                     std::numeric_limits<long double>::min(),
                                     HugeLimit,
                                     -HugeLimit,
                                     std::nextafter(1.0L, 2.0L),
                                     123456789012345678901.0L};
  for (int k = 0; k < 2000; ++k) {
    // Dividing 64 random bits by 2 to the 64th gives a fraction from 0 up to 1. With a 64-bit
    // significand nothing is rounded here, so the low bits get tested as well.
    const long double mantissa = static_cast<long double>(random()) / 18446744073709551616.0L;
    values.push_back((k % 2 ? -1 : 1) * mantissa * std::pow(10.0L, exponent(random)));
  }
  for (long double v : values) {
    const std::string text = CsvNumberText(v);
    long double back = 0;
    ASSERT_TRUE(ReadCsvNumber(text, back)) << text;
    EXPECT_EQ(back, v) << text;
    // -0.0 and 0.0 compare equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(back), std::signbit(v)) << text;
  }
  EXPECT_EQ(CsvNumberText(0.1L), "0.1");
  EXPECT_EQ(CsvNumberText(1.5L), "1.5");
}

// Every value the sheet can hold, denormals included, comes back bit for bit:
// a value of each binary exponent with random significand bits, the extremes,
// and texts a user may have written.
TEST(CsvTable, EveryStorableValueRoundTripsBitForBit) {
  std::mt19937_64 random(29);
  std::vector<long double> values = {std::numeric_limits<long double>::denorm_min(),
                                     -std::numeric_limits<long double>::denorm_min(),
                                     std::numeric_limits<long double>::min(),
                                     std::numeric_limits<long double>::min() / 3,
                                     HugeLimit,
                                     std::nextafter(HugeLimit, 0.0L),
                                     0.1L,
                                     -0.0L};
  int hugeExponent = 0;
  std::frexp(HugeLimit, &hugeExponent);
  for (int exponent = -16445; exponent < hugeExponent; ++exponent) {
    const long double significand =
        std::ldexp(static_cast<long double>(random() | 1ull << 63), -64);
    values.push_back((exponent % 2 ? -1 : 1) * std::ldexp(significand, exponent));
  }
  for (long double v : values) {
    const std::string text = CsvNumberText(v);
    long double back = 0;
    ASSERT_TRUE(ReadCsvNumber(text, back)) << text;
    ASSERT_EQ(back, v) << text;
    EXPECT_EQ(std::signbit(back), std::signbit(v)) << text;
  }
  const struct {
    const char* text;
    long double value;
    const char* written;
  } typed[] = {{"1.5e-4935", 1.5e-4935L, "1.5e-4935"},
               {"3.6e-4951", std::numeric_limits<long double>::denorm_min(), "4e-4951"},
               {"-2.5e-4940", -2.5e-4940L, "-2.5e-4940"},
               {"0.000001", 1e-6L, "1e-06"},
               {"123456", 123456, "123456"}};
  for (const auto& t : typed) {
    long double v = 0;
    ASSERT_TRUE(ReadCsvNumber(t.text, v)) << t.text;
    EXPECT_EQ(v, t.value) << t.text;
    EXPECT_EQ(CsvNumberText(v), t.written) << t.text;
  }
}

TEST(CsvTable, TheSheetWrittenAndReadBackIsTheSame) {
  DataSheet sheet;
  sheet.RowCount = 3, sheet.ColumnCount = 3;
  sheet.Label(1) = "Plain";
  sheet.Label(2) = " a;b\"c";
  sheet.Label(3) = "1990";
  const long double cells[3][3] = {{0.1L, -2, 1e-30L}, {1.0L / 3, 1e300L, -7.25L}, {0, 5, 6}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) sheet.Value(i + 1, j + 1) = cells[i][j];
  for (char separator : {',', ';', '\t'}) {
    const CsvTable t = Parse(EncodeCsvTable(sheet, separator, "\r\n"));
    EXPECT_EQ(t.Separator, separator);
    ASSERT_TRUE(t.HasLabels);
    EXPECT_EQ(t.Labels, (std::vector<std::string>{"Plain", " a;b\"c", "1990"}));
    DataSheet back;
    PlaceTable(back, t, 1, 1, true);
    EXPECT_EQ(back.RowCount, 3);
    EXPECT_EQ(back.ColumnCount, 3);
    EXPECT_EQ(back.Cells, sheet.Cells);
  }
}

TEST(CsvTable, PastingGrowsTheSheetAndClearsTheCellsItOpens) {
  DataSheet sheet;
  sheet.RowCount = 2, sheet.ColumnCount = 2;
  sheet.Value(1, 3) = 99;  // outside the cells in use: an old value
  sheet.Value(1, 1) = 5;
  const CsvTable t = Parse("a\tb\n1\t2\n3\t4\n");
  // The data rows land at rows 2 to 3 and columns 2 to 3, so the 2 by 2 sheet grows to 3 by 3.
  // That brings cell (1, 3) into use, and its old 99 has to be cleared although the table does not
  // cover it.
  EXPECT_FALSE(PlaceTable(sheet, t, 2, 2, false));
  EXPECT_EQ(sheet.RowCount, 3);
  EXPECT_EQ(sheet.ColumnCount, 3);
  EXPECT_EQ(sheet.Value(1, 1), 5);  // kept
  EXPECT_EQ(sheet.Value(1, 3), 0);  // newly in use
  EXPECT_EQ(sheet.Value(2, 2), 1);
  EXPECT_EQ(sheet.Value(3, 3), 4);
  EXPECT_EQ(sheet.Label(2), "a");
  EXPECT_EQ(sheet.Label(3), "b");
}

}  // namespace

namespace {

// Random texts built of the characters that matter to the reader (quotes,
// separators, line ends, digits, exponents, bytes above 127): the reader
// never keeps more than it may, and every value it keeps is finite.
TEST(CsvTable, RandomTextsKeepTheLimitsAndOnlyFiniteValues) {
  // The last four bytes are a two-byte UTF-8 letter and two bytes that are not valid UTF-8 alone;
  // drawn one at a time, the letter's halves also turn up apart.
  const std::string alphabet = "0123456789.-+eE,;\t\"\r\n xNa\xC3\xA9\x80\xFF";
  std::mt19937 random(5);
  for (int run = 0; run < 3000; ++run) {
    std::string text;
    const int length = static_cast<int>(random() % 400);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    const int maxRows = 1 + static_cast<int>(random() % 5);
    const int maxColumns = 1 + static_cast<int>(random() % 4);
    const CsvTable t = ParseCsvTable(text, maxRows, maxColumns);
    ASSERT_LE(static_cast<int>(t.Rows.size()), maxRows) << text;
    ASSERT_LE(t.Labels.size(), static_cast<size_t>(maxColumns));
    for (const std::string& label : t.Labels) ASSERT_LE(label.size(), size_t{LabelLimit});
    int bad = 0;
    for (const auto& row : t.Rows) {
      ASSERT_LE(static_cast<int>(row.size()), maxColumns);
      for (const CsvCell& c : row) {
        ASSERT_TRUE(std::isfinite(c.Value)) << text;
        ASSERT_LE(std::fabs(c.Value), HugeLimit);
        bad += !c.Good;
      }
    }
    // BadCells covers just the kept cells, unlike the row counts compared below, which cover the
    // whole text.
    ASSERT_EQ(bad, t.BadCells) << text;
    // Rows past the kept ones are counted as the kept ones are.
    const CsvTable all = ParseCsvTable(text, 1000, maxColumns);
    // A text of at most 399 characters cannot have 1000 rows, so this second parse drops no row
    // and its counts are the full ones.
    ASSERT_EQ(t.TotalRows, all.TotalRows) << text;
    ASSERT_EQ(t.WidestRow, all.WidestRow) << text;
    ASSERT_EQ(t.RaggedRows, all.RaggedRows) << text;
    ASSERT_EQ(t.FirstRaggedRow, all.FirstRaggedRow) << text;
  }
}

}  // namespace

namespace {

// The separator is judged on every row that goes in, so a label holding
// another separator does not decide it.
TEST(CsvTable, TheSeparatorSplitsEveryRowAlike) {
  const struct {
    const char* text;
    char separator;
    std::vector<std::string> labels;
    std::vector<long double> values;
  } cases[] = {
      {"a,b,c\tColumn   2\n1\t2\n3\t4\n", '\t', {"a,b,c", "Column   2"}, {1, 2, 3, 4}},
      {"a;b;c,Column   2\n1,2\n3,4\n", ',', {"a;b;c", "Column   2"}, {1, 2, 3, 4}},
      {"Name\tValue\nSmith, J\t5\nLee, B\t6\n", '\t', {"Value"}, {5, 6}},
      {"x;y\n1,5;2,25\n3;4\n", ';', {"x", "y"}, {1.5L, 2.25L, 3, 4}},
      // No separator splits the rows alike: the one that splits them most.
      {"1,2\n3\n4,5\n", ',', {}, {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    const CsvTable t = Parse(c.text);
    EXPECT_EQ(t.Separator, c.separator) << c.text;
    EXPECT_EQ(t.Labels, c.labels) << c.text;
    EXPECT_EQ(Values(t), c.values) << c.text;
  }
}

TEST(CsvTable, DecimalCommasBetweenSemicolonsOrTabs) {
  for (const char* text : {"x;y\n1,5;2,25\n-0,125;1,5E-3\n", "x\ty\n1,5\t2,25\n-0,125\t1,5E-3\n"}) {
    const CsvTable t = Parse(text);
    EXPECT_EQ(Values(t), (std::vector<long double>{1.5L, 2.25L, -0.125L, 1.5e-3L})) << text;
    EXPECT_EQ(t.BadCells, 0) << text;
    EXPECT_EQ(t.CommaNumbers, 4) << text;
    EXPECT_EQ(t.PointNumbers, 0) << text;
    EXPECT_EQ(TableNotice(t, 1, 1, false), "") << text;
  }
  // Between commas a comma is no decimal mark, and a number has one mark.
  EXPECT_EQ(Parse("x,y\n\"1,5\",2\n").BadCells, 1);
  const CsvTable twice = Parse("x;y\n1,234,5;1.234,5\n7;8\n");
  EXPECT_EQ(twice.BadCells, 2);
  EXPECT_EQ(Values(twice), (std::vector<long double>{0, 0, 7, 8}));
  // A first row of decimal-comma numbers is data.
  EXPECT_FALSE(Parse("1,5;2\n3;4\n").HasLabels);
  // Both marks in one table: read, and told.
  const CsvTable mixed = Parse("x;y\n1,5;2.25\n");
  EXPECT_EQ(Values(mixed), (std::vector<long double>{1.5L, 2.25L}));
  EXPECT_EQ(TableNotice(mixed, 1, 1, false), "mixed decimal marks");
}

TEST(CsvTable, ColumnsOfTextAreLeftOut) {
  const CsvTable names = Parse("Student,Height,Arm span\nAnna,162.7,160.1\nBob,170.25,171\n");
  EXPECT_EQ(names.TextColumns, std::vector<int>{1});
  EXPECT_EQ(names.Labels, (std::vector<std::string>{"Height", "Arm span"}));
  EXPECT_EQ(Values(names), (std::vector<long double>{162.7L, 160.1L, 170.25L, 171}));
  EXPECT_EQ(TableColumns(names), 2);
  EXPECT_EQ(names.BadCells, 0);
  EXPECT_EQ(TableNotice(names, 1, 1, false), "text col 1 left out");

  const CsvTable two = Parse("a,b,c,d\nx,1,,2\nz,2,w,3\n");
  EXPECT_EQ(two.TextColumns, (std::vector<int>{1, 3}));
  EXPECT_EQ(Values(two), (std::vector<long double>{1, 2, 2, 3}));
  EXPECT_EQ(TableNotice(two, 1, 1, false), "text cols 1,3 out");

  // A column with one number, or with numbers it cannot read, stays: its
  // other cells are bad cells, as before.
  const CsvTable kept = Parse("a,b,c\nx,NaN,1e5000\n5,oops,1\n");
  EXPECT_EQ(kept.TextColumns, std::vector<int>{2});
  EXPECT_EQ(Values(kept), (std::vector<long double>{0, 0, 5, 1}));
  EXPECT_EQ(TableNotice(kept, 1, 1, false), "2 bad cells, R1C1");

  // Dates and times are text, though written with digits and marks only:
  // a spreadsheet's date column is left out, not read as zeros.
  const CsvTable dated =
      Parse("Date;Height;Day\n03.01.2026;162,7;2026-01-03\n04.01.2026;170;2026-01-04\n");
  EXPECT_EQ(dated.TextColumns, (std::vector<int>{1, 3}));
  EXPECT_EQ(Values(dated), (std::vector<long double>{162.7L, 170}));
  EXPECT_EQ(dated.BadCells, 0);
  // A number with a sign, one decimal mark and an exponent is one, even
  // where it cannot be read; two marks or a sign inside are no number.
  const CsvTable shapes = Parse("a;b;c\n-1,5e-3;+2.;1e99999\n1.2.3;4-5;1 000\n");
  EXPECT_TRUE(shapes.TextColumns.empty());
  EXPECT_EQ(shapes.BadCells, 4);

  // Nothing but text: no column at all.
  EXPECT_EQ(TableColumns(Parse("Name,Town\nAnna,Lyon\nBob,Oslo\n")), 0);
  EXPECT_EQ(TableColumns(Parse("Name\nAnna\nBob\n")), 0);

  // The column after a text column comes in where the sheet has room.
  std::string wide = "name";
  for (int j = 1; j <= MaxColumns; ++j) wide += ",c" + std::to_string(j);
  wide += "\nAnna";
  for (int j = 1; j <= MaxColumns; ++j) wide += "," + std::to_string(j);
  const CsvTable t = Parse(wide + "\n");
  ASSERT_EQ(t.Rows.size(), 1u);
  ASSERT_EQ(t.Rows[0].size(), size_t{MaxColumns});
  EXPECT_EQ(t.Rows[0].back().Value, MaxColumns);
  EXPECT_EQ(t.Labels.back(), "c20");
  DataSheet sheet;
  EXPECT_FALSE(PlaceTable(sheet, t, 1, 1, true));  // nothing cut
  EXPECT_EQ(sheet.ColumnCount, MaxColumns);
}

// A separator at the end of every row (as some programs write a range
// with empty columns) makes empty columns: those at the end, with no label
// and no cell, are no columns of the table. Inside, or labelled, they stay.
TEST(CsvTable, EmptyColumnsAtTheEndAreNone) {
  for (const char* text : {"x,y,,\n1,2,,\n3,4,,\n", "x;y;\n1;2;\n3;4;\n", "1\t2\t\n3\t4\t\n"}) {
    const CsvTable t = Parse(text);
    EXPECT_EQ(TableColumns(t), 2) << text;
    EXPECT_EQ(t.BadCells, 0) << text;
    EXPECT_EQ(Values(t), (std::vector<long double>{1, 2, 3, 4})) << text;
    EXPECT_EQ(TableNotice(t, 1, 1, false), "") << text;
    DataSheet sheet;
    PlaceTable(sheet, t, 1, 1, true);
    EXPECT_EQ(sheet.ColumnCount, 2) << text;
  }
  const CsvTable inside = Parse("x,,y\n1,,2\n");
  EXPECT_EQ(TableColumns(inside), 3);
  EXPECT_EQ(inside.BadCells, 1);
  const CsvTable labelled = Parse("x,y,z\n1,2,\n");
  EXPECT_EQ(TableColumns(labelled), 3);
  EXPECT_EQ(labelled.BadCells, 1);
  // A column with a cell in any row stays.
  const CsvTable later = Parse("x,y,\n1,2,\n3,4,5\n");
  EXPECT_EQ(TableColumns(later), 3);
}

TEST(CsvTable, TheMostDecimalsWritten) {
  const struct {
    const char* text;
    int decimals;
  } cases[] = {{"x\n162.7\n1.25\n3\n", 2},    {"x\n1.5e-3\n2E5\n", 4}, {"x\n12.50\n", 2},
               {"x;y\n1,250;3\n", 3},         {"x\n1e3\n-7\n", 0},     {"x\n0.5E+1\n", 0},
               {"x,y\nAnna,1.5\nBob,2\n", 1}, {"x\n1e-4000\n", 4000}};
  for (const auto& c : cases) EXPECT_EQ(Parse(c.text).MostDecimals, c.decimals) << c.text;
}

TEST(CsvTable, TheFormatShowsEveryDigitOfTheValues) {
  const struct {
    std::vector<long double> values;
    int decimals;
    int width, places;
  } cases[] = {
      {{162.7L, 160.1L}, 1, 5, 1},   // 162.7
      {{1, 2, 3}, 0, 4, 0},          // the narrowest format
      {{-12345.125L, 2}, 3, 10, 3},  // -12345.125
      {{0.001L}, 3, 6, 3},           // Places + 3
      {{1e30L, 1}, 0, 23, 0},        // as wide as the format goes
      {{0.5L}, 40, 23, 20},          // as many places as it goes
  };
  for (const auto& c : cases) {
    DataSheet sheet;
    sheet.RowCount = static_cast<int>(c.values.size()), sheet.ColumnCount = 1;
    for (size_t i = 0; i < c.values.size(); ++i)
      sheet.Value(static_cast<int>(i) + 1, 1) = c.values[i];
    FitFormatToValues(sheet, c.decimals);
    EXPECT_EQ(sheet.FieldWidth, c.width) << c.values[0];
    EXPECT_EQ(sheet.Places, c.places) << c.values[0];
  }
}

// Labels holding a separator, a quote or a number come back as they were,
// whichever separator writes them.
TEST(CsvTable, LabelsWithSeparatorsComeBack) {
  DataSheet sheet;
  sheet.RowCount = 2, sheet.ColumnCount = 5;
  const std::vector<std::string> labels = {"a,b,c", "a;b;c", "tab\there", "say \"hi\"", "1,5"};
  for (int j = 1; j <= 5; ++j) {
    sheet.Label(j) = labels[j - 1];
    sheet.Value(1, j) = j + 0.5L;
    sheet.Value(2, j) = -j;
  }
  for (char separator : {',', ';', '\t'}) {
    const CsvTable t = Parse(EncodeCsvTable(sheet, separator, "\n"));
    EXPECT_EQ(t.Separator, separator);
    EXPECT_EQ(t.Labels, labels) << separator;
    DataSheet back;
    PlaceTable(back, t, 1, 1, true);
    EXPECT_EQ(back.Cells, sheet.Cells) << separator;
    EXPECT_EQ(back.ColumnCount, 5);
  }
}

// A label that ends in another separator: written quoted, its closing quote
// follows that separator, where it would open a field that runs on over every
// row after it, as one long row that splits "alike".
TEST(CsvTable, LabelsEndingInAnotherSeparatorComeBack) {
  const std::vector<std::vector<std::string>> labelSets = {
      {"x", "y;"}, {"", "", "3baaa;"}, {"a", "b\t"}, {"p", "q,"}, {"u;", "v,", "w\t"}};
  for (const auto& labels : labelSets) {
    DataSheet sheet;
    sheet.RowCount = 2, sheet.ColumnCount = static_cast<int>(labels.size());
    for (int j = 1; j <= sheet.ColumnCount; ++j) {
      sheet.Label(j) = labels[j - 1];
      sheet.Value(1, j) = j * 1.5L;
      sheet.Value(2, j) = -j;
    }
    for (char separator : {',', ';', '\t'}) {
      const std::string text = EncodeCsvTable(sheet, separator, "\r\n");
      const CsvTable t = Parse(text);
      EXPECT_EQ(t.Separator, separator) << text;
      EXPECT_EQ(t.Labels, labels) << text;
      DataSheet back;
      EXPECT_FALSE(PlaceTable(back, t, 1, 1, true)) << text;
      EXPECT_EQ(back.RowCount, 2) << text;
      EXPECT_EQ(back.Cells, sheet.Cells) << text;
      EXPECT_EQ(TableNotice(t, 1, 1, false), "") << text;
    }
  }
  // A text whose quotes close under no separator reads as before: the one
  // that splits its rows alike.
  EXPECT_EQ(Parse("\"a\"b;\"c\n1;2\n").Separator, ';');
}

// "Old" with a CSV file's text, without the file: a table of text alone is
// refused and leaves the sheet as it was; a table with numbers replaces it.
TEST(CsvTable, LoadingTheTextOfACsvFile) {
  DataSheet sheet;
  sheet.RowCount = 2, sheet.ColumnCount = 2;
  sheet.Value(1, 1) = 7;
  std::string message;
  for (const char* text : {"Name,Town\nAnna,Lyon\n",
                           "a,b\n1.:,82\xc9"
                           "25\n1<d-3\n"}) {
    EXPECT_FALSE(LoadCsvText(sheet, text, message)) << text;
    EXPECT_EQ(message, "CSV has no numbers") << text;
    EXPECT_EQ(sheet.RowCount, 2);
    EXPECT_EQ(sheet.Value(1, 1), 7);
  }
  EXPECT_FALSE(LoadCsvText(sheet, "PK\x03\x04", message));
  EXPECT_EQ(message, "not a CSV text file");
  EXPECT_FALSE(LoadCsvText(sheet, "\n\n", message));
  EXPECT_EQ(message, "CSV has no rows");

  ASSERT_TRUE(
      LoadCsvText(sheet, "Student,Height,Arm span\nAnna,162.7,160.1\nBob,170,171\n", message));
  EXPECT_EQ(message, "text col 1 left out");
  EXPECT_EQ(sheet.RowCount, 2);
  EXPECT_EQ(sheet.ColumnCount, 2);
  EXPECT_EQ(sheet.Value(1, 1), 162.7L);
  EXPECT_EQ(sheet.Label(2), "Arm span");
  EXPECT_EQ(sheet.Places, 1);
  EXPECT_EQ(sheet.HorColumn, 1);
  EXPECT_EQ(sheet.VerColumn, 2);
  EXPECT_EQ(sheet.DestColumn, 3);
}

TEST(CsvTable, TheTextATableNeedsEndsAfterItsRows) {
  std::string rows = "x,y\n";
  for (int i = 1; i <= 300; ++i) rows += std::to_string(i) + "," + std::to_string(-i) + "\n";
  // The labels, 200 rows and one more.
  const size_t end = CsvTableTextEnd(rows, MaxRows);
  EXPECT_EQ(end, rows.find("202,-202"));
  const CsvTable t = Parse(rows.substr(0, end));
  EXPECT_EQ(t.Rows.size(), 200u);
  DataSheet sheet;
  EXPECT_TRUE(PlaceTable(sheet, t, 1, 1, true));  // cut: there was more
  // Too few rows, or the last one unfinished: more is needed.
  EXPECT_EQ(CsvTableTextEnd("x,y\n1,2\n", MaxRows), std::string::npos);
  EXPECT_EQ(CsvTableTextEnd(rows.substr(0, rows.find("201,-201") + 5), MaxRows), std::string::npos);
  // A line end inside quotes ends no row; empty lines are no rows.
  std::string quoted = "\"a\nb\",y\n\n\n";
  for (int i = 1; i <= 201; ++i) quoted += "1,2\n";
  EXPECT_EQ(CsvTableTextEnd(quoted, MaxRows), quoted.size());
  EXPECT_EQ(CsvTableTextEnd(quoted.substr(0, quoted.size() - 1), MaxRows), std::string::npos);
  // A byte no text holds is as far as a reader needs.
  EXPECT_EQ(CsvTableTextEnd(std::string("1,2\n\0\0\0", 7), MaxRows), 5u);
  EXPECT_EQ(CsvTableTextEnd(std::string(100, '\0'), MaxRows), 1u);
  EXPECT_EQ(CsvTableTextEnd(rows + std::string(100, '\0'), MaxRows), end);  // the rows end first
  EXPECT_EQ(CsvTableTextEnd("1,2\n\x1a"
                            "3\n",
                            MaxRows),
            6u);
  EXPECT_EQ(CsvTableTextEnd("1,2\n\x1a", MaxRows), std::string::npos);
  // The rows are counted after a byte-order mark, as the reader reads them:
  // a mark alone on its line leaves no row.
  EXPECT_EQ(CsvTableTextEnd("\xEF\xBB\xBF" + rows, MaxRows), end + 3);
  std::string marked = "\xEF\xBB\xBF\nx\n";
  for (int i = 1; i <= 201; ++i) marked += "1\n";
  EXPECT_EQ(CsvTableTextEnd(marked, MaxRows), marked.size());
  EXPECT_EQ(CsvTableTextEnd(marked.substr(0, marked.size() - 2), MaxRows), std::string::npos);
}

TEST(CsvTable, ExportNamesAreKeptAsTyped) {
  const std::string dir = "/data/class/";
  const struct {
    std::string typed;
    std::string path;
  } cases[] = {
      {"heights_export_2026", dir + "heights_export_2026.csv"},
      {"SALES", dir + "SALES.CSV"},
      {"Report.CSV", dir + "Report.CSV"},
      {"  class 3b  ", dir + "class 3b.csv"},
      {"data.txt", dir + "data.txt.csv"},
      {"/tmp/other/x", "/tmp/other/x.csv"},
      {"caf\x82", dir + "caf\xC3\xA9.csv"},            // a typed e acute, made UTF-8
      {dir + "caf\xC3\xA9", dir + "caf\xC3\xA9.csv"},  // a host name offered back
      {"", ""},
      {"   ", ""},
      {"a*b", ""},
      {"..", ""},
      {"x\x01y", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvExportPath(c.typed, dir), c.path) << c.typed;
}

}  // namespace
