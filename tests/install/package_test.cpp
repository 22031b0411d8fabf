// The Debian package that `cpack -G DEB` makes of the build: built into a
// temporary directory and looked into with dpkg-deb, as apt would take it:
// its name and fields, the dependencies found from the programs' shared
// libraries, every file in its place under /usr; and its programs, unpacked,
// start and find the package's own guide and examples.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "support/play.h"

namespace {

namespace fs = std::filesystem;

using play::ReadFile;

// What a command writes on its standard output; status its exit status.
std::string Output(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return out;
  }
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    out.append(buffer.data(), n);
  status = pclose(pipe);
  return out;
}

class Package : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = new play::TempDir;
    const std::string cpack = (fs::path(NUMBRIX_CMAKE).parent_path() / "cpack").string();
    const std::string command = "cd '" + std::string(NUMBRIX_BUILD_DIR) + "' && '" + cpack +
                                "' -G DEB -B '" + dir->Path() + "' > '" + dir->File("cpack.log") +
                                "' 2>&1";
    status = std::system(command.c_str());
    for (const auto& e : fs::directory_iterator(dir->Path()))
      if (e.path().extension() == ".deb") deb = new std::string(e.path().string());
  }
  static void TearDownTestSuite() {
    delete dir;
    delete deb;
    dir = nullptr;
    deb = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(status, 0) << ReadFile(dir->File("cpack.log"));
    ASSERT_NE(deb, nullptr) << "no .deb written\n" << ReadFile(dir->File("cpack.log"));
  }
  static std::string Field(const std::string& name) {
    int status = 0;
    std::string value = Output("dpkg-deb -f '" + *deb + "' " + name, status);
    EXPECT_EQ(status, 0) << name;
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }

  static play::TempDir* dir;
  static std::string* deb;
  static int status;
};

play::TempDir* Package::dir = nullptr;
std::string* Package::deb = nullptr;
int Package::status = -1;

TEST_F(Package, IsNamedAsAptExpectsAndDependsOnTheLibrariesItUses) {
  const std::string file = fs::path(*deb).filename().string();
  EXPECT_EQ(file.substr(0, 8), "numbrix_") << file;
  EXPECT_EQ(file.substr(file.size() - 4), ".deb") << file;
  EXPECT_EQ(Field("Package"), "numbrix");
  EXPECT_EQ(file, "numbrix_" + Field("Version") + "_" + Field("Architecture") + ".deb");
  EXPECT_FALSE(Field("Maintainer").empty());
  EXPECT_FALSE(Field("Description").empty());
  // Found by the shared-library scan, with the versions the programs need.
  const std::string depends = ", " + Field("Depends") + ",";
  for (const char* library :
       {"libc6 (>= ", "libsdl2-2.0-0 (>= ", "libpng16-16 (>= ", "libstdc++6 (>= "})
    EXPECT_NE(depends.find(std::string(", ") + library), std::string::npos)
        << library << " in" << depends;
}

TEST_F(Package, HoldsTheProgramsGuideExamplesMenuEntryIconAndManual) {
  int status = 0;
  const std::string listing = Output("dpkg-deb -c '" + *deb + "'", status);
  ASSERT_EQ(status, 0);
  std::set<std::string> paths;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find("./");
    if (at != std::string::npos) paths.insert(line.substr(at + 1));
  }
  std::set<std::string> wanted = {"/usr/bin/numbrix",
                                  "/usr/bin/numbrix-play",
                                  "/usr/bin/numbrix-printview",
                                  "/usr/share/numbrix/NUMBRIX.DOC",
                                  "/usr/share/applications/numbrix.desktop",
                                  "/usr/share/icons/hicolor/scalable/apps/numbrix.svg",
                                  "/usr/share/man/man1/numbrix.1",
                                  "/usr/share/doc/numbrix/copyright"};
  for (const auto& e : fs::directory_iterator(fs::path(NUMBRIX_SOURCE_DIR) / "data"))
    if (e.path().extension() == ".FMA" || e.path().extension() == ".TXT")
      wanted.insert("/usr/share/numbrix/data/" + e.path().filename().string());
  for (const std::string& path : wanted)
    EXPECT_EQ(paths.count(path), 1u) << path << "\n" << listing;
  for (const std::string& path : paths)
    EXPECT_EQ(path.compare(0, 5, "/usr/"), 0) << path << " lies outside /usr";
}

// Unpacked (where apt would put it under /usr), the package's numbrix-play
// shows the package's own guide on "?" and, started as the menu entry starts
// it, lists the package's examples at the first "Old". Both are told apart
// from the sources' by a line and a set put into the unpacked tree.
TEST_F(Package, ItsProgramStartsAndFindsItsGuideAndExamples) {
  play::TempDir root, home, start;
  int status = 0;
  Output("dpkg-deb -x '" + *deb + "' '" + root.Path() + "'", status);
  ASSERT_EQ(status, 0);
  const fs::path share = fs::path(root.Path()) / "usr/share/numbrix";
  const std::string guide = ReadFile(share / "NUMBRIX.DOC");
  std::ofstream(share / "NUMBRIX.DOC", std::ios::binary) << "THE PACKAGED GUIDE\r\n" << guide;
  fs::copy_file(share / "data/FORBES.FMA", share / "data/PACKAGED.FMA");
  const std::string play = root.File("usr/bin/numbrix-play");

  const std::string help =
      "cd '" + start.Path() + "' && env -u MUDRAK '" + play + "' --text help.txt --keys '?'";
  ASSERT_EQ(std::system(help.c_str()), 0);
  const std::string old = "cd '" + start.Path() + "' && env -u MUDRAK HOME='" + home.Path() +
                          "' XDG_CONFIG_HOME='" + home.File(".config") + "' XDG_DATA_HOME='" +
                          home.File("data") + "' NUMBRIX_FOLDER=default '" + play +
                          "' --text old.txt --keys '2O'";
  ASSERT_EQ(std::system(old.c_str()), 0);

  play::ScreenText screen;
  std::string what;
  ASSERT_TRUE(play::ParseScreenText(start.Read("help.txt"), screen, what)) << what;
  EXPECT_TRUE(screen.Contains(2, "THE PACKAGED GUIDE")) << screen.Window(2).Text();
  ASSERT_TRUE(play::ParseScreenText(start.Read("old.txt"), screen, what)) << what;
  for (const char* set : {"PACKAGED", "FORBES", "MICHELSN"})
    EXPECT_TRUE(screen.Contains(2, set)) << set << "\n" << screen.Window(2).Text();
  EXPECT_TRUE(fs::is_regular_file(home.File("data/numbrix/PACKAGED.FMA")));
}

}  // namespace
