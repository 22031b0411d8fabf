// The file chooser's model: which entries are listed and in what order, how
// they are shown, the cursor and scroll rules, and typed "File as" names.
#include "ui/filechooser_model.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filechooser/temp_tree.h"

namespace {

using testtree::TempTree;

// Flattens a listing to plain strings, with a slash after each directory, so that one vector
// comparison checks order, names and entry kinds together.
std::vector<std::string> Names(const std::vector<ChooserEntry>& entries) {
  std::vector<std::string> names;
  for (const ChooserEntry& e : entries) names.push_back(e.name + (e.isDirectory ? "/" : ""));
  return names;
}

// The first group holds entries whose extension matches, ignoring case, even a directory such as
// old.fma. The second holds the parent entry, names without an extension and the remaining
// directories: v1.2 stays because it is a directory, although its extension is not wanted.
// notes.txt and .hidden.fma must not appear at all.
TEST(ReadChooserList, WantedFilesFirstThenNamesWithoutExtensionAndDirectories) {
  TempTree tree;
  tree.File("sales.fma");
  tree.File("Beta.FMA");
  tree.File("notes.txt");
  tree.File("README");
  tree.File(".hidden.fma");
  tree.Directory("sub");
  tree.Directory("v1.2");
  tree.Directory("old.fma");
  EXPECT_EQ(Names(ReadChooserList(tree.Dir(), "FMA")),
            (std::vector<std::string>{"Beta.FMA", "old.fma/", "sales.fma", "../", "README", "sub/",
                                      "v1.2/"}));
}

// What the host keeps in its root is unknown, so only the absence of the two dot entries is
// checked.
TEST(ReadChooserList, TheRootHasNoParentEntry) {
  for (const ChooserEntry& e : ReadChooserList("/", "FMA")) {
    EXPECT_NE(e.name, "..");
    EXPECT_NE(e.name, ".");
  }
}

TEST(ReadChooserList, MissingOrUnreadableDirectoriesGiveAnEmptyList) {
  TempTree tree;
  EXPECT_TRUE(ReadChooserList(tree.Dir("gone"), "FMA").empty());
  tree.File("closed/a.fma");
  std::filesystem::permissions(tree.Path("closed"), std::filesystem::perms::none);
  if (geteuid() != 0) {  // permissions do not hold back root
    EXPECT_TRUE(ReadChooserList(tree.Dir("closed"), "FMA").empty());
  }
  // The TempTree destructor gives permissions back to the root only, so without this line it could
  // not read and empty the closed directory.
  std::filesystem::permissions(tree.Path("closed"), std::filesystem::perms::owner_all);
}

// Counting from 10000 gives each name five digits, so text order equals number order and the
// survivors are 10000 to 10107. The entries must be sorted before the cut, because a directory is
// read in no particular order. The parent entry belongs to the second group and falls behind the
// cut as well.
TEST(ReadChooserList, ThousandsOfEntriesAreCutTo108InNameOrder) {
  TempTree tree;
  for (int i = 0; i < 3000; ++i) tree.File("f" + std::to_string(10000 + i) + ".fma");
  std::vector<ChooserEntry> list = ReadChooserList(tree.Dir(), "FMA");
  ASSERT_EQ(list.size(), 108u);
  EXPECT_EQ(list.front().name, "f10000.fma");
  EXPECT_EQ(list.back().name, "f10107.fma");
}

// Only the last extension goes, so a.b.fma becomes a.b. Up to eight characters are shown whole; a
// longer name keeps seven and gets a tilde, as my_sales_2024 becomes my_sale~.
TEST(ShownEntryName, NameWithoutExtensionCutToTheCursorFrame) {
  struct Case {
    const char* name;
    const char* shown;
  } cases[] = {
      {"sales.fma", "sales"}, {"SALES.FMA", "SALES"},         {"..", ".."},
      {"README", "README"},   {"12345678.fma", "12345678"},   {"my_sales_2024.fma", "my_sale~"},
      {"a.b.fma", "a.b"},     {"directory_long", "directo~"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownEntryName({c.name, false}), c.shown) << c.name;
  // The base name loses its extension too but is not shortened, so it must not be swapped with the
  // shown form.
  EXPECT_EQ(EntryBaseName({"my_sales_2024.fma", false}), "my_sales_2024");
}

// Cursor and first count entries from 1. A delta of 1 moves one column and a delta of 3 one row;
// the last two fields are the expected view.
struct MoveCase {
  const char* what;
  int count, cursor, first, delta;
  int cursorAfter, firstAfter;
};

// The view holds 36 entries, and first is the start of a row: 1, 4, 7 and so on. Up from entry 1
// of 108 gives 1 - 3 + 108 = 106, which lies in row 36; with twelve rows shown, the top one is row
// 25, so first is 73. With two entries, 1 - 3 = -2 needs the count added twice to reach 2.
TEST(MoveChooserCursor, WrapsAroundAndScrollsByRowsOfThree) {
  const MoveCase cases[] = {
      {"Down from the last shown row scrolls one row", 37, 34, 1, 3, 37, 4},
      {"Up from entry 1 wraps to the end", 37, 1, 1, -3, 35, 1},
      {"Right from the last entry wraps to entry 1", 37, 37, 4, 1, 1, 1},
      {"Left from entry 1 goes to the last", 37, 1, 1, -1, 37, 4},
      {"Up from entry 1 of 108 shows the end", 108, 1, 1, -3, 106, 73},
      {"Down within the view does not scroll", 37, 2, 1, 3, 5, 1},
      {"a single entry stays put", 1, 1, 1, 3, 1, 1},
      {"two entries wrap more than once", 2, 1, 1, -3, 2, 1},
  };
  for (const MoveCase& c : cases) {
    ChooserView view{c.cursor, c.first};
    MoveChooserCursor(view, c.delta, c.count);
    EXPECT_EQ(view.cursor, c.cursorAfter) << c.what;
    EXPECT_EQ(view.first, c.firstAfter) << c.what;
  }
  ChooserView empty;
  // With no entries, adding the count could never bring the cursor into range, so zero needs its
  // own way out.
  MoveChooserCursor(empty, 3, 0);
  EXPECT_EQ(empty.cursor, 1);
}

// Places are counted from the first shown entry, not from the cursor. Entry 39 is 35 places after
// entry 4: 35 / 3 gives row 11, and the remainder 2 gives column offset 20, the last place in the
// view.
TEST(ShownPlaces, ThreeColumnsOfTenCellsAndTwelveRows) {
  ChooserView view{1, 4};
  EXPECT_EQ(ShownColumnOffset(view, 4), 0);
  EXPECT_EQ(ShownColumnOffset(view, 6), 20);
  EXPECT_EQ(ShownRowOffset(view, 6), 0);
  EXPECT_EQ(ShownRowOffset(view, 39), 11);
  EXPECT_EQ(ShownColumnOffset(view, 39), 20);
}

TEST(EnterDirectory, GivesTheNormalisedFullPathWithItsSeparator) {
  TempTree tree;
  tree.Directory("Data/Inner");
  EXPECT_EQ(EnterDirectory(tree.Dir(), "Data"), tree.Dir("Data"));
  EXPECT_EQ(EnterDirectory(tree.Dir("Data/Inner"), ".."), tree.Dir("Data"));
  EXPECT_EQ(EnterDirectory(tree.Dir("Data"), "../Data/./Inner"), tree.Dir("Data/Inner"));
  // A typed upper-case directory leads to the host's own spelling.
  std::string upper = tree.Dir();
  for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  // Every part of the path was raised, the temporary root included, so each one has to be matched
  // without regard to case.
  EXPECT_EQ(EnterDirectory(upper, "DATA"), tree.Dir("Data"));
  EXPECT_EQ(EnterDirectory("/", ".."), "/");
}

TEST(FitDirectoryText, LongDirectoriesShowTheirEnd) {
  EXPECT_EQ(FitDirectoryText("/tmp/", 23), "/tmp/");
  // The text has 29 characters; three dots and its last 20 fill the width of 23 exactly.
  EXPECT_EQ(FitDirectoryText("/home/student/numbers/week12/", 23), "...dent/numbers/week12/");
  EXPECT_EQ(FitDirectoryText("/home/student/numbers/week12/", 23).size(), 23u);
  // Empty stays empty, since a separator added to it would name the root.
  EXPECT_EQ(WithTrailingSeparator(""), "");
  EXPECT_EQ(WithTrailingSeparator("/tmp"), "/tmp/");
  EXPECT_EQ(WithTrailingSeparator("/tmp/"), "/tmp/");
}

// The text splits after its last separator. A name is cut to eight characters unless it equals the
// current name, ignoring case; then the current spelling returns in full, which is why
// MY_SALES_2024 survives and MY_SALES_2025 does not.
TEST(SplitTypedFileName, DirectoryAndNameTheExtensionDropped) {
  struct Case {
    const char* text;
    const char* current;
    const char* directory;
    const char* baseName;
  } cases[] = {
      {"/A/B/SALES.FMA", "", "/A/B/", "SALES"},
      {"SALES.XYZ", "", "", "SALES"},
      {"EXPERIMENT1", "", "", "EXPERIME"},
      {"/D/MY_SALES_2024", "my_sales_2024", "/D/", "my_sales_2024"},
      {"/D/MY_SALES_2025", "my_sales_2024", "/D/", "MY_SALES"},
      {"/D/", "x", "/D/", ""},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    TypedFileName typed = SplitTypedFileName(c.text, "", c.current);
    EXPECT_EQ(typed.directory, c.directory) << c.text;
    EXPECT_EQ(typed.baseName, c.baseName) << c.text;
  }
}

// The directory and name offered back keep their host spelling when accepted
// (the entry raised them to upper case).
TEST(SplitTypedFileName, TheOfferedNameKeepsItsHostSpelling) {
  TypedFileName typed = SplitTypedFileName("/DATA/CLASS 7/MINE", "/data/Class 7/", "Mine");
  EXPECT_EQ(typed.directory, "/data/Class 7/");
  EXPECT_EQ(typed.baseName, "Mine");
  EXPECT_TRUE(typed.offeredName);
  typed = SplitTypedFileName("/DATA/CLASS 7/OTHER", "/data/Class 7/", "Mine");
  EXPECT_EQ(typed.directory, "/data/Class 7/");
  EXPECT_EQ(typed.baseName, "OTHER");
  EXPECT_FALSE(typed.offeredName);
  // The name matches but the directory does not, so this is not the offered file: the flag needs
  // both to match.
  typed = SplitTypedFileName("/ELSEWHERE/MINE", "/data/", "Mine");
  EXPECT_EQ(typed.directory, "/ELSEWHERE/");
  EXPECT_FALSE(typed.offeredName);
}

// Needs a file system that tells case apart, otherwise the second Mine file would just overwrite
// the first.
TEST(BaseNameAmbiguous, TwoHostNamesThatDifferOnlyByCase) {
  TempTree tree;
  tree.File("Mine.FMA");
  tree.File("MINE.FMA");
  tree.File("one.fma");
  tree.File("ONE.TXT");  // another extension: no doubt which file is which
  EXPECT_TRUE(BaseNameAmbiguous(tree.Dir(), "MINE"));
  EXPECT_FALSE(BaseNameAmbiguous(tree.Dir(), "ONE"));
  EXPECT_FALSE(BaseNameAmbiguous(tree.Dir(), "NONE"));
}

TEST(IsUsableBaseName, RefusesWildcardsControlAndHighBytes) {
  for (const char* good : {"SALES", "A-1_B", "MY DATA"})
    EXPECT_TRUE(IsUsableBaseName(good)) << good;
  for (const char* bad : {"", ".", "..", "A*", "WHO?", "TAB\tX", "PI\xE3"})
    EXPECT_FALSE(IsUsableBaseName(bad)) << bad;
}

TEST(BaseNameExists, AnyExtensionAndAnyKindOfEntryCounts) {
  TempTree tree;
  tree.File("sales.txt");
  tree.Directory("survey");
  EXPECT_TRUE(BaseNameExists(tree.Dir(), "SALES"));
  EXPECT_TRUE(BaseNameExists(tree.Dir(), "SURVEY"));
  // The whole base name has to match; a mere beginning of one does not count.
  EXPECT_FALSE(BaseNameExists(tree.Dir(), "SALE"));
  EXPECT_FALSE(BaseNameExists(tree.Dir("missing"), "SALES"));
  // Pipes and links count too, also a link that leads nowhere.
  ASSERT_EQ(mkfifo(tree.Path("PIPE.FMA").c_str(), 0600), 0);
  std::filesystem::create_symlink("PIPE.FMA", tree.Path("topipe.tex"));
  std::filesystem::create_symlink("nowhere", tree.Path("gone.txt"));
  // GONE is found only if the link itself is examined, because following it leads to nothing. PIPE
  // must be found without opening it for reading, which could block until a writer appears.
  for (const char* name : {"PIPE", "TOPIPE", "GONE"})
    EXPECT_TRUE(BaseNameExists(tree.Dir(), name)) << name;
}

}  // namespace
