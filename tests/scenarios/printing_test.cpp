// Ctrl-P in the Two-Variable Menu while no graph is shown prints the data
// sheet on LPT1, which NUMBRIX_LPT1 names as a file to append to. The bytes
// are checked against the sheet's printed layout built here on its own: the
// title, the labels and every row, 80 characters wide, lines ending in CR LF,
// and for a page printer (chosen in NUMBRIX.INI) the reset Esc "E" at the end.
// A destination that cannot be opened gives "check printer" and no output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "datasheet/file_bytes.h"
#include "support/play.h"

namespace {

namespace fs = std::filesystem;
using testfiles::Bytes;
using testfiles::operator+;
using testfiles::operator+=;

using play::Trimmed;

std::string MessageLine(const play::WindowText& menu) {
  return Trimmed(menu.Row(menu.rows));
}

// A data set as it is written to disk and as it should come out on paper.
struct SheetCase {
  std::string name;
  int rows = 0, columns = 0;
  std::vector<long double> values;  // row by row
  std::vector<std::string> labels;  // the others read "No label"
  int fieldWidth = 0, places = 0;
};

std::string Label(const SheetCase& s, int column) {
  return column <= static_cast<int>(s.labels.size()) ? s.labels[column - 1] : "No label";
}

// The printed sheet: columns as wide as the widest of the field and the
// labels in use, plus 2; as many columns as fit in 80 characters; each text
// centred (labels) or right-aligned after half the spare blanks (values).
std::string PrintedSheet(const SheetCase& s) {
  int width = s.fieldWidth;
  for (int j = 1; j <= s.columns; ++j)
    width = std::max(width, static_cast<int>(Label(s, j).size()));
  width += 2;
  const int shown = std::min(80 / width, s.columns);
  const std::string pad((width - s.fieldWidth) / 2, ' ');

  std::string out = "Data " + s.name + " is \r\n";
  for (int j = 1; j <= shown; ++j) {
    std::string label = std::string((width - Label(s, j).size()) / 2, ' ') + Label(s, j);
    label.resize(width, ' ');
    out += label;
  }
  out += "\r\n";
  for (int i = 0; i < s.rows; ++i) {
    for (int j = 0; j < shown; ++j) {
      char number[64];
      std::snprintf(number, sizeof number, "%*.*Lf", s.fieldWidth, s.places,
                    s.values[i * s.columns + j]);
      std::string cell = pad + number;
      cell.resize(std::max<size_t>(cell.size(), width), ' ');
      out += cell;
    }
    out += "\r\n";
  }
  return out;
}

void WriteSet(const play::TempDir& dir, const SheetCase& s) {
  testfiles::WriteFile(dir.File(s.name + ".FMA"),
                       testfiles::ValueFile(s.rows, s.columns, s.values) +
                           testfiles::Reals({static_cast<long double>(s.fieldWidth),
                                             static_cast<long double>(s.places)}));
  Bytes labels;
  for (const std::string& l : s.labels) labels += testfiles::Labels({l});
  testfiles::WriteFile(dir.File(s.name + ".TXT"), labels);
}

// NUMBRIX.INI with this printer type (word 5); the other words as the program
// starts: colours 15, 12, 14, 12, region "Graphs", no pull-down windows, and
// the start palette.
void WriteSettings(const play::TempDir& dir, int printerType) {
  const int16_t words[22] = {
      15, 12, 14, 12, static_cast<int16_t>(printerType), 0, 0, 1, 2, 3, 4, 5, 6, 7, 46, 43, 58, 59,
      60, 61, 62, 63};
  std::string bytes;
  for (int16_t w : words) {
    bytes += static_cast<char>(w & 0xFF);
    bytes += static_cast<char>((w >> 8) & 0xFF);
  }
  dir.Write("NUMBRIX.INI", bytes);
}

const SheetCase Survey = {
    "survey", 3, 3, {1.5L, 60, 12, 1.8L, 72.3L, 9, -2, 0, 101}, {"height", "weight", "age"}, 6, 1};

// Ten columns of "No label" (8 characters) are 10 wide: only 8 fit on paper.
SheetCase Wide() {
  SheetCase s{"wide", 2, 10, {}, {}, 7, 2};
  for (int v = 1; v <= 20; ++v) s.values.push_back(v * 1.25L);
  return s;
}

struct PrintRun {
  play::TempDir dir;
  std::string printer;  // what NUMBRIX_LPT1 names
  play::PlayResult result;
};

// Loads the set with "O" (the only one in the directory), then the keys.
void PlayWithSet(PrintRun& run, const SheetCase& s, const std::string& keys) {
  WriteSet(run.dir, s);
  play::PlayOptions options;
  options.workDir = run.dir.Path();
  options.environment = {{"NUMBRIX_LPT1", run.printer}};
  run.result = play::Play("2O{Enter}{snap loaded}" + keys, options);
  EXPECT_EQ(run.result.exitStatus, 0) << run.result.err;
}

// ---------------------------------------------------------------------------

// Each job is appended to what the file held; the screen stays as it was.
TEST(PrintingScenario, CtrlPAppendsTheSheetToTheFileNamedForLpt1) {
  PrintRun run;
  fs::create_directory(run.dir.File("spool"));
  run.printer = run.dir.File("spool/lpt1.out");
  run.dir.Write("spool/lpt1.out", "earlier job\r\n");
  PlayWithSet(run, Survey, "{Ctrl-P}{snap printed}{Ctrl-P}");

  const std::string sheet = PrintedSheet(Survey);
  EXPECT_EQ(sheet.substr(0, 33), "Data survey is \r\n height  weight ") << "the layout built here";
  EXPECT_EQ(run.dir.Read("spool/lpt1.out"), "earlier job\r\n" + sheet + sheet);

  const play::ScreenText loaded = run.result.Snap("loaded"), printed = run.result.Snap("printed");
  EXPECT_EQ(printed.Window(2).Text(), loaded.Window(2).Text());
  EXPECT_EQ(printed.Window(3).Text(), loaded.Window(3).Text()) << "no message for a good job";
  EXPECT_FALSE(run.dir.Exists("LPT1.PRN")) << "the variable, not the default, names the port";
}

TEST(PrintingScenario, OnlyTheColumnsThatFitIn80CharactersArePrinted) {
  PrintRun run;
  run.printer = run.dir.File("lpt1.out");
  const SheetCase wide = Wide();
  PlayWithSet(run, wide, "{Ctrl-P}");
  const std::string printed = run.dir.Read("lpt1.out");
  EXPECT_EQ(printed, PrintedSheet(wide));
  // The first row: eight columns of 10, the last of them 10.00 (row 1, column 8).
  EXPECT_NE(printed.find("\r\n" + std::string(4, ' ') + "1.25"), std::string::npos) << printed;
  EXPECT_NE(printed.find("   10.00  \r\n"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("11.25"), std::string::npos) << "column 9 is not printed";
}

// Printer types 3 to 12 are page printers: the job ends with the reset that
// ejects the page. The others get the lines alone.
TEST(PrintingScenario, APagePrinterChosenInTheSettingsEjectsThePage) {
  const struct {
    int type;
    bool page;
  } cases[] = {{2, false}, {3, true}, {12, true}, {13, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("printer type " + std::to_string(c.type));
    PrintRun run;
    run.printer = run.dir.File("lpt1.out");
    WriteSettings(run.dir, c.type);
    PlayWithSet(run, Survey, "{Ctrl-P}");
    EXPECT_EQ(run.dir.Read("lpt1.out"), PrintedSheet(Survey) + (c.page ? "\x1B"
                                                                         "E"
                                                                       : ""));
  }
}

// A file that cannot be opened: in a missing directory, or a directory itself.
TEST(PrintingScenario, ADestinationThatCannotBeOpenedSaysCheckPrinter) {
  for (const std::string place : {"missing/lpt1.out", "spool"}) {
    SCOPED_TRACE(place);
    PrintRun run;
    fs::create_directory(run.dir.File("spool"));
    run.printer = run.dir.File(place);
    PlayWithSet(run, Survey, "{Ctrl-P}{snap refused}");
    const play::ScreenText refused = run.result.Snap("refused");
    EXPECT_EQ(MessageLine(refused.Window(3)), "check printer");
    EXPECT_EQ(refused.Window(3).Row(1), " Two-Variable Menu ");
    EXPECT_EQ(refused.Window(2).Text(), run.result.Snap("loaded").Window(2).Text());
    EXPECT_FALSE(run.dir.Exists("missing"));
    EXPECT_TRUE(fs::is_empty(run.dir.File("spool")));
    EXPECT_FALSE(run.dir.Exists("LPT1.PRN"));
  }
}

// With the scatter plot on show Ctrl-P is about the graph, not the sheet.
TEST(PrintingScenario, WithAGraphShownTheSheetIsNotPrinted) {
  PrintRun run;
  run.printer = run.dir.File("lpt1.out");
  PlayWithSet(run, Survey, "P{Ctrl-P}");
  EXPECT_FALSE(run.dir.Exists("lpt1.out"));
}

}  // namespace
