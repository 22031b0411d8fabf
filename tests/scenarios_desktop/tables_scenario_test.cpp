// CSV files and the clipboard through the whole program: "2" opens the
// Two-Variable Menu, "O" the file chooser (which lists .CSV files too), Alt-D
// writes the sheet as CSV, Ctrl-V pastes the clipboard's table and Alt-A
// copies the sheet; the headless clipboard is a file (--clipboard).
#include <gtest/gtest.h>

#include <string>

#include "scenarios_desktop/table_run.h"

namespace {

using namespace testfiles;

TEST(TablesScenario, CsvFilesOfEachSeparatorLoadIntoTheSheet) {
  const char* texts[] = {"Height,Weight\r\n1.5,60\r\n2.25,-70\r\n3,1e-5\r\n",
                         "Height;Weight\n1.5;60\n\n2.25;-70\n3;1E-5\n",
                         "\xEF\xBB\xBFHeight\tWeight\n1.5\t60\n2.25\t-70\n3\t0.00001"};
  for (const char* text : texts) {
    TableRun run;
    run.dir.Write("SURVEY.CSV", text);
    const play::PlayResult& r = run.Play("2O{Enter}");
    const play::WindowText& grid = r.Window(2);
    EXPECT_TRUE(grid.Contains("Data SURVEY is")) << grid.Text();
    // Shown with the most decimals a cell has (1e-5: five).
    EXPECT_TRUE(grid.Contains("Height     Weight")) << grid.Text();
    EXPECT_TRUE(grid.Contains("2.25000  -70.00000")) << grid.Text();
    EXPECT_TRUE(grid.Contains("3.00000    0.00001")) << grid.Text();
    EXPECT_TRUE(r.Contains(3, "Rows: 3    Cols: 2")) << r.Window(3).Text();
    EXPECT_EQ(run.MessageLine(), std::string(19, ' '));
  }
}

TEST(TablesScenario, TheChooserShowsCsvFilesWithTheirExtension) {
  TableRun run;
  run.dir.Write("SALES.CSV", "1,2\n");
  run.dir.Write("SALES.FMA", AsText(ValueFile(1, 2, {1, 2})));
  run.dir.Write("A.CSV", "1,2\n");
  const play::PlayResult& r = run.Play("2O");
  EXPECT_TRUE(r.Contains(2, "A.CSV")) << r.Window(2).Text();
  EXPECT_TRUE(r.Contains(2, "SA~1.CSV")) << r.Window(2).Text();
  EXPECT_TRUE(r.Contains(2, "SALES ")) << r.Window(2).Text();
}

TEST(TablesScenario, BadInputIsToldOnTheMessageLine) {
  std::string tooMany;
  for (int i = 1; i <= 250; ++i) tooMany += std::to_string(i) + "\n";
  const struct {
    std::string text;
    std::string message;
    std::string rowsAndColumns;  // the menu's counts afterwards
  } cases[] = {
      {"x,y\n1,abc\n2,NaN\n3,1e5000\n", "3 bad cells, R1C2", "Rows: 3    Cols: 2"},
      {"x,y\n1,2\n3,oops\n", "bad cell R2 C2", "Rows: 2    Cols: 2"},
      {"1,2\n3\n4,5\n", "ragged rows from 2", "Rows: 3    Cols: 2"},
      {tooMany, "table cut to 200x20", "Rows: 200  Cols: 1"},
      // Nothing loads: the sheet keeps the size the menu gave it.
      {std::string("\x89PNG\r\n\x1a\n\0\0", 10), "not a CSV text file", "Rows: 24   Cols: 2"},
      {"only,labels\n", "CSV has no rows", "Rows: 24   Cols: 2"},
  };
  for (const auto& c : cases) {
    TableRun run;
    run.dir.Write("T.CSV", c.text);
    const play::PlayResult& r = run.Play("2O{Enter}");
    EXPECT_EQ(run.MessageLine(), c.message + std::string(19 - c.message.size(), ' ')) << c.message;
    EXPECT_TRUE(r.Contains(3, c.rowsAndColumns)) << c.message << "\n" << r.Window(3).Text();
  }
}

// A data set written as CSV and read back is the same data set, to the last
// bit: its values file saved again has the very same bytes.
TEST(TablesScenario, CsvRoundTripKeepsEveryValueExactly) {
  TableRun run;
  const Bytes values =
      ValueFile(3, 2, {0.1L, 1.0L / 3, -2.5e-300L, 123456789.123456789L, 1e1000L, -0.0L});
  const Bytes fma = values + Reals({7, 3});
  run.dir.Write("SURVEY.FMA", AsText(fma));
  run.dir.Write("SURVEY.TXT", AsText(Labels({"Height", "Weight, kg"})));
  // Old; Alt-D offers SURVEY and writes SURVEY.CSV beside it. Then Old
  // again, the CSV (listed first), discard the loaded work, and save as BACK.
  run.Play("2O{Enter}{Alt-D}{Enter}{snap written}O{Enter}Y{Ctrl-S}{Ctrl-Y}BACK{Enter}");
  EXPECT_TRUE(run.result.Snap("written").Contains(3, "wrote SURVEY.CSV"));
  const std::string csv = run.dir.Read("SURVEY.CSV");
  EXPECT_EQ(csv.substr(0, csv.find('\n') + 1), "Height,\"Weight, kg\"\r\n");
  // The CSV brings its own format: the most places there are (20), the
  // widest field (23).
  EXPECT_EQ(run.dir.Read("BACK.FMA"), AsText(values + Reals({23, 20})));
}

// Hostile files: each loads what it can, says what it could not, and leaves
// only finite numbers in the sheet (read back through the clipboard).
TEST(TablesScenario, HostileFilesLeaveOnlyFiniteValues) {
  std::string huge = "\xEF\xBB\xBF\"a, b\";\"c\"\"d\"\r\n\r\n";
  while (huge.size() < (10u << 20)) huge += "1e5000;NaN\r\n-2.5;\"3,5\"\r\n";
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {huge, "table cut to 200x20"},
      {"x,y\n\n1,inf\n\n-0,1e-5000\n2,\"4\"\n",
       "2 bad cells, R1C2"},  // a quoted "4" in a data row is a number
  };
  for (const auto& c : cases) {
    TableRun run;
    run.dir.Write("H.CSV", c.text);
    run.Play("2O{Enter}{snap loaded}{Alt-A}");
    EXPECT_EQ(run.result.Snap("loaded").Window(3).Row(29),
              c.message + std::string(19 - c.message.size(), ' '));
    const std::string copied = run.dir.Read("clipboard.txt");
    ASSERT_FALSE(copied.empty());
    const std::string body = copied.substr(copied.find('\n') + 1);
    EXPECT_EQ(body.find_first_not_of("0123456789.-e+\t\n"), std::string::npos) << body;
  }
}

TEST(TablesScenario, PasteGrowsTheSheetFromTheCursor) {
  TableRun run;
  run.dir.Write("clipboard.txt", "A\tB\tC\n1\t2\t3\n4\t5\t6\n");
  // A sheet that holds work (a 7 typed into its last row); at the menu the
  // table goes in at the first shown cell, in the editor at its cursor.
  const play::PlayResult& r =
      run.Play("2E{End}7{Enter}{Esc}{Ctrl-V}{snap menu}E{Down}{Down}{Right}{Ctrl-V}{snap editor}");
  const play::ScreenText menu = r.Snap("menu");
  EXPECT_TRUE(menu.Contains(3, "pasted 2x3 at R1C1")) << menu.Window(3).Text();
  EXPECT_TRUE(menu.Contains(3, "Rows: 24   Cols: 3")) << menu.Window(3).Text();
  EXPECT_TRUE(menu.Contains(2, "A        B        C")) << menu.Window(2).Text();
  EXPECT_TRUE(menu.Contains(2, "1.000    2.000    3.000")) << menu.Window(2).Text();
  const play::ScreenText editor = r.Snap("editor");
  EXPECT_TRUE(editor.Contains(3, "pasted 2x3 at R3C2")) << editor.Window(3).Text();
  // Rows 3 and 4 from column 2 on; the labels of columns 2..4 are the table's.
  EXPECT_TRUE(editor.Contains(2, "A        A        B        C")) << editor.Window(2).Text();
  EXPECT_TRUE(editor.Contains(2, "0.000    4.000    5.000    6.000")) << editor.Window(2).Text();
}

TEST(TablesScenario, PasteOfNothingUsableSaysSo) {
  TableRun run;
  run.dir.Write("clipboard.txt", "");
  run.Play("2{Ctrl-V}");
  EXPECT_EQ(run.MessageLine(), "clipboard: no rows ");
  // A clipboard that cannot be read (here: its file is missing) is said in
  // words that fit the message line, and the sheet stays as it was.
  TableRun unreadable;
  const play::PlayResult& r = unreadable.Play("2{Ctrl-V}");
  EXPECT_EQ(unreadable.MessageLine(), "clipboard not read ");
  EXPECT_TRUE(r.Contains(3, "Rows: 24   Cols: 2")) << r.Window(3).Text();
}

TEST(TablesScenario, CopyPutsTheSheetOnTheClipboardTabSeparated) {
  TableRun run;
  run.dir.Write("S.CSV", "Height,Weight\n1.5,60\n0.1,-7e-9\n");
  run.Play("2O{Enter}{Alt-A}");
  EXPECT_EQ(run.dir.Read("clipboard.txt"), "Height\tWeight\n1.5\t60\n0.1\t-7e-09\n");
  EXPECT_EQ(run.MessageLine(), "done               ");
}

TEST(TablesScenario, TheKeyListsNameTheNewKeys) {
  TableRun run;
  const play::PlayResult& r = run.Play("2{Ctrl-K}{snap ctrl}{Esc}{Alt-K}");
  EXPECT_TRUE(r.Snap("ctrl").Contains(3, "Ctrl-V paste table")) << r.Snap("ctrl").Window(3).Text();
  EXPECT_TRUE(r.Contains(3, "Alt-All to clipbd")) << r.Window(3).Text();
  EXPECT_TRUE(r.Contains(3, "Alt-Data to CSV")) << r.Window(3).Text();
  // The main menu, which holds no sheet, does not list them.
  const play::PlayResult& main = run.Play("{Ctrl-K}");
  EXPECT_FALSE(main.Contains(3, "Ctrl-V paste table"));
}

}  // namespace
