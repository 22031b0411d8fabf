// Tables from spreadsheets through the whole program, as a teacher meets
// them: names beside the numbers, decimal commas, digits the sheet must show,
// a paste into an empty sheet, a copy pasted back, CSV files written under
// today's names beside the loaded set, and files too large or too odd to be
// tables. The headless clipboard is a file (--clipboard).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "scenarios_desktop/table_run.h"

namespace {

using namespace testfiles;

const char* const Heights =
    "Student,Height,Arm span\r\nAnna,162.7,160.1\r\nBob,170.2,171.0\r\nCara,158.4,157.9\r\n";

// The names are left out, and the statistics are those of the six numbers
// alone (no invented zeros), shown with the file's one decimal.
TEST(SpreadsheetScenario, AColumnOfNamesIsLeftOutAndSaidSo) {
  TableRun run;
  run.dir.Write("HEIGHTS.CSV", Heights);
  const play::PlayResult& r = run.Play("1O{Enter}{snap loaded}S");
  const play::ScreenText loaded = r.Snap("loaded");
  EXPECT_EQ(play::Trimmed(loaded.Window(3).Row(29)), "text col 1 left out");
  EXPECT_TRUE(loaded.Contains(3, "Rows: 3    Cols: 2")) << loaded.Window(3).Text();
  EXPECT_TRUE(loaded.Contains(2, "162.7     160.1")) << loaded.Window(2).Text();
  EXPECT_TRUE(loaded.Contains(2, "158.4     157.9")) << loaded.Window(2).Text();
  // 157.9 158.4 160.1 162.7 170.2 171.0: the sum is 980.3.
  const play::WindowText& box = r.Window(3);
  EXPECT_TRUE(box.Contains("   Items: 6")) << box.Text();
  EXPECT_TRUE(box.Contains("     Min: 157.9")) << box.Text();
  EXPECT_TRUE(box.Contains("  Median: 161.4")) << box.Text();
  EXPECT_TRUE(box.Contains("    Mean: 163.4")) << box.Text();
  // The two-variable menu labels both columns.
  TableRun two;
  two.dir.Write("HEIGHTS.CSV", Heights);
  two.Play("2O{Enter}");
  EXPECT_TRUE(two.result.Contains(2, "Height   Arm span")) << two.Grid();
}

TEST(SpreadsheetScenario, DecimalCommasBetweenSemicolonsAreRead) {
  for (const char* text : {"x;y\r\n1,5;2,25\r\n3,75;-4,5\r\n", "x\ty\n1,5\t2,25\n3,75\t-4,5\n"}) {
    TableRun run;
    run.dir.Write("EU.CSV", text);
    const play::PlayResult& r = run.Play("2O{Enter}");
    EXPECT_EQ(run.Message(), "");
    EXPECT_TRUE(r.Contains(3, "Rows: 2    Cols: 2")) << r.Window(3).Text();
    EXPECT_TRUE(r.Contains(2, "1.50   2.25")) << run.Grid();
    EXPECT_TRUE(r.Contains(2, "3.75  -4.50")) << run.Grid();
  }
}

// A spreadsheet's export with a date column, as written in much of Europe:
// the dates are text and are left out, the heights alone are the sample.
TEST(SpreadsheetScenario, ADateColumnIsLeftOutAsText) {
  const std::string table =
      "Datum;Gr\xC3\xB6\xC3\x9F"
      "e\r\n03.01.2026;162,7\r\n04.01.2026;170,3\r\n";
  TableRun one, two;
  one.dir.Write("KLASSE.CSV", table);
  two.dir.Write("KLASSE.CSV", table);
  const play::WindowText& box = one.Play("1O{Enter}S").Window(3);
  EXPECT_TRUE(box.Contains("   Items: 2")) << box.Text();
  EXPECT_TRUE(box.Contains("     Min: 162.7")) << box.Text();
  EXPECT_TRUE(box.Contains("    Mean: 166.5")) << box.Text();
  const play::PlayResult& grid = two.Play("2O{Enter}");
  EXPECT_EQ(two.Message(), "text col 1 left out");
  EXPECT_TRUE(grid.Contains(3, "Rows: 2    Cols: 1")) << grid.Window(3).Text();
}

// Rows that each end in a separator: the table is its two columns, so the
// plot's vertical column is y, not an empty column of zeros.
TEST(SpreadsheetScenario, ASeparatorEndingEveryRowAddsNoColumn) {
  TableRun run;
  run.dir.Write("T.CSV", "x,y,,\r\n1,2,,\r\n3,4,,\r\n");
  const play::PlayResult& r = run.Play("2O{Enter}");
  EXPECT_EQ(run.Message(), "");
  EXPECT_TRUE(r.Contains(3, "Rows: 2    Cols: 2")) << r.Window(3).Text();
  EXPECT_TRUE(r.Contains(3, "Hor 1  Ver 2")) << r.Window(3).Text();
}

// A set shown with no decimals, then a CSV of heights: the heights show
// their decimal, and a later set brings its own format again.
TEST(SpreadsheetScenario, TheSheetShowsTheDigitsTheFileHolds) {
  TableRun run;
  run.dir.Write("WHOLE.FMA", AsText(ValueFile(2, 1, {3, 4}) + Reals({5, 0})));
  run.dir.Write("HEIGHTS.CSV", Heights);
  // The chooser lists HEIGHTS.CSV first, WHOLE second.
  const play::PlayResult& r = run.Play("2O{Right}{Enter}{snap whole}OY{Enter}Y");
  const play::ScreenText whole = r.Snap("whole");
  EXPECT_TRUE(whole.Contains(2, "Data WHOLE is")) << whole.Window(2).Text();
  EXPECT_TRUE(whole.Contains(2, "    3")) << whole.Window(2).Text();
  EXPECT_FALSE(whole.Contains(2, "3.0")) << whole.Window(2).Text();
  EXPECT_TRUE(r.Contains(2, "Data HEIGHTS is")) << run.Grid();
  EXPECT_TRUE(r.Contains(2, "162.7     160.1")) << run.Grid();
  EXPECT_FALSE(r.Contains(2, "163")) << run.Grid();
  // Ctrl-F shows the format the file brought.
  run.Play("2O{Enter}{Ctrl-F}");
  EXPECT_TRUE(run.result.Contains(3, "Fieldwidth: 5")) << run.result.Window(3).Text();
  EXPECT_TRUE(run.result.Contains(3, "    Places: 1")) << run.result.Window(3).Text();
}

// An 8 x 2 table pasted into a sheet just cleared, or just opened, becomes
// the whole sheet: 8 rows, no (0, 0) points below.
TEST(SpreadsheetScenario, APasteIntoAnEmptySheetTakesTheTablesSize) {
  const std::string table = "x\ty\n1\t2\n2\t4\n3\t6\n4\t8\n5\t10\n6\t12\n7\t14\n8\t16.5\n";
  // Just opened (both menus), sized 25 x 3 and still zeros, and cleared with
  // Zeros after a load.
  const char* scripts[] = {"2{Ctrl-V}", "1{Ctrl-V}", "2R25{Enter}C3{Enter}{Ctrl-V}",
                           "2O{Enter}ZY{Ctrl-V}"};
  for (const char* keys : scripts) {
    TableRun run;
    run.dir.Write("A.FMA", AsText(ValueFile(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9})));
    run.dir.Write("clipboard.txt", table);
    const play::PlayResult& r = run.Play(keys);
    EXPECT_EQ(run.Message(), "pasted 8x2 at R1C1") << keys;
    EXPECT_TRUE(r.Contains(3, "Rows: 8    Cols: 2")) << keys << "\n" << r.Window(3).Text();
    EXPECT_TRUE(r.Contains(2, "8.0")) << keys << "\n" << run.Grid();
    EXPECT_TRUE(r.Contains(2, "16.5")) << keys << "\n" << run.Grid();
  }
  // A sheet that holds work keeps its size: the table goes over its cells.
  TableRun work;
  work.dir.Write("clipboard.txt", table);
  work.Play("2E5{Enter}{Esc}{Ctrl-V}");
  EXPECT_TRUE(work.result.Contains(3, "Rows: 24   Cols: 2")) << work.result.Window(3).Text();
}

// In the One-Variable Menu a paste is new data: the statistics, the classes
// and the fields of the menu are those of the pasted table, in a sheet just
// opened (which takes the table's size) as over a loaded set.
TEST(SpreadsheetScenario, APasteInTheOneVariableMenuIsTheNewSample) {
  const std::string table = "x\ty\n1\t2\n2\t4\n3\t6\n4\t8\n5\t10\n6\t12\n7\t14\n8\t16.5\n";
  auto trimmed = [](const play::WindowText& w, int row) {
    const std::string text = play::Trimmed(w.Row(row));
    return text.substr(text.find_first_not_of(' '));
  };
  TableRun fresh;
  fresh.dir.Write("clipboard.txt", table);
  const play::PlayResult& r = fresh.Play("1U2{Enter}{Ctrl-V}{snap menu}S");
  const play::WindowText menu = r.Snap("menu").Window(3);
  EXPECT_EQ(trimmed(menu, 3), "Rows: 8    Cols: 2") << menu.Text();
  EXPECT_EQ(trimmed(menu, 8), "Min value: 2.000000") << menu.Text();
  EXPECT_EQ(trimmed(menu, 20), "Use: 2 y") << menu.Text();
  // Column 2: 2, 4, ..., 14 and 16.5.
  const play::WindowText& box = r.Window(3);
  EXPECT_EQ(trimmed(box, 4), "Items: 8") << box.Text();
  EXPECT_EQ(trimmed(box, 6), "Min:  2.0") << box.Text();
  EXPECT_EQ(trimmed(box, 10), "Max: 16.5") << box.Text();

  // Over a loaded 3 x 3 set, whose column 1 was the sample: it is now the
  // pasted 1..8, mean 4.5.
  TableRun loaded;
  loaded.dir.Write("A.FMA", AsText(ValueFile(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 90})));
  loaded.dir.Write("clipboard.txt", table);
  const play::WindowText& over = loaded.Play("1O{Enter}U1{Enter}{Ctrl-V}S").Window(3);
  EXPECT_EQ(trimmed(over, 4), "Items: 8") << over.Text();
  EXPECT_EQ(trimmed(over, 10), "Max:   8.000") << over.Text();
  EXPECT_EQ(trimmed(over, 14), "Mean:   4.500") << over.Text();
}

// The sheet of the report: labels with a comma, copied and pasted back.
TEST(SpreadsheetScenario, ACopyPastesBackAsTheSameSheet) {
  const char* labels[] = {"a,b,c", "a;b;c", "say \"hi\"", " x "};
  for (const char* label : labels) {
    TableRun run;
    const std::string keys =
        std::string("2R3{Enter}E1{Enter}2{Enter}3{Enter}4{Enter}5{Enter}6{Enter}") +
        "{Esc}LL{Ctrl-Y}" + label + "{Enter}{Esc}{Alt-A}{snap copied}{Ctrl-V}";
    const play::PlayResult& r = run.Play(keys);
    const play::ScreenText copied = r.Snap("copied");
    EXPECT_EQ(run.Message(), "pasted 3x2 at R1C1") << label;
    EXPECT_TRUE(r.Contains(3, "Rows: 3    Cols: 2")) << label << "\n" << r.Window(3).Text();
    // Cell for cell and label for label what the copy was taken from.
    for (int row = 1; row <= copied.Window(2).rows; ++row)
      EXPECT_EQ(r.Window(2).Row(row), copied.Window(2).Row(row)) << label << " row " << row;
    EXPECT_TRUE(r.Contains(2, "3.000       4.000")) << label << "\n" << run.Grid();
  }
}

// A label holding semicolons written by Alt-D loads back as it was.
TEST(SpreadsheetScenario, ACsvWrittenLoadsBackExactly) {
  TableRun run;
  run.Play(
      "2R3{Enter}E1{Enter}2{Enter}3{Enter}4{Enter}5{Enter}6{Enter}{Esc}LLa;b;c{Enter}{Esc}"
      "{snap before}{Alt-D}{Ctrl-Y}SEMI{Enter}{snap written}O{Enter}Y");
  EXPECT_EQ(play::Trimmed(run.result.Snap("written").Window(3).Row(29)), "wrote SEMI.CSV");
  EXPECT_EQ(run.dir.Read("SEMI.CSV"), "\"a;b;c\",Column   2\r\n1,2\r\n3,4\r\n5,6\r\n");
  EXPECT_EQ(run.Message(), "");
  EXPECT_TRUE(run.result.Contains(3, "Rows: 3    Cols: 2")) << run.result.Window(3).Text();
  EXPECT_TRUE(run.result.Contains(2, "a;b;c     Column   2")) << run.Grid();
  EXPECT_TRUE(run.result.Contains(2, "5           6")) << run.Grid();
}

// Alt-D writes the typed name, case and all, beside the set loaded from a
// directory of the chooser, and says which file it wrote.
TEST(SpreadsheetScenario, AnExportKeepsItsNameAndGoesBesideTheLoadedSet) {
  TableRun run;
  std::filesystem::create_directory(run.dir.File("CLASS"));
  run.dir.Write("CLASS/HEIGHTS.CSV", Heights);
  // "..", then CLASS: into it, and the one file there.
  run.Play("2O{Right}{Enter}{Enter}{Alt-D}heights_export_2026{Enter}");
  EXPECT_EQ(run.Message(), "wrote heights_~.csv");
  EXPECT_EQ(run.dir.Read("CLASS/heights_export_2026.csv"),
            "Height,Arm span\r\n162.7,160.1\r\n170.2,171\r\n158.4,157.9\r\n");
  EXPECT_FALSE(run.dir.Exists("heights_export_2026.csv"));
  EXPECT_FALSE(run.dir.Exists("HEIGHTS_.CSV"));
}

TEST(SpreadsheetScenario, ExportNamesWithSpacesAccentsAndLength) {
  const std::string n200(200, 'n'), n240(240, 'n');
  const struct {
    std::string typed;
    std::string file;  // the host name written, empty for none
    std::string message;
  } cases[] = {
      {"class 3b", "class 3b.csv", "wrote class 3b.csv"},
      {"Mixed.Csv", "Mixed.Csv", "wrote Mixed.Csv"},
      {n200, n200 + ".csv", "wrote nnnnnnnn~.csv"},
      {n240, "", "name too long"},
      {"a*b", "", "cannot open file"},
  };
  for (const auto& c : cases) {
    TableRun run;
    run.Play("2{Alt-D}" + c.typed + "{Enter}");
    EXPECT_EQ(run.Message(), c.message) << c.typed;
    if (!c.file.empty()) {
      EXPECT_EQ(run.dir.Read(c.file).substr(0, 21), "Column   1,Column   2") << c.typed;
    }
    // Nothing else was written (the clipboard file aside).
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(run.dir.Path()))
      files += entry.path().filename() != "clipboard.txt";
    EXPECT_EQ(files, c.file.empty() ? 0 : 1) << c.typed;
  }
  // Accents come from a host name offered back (the entry types ASCII): the
  // name of the set loaded, with more typed after it.
  TableRun accents;
  accents.dir.Write("caf\xC3\xA9.csv", "x\n1.5\n");
  accents.Play("2O{Enter}{Alt-D}{End}_copie{Enter}");
  EXPECT_EQ(accents.Message(), "wrote caf\xC3\xA9_cop~.csv");
  EXPECT_EQ(accents.dir.Read("caf\xC3\xA9_copie.csv"), "x\r\n1.5\r\n");
}

TEST(SpreadsheetScenario, AnExportAsksBeforeReplacingAFile) {
  TableRun run;
  run.dir.Write("OLD.CSV", "kept\r\n");
  run.dir.Write("OTHER.FMA", "");
  // OTHER exists only as a data set: no question for the CSV.
  run.Play(
      "2{Alt-D}OTHER{Enter}{snap other}{Alt-D}OLD{Enter}{snap asked}N{snap "
      "declined}{Alt-D}OLD{Enter}Y");
  EXPECT_EQ(play::Trimmed(run.result.Snap("other").Window(3).Row(29)), "wrote OTHER.CSV");
  EXPECT_TRUE(run.result.Snap("asked").Contains(2, "it exists; OK? Y/N"));
  EXPECT_EQ(play::Trimmed(run.result.Snap("declined").Window(3).Row(29)), "");
  EXPECT_EQ(run.Message(), "wrote OLD.CSV");
  EXPECT_EQ(run.dir.Read("OLD.CSV").substr(0, 10), "Column   1");
}

// Files that are no table, or not one the sheet can take: a message, and the
// sheet the menu gave stays as it was.
TEST(SpreadsheetScenario, BadTablesAreToldAndChangeNothing) {
  const struct {
    std::string text;
    std::string message;
    std::string rowsAndColumns;
  } cases[] = {
      {"Name,Town\r\nAnna,Lyon\r\nBob,Oslo\r\n", "CSV has no numbers", "Rows: 24   Cols: 2"},
      {"Name\nAnna\nBob\n", "CSV has no numbers", "Rows: 24   Cols: 2"},
      {"x;y\n1,5;2.25\n3;4\n", "mixed decimal marks", "Rows: 2    Cols: 2"},
      // Unquoted names holding a comma: the rows are ragged; told at the first
      // cell that is not a number.
      {"Student,Height,Arm span\nAnna,162.7,160.1\nSmith, J,158.0,157.5\n", "bad cell R2 C1",
       "Rows: 2    Cols: 3"},
      {std::string(17 << 20, '7'), "CSV rows too long", "Rows: 24   Cols: 2"},
  };
  for (const auto& c : cases) {
    TableRun run;
    run.dir.Write("T.CSV", c.text);
    const play::PlayResult& r = run.Play("2O{Enter}");
    EXPECT_EQ(run.Message(), c.message) << c.message;
    EXPECT_TRUE(r.Contains(3, c.rowsAndColumns)) << c.message << "\n" << r.Window(3).Text();
  }
}

// A file of a terabyte (sparse: it takes no room) is read only as far as its
// first bytes show it is no table.
TEST(SpreadsheetScenario, AHugeFileIsNotReadWhole) {
  TableRun run;
  run.dir.Write("HUGE.CSV", "");
  ASSERT_EQ(truncate(run.dir.File("HUGE.CSV").c_str(), off_t{1} << 40), 0);
  const play::PlayResult& r = run.Play("2O{Enter}");
  EXPECT_EQ(run.Message(), "not a CSV text file");
  EXPECT_TRUE(r.Contains(3, "Rows: 24   Cols: 2")) << r.Window(3).Text();
  // Text rows past those the sheet holds are not read either.
  TableRun rows;
  std::string text = "x,y\n";
  for (int i = 1; i <= 300; ++i) text += std::to_string(i) + ",1.5\n";
  rows.dir.Write("ROWS.CSV", text);
  ASSERT_EQ(truncate(rows.dir.File("ROWS.CSV").c_str(), off_t{1} << 40), 0);
  const play::PlayResult& cut = rows.Play("2O{Enter}");
  EXPECT_EQ(rows.Message(), "table cut to 200x20");
  EXPECT_TRUE(cut.Contains(3, "Rows: 200  Cols: 2")) << cut.Window(3).Text();
}

TEST(SpreadsheetScenario, APasteBiggerThanTheSheetIsCut) {
  std::string table;
  for (int i = 1; i <= 250; ++i) {
    for (int j = 1; j <= 25; ++j) table += (j > 1 ? "\t" : "") + std::to_string(i * 100 + j);
    table += "\n";
  }
  TableRun run;
  run.dir.Write("clipboard.txt", table);
  const play::PlayResult& r = run.Play("2{Ctrl-V}");
  EXPECT_EQ(run.Message(), "table cut to 200x20");
  EXPECT_TRUE(r.Contains(3, "Rows: 200  Cols: 20")) << r.Window(3).Text();
  TableRun text;
  text.dir.Write("clipboard.txt", "Name\tTown\nAnna\tLyon\n");
  text.Play("2{Ctrl-V}");
  EXPECT_EQ(text.Message(), "no numbers to paste");
  EXPECT_TRUE(text.result.Contains(3, "Rows: 24   Cols: 2")) << text.result.Window(3).Text();
}

}  // namespace
