// "cmake --install" into a temporary prefix: the programs, the guide, the
// example data, the menu entry, its icon and the manual page land where they
// belong, and the installed program finds its own guide (without MUDRAK,
// started in a directory that holds none).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/play.h"

namespace {

namespace fs = std::filesystem;

using play::ReadFile;

class Installed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix = new play::TempDir;
    const std::string command = std::string("'") + NUMBRIX_CMAKE + "' --install '" +
                                NUMBRIX_BUILD_DIR + "' --prefix '" + prefix->Path() + "' > '" +
                                prefix->File("install.log") + "' 2>&1";
    status = std::system(command.c_str());
  }
  static void TearDownTestSuite() {
    delete prefix;
    prefix = nullptr;
  }
  void SetUp() override { ASSERT_EQ(status, 0) << ReadFile(prefix->File("install.log")); }
  static fs::path Path(const std::string& relative) { return fs::path(prefix->Path()) / relative; }

  static play::TempDir* prefix;
  static int status;
};

play::TempDir* Installed::prefix = nullptr;
int Installed::status = -1;

TEST_F(Installed, EveryFileIsInItsPlace) {
  for (const char* file :
       {"bin/numbrix", "bin/numbrix-play", "share/numbrix/NUMBRIX.DOC",
        "share/numbrix/data/FORBES.FMA", "share/numbrix/data/FORBES.TXT",
        "share/numbrix/data/README.md", "share/applications/numbrix.desktop",
        "share/icons/hicolor/scalable/apps/numbrix.svg", "share/man/man1/numbrix.1"}) {
    EXPECT_TRUE(fs::is_regular_file(Path(file))) << file;
  }
  if (fs::exists(fs::path(NUMBRIX_BUILD_DIR) / "numbrix-printview")) {
    EXPECT_TRUE(fs::is_regular_file(Path("bin/numbrix-printview")));
  }
  const std::string entry = ReadFile(Path("share/applications/numbrix.desktop"));
  // The menu entry starts the program in the user's working folder.
  EXPECT_NE(entry.find("\nExec=env NUMBRIX_FOLDER=default numbrix\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nIcon=numbrix\n"), std::string::npos) << entry;
  const std::string manual = ReadFile(Path("share/man/man1/numbrix.1"));
  for (const char* variable : {"MUDRAK", "NUMBRIX_LPT1", "NUMBRIX_LPT2", "NUMBRIX_SCREENSHOTS",
                               "NUMBRIX_SEED", "NUMBRIX_FOLDER"}) {
    EXPECT_NE(manual.find(variable), std::string::npos) << variable;
  }
}

// The installed guide is told apart from the sources' by a line put at its
// top; "?" in the Main Menu's data context (the one-variable menu) shows it.
TEST_F(Installed, TheInstalledProgramShowsItsInstalledGuide) {
  const fs::path guide = Path("share/numbrix/NUMBRIX.DOC");
  const std::string original = ReadFile(guide);
  {
    std::ofstream out(guide, std::ios::binary | std::ios::trunc);
    out << "THIS IS THE INSTALLED GUIDE\r\n" << original;
  }
  play::TempDir work;
  const std::string command = "cd '" + work.Path() + "' && env -u MUDRAK '" +
                              Path("bin/numbrix-play").string() +
                              "' --text screen.txt --keys '1?{Home}'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  play::ScreenText screen;
  std::string what;
  ASSERT_TRUE(play::ParseScreenText(work.Read("screen.txt"), screen, what)) << what;
  EXPECT_TRUE(screen.Contains(2, "THIS IS THE INSTALLED GUIDE")) << screen.Window(2).Text();
}

// Started as the menu entry starts it, in a fresh home, the installed program
// copies its installed examples into the user's documents and the first "Old"
// lists them.
TEST_F(Installed, TheMenuEntrysFirstOldListsTheInstalledExamples) {
  play::TempDir home, start;
  std::filesystem::create_directories(home.File("Documents"));
  const std::string command = "cd '" + start.Path() + "' && env HOME='" + home.Path() +
                              "' XDG_CONFIG_HOME='" + home.File(".config") +
                              "' NUMBRIX_FOLDER=default '" + Path("bin/numbrix-play").string() +
                              "' --text screen.txt --keys '2O'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  play::ScreenText screen;
  std::string what;
  ASSERT_TRUE(play::ParseScreenText(start.Read("screen.txt"), screen, what)) << what;
  for (const char* set : {"ANSCOMBE", "FORBES", "MICHELSN"}) {
    EXPECT_TRUE(screen.Contains(2, set)) << set << "\n" << screen.Window(2).Text();
    EXPECT_EQ(ReadFile(home.File(std::string("Documents/NUMBRIX/") + set + ".FMA")),
              ReadFile(Path(std::string("share/numbrix/data/") + set + ".FMA")))
        << set;
  }
}

}  // namespace
