// The working folder as a user of the desktop menu entry meets it: the entry
// starts the program with NUMBRIX_FOLDER=default, so the first "Old" lists
// the example sets (copied into the user's documents at the first start),
// the file box names the folder, and the files the program writes by a plain
// name land there. A folder that cannot be had is said on the first Main
// Menu, and the program works where it was started.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "datasheet/file_bytes.h"
#include "support/play.h"

namespace {

namespace fs = std::filesystem;

// The browser's box in ScreenWindow 2 (56 x 29 cells): the Dir line is row 8
// from column 20; entry i is in row 9 + (i - 1) div 3, column 15 + ((i - 1)
// mod 3) x 10.
std::string Entry(const play::ScreenText& screen, int i) {
  std::string cells;
  for (int c = 0; c < 8; ++c)
    cells += screen.Window(2).Cell(15 + ((i - 1) % 3) * 10 + c, 9 + (i - 1) / 3);
  return play::Trimmed(cells);
}

std::string DirLine(const play::ScreenText& screen) {
  std::string cells;
  for (int c = 20; c < 43; ++c) cells += screen.Window(2).Cell(c, 8);
  return play::Trimmed(cells);
}

std::string MessageLine(const play::WindowText& menu) {
  return play::Trimmed(menu.Row(menu.rows));
}

// The example sets that come with the program, by name without extension.
std::set<std::string> ExampleSets() {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(fs::path(NUMBRIX_SOURCE_DIR) / "data"))
    if (e.path().extension() == ".FMA") names.insert(e.path().stem().string());
  return names;
}

testfiles::Bytes Contents(const std::string& path) {
  testfiles::Bytes bytes;
  EXPECT_TRUE(testfiles::ReadFile(path, bytes)) << path;
  return bytes;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::set<std::string> Names(const std::string& directory) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(directory)) names.insert(e.path().filename());
  return names;
}

// A user's home with a Documents directory, and a separate start directory
// (a launcher starts programs in the home or anywhere else).
struct Desktop {
  play::TempDir home, start;
  Desktop() { fs::create_directories(home.File("Documents")); }
  std::string Folder() const { return home.File("Documents/NUMBRIX"); }
  play::PlayResult Play(const std::string& keys, const std::string& folder = "default") const {
    play::PlayOptions options;
    options.workDir = start.Path();
    options.environment = {{"HOME", home.Path()},
                           {"XDG_CONFIG_HOME", home.File(".config")},
                           {"XDG_DATA_HOME", home.File(".local/share")},
                           {"NUMBRIX_FOLDER", folder}};
    play::PlayResult r = play::Play(keys, options);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    return r;
  }
};

TEST(WorkingFolderScenario, TheMenuEntrysFirstOldListsTheExamplesAndLoadsOne) {
  if (play::PlayerIsWeb()) GTEST_SKIP() << "the web edition keeps its folder in the browser";
  Desktop desktop;
  const play::PlayResult r =
      desktop.Play("{snap menu}2O{snap list}{Enter}{snap loaded}{Esc}Y{Alt-H}");

  EXPECT_EQ(MessageLine(r.Snap("menu").Window(3)), "Home to see credits");
  const play::ScreenText list = r.Snap("list");
  std::set<std::string> shown;
  for (int i = 1; i <= 9; ++i) shown.insert(Entry(list, i));
  for (const std::string& set : ExampleSets())
    EXPECT_EQ(shown.count(set), 1u) << set << "\n" << list.Window(2).Text();
  EXPECT_TRUE(EndsWith(DirLine(list), "/Documents/NUMBRIX/")) << DirLine(list);
  // The first entry (in name order) loads.
  const std::string first = *ExampleSets().begin();
  EXPECT_TRUE(r.Snap("loaded").Contains(2, "Data " + first + " is"))
      << r.Snap("loaded").Window(2).Text();

  // The copies are in the folder, byte for byte; Alt-H wrote its settings
  // there, and the start directory got nothing.
  for (const std::string& set : ExampleSets()) {
    EXPECT_EQ(Contents(desktop.Folder() + "/" + set + ".FMA"),
              Contents(std::string(NUMBRIX_SOURCE_DIR) + "/data/" + set + ".FMA"))
        << set;
  }
  EXPECT_TRUE(fs::is_regular_file(desktop.Folder() + "/NUMBRIX.INI"));
  // Where it was started only the player's snapshots are.
  for (const std::string& name : Names(desktop.start.Path()))
    EXPECT_TRUE(EndsWith(name, ".png") || EndsWith(name, ".txt")) << name;
  EXPECT_TRUE(desktop.start.Exists("list.txt")) << "snapshots are written where the player started";
}

// A set the user changed keeps the user's values at the next start.
TEST(WorkingFolderScenario, ALaterStartKeepsTheUsersOwnFiles) {
  Desktop desktop;
  desktop.Play("");
  const std::string forbes = desktop.Folder() + "/FORBES.FMA";
  const testfiles::Bytes own = testfiles::ValueFile(2, 2, {1, 2, 3, 4});
  testfiles::WriteFile(forbes, own);
  const play::PlayResult r = desktop.Play("2O{snap list}");
  EXPECT_EQ(Contents(forbes), own);
  EXPECT_TRUE(r.Snap("list").Contains(2, "FORBES"));
}

// NUMBRIX_FOLDER naming a file: no folder can be made there. The first Main
// Menu says so, and the program works in its start directory.
TEST(WorkingFolderScenario, AFolderThatCannotBeMadeIsSaidAndTheStartDirectoryServes) {
  Desktop desktop;
  desktop.start.Write("in_the_way", "a file");
  testfiles::WriteFile(desktop.start.File("MINE.FMA"), testfiles::ValueFile(1, 1, {7}));
  const play::PlayResult r =
      desktop.Play("{snap menu}{Alt-H}2O{snap list}", desktop.start.File("in_the_way/NUMBRIX"));
  EXPECT_EQ(MessageLine(r.Snap("menu").Window(3)), "no working folder");
  EXPECT_EQ(Entry(r.Snap("list"), 1), "MINE");
  EXPECT_TRUE(desktop.start.Exists("NUMBRIX.INI"));
  EXPECT_EQ(desktop.start.Read("in_the_way"), "a file");
}

// A folder that takes no files (a class's shared folder): the program goes
// there and says "folder is read-only"; its sets open, a save is refused with
// a message, and neither the files nor the loaded data are lost. Root is not
// held back by permissions, so as root the run is made as the user nobody.
TEST(WorkingFolderScenario, AReadOnlyFolderIsSaidAndNothingIsLost) {
  if (play::PlayerIsWeb()) GTEST_SKIP() << "the web edition keeps its folder in the browser";
  play::TempDir folder, start;
  const std::string forbes = std::string(NUMBRIX_SOURCE_DIR) + "/data/FORBES";
  fs::copy_file(forbes + ".FMA", folder.File("FORBES.FMA"));
  fs::copy_file(forbes + ".TXT", folder.File("FORBES.TXT"));
  std::string as;
  if (geteuid() == 0) {
    if (std::system("command -v setpriv > /dev/null 2>&1") != 0) GTEST_SKIP() << "no setpriv";
    as = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::others_read |
                                       fs::perms::others_exec | fs::perms::group_read |
                                       fs::perms::group_exec);
    fs::permissions(start.Path(), fs::perms::all);
  } else {
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  }
  const std::string command =
      "cd '" + start.Path() + "' && " + as + "env NUMBRIX_FOLDER='" + folder.Path() + "' '" +
      NUMBRIX_PLAY + "' --text '" + start.File("final.txt") +
      "' --keys '{snap menu}2O{Enter}{Ctrl-S}{Enter}Y' > '" + start.File("out") + "' 2>&1";
  const int status = std::system(command.c_str());
  fs::permissions(folder.Path(), fs::perms::owner_all);
  ASSERT_EQ(status, 0) << start.Read("out");

  play::ScreenText menu, final;
  std::string what;
  ASSERT_TRUE(play::ParseScreenText(start.Read("menu.txt"), menu, what)) << what;
  ASSERT_TRUE(play::ParseScreenText(start.Read("final.txt"), final, what)) << what;
  EXPECT_EQ(MessageLine(menu.Window(3)), "folder is read-only");
  EXPECT_EQ(MessageLine(final.Window(3)), "cannot open file");
  EXPECT_TRUE(final.Contains(2, "Data FORBES is")) << final.Window(2).Text();
  EXPECT_EQ(Contents(folder.File("FORBES.FMA")), Contents(forbes + ".FMA"));
  EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"FORBES.FMA", "FORBES.TXT"}));
}

}  // namespace
