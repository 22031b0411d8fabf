// The directory browser and the "File as" box driven by key scripts on a
// headless display, read back from the screen's pixels.
#include <gtest/gtest.h>

#include <string>

#include "filechooser/scripted_screen.h"
#include "filechooser/temp_tree.h"
#include "platform/files.h"
#include "ui/filechooser.h"
#include "ui/messages.h"

namespace {

using testtree::TempTree;

// The browser's box in ScreenWindow 2 of the 640x480 display (56 x 29 cells):
// columns 14..43, rows 7..22; entries from column 15, row 9.
constexpr int BoxLeft = 14, BoxTop = 7;
constexpr int EntryColumn = BoxLeft + 1, FirstEntryRow = BoxTop + 2;

class ChooserScreenTest : public testtree::ScriptedScreenTest {
 protected:
  void SetUp() override {
    ScriptedScreenTest::SetUp();
    InitFileChooser();
    tree.File("notes.fma");
    tree.File("sales.fma", "values");
    tree.File("sub/inner.fma");
    tree.File("sub/deeper/x.fma");
    FileDirectory = tree.Dir();
  }
  std::string Entry(const std::string& snap, int index) {
    int row = FirstEntryRow + (index - 1) / 3, column = EntryColumn + ((index - 1) % 3) * 10;
    std::string cell = Row(snap, row, column, 8);
    return cell.substr(0, cell.find_last_not_of(' ') + 1);
  }
  std::string DirLine(const std::string& snap) { return Row(snap, BoxTop + 1, BoxLeft + 1, 28); }
  std::string Footer(const std::string& snap) {
    std::string row = Row(snap, BoxTop + 14, BoxLeft + 1, 28);
    return row.substr(0, row.find_last_not_of(' ') + 1);
  }
  static std::string Trimmed(const std::string& row) {
    return row.substr(0, row.find_last_not_of(' ') + 1);
  }
  TempTree tree;
};

TEST_F(ChooserScreenTest, ShowsTheListAndChoosesWithEnter) {
  Start("{snap list}{Right}{Enter}");
  ChooseFile("FMA");
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(FileBaseName, "sales");
  EXPECT_EQ(FileDirectory, tree.Dir());
  // The name the caller builds opens the user's lower-case file.
  EXPECT_TRUE(files::FileExists(FileDirectory + FileBaseName + ".FMA"));

  // Files come first, then "..", then subdirectories, so the number of files decides how many key
  // presses reach a directory.
  EXPECT_EQ(Entry("list", 1), "notes");
  EXPECT_EQ(Entry("list", 2), "sales");
  EXPECT_EQ(Entry("list", 3), "..");
  EXPECT_EQ(Entry("list", 4), "sub");
  EXPECT_EQ(DirLine("list").substr(0, 4), "Dir:");
  std::string hint = Row("list", BoxTop + 14, BoxLeft + 1, 28);
  // The text fills 28 screen cells but is longer in bytes, as each arrow takes three in UTF-8.
  EXPECT_EQ(hint, "←↑↓→    ENTER choice     Esc");
}

TEST_F(ChooserScreenTest, DescendsAndComesBackUpWithNormalisedPaths) {
  // Entry 4 is "sub"; inside it, entry 1 "inner", 2 "..", 3 "deeper".
  Start(
      "{Right}{Right}{Right}{Enter}{snap inside}{Right}{Enter}{snap back}"
      "{Down}{Enter}{Right}{Right}{Enter}{Enter}");
  // The highlight returns to entry 1 whenever a directory is entered, so the key counts start
  // afresh each time: one Right inside "sub" lands on "..".
  ChooseFile("FMA");
  EXPECT_EQ(Entry("inside", 1), "inner");
  EXPECT_EQ(Entry("inside", 2), "..");
  EXPECT_EQ(Entry("inside", 3), "deeper");
  EXPECT_NE(DirLine("inside").find("/sub/"), std::string::npos) << DirLine("inside");
  EXPECT_EQ(Entry("back", 1), "notes");
  EXPECT_EQ(DirLine("back").find("/sub/"), std::string::npos) << DirLine("back");
  // Down from entry 1 is entry 4 ("sub"), then "deeper" and its only file.
  EXPECT_EQ(MessageNumber, 0);
  // Going up and down again must leave no "sub/.." in the path, hence the comparison with the
  // plain directory.
  EXPECT_EQ(FileDirectory, tree.Dir("sub/deeper"));
  EXPECT_EQ(FileBaseName, "x");
}

TEST_F(ChooserScreenTest, DTypesADirectoryEvenOneLongerThanTheField) {
  tree.File("a_rather_long_directory_name/inside/typed.fma");
  std::string typed = tree.Path("a_rather_long_directory_name/inside");
  Start("D" + typed + "{Enter}{snap typed}{Enter}");
  ChooseFile("FMA");
  EXPECT_EQ(Entry("typed", 1), "typed");
  // Typed in upper case, the directory is shown as it is spelt on disk.
  EXPECT_EQ(DirLine("typed"), "Dir: ...rectory_name/inside/");
  EXPECT_EQ(FileDirectory, tree.Dir("a_rather_long_directory_name/inside"));
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(FileBaseName, "typed");
  EXPECT_TRUE(files::FileExists(FileDirectory + FileBaseName + ".FMA"));
}

TEST_F(ChooserScreenTest, EscChoosesNothingAndRestoresTheScreen) {
  FileBaseName = "KEEP";
  Start("{Down}{Esc}");
  // Copied after Start and before the browser opens, so it holds the picture that Esc has to bring
  // back.
  auto before = shelltest::ScreenCopy();
  ChooseFile("FMA");
  EXPECT_EQ(MessageNumber, 12);
  EXPECT_EQ(FileBaseName, "KEEP");
  EXPECT_EQ(shelltest::ScreenCopy(), before);
}

// A directory that is gone lists only "..", says so on the message line,
// and still takes D; the message goes once a directory is listed.
TEST_F(ChooserScreenTest, AVanishedDirectoryListsTheWayBackAndStillTakesD) {
  FileDirectory = tree.Dir("vanished");
  Start("{snap empty}{Down}{Right}D{Ctrl-Y}" + tree.Path() + "{Enter}{snap typed}{Enter}");
  ChooseFile("FMA");
  EXPECT_EQ(Entry("empty", 1), "..");
  for (int i = 2; i <= 3; ++i) EXPECT_EQ(Entry("empty", i), "") << i;
  EXPECT_EQ(Trimmed(menuColumn.at("empty").back()), "no such directory");
  EXPECT_EQ(Trimmed(menuColumn.at("typed").back()), "");
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(FileBaseName, "notes");
}

TEST_F(ChooserScreenTest, ThirtySevenEntriesScrollByOneRow) {
  TempTree many;
  // Counting from 101 keeps the names equally long, so their alphabetical order is also their
  // numeric order.
  for (int i = 1; i <= 36; ++i) many.File("f" + std::to_string(100 + i) + ".fma");
  FileDirectory = many.Dir();  // 36 files and ".."
  std::string downs;
  for (int i = 0; i < 11; ++i) downs += "{Down}";
  Start("{snap first}" + downs + "{snap row12}{Down}{snap scrolled}{Esc}");
  ChooseFile("FMA");
  EXPECT_EQ(Entry("first", 1), "f101");
  EXPECT_EQ(Entry("first", 36), "f136");
  EXPECT_EQ(Entry("row12", 1), "f101");
  // Twelve rows of three are visible. Eleven Downs reach entry 34 in the last row without
  // scrolling; the twelfth goes to entry 37 in row 13. The window moves by three entries, so it
  // starts at entry 4 and shows entry 37 in slot 34.
  EXPECT_EQ(Entry("scrolled", 1), "f104");
  EXPECT_EQ(Entry("scrolled", 34), "..");
}

TEST_F(ChooserScreenTest, AThousandFilesShowTheFirst108AndUpWrapsToTheEnd) {
  TempTree many;
  for (int i = 0; i < 1000; ++i) many.File("g" + std::to_string(1000 + i) + ".fma");
  FileDirectory = many.Dir();
  // Up from entry 1 keeps the column and wraps to the last of the 36 rows, whose first entry is 35
  // * 3 + 1 = 106. Entry n is file g(999 + n).
  Start("{Up}{snap end}{Enter}");
  ChooseFile("FMA");
  EXPECT_EQ(Entry("end", 1), "g1072");   // first shown entry 73
  EXPECT_EQ(Entry("end", 36), "g1107");  // entry 108, the last listed
  EXPECT_EQ(FileBaseName, "g1105");      // entry 106
}

TEST_F(ChooserScreenTest, ALongHostNameIsShownShortAndStillOpens) {
  tree.File("Monthly_Sales_2024.fma", "long");
  tree.File("a@b.fma");
  Start(
      "{snap list}{Right}{snap long}{Right}{snap short}{Right}{Right}{Right}{snap dir}"
      "{Left}{Left}{Left}{Enter}");
  ChooseFile("FMA");
  EXPECT_EQ(Entry("list", 1), "a@b");
  EXPECT_EQ(Entry("list", 2), "Monthl~1");
  EXPECT_EQ(Entry("list", 3), "notes");
  // The row under the list: the key hint, or the whole name of a shortened
  // entry under the cursor.
  EXPECT_EQ(Footer("list"), "←↑↓→    ENTER choice     Esc");
  EXPECT_EQ(Footer("long"), "Monthly_Sales_2024.fma");
  EXPECT_EQ(Footer("short"), "←↑↓→    ENTER choice     Esc");
  EXPECT_EQ(Footer("dir"), "←↑↓→    ENTER choice     Esc");  // "sub" is shown whole
  // Right twice chose entry 3; now choose entry 2, the long name.
  FileDirectory = tree.Dir();
  Start("{Right}{Enter}");
  ChooseFile("FMA");
  EXPECT_EQ(FileBaseName, "Monthly_Sales_2024");
  std::string path = files::ResolvePath(FileDirectory + FileBaseName + ".FMA");
  EXPECT_EQ(path, tree.Path("Monthly_Sales_2024.fma"));
}

// ---------------------------------------------------------------------------
// "File as"

class FileAsTest : public ChooserScreenTest {};

TEST_F(FileAsTest, ATypedExtensionIsDroppedAndNothingIsWritten) {
  // Counted before and after, because choosing a name must not create the file.
  int entries = tree.EntryCount();
  Start(tree.Path() + "/NEWDATA.XYZ{Enter}");
  FileAs();
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(FileBaseName, "NEWDATA");
  // The directory offered (raised to upper case by the entry) keeps its host
  // spelling.
  EXPECT_EQ(FileDirectory, tree.Dir());
  EXPECT_EQ(tree.EntryCount(), entries);
}

TEST_F(FileAsTest, AnExistingNameOfAnyExtensionAsksFirst) {
  tree.File("survey.txt");
  FileBaseName = "SURVEY";
  // The offered name SURVEY matches survey.txt in spite of its letter case and extension. N gives
  // message 10; the second run accepts the same offer with Y.
  Start("{snap offered}{Enter}{snap asked}N");
  FileAs();
  EXPECT_EQ(MessageNumber, 10);
  EXPECT_NE(Row("offered", 14).find("File as"), std::string::npos);
  bool asked = false;
  // Every text row is searched, so the test does not depend on where the question appears.
  for (int r = 1; r <= 29; ++r)
    asked |= Row("asked", r).find("it exists; OK? Y/N") != std::string::npos;
  EXPECT_TRUE(asked);

  Start("{Enter}Y");
  FileAs();
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(FileBaseName, "SURVEY");
}

TEST_F(FileAsTest, EmptyAndUnusableNames) {
  Start("{Ctrl-Y}{Enter}");
  FileAs();
  EXPECT_EQ(MessageNumber, 12);

  FileDirectory = tree.Dir();
  // Known values are set first, to show that a refused name changes neither the directory nor the
  // base name.
  FileBaseName = "GOOD";
  Start(tree.Path() + "/A*B{Enter}");
  FileAs();
  EXPECT_EQ(MessageNumber, 14);
  EXPECT_EQ(FileDirectory, tree.Dir());
  EXPECT_EQ(FileBaseName, "GOOD");
}

TEST_F(FileAsTest, ALongNameChosenInTheBrowserIsOfferedBackWhole) {
  tree.File("Monthly_Sales_2024.fma");
  FileBaseName = "Monthly_Sales_2024";
  // The file already exists, so the Y answers the question about replacing it. The edited name
  // below is new and is accepted without one.
  Start("{Enter}Y");
  FileAs();
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(FileBaseName, "Monthly_Sales_2024");

  Start("{End}{Backspace}5{Enter}");  // a new long name keeps 8 characters
  FileAs();
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(FileBaseName, "MONTHLY_");
}

TEST_F(FileAsTest, ADirectoryLongerThanTheFieldIsKeptWhole) {
  std::string deep = "a_first_long_directory/a_second_long_directory/and_a_third_one";
  tree.Directory(deep);
  FileDirectory = tree.Dir(deep);
  FileBaseName = "DATA";
  // The three levels make up 62 characters and the temporary path adds the rest, which varies by
  // machine, so the needed length is asserted first.
  ASSERT_GT(FileDirectory.size(), 79u);
  Start("{Enter}");
  FileAs();
  EXPECT_EQ(MessageNumber, 0);
  // Both sides are compared in host spelling, so a directory left in another letter case still
  // matches.
  EXPECT_EQ(files::ResolvePath(FileDirectory), tree.Dir(deep));
  EXPECT_EQ(FileBaseName, "DATA");
}

TEST(FreeDiskSpace, MeasuresTheDirectoryOrItsNearestParent) {
  TempTree tree;
  FileDirectory = tree.Dir();
  EXPECT_GT(FreeDiskSpace(), 0);
  // None of these three levels exists, so the measurement has to climb to the tree's root; the
  // empty directory below must give a figure too.
  FileDirectory = tree.Dir("not/yet/made");
  EXPECT_GT(FreeDiskSpace(), 0);
  FileDirectory.clear();
  EXPECT_GT(FreeDiskSpace(), 0);
}

}  // namespace
