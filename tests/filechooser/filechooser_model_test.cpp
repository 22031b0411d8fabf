// The file chooser's model: which entries are listed and in what order, how
// they are shown, the cursor and scroll rules, and typed "File as" names.
#include "ui/filechooser_model.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "filechooser/temp_tree.h"

namespace {

using testtree::TempTree;

// Appends "/" to directories, so a single comparison checks an entry's name, its kind and its
// place in the order.
std::vector<std::string> Names(const std::vector<ChooserEntry>& entries) {
  std::vector<std::string> names;
  for (const ChooserEntry& e : entries) names.push_back(e.name + (e.isDirectory ? "/" : ""));
  return names;
}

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
  // "FMA" matches both .fma and .FMA, and a directory called old.fma counts among the wanted
  // entries. notes.txt and .hidden.fma are left out, while v1.2 stays although its ending is not
  // the wanted one: the extension filter does not hide directories.
  EXPECT_EQ(Names(ReadChooserList(tree.Dir(), "FMA")),
            (std::vector<std::string>{"Beta.FMA", "old.fma/", "sales.fma", "../", "README", "sub/",
                                      "v1.2/"}));
}

TEST(ReadChooserList, TheRootHasNoParentEntry) {
  for (const ChooserEntry& e : ReadChooserList("/", "FMA")) {
    EXPECT_NE(e.name, "..");
    EXPECT_NE(e.name, ".");
  }
}

// A directory that is not there, or cannot be read, lists only "..", the way
// back; the state says which, so the browser can tell the user.
TEST(ReadChooserList, MissingOrUnreadableDirectoriesListOnlyTheWayBack) {
  TempTree tree;
  tree.File("closed/a.fma");
  tree.File("plain.fma");
  // Starts as the opposite of what the next call must report, so the check fails if the call
  // leaves the state untouched.
  ChooserDirectory state = ChooserDirectory::Listed;
  EXPECT_EQ(Names(ReadChooserList(tree.Dir("gone"), "FMA", "", &state)),
            std::vector<std::string>{"../"});
  EXPECT_EQ(state, ChooserDirectory::Missing);
  EXPECT_EQ(Names(ReadChooserList(tree.Dir("plain.fma"), "FMA", "", &state)),
            std::vector<std::string>{"../"});
  EXPECT_EQ(state, ChooserDirectory::Missing) << "a file is no directory";
  std::filesystem::permissions(tree.Path("closed"), std::filesystem::perms::none);
  if (geteuid() != 0) {  // permissions do not hold back root
    EXPECT_EQ(Names(ReadChooserList(tree.Dir("closed"), "FMA", "", &state)),
              std::vector<std::string>{"../"});
    EXPECT_EQ(state, ChooserDirectory::Unreadable);
  }
  // An ordinary user can't empty a directory without rights on it, so the owner's rights come back
  // before the tree goes out of use. The checks above use EXPECT, which carries on after a
  // failure, so this line is still reached.
  std::filesystem::permissions(tree.Path("closed"), std::filesystem::perms::owner_all);
  // The same variable is passed again to show that a good listing overwrites the state left by an
  // earlier failure.
  ReadChooserList(tree.Dir(), "FMA", "", &state);
  EXPECT_EQ(state, ChooserDirectory::Listed);
  EXPECT_TRUE(ReadChooserList("/no_such_directory_here/", "FMA").size() == 1u);
}

TEST(ReadChooserList, ThousandsOfEntriesAreCutTo108InNameOrder) {
  TempTree tree;
  // Counting from 10000 gives each name five digits, so name order and number order agree. The 108
  // kept must then be f10000 to f10107, whatever order the host hands the names out in.
  for (int i = 0; i < 3000; ++i) tree.File("f" + std::to_string(10000 + i) + ".fma");
  std::vector<ChooserEntry> list = ReadChooserList(tree.Dir(), "FMA");
  // ASSERT stops the test here on a wrong size, because front() and back() are undefined on an
  // empty list.
  ASSERT_EQ(list.size(), 108u);
  EXPECT_EQ(list.front().name, "f10000.fma");
  EXPECT_EQ(list.back().name, "f10107.fma");
}

TEST(ShownEntryNames, NamesThatFitAreShownWithoutTheirExtension) {
  struct Case {
    const char* name;
    const char* shown;
  } cases[] = {
      {"sales.fma", "sales"}, {"SALES.FMA", "SALES"},       {"..", ".."},
      {"README", "README"},   {"12345678.fma", "12345678"}, {"a.b.fma", "a.b"},
  };
  // Just the last extension goes, so a.b.fma shows as a.b. 12345678 fills exactly 8 cells, the
  // longest name shown without shortening.
  for (const Case& c : cases)
    EXPECT_EQ(ShownEntryNames({{c.name, false}}), std::vector<std::string>{c.shown}) << c.name;
  // The base name is what opens the file, so it keeps all 13 characters where the shown form would
  // be cut to 8.
  EXPECT_EQ(EntryBaseName({"my_sales_2024.fma", false}), "my_sales_2024");
}

// No two entries of a list look alike: a longer name, and a name an earlier
// entry already shows, get the start of their name, "~" and a number that no
// other entry shows, never more than the 8 cells of the cursor frame.
TEST(ShownEntryNames, NoTwoEntriesAreShownAlike) {
  // An entry is its name, whether it is a directory, and whether it is shown with its extension.
  // The extension and the number take their cells first, and the start gets what remains: in
  // he~1.csv, ".csv" uses 4 and "~1" uses 2, leaving 2 letters. A name that fits keeps its form
  // even against an earlier entry: height~1.fma stays height~1, so the long name listed before it
  // moves on to height~2.
  struct Case {
    const char* what;
    std::vector<ChooserEntry> entries;
    std::vector<std::string> shown;
  } cases[] = {
      {"two long names with one start",
       {{"heights_boys.fma"}, {"heights_girls.fma"}, {"hei.fma"}},
       {"height~1", "height~2", "hei"}},
      {"a long name and a short one",
       {{"my_sales_2024.fma"}, {"sales.fma"}},
       {"my_sal~1", "sales"}},
      {"a short name that looks like a short form keeps it",
       {{"height_long_name.fma"}, {"height~1.fma"}},
       {"height~2", "height~1"}},
      {"a directory named as a data set",
       {{"sales.fma"}, {"..", true}, {"sales", true}},
       {"sales", "..", "sales~1"}},
      {"files shown with their extension keep it",
       {{"heights_2025.csv", false, true},
        {"heights_2026.csv", false, true},
        {"SALES.CSV", false, true},
        {"a.csv", false, true}},
       {"he~1.csv", "he~2.csv", "SA~1.CSV", "a.csv"}},
      {"a long directory", {{"directory_long", true}}, {"direct~1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownEntryNames(c.entries), c.shown) << c.what;

  // Many long names with one start: the number grows, the start shrinks.
  std::vector<ChooserEntry> many;
  for (int i = 0; i < 108; ++i)
    many.push_back({"measurements_" + std::to_string(1000 + i) + ".csv", false, true});
  // Index 9 is the tenth name: "~10" and ".csv" use 7 of the 8 cells, leaving one letter. At index
  // 107, "~108.csv" fills all 8 and nothing of the start is left. A list of 108 therefore just
  // fits with a three-letter extension; four-digit numbers would not.
  std::vector<std::string> shown = ShownEntryNames(many);
  EXPECT_EQ(shown[0], "me~1.csv");
  EXPECT_EQ(shown[9], "m~10.csv");
  EXPECT_EQ(shown[107], "~108.csv");
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_LE(shown[i].size(), 8u) << shown[i];
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_NE(shown[i], shown[j]) << i << " " << j;
  }
}

// Which entries need their whole name under the list, and how it is cut.
TEST(ShownEntryNames, WholeNamesForTheRowUnderTheList) {
  // Dropping a file's extension still counts as showing the whole name; shortening it with "~"
  // does not.
  EXPECT_TRUE(ShowsWholeName({"sales.fma"}, "sales"));
  EXPECT_TRUE(ShowsWholeName({"..", true}, ".."));
  EXPECT_TRUE(ShowsWholeName({"a.csv", false, true}, "a.csv"));
  EXPECT_FALSE(ShowsWholeName({"my_sales_2024.fma"}, "my_sal~1"));
  EXPECT_FALSE(ShowsWholeName({"v1.2", true}, "v1")) << "a directory's dot is part of its name";
  EXPECT_EQ(WholeEntryName({"class_heights_2026.csv", false, true}), "class_heights_2026.csv");
  EXPECT_EQ(WholeEntryName({"v1.2", true}), "v1.2/");
  EXPECT_EQ(FitNameText("class_heights_2026.csv", 28), "class_heights_2026.csv");
  const std::string longName = std::string(200, 'x') + "_end.csv";
  // The 28 cells are 12 from the start, 3 dots and 13 from the end, so the extension stays
  // visible.
  EXPECT_EQ(FitNameText(longName, 28), std::string(12, 'x') + "..." + "xxxxx_end.csv");
}

// Host names are UTF-8; the screen's font is code page 437.
TEST(ScreenName, AccentsBecomeTheFontsLettersAndTheRestAQuestionMark) {
  // The letter e is written \x65 because a hex escape takes in every hex digit that follows it; a
  // plain e would join \xA9. The split literals below are there for the same reason.
  EXPECT_EQ(ScreenName("Donn\xC3\xA9\x65s"),
            "Donn\x82"
            "es");                                                  // é is 130
  EXPECT_EQ(ScreenName("\xC3\x96lm\xC3\xBChle"), "\x99lm\x81hle");  // Ö 153, ü 129
  // The three bytes of the one character give a single question mark, not three.
  EXPECT_EQ(ScreenName("a\xE2\x82\xAC"
                       "b"),
            "a?b");                                  // no euro sign in the font
  // E9 would open a three-byte sequence, but "n" can't continue it. Only the stray byte is
  // replaced, and the letters after it survive.
  EXPECT_EQ(ScreenName("bad\xE9name"), "bad?name");  // Latin-1, not UTF-8
  EXPECT_EQ(ScreenName("with space.fma"), "with space.fma");
  // Shown names are counted in cells: one accented letter is one cell.
  EXPECT_EQ(ShownEntryNames({{"r\xC3\xA9sultat.fma"}}), std::vector<std::string>{"r\x82sultat"});
}

// Entries count from 1, and first is the entry at the top left of the view. A delta of 1 or -1
// moves sideways, 3 or -3 by a row.
struct MoveCase {
  const char* what;
  int count, cursor, first, delta;
  int cursorAfter, firstAfter;
};

TEST(MoveChooserCursor, WrapsAroundAndScrollsByRowsOfThree) {
  // The view holds 36 entries and first moves in threes, just far enough to show the cursor. Up
  // from 1 of 108 gives -2, plus 108 is 106; the view must then start at 73 to end at 108. With
  // two entries, -2 needs the count added twice to reach 2.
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
  // An empty list has no range to wrap into, so the cursor must still come out as 1.
  ChooserView empty;
  MoveChooserCursor(empty, 3, 0);
  EXPECT_EQ(empty.cursor, 1);
}

TEST(ShownPlaces, ThreeColumnsOfTenCellsAndTwelveRows) {
  // With entry 4 at the top left, entry 39 is 35 places on: 35 / 3 gives row 11, and the remainder
  // 2 gives column offset 20. It is the last place in the view.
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
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold.
  for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(EnterDirectory(upper, "DATA"), tree.Dir("Data"));
  // The root is its own parent, so going up from it stays there.
  EXPECT_EQ(EnterDirectory("/", ".."), "/");
}

TEST(FitDirectoryText, LongDirectoriesShowTheirEnd) {
  EXPECT_EQ(FitDirectoryText("/tmp/", 23), "/tmp/");
  // Three dots and the last 20 characters make up the 23 cells.
  EXPECT_EQ(FitDirectoryText("/home/student/numbers/week12/", 23), "...dent/numbers/week12/");
  EXPECT_EQ(FitDirectoryText("/home/student/numbers/week12/", 23).size(), 23u);
  // An empty directory stays empty; a separator added to it would turn it into the root.
  EXPECT_EQ(WithTrailingSeparator(""), "");
  EXPECT_EQ(WithTrailingSeparator("/tmp"), "/tmp/");
  EXPECT_EQ(WithTrailingSeparator("/tmp/"), "/tmp/");
}

TEST(SplitTypedFileName, DirectoryAndNameTheExtensionDropped) {
  // current is the name being offered. Text that equals it apart from case returns it whole, 13
  // characters long; one changed digit makes it a new name, cut to 8 as MY_SALES. Text ending in a
  // separator gives an empty name, and current does not fill in for it.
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
// A typed directory (upper case) takes its host spelling where it exists;
// what does not exist stays as typed.
TEST(SplitTypedFileName, ATypedDirectoryTakesItsHostSpelling) {
  TempTree tree;
  tree.Directory("Class/heights");
  std::string upper = tree.Path();
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(SplitTypedFileName(upper + "/CLASS/HEIGHTS/BOYS", "", "").directory,
            tree.Dir("Class/heights"));
  // Spelling is matched part by part: CLASS exists and becomes Class, while NEW does not exist and
  // is kept as typed.
  EXPECT_EQ(SplitTypedFileName(upper + "/CLASS/NEW/BOYS", "", "").directory,
            tree.Dir("Class") + "NEW/");
}

TEST(SplitTypedFileName, TheOfferedNameKeepsItsHostSpelling) {
  TypedFileName typed = SplitTypedFileName("/DATA/CLASS 7/MINE", "/data/Class 7/", "Mine");
  EXPECT_EQ(typed.directory, "/data/Class 7/");
  EXPECT_EQ(typed.baseName, "Mine");
  // The flag needs both parts to match the offer. Below, the same directory with another name
  // clears it, and so does the same name in another directory.
  EXPECT_TRUE(typed.offeredName);
  typed = SplitTypedFileName("/DATA/CLASS 7/OTHER", "/data/Class 7/", "Mine");
  EXPECT_EQ(typed.directory, "/data/Class 7/");
  EXPECT_EQ(typed.baseName, "OTHER");
  EXPECT_FALSE(typed.offeredName);
  typed = SplitTypedFileName("/ELSEWHERE/MINE", "/data/", "Mine");
  EXPECT_EQ(typed.directory, "/ELSEWHERE/");
  EXPECT_FALSE(typed.offeredName);
}

TEST(BaseNameAmbiguous, TwoHostNamesThatDifferOnlyByCase) {
  TempTree tree;
  // These two names need a file system that tells case apart; elsewhere they would be one file and
  // nothing would be ambiguous.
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
  // "." and ".." are refused because they name directories. A space, as in MY DATA above, is
  // allowed.
  for (const char* bad : {"", ".", "..", "A*", "WHO?", "TAB\tX", "PI\xE3"})
    EXPECT_FALSE(IsUsableBaseName(bad)) << bad;
}

TEST(BaseNameExists, AnyExtensionAndAnyKindOfEntryCounts) {
  TempTree tree;
  tree.File("sales.txt");
  tree.Directory("survey");
  EXPECT_TRUE(BaseNameExists(tree.Dir(), "SALES"));
  EXPECT_TRUE(BaseNameExists(tree.Dir(), "SURVEY"));
  // The whole base name has to match; SALE is merely the beginning of sales.
  EXPECT_FALSE(BaseNameExists(tree.Dir(), "SALE"));
  EXPECT_FALSE(BaseNameExists(tree.Dir("missing"), "SALES"));
  // Pipes and links count too, also a link that leads nowhere.
  ASSERT_EQ(mkfifo(tree.Path("PIPE.FMA").c_str(), 0600), 0);
  // A link's relative target is looked up from the link's own directory, so this one reaches the
  // pipe. Opening a pipe to read waits for a writer, so a check that opened its entries would hang
  // here.
  std::filesystem::create_symlink("PIPE.FMA", tree.Path("topipe.tex"));
  // Following this link finds nothing, so the name is found only if the link itself is counted.
  std::filesystem::create_symlink("nowhere", tree.Path("gone.txt"));
  for (const char* name : {"PIPE", "TOPIPE", "GONE"})
    EXPECT_TRUE(BaseNameExists(tree.Dir(), name)) << name;
}

}  // namespace
