// The working folder: which folder "default" means for a user's home, and
// what entering it does: the examples copied once and never over a file of
// the user's, the folder made the current directory, and a folder that cannot
// be had leaving the program where it was.
#include "platform/working_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Sets (or, with nullopt, unsets) an environment variable for one test.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class WorkingFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/numbrix-folder-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    start = fs::current_path();
    Write("examples/FORBES.FMA", "forbes values");
    Write("examples/FORBES.TXT", "forbes labels");
    Write("examples/TABLE.CSV", "x,y\n1,2\n");
    Write("examples/README.md", "not a data set");
  }
  void TearDown() override {
    fs::current_path(start);
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_directory()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
  }
  void Write(const std::string& relative, const std::string& content) const {
    fs::create_directories(fs::path(root + "/" + relative).parent_path());
    std::ofstream(root + "/" + relative, std::ios::binary) << content;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(root + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::set<std::string> Names(const std::string& relative) const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(root + "/" + relative))
      names.insert(e.path().filename().string());
    return names;
  }
  std::string Examples() const { return root + "/examples/"; }

  std::string root;
  fs::path start;
};

TEST_F(WorkingFolderTest, TheStandardFolderIsInTheDocumentsElseTheDataDirectory) {
  const std::string home = root + "/home";
  fs::create_directories(home);
  ScopedVariable h("HOME", home);
  ScopedVariable config("XDG_CONFIG_HOME", std::nullopt);
  ScopedVariable data("XDG_DATA_HOME", std::nullopt);

  // Nothing configured and no Documents: the data directory.
  EXPECT_EQ(platform::StandardWorkingFolder(), home + "/.local/share/numbrix");
  {
    ScopedVariable own("XDG_DATA_HOME", root + "/data");
    EXPECT_EQ(platform::StandardWorkingFolder(), root + "/data/numbrix");
  }
  // A Documents directory that exists.
  fs::create_directories(home + "/Documents");
  EXPECT_EQ(platform::StandardWorkingFolder(), home + "/Documents/NUMBRIX");
  // The documents directory the desktop names, in its language.
  Write("home/.config/user-dirs.dirs",
        "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
        "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(platform::StandardWorkingFolder(), home + "/Dokumente/NUMBRIX");
  {
    Write("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/class docs\"\n");
    ScopedVariable own("XDG_CONFIG_HOME", root + "/config");
    EXPECT_EQ(platform::StandardWorkingFolder(), "/srv/class docs/NUMBRIX");
  }
  // A documents directory set to the home itself means none.
  Write("home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n");
  EXPECT_EQ(platform::StandardWorkingFolder(), home + "/.local/share/numbrix");
  {
    ScopedVariable none("HOME", std::nullopt);
    EXPECT_EQ(platform::StandardWorkingFolder(), "");
  }
  {
    ScopedVariable asked(platform::WorkingFolderVariable, "default");
    EXPECT_TRUE(platform::WorkingFolderRequested());
    EXPECT_EQ(platform::RequestedWorkingFolder(), home + "/.local/share/numbrix");
  }
  {
    ScopedVariable asked(platform::WorkingFolderVariable, root + "/mine");
    EXPECT_EQ(platform::RequestedWorkingFolder(), root + "/mine");
  }
  ScopedVariable unset(platform::WorkingFolderVariable, std::nullopt);
  EXPECT_FALSE(platform::WorkingFolderRequested());
}

// The first start makes the folder, copies the data files and goes there; a
// later start copies nothing, not even an example the user has deleted.
TEST_F(WorkingFolderTest, TheFirstStartCopiesTheExamplesOnce) {
  const std::string folder = root + "/home/Documents/NUMBRIX";
  EXPECT_EQ(platform::EnterWorkingFolder(folder, Examples()), platform::FolderOutcome::Ready);
  EXPECT_EQ(fs::current_path(), fs::path(folder));
  EXPECT_EQ(Names("home/Documents/NUMBRIX"),
            (std::set<std::string>{"FORBES.FMA", "FORBES.TXT", "TABLE.CSV", ".numbrix-examples"}));
  EXPECT_EQ(Read("home/Documents/NUMBRIX/FORBES.FMA"), "forbes values");

  fs::current_path(start);
  fs::remove(folder + "/TABLE.CSV");
  EXPECT_EQ(platform::EnterWorkingFolder(folder, Examples()), platform::FolderOutcome::Ready);
  EXPECT_FALSE(fs::exists(folder + "/TABLE.CSV")) << "a deleted example does not come back";
}

// A folder of the user's that holds a set of an example's name, in any case,
// keeps it as it is; the other examples are added beside it.
TEST_F(WorkingFolderTest, AFileOfTheUsersIsNeverReplaced) {
  Write("mine/forbes.fma", "the user's own forbes");
  Write("mine/FORBES.TXT", "the user's labels");
  EXPECT_EQ(platform::EnterWorkingFolder(root + "/mine", Examples()),
            platform::FolderOutcome::Ready);
  EXPECT_EQ(Read("mine/forbes.fma"), "the user's own forbes");
  EXPECT_EQ(Read("mine/FORBES.TXT"), "the user's labels");
  EXPECT_EQ(Names("mine"),
            (std::set<std::string>{"forbes.fma", "FORBES.TXT", "TABLE.CSV", ".numbrix-examples"}));
}

// A folder that cannot be made leaves the program where it was; examples that
// cannot be found are said, and tried again at the next start.
TEST_F(WorkingFolderTest, AFolderThatCannotBeHadChangesNothing) {
  Write("a_file", "in the way");
  fs::current_path(root);
  EXPECT_EQ(platform::EnterWorkingFolder(root + "/a_file/NUMBRIX", Examples()),
            platform::FolderOutcome::Unavailable);
  EXPECT_EQ(platform::EnterWorkingFolder(root + "/a_file", Examples()),
            platform::FolderOutcome::Unavailable);
  EXPECT_EQ(platform::EnterWorkingFolder("", Examples()), platform::FolderOutcome::Unavailable);
  EXPECT_EQ(fs::current_path(), fs::path(root));
  EXPECT_EQ(Read("a_file"), "in the way");

  EXPECT_EQ(platform::EnterWorkingFolder(root + "/empty", root + "/no_examples/"),
            platform::FolderOutcome::ExamplesNotCopied);
  EXPECT_EQ(fs::current_path(), fs::path(root + "/empty"));
  EXPECT_TRUE(Names("empty").empty()) << "no mark: the next start tries again";
  fs::current_path(start);
  EXPECT_EQ(platform::EnterWorkingFolder(root + "/empty", Examples()),
            platform::FolderOutcome::Ready);
  EXPECT_EQ(Names("empty").size(), 4u);
}

TEST_F(WorkingFolderTest, AReadOnlyFolderIsEnteredAndSaid) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold back root";
  Write("shared/FORBES.FMA", "the class's copy");
  fs::permissions(root + "/shared", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(platform::EnterWorkingFolder(root + "/shared", Examples()),
            platform::FolderOutcome::ReadOnly);
  EXPECT_EQ(fs::current_path(), fs::path(root + "/shared"));
  EXPECT_EQ(Names("shared"), std::set<std::string>{"FORBES.FMA"});
}

}  // namespace
