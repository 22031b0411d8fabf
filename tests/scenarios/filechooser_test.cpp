// The file chooser and the "File as" box as a user meets them in the
// Two-Variable Menu: "O" browses a tree of data sets, walks into directories
// and back up with "..", takes a typed directory and loads the chosen set;
// Ctrl-S names the set to write, asks before replacing one, and refuses
// directories that are not there. Every run works in a directory tree of its
// own; the screen is read back from its pixels and the files byte by byte.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "datasheet/file_bytes.h"
#include "support/play.h"

namespace {

namespace fs = std::filesystem;
using testfiles::Bytes;
using testfiles::operator+;
using testfiles::operator+=;

// The browser's box is centred in the 56 x 29 cells of ScreenWindow 2:
// columns 14..43, rows 7..22. The directory line is row 8 from column 20;
// entry i is in row 9 + (i - 1) div 3, column 15 + ((i - 1) mod 3) x 10.
constexpr int DirRow = 8, DirColumn = 20, DirCells = 23;
constexpr int FirstEntryRow = 9, FirstEntryColumn = 15, EntryCells = 8;

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

std::string Cells(const play::WindowText& w, int column, int row, int count) {
  std::string text;
  for (int c = column; c < column + count; ++c) text += w.Cell(c, row);
  return text;
}

std::string Entry(const play::ScreenText& screen, int i) {
  return Trimmed(Cells(screen.Window(2), FirstEntryColumn + ((i - 1) % 3) * 10,
                       FirstEntryRow + (i - 1) / 3, EntryCells));
}

std::vector<std::string> Entries(const play::ScreenText& screen, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(Entry(screen, i));
  return names;
}

std::string DirLine(const play::ScreenText& screen) {
  return Trimmed(Cells(screen.Window(2), DirColumn, DirRow, DirCells));
}

// The row under the list: the key hint, or the whole name of the entry under
// the cursor when the list shows it shortened.
std::string Footer(const play::ScreenText& screen) {
  return Trimmed(Cells(screen.Window(2), FirstEntryColumn, FirstEntryRow + 12, 28));
}

std::string MessageLine(const play::WindowText& menu) {
  return Trimmed(menu.Row(menu.rows));
}

// The value rows of the grid, trimmed, from the line after its labels.
std::vector<std::string> GridRows(const play::WindowText& plot, const std::string& labels,
                                  int count) {
  std::vector<std::string> rows;
  const int at = plot.FindRow(labels);
  EXPECT_GT(at, 0) << "no label line \"" << labels << "\" in\n" << plot.Text();
  for (int r = at + 1; at > 0 && r <= at + count; ++r) rows.push_back(Trimmed(plot.Row(r)));
  return rows;
}

std::string AsText(const Bytes& b) {
  return std::string(b.begin(), b.end());
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Every name in a directory, to show what was and was not written; the
// snapshots of a run ({snap NAME} writes NAME.png and NAME.txt) left out.
std::set<std::string> Names(const std::string& directory) {
  std::set<std::string> names, snapshots;
  for (const auto& e : fs::directory_iterator(directory)) {
    const fs::path name = e.path().filename();
    names.insert(name);
    if (name.extension() == ".png")
      snapshots.insert({name.stem().string() + ".png", name.stem().string() + ".txt"});
  }
  for (const std::string& s : snapshots) names.erase(s);
  return names;
}

// A tree of data sets named the way a user's files are: in lower case, with a
// subdirectory two levels deep and a file of another kind beside them.
// sales: 3 rows x 2 columns, field width 6 with 1 place, two labels, one text.
const Bytes SalesValues =
    testfiles::ValueFile(3, 2, {1, 10, 2, 20, 3, 30}) + testfiles::Reals({6, 1});
const Bytes SalesLabels = testfiles::Labels({"month", "amount"});
const Bytes SalesTexts = testfiles::OverlayRecord(2, 25, "peak");

class Tree {
 public:
  Tree() {
    Put("sales.fma", SalesValues);
    Put("sales.txt", SalesLabels);
    Put("sales.tex", SalesTexts);
    Put("notes.fma", testfiles::ValueFile(2, 2, {5, 6, 7, 8}));
    Put("readme.txt", testfiles::Labels({"not a data set"}));
    Put("sub/inner.fma", testfiles::ValueFile(2, 2, {11, 12, 13, 14}));
    Put("sub/deeper/x.fma", testfiles::ValueFile(1, 2, {9, 8}));
  }
  std::string Path(const std::string& relative = "") const {
    return relative.empty() ? dir_.Path() : dir_.File(relative);
  }
  void Put(const std::string& relative, const Bytes& bytes) const {
    fs::create_directories(fs::path(Path(relative)).parent_path());
    testfiles::WriteFile(Path(relative), bytes);
  }
  std::string Read(const std::string& relative) const { return dir_.Read(relative); }
  bool Exists(const std::string& relative) const { return dir_.Exists(relative); }

  // numbrix-play run in the tree's root.
  play::PlayResult Play(const std::string& keys) const {
    play::PlayOptions options;
    options.workDir = Path();
    play::PlayResult r = play::Play(keys, options);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_FALSE(r.timedOut);
    return r;
  }

 private:
  play::TempDir dir_;
};

// ---------------------------------------------------------------------------
// Browsing and loading.

// The list of the root: notes, sales, "..", sub. Down from entry 1 is "sub";
// in it entry 2 is ".."; back in the root entry 2 is sales.
TEST(FileChooserScenario, WalksDownAndBackUpThenLoadsALowerCaseSet) {
  Tree tree;
  play::PlayResult r = tree.Play(
      "2O{snap root}{Down}{Enter}{snap sub}{Right}{Enter}{snap up}{Right}{Enter}{snap loaded}");

  const play::ScreenText root = r.Snap("root");
  EXPECT_EQ(Entries(root, 5), (std::vector<std::string>{"notes", "sales", "..", "sub", ""}))
      << root.Window(2).Text();
  EXPECT_FALSE(root.Contains(2, "readme")) << "only data sets and directories are offered";
  EXPECT_TRUE(root.Contains(2, "\u2190\u2191\u2193\u2192    ENTER choice     Esc"));

  const play::ScreenText sub = r.Snap("sub");
  EXPECT_EQ(Entries(sub, 4), (std::vector<std::string>{"inner", "..", "deeper", ""}))
      << sub.Window(2).Text();
  EXPECT_TRUE(EndsWith(DirLine(sub), "/sub/")) << DirLine(sub);

  // ".." gives the parent's full, normalised path.
  const play::ScreenText up = r.Snap("up");
  EXPECT_EQ(Entries(up, 4), (std::vector<std::string>{"notes", "sales", "..", "sub"}));
  const std::string rootName = fs::path(tree.Path()).filename().string() + "/";
  EXPECT_TRUE(EndsWith(DirLine(up), rootName)) << DirLine(up) << " should end in " << rootName;
  EXPECT_EQ(DirLine(up).find("/.."), std::string::npos) << DirLine(up);
  EXPECT_EQ(DirLine(up).find("/sub"), std::string::npos) << DirLine(up);

  // sales.fma loads with its lower-case labels and format.
  const play::ScreenText loaded = r.Snap("loaded");
  const play::WindowText& grid = loaded.Window(2);
  EXPECT_EQ(Trimmed(grid.Row(1)), "Data sales is");
  EXPECT_EQ(GridRows(grid, "month   amount", 3),
            (std::vector<std::string>{"1.0    10.0", "2.0    20.0", "3.0    30.0"}))
      << grid.Text();
  EXPECT_EQ(loaded.Window(3).Row(1), " Two-Variable Menu ");
  EXPECT_EQ(loaded.Window(3).Row(3), "Rows: 3    Cols: 2 ");
  EXPECT_EQ(MessageLine(loaded.Window(3)), "");
}

// "D" takes a typed directory (raised to upper case, found all the same in
// the lower-case tree, and shown in its own case); Ctrl-S then offers that directory and name again
// and, agreed to, writes the set back into the very same file.
TEST(FileChooserScenario, ATypedDirectoryIsBrowsedAndItsSetLoadsAndSavesInPlace) {
  Tree tree;
  play::PlayResult r = tree.Play("2OD" + tree.Path("sub/deeper") +
                                 "{Enter}{snap typed}{Enter}{snap loaded}"
                                 "{Ctrl-S}{Enter}Y{snap saved}");

  const play::ScreenText typed = r.Snap("typed");
  // Typed in upper case, the directory is shown as the disk spells it.
  EXPECT_TRUE(EndsWith(DirLine(typed), "/sub/deeper/")) << DirLine(typed);
  EXPECT_EQ(Entries(typed, 3), (std::vector<std::string>{"x", "..", ""}));

  const play::ScreenText loaded = r.Snap("loaded");
  EXPECT_EQ(Trimmed(loaded.Window(2).Row(1)), "Data x is");
  EXPECT_EQ(GridRows(loaded.Window(2), "No label  No label", 1),
            (std::vector<std::string>{"9.000     8.000"}))
      << loaded.Window(2).Text();

  EXPECT_EQ(MessageLine(r.Snap("saved").Window(3)), "done");
  // The same file, now with the format records after the values; the name
  // offered back keeps its host spelling, so the new label file is x.TXT.
  EXPECT_EQ(tree.Read("sub/deeper/x.fma"),
            AsText(testfiles::ValueFile(1, 2, {9, 8}) + testfiles::Reals({7, 3})));
  EXPECT_EQ(Names(tree.Path("sub/deeper")), (std::set<std::string>{"x.TXT", "x.fma"}));
  EXPECT_FALSE(tree.Exists("SUB")) << "no upper-case twin of the directory";
}

// A host name longer than eight characters is shown cut in the list, loads
// when chosen, and Ctrl-S with the name offered back replaces that same file.
TEST(FileChooserScenario, ALongHostNameLoadsAndIsSavedUnderItsOwnName) {
  Tree tree;
  tree.Put("Monthly_Sales_2024.fma", testfiles::ValueFile(2, 2, {41, 42, 43, 44}));
  // Monthl~1, notes, sales, "..", sub: Enter takes the first.
  play::PlayResult r =
      tree.Play("2O{snap list}{Enter}{snap loaded}E41{Enter}99{Enter}{Esc}{Ctrl-S}{Enter}Y");

  const play::ScreenText list = r.Snap("list");
  EXPECT_EQ(Entries(list, 5),
            (std::vector<std::string>{"Monthl~1", "notes", "sales", "..", "sub"}));
  EXPECT_EQ(Footer(list), "Monthly_Sales_2024.fma")
      << "the whole name of the entry under the cursor";
  const play::ScreenText loaded = r.Snap("loaded");
  EXPECT_EQ(GridRows(loaded.Window(2), "No label  No label", 2),
            (std::vector<std::string>{"41.000    42.000", "43.000    44.000"}))
      << loaded.Window(2).Text();

  EXPECT_EQ(MessageLine(r.Window(3)), "done");
  EXPECT_EQ(tree.Read("Monthly_Sales_2024.fma"),
            AsText(testfiles::ValueFile(2, 2, {41, 99, 43, 44}) + testfiles::Reals({7, 3})));
  for (const std::string& name : Names(tree.Path()))
    EXPECT_NE(name.substr(0, 8), "MONTHLY_") << "a second, cut name was written: " << name;
}

// Esc in the browser loads nothing, asks nothing, and puts the screen back.
TEST(FileChooserScenario, EscLeavesTheSheetAndTheScreenAsTheyWere) {
  Tree tree;
  play::PlayResult r = tree.Play("2E5{Enter}{Esc}{snap before}O{Down}{Right}{Esc}{snap after}");
  const play::ScreenText before = r.Snap("before"), after = r.Snap("after");
  EXPECT_EQ(after.Window(2).Text(), before.Window(2).Text());
  EXPECT_EQ(after.Window(3).Text(), before.Window(3).Text());
  EXPECT_EQ(Trimmed(after.Window(2).Row(1)), "Data NONAME is");
  EXPECT_FALSE(after.Contains(2, "discard work")) << "nothing was chosen, so nothing is lost";
  EXPECT_EQ(MessageLine(after.Window(3)), "");
}

// ---------------------------------------------------------------------------
// Saving with "File as".

// The x87 bytes of a few simple values, written out by hand: a 64-bit
// significand with its integer bit, then the exponent biased by 16383 and the
// sign in the top bit.
Bytes X87(uint8_t significandTop, uint16_t exponentAndSign) {
  Bytes b(10, 0);
  b[7] = significandTop;
  b[8] = static_cast<uint8_t>(exponentAndSign & 0xFF);
  b[9] = static_cast<uint8_t>(exponentAndSign >> 8);
  return b;
}
const Bytes One = X87(0x80, 0x3FFF), Two = X87(0x80, 0x4000), Half = X87(0x80, 0x3FFE);
const Bytes MinusThree = X87(0xC0, 0xC000), Three = X87(0xC0, 0x4000), Seven = X87(0xE0, 0x4001);

TEST(FileAsScenario, ANewNameWritesTheSetInTheFileLayout) {
  Tree tree;
  play::PlayResult r =
      tree.Play("2R2{Enter}E1{Enter}2{Enter}1/2{Enter}-3{Enter}{Esc}{Ctrl-S}{Ctrl-Y}small{Enter}");
  EXPECT_EQ(MessageLine(r.Window(3)), "done");
  // Counts 2 and 2, the values row by row, field width 7 and 3 places.
  EXPECT_EQ(tree.Read("SMALL.FMA"),
            AsText(Two + Two + One + Two + Half + MinusThree + Seven + Three));
  std::string labels;
  for (int k = 1; k <= 20; ++k) {
    const std::string label = "Column " + std::string(k < 10 ? "  " : " ") + std::to_string(k);
    labels += static_cast<char>(label.size()) + label;
  }
  EXPECT_EQ(tree.Read("SMALL.TXT"), labels);
  EXPECT_FALSE(tree.Exists("SMALL.TEX")) << "no texts, no text file";
}

// A loaded set with texts over its graph saved under a new name: the three
// files of the new name hold what was loaded, the old ones stay untouched.
TEST(FileAsScenario, ALoadedSetSavedAsANewNameGivesThreeFiles) {
  Tree tree;
  play::PlayResult r = tree.Play("2O{Right}{Enter}{Ctrl-S}{Ctrl-Y}COPY{Enter}{snap saved}D");
  EXPECT_EQ(MessageLine(r.Snap("saved").Window(3)), "done");
  EXPECT_EQ(tree.Read("COPY.FMA"), AsText(SalesValues));
  Bytes labels = SalesLabels;
  for (int k = 3; k <= 20; ++k) labels += testfiles::Labels({"No label"});
  EXPECT_EQ(tree.Read("COPY.TXT"), AsText(labels));
  EXPECT_EQ(tree.Read("COPY.TEX"), AsText(SalesTexts));
  EXPECT_EQ(tree.Read("sales.fma"), AsText(SalesValues));
  EXPECT_EQ(tree.Read("sales.txt"), AsText(SalesLabels));
  // The set now carries the new name.
  EXPECT_EQ(Trimmed(r.Window(2).Row(1)), "Data COPY is");
}

// An existing name (here in another case than typed) asks first: N writes
// nothing and says nothing; Y replaces the files themselves, not twins of
// them in upper case.
TEST(FileAsScenario, AnExistingNameIsReplacedOnlyAfterYes) {
  Tree tree;
  play::PlayResult r = tree.Play(
      "2E7{Enter}{Esc}{Ctrl-S}{Ctrl-Y}SALES{Enter}{snap asked}N{snap declined}"
      "{Ctrl-S}{Enter}{snap again}Y{snap replaced}");

  EXPECT_TRUE(r.Snap("asked").Contains(2, "it exists; OK? Y/N"))
      << r.Snap("asked").Window(2).Text();
  const play::ScreenText declined = r.Snap("declined");
  EXPECT_EQ(MessageLine(declined.Window(3)), "");
  EXPECT_EQ(declined.Window(3).Row(1), " Two-Variable Menu ");
  EXPECT_FALSE(declined.Contains(2, "it exists")) << "the question is put away";

  EXPECT_TRUE(r.Snap("again").Contains(2, "it exists; OK? Y/N"));
  EXPECT_EQ(MessageLine(r.Snap("replaced").Window(3)), "done");
  std::vector<long double> values(48, 0);
  values[0] = 7;
  EXPECT_EQ(tree.Read("sales.fma"),
            AsText(testfiles::ValueFile(24, 2, values) + testfiles::Reals({7, 3})));
  EXPECT_EQ(tree.Read("sales.txt").substr(0, 11),
            "\x0A"
            "Column   1");
  // The set saved has no texts: the old text file would bring stale ones back.
  EXPECT_FALSE(tree.Exists("sales.tex"));
  EXPECT_FALSE(tree.Exists("SALES.FMA"));
  EXPECT_FALSE(tree.Exists("SALES.TXT"));
}

// The bytes N leaves alone, checked on their own: N at once after the question.
TEST(FileAsScenario, DecliningLeavesEveryByteAsItWas) {
  Tree tree;
  const std::set<std::string> names = Names(tree.Path());
  play::PlayResult r = tree.Play("2E7{Enter}{Esc}{Ctrl-S}{Ctrl-Y}sales{Enter}N");
  EXPECT_EQ(tree.Read("sales.fma"), AsText(SalesValues));
  EXPECT_EQ(tree.Read("sales.txt"), AsText(SalesLabels));
  EXPECT_EQ(tree.Read("sales.tex"), AsText(SalesTexts));
  EXPECT_EQ(Names(tree.Path()), names);
  EXPECT_EQ(MessageLine(r.Window(3)), "");
}

// ---------------------------------------------------------------------------
// Directories that are not there.

// A directory that is missing, or a file typed as a directory: an empty list
// in which Enter and the arrows do nothing; Esc leaves it with the sheet kept.
// Two long names with one start no longer look alike: each has a short form
// of its own, the row under the list names the one under the cursor, and
// Enter opens that one, not its neighbour.
TEST(FileChooserScenario, TwoLongNamesWithOneStartAreToldApartAndTheRightOneOpens) {
  Tree tree;
  tree.Put("heights_boys.fma", testfiles::ValueFile(1, 2, {171, 65}));
  tree.Put("heights_girls.fma", testfiles::ValueFile(1, 2, {164, 58}));
  play::PlayResult r = tree.Play("2O{snap first}{Right}{snap second}{Enter}{snap loaded}");

  const play::ScreenText first = r.Snap("first");
  EXPECT_EQ(Entries(first, 6),
            (std::vector<std::string>{"height~1", "height~2", "notes", "sales", "..", "sub"}))
      << first.Window(2).Text();
  EXPECT_EQ(Footer(first), "heights_boys.fma");
  EXPECT_EQ(Footer(r.Snap("second")), "heights_girls.fma");
  EXPECT_EQ(GridRows(r.Snap("loaded").Window(2), "No label  No label", 1),
            (std::vector<std::string>{"164.000    58.000"}))
      << r.Snap("loaded").Window(2).Text();
}

// Names with blanks, accents (UTF-8 on the host) and 200 characters are
// listed in the font's letters, named whole (or by start and end) under the
// list, and open.
TEST(FileChooserScenario, NamesWithBlanksAccentsAndTwoHundredCharactersOpen) {
  Tree tree;
  const std::string accented = "r\xC3\xA9sultats \xC3\xA9l\xC3\xA8ves";  // résultats élèves
  const std::string longName(200, 'm');
  tree.Put(accented + ".fma", testfiles::ValueFile(1, 2, {1, 2}));
  tree.Put("my data.fma", testfiles::ValueFile(1, 2, {3, 4}));
  tree.Put(longName + ".fma", testfiles::ValueFile(1, 2, {5, 6}));
  // In name order: mmm..., my data, notes, r\xC3\xA9sultats..., sales.
  play::PlayResult r = tree.Play(
      "2O{snap list}{Enter}{snap long}{Esc}Y2O{Right}{Enter}{snap blank}{Esc}Y2O{Right}{Right}"
      "{Right}{snap accent}{Enter}{snap accented}");

  const play::ScreenText list = r.Snap("list");
  EXPECT_EQ(Entries(list, 5),
            (std::vector<std::string>{"mmmmmm~1", "my data", "notes", "r\u00e9sult~1", "sales"}))
      << list.Window(2).Text();
  EXPECT_EQ(Footer(list), std::string(12, 'm') + "..." + std::string(9, 'm') + ".fma");
  EXPECT_EQ(Footer(r.Snap("accent")), "r\u00e9sultats \u00e9l\u00e8ves.fma");
  // Each run loads the set chosen: its two values, in the row under the labels.
  const struct {
    const char *snap, *first, *second;
  } loads[] = {
      {"long", "5.000", "6.000"}, {"blank", "3.000", "4.000"}, {"accented", "1.000", "2.000"}};
  for (const auto& load : loads) {
    const std::vector<std::string> rows =
        GridRows(r.Snap(load.snap).Window(2), "No label  No label", 1);
    ASSERT_EQ(rows.size(), 1u) << load.snap;
    EXPECT_EQ(rows[0].substr(0, 5), load.first) << load.snap << ": " << rows[0];
    EXPECT_EQ(Trimmed(rows[0].substr(5)), load.second) << load.snap << ": " << rows[0];
  }
}

// A typed directory that is not there (or is a file) lists only "..", and
// the message line says so; the arrows stay on "..", Enter on it walks back
// to the tree (the message goes), and Esc leaves the screen as it was.
TEST(FileChooserScenario, AMissingDirectoryIsSaidAndDotDotWalksBack) {
  Tree tree;
  const struct {
    std::string typed, shownEnd;  // the Dir line ends as the disk spells what is there
  } cases[] = {{tree.Path("gone"), "/GONE/"}, {tree.Path("sales.fma"), "/sales.fma/"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    play::PlayResult r = tree.Play("2{snap before}OD" + c.typed +
                                   "{Enter}{snap empty}{Down}{Right}{Enter}{snap back}{Esc}");
    const play::ScreenText empty = r.Snap("empty");
    EXPECT_EQ(Entries(empty, 3), (std::vector<std::string>{"..", "", ""}))
        << empty.Window(2).Text();
    EXPECT_TRUE(EndsWith(DirLine(empty), c.shownEnd)) << DirLine(empty);
    EXPECT_EQ(MessageLine(empty.Window(3)), "no such directory");
    const play::ScreenText back = r.Snap("back");
    EXPECT_EQ(Entries(back, 4), (std::vector<std::string>{"notes", "sales", "..", "sub"}))
        << back.Window(2).Text();
    EXPECT_TRUE(EndsWith(DirLine(back), fs::path(tree.Path()).filename().string() + "/"))
        << DirLine(back);
    EXPECT_EQ(MessageLine(back.Window(3)), "");
    const play::ScreenText before = r.Snap("before");
    EXPECT_EQ(r.Window(2).Text(), before.Window(2).Text());
    EXPECT_EQ(r.Window(3).Text(), before.Window(3).Text());
  }
  EXPECT_FALSE(tree.Exists("gone"));
}

// From an empty list "D" leads on to a directory that holds sets.
TEST(FileChooserScenario, FromAnEmptyListDLeadsToARealDirectory) {
  Tree tree;
  play::PlayResult r = tree.Play("2OD" + tree.Path("gone") + "{Enter}D{Ctrl-Y}" + tree.Path("sub") +
                                 "{Enter}{Enter}");
  EXPECT_EQ(Trimmed(r.Window(2).Row(1)), "Data inner is");
  EXPECT_EQ(GridRows(r.Window(2), "No label  No label", 2),
            (std::vector<std::string>{"11.000    12.000", "13.000    14.000"}));
}

TEST(FileAsScenario, ANameInAMissingDirectoryCannotBeWritten) {
  Tree tree;
  const std::set<std::string> names = Names(tree.Path());
  play::PlayResult r =
      tree.Play("2E7{Enter}{Esc}{Ctrl-S}{Ctrl-Y}" + tree.Path("gone") + "/NEW{Enter}");
  EXPECT_EQ(MessageLine(r.Window(3)), "cannot open file");
  EXPECT_EQ(r.Window(3).Row(1), " Two-Variable Menu ");
  EXPECT_FALSE(tree.Exists("gone"));
  EXPECT_EQ(Names(tree.Path()), names);
}

// A directory the user may not read lists nothing and takes no files. (The
// superuser reads every directory, so the case says nothing when run as root.)
TEST(FileChooserScenario, AnUnreadableDirectoryListsNothingAndTakesNoFiles) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every directory";
  Tree tree;
  ASSERT_EQ(chmod(tree.Path("sub").c_str(), 0), 0);
  play::PlayResult r =
      tree.Play(std::string("2{snap before}O{Down}{Enter}{snap locked}{Enter}{Esc}") +
                "{Ctrl-S}{Ctrl-Y}" + tree.Path("sub") + "/NEW{Enter}");
  chmod(tree.Path("sub").c_str(), S_IRWXU);
  const play::ScreenText locked = r.Snap("locked");
  EXPECT_EQ(Entries(locked, 3), (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(EndsWith(DirLine(locked), "/sub/")) << DirLine(locked);
  EXPECT_EQ(r.Window(2).Text(), r.Snap("before").Window(2).Text()) << "nothing was loaded";
  EXPECT_EQ(MessageLine(r.Window(3)), "cannot open file");
  EXPECT_EQ(Names(tree.Path("sub")), (std::set<std::string>{"deeper", "inner.fma"}));
}

}  // namespace
