// Host files: case-insensitive resolution, paths, wildcards, listings, and
// whole-file reading and writing that never loses the old file.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fresh directory under /tmp, removed afterwards.
class FilesTest : public ::testing::Test {
 protected:
  // mkdtemp writes the unique suffix over the X's in place, so the pattern has to be a writable
  // array and is copied to root only afterwards. A fatal assertion in SetUp keeps the test body
  // from running without its directory.
  void SetUp() override {
    char pattern[] = "/tmp/numbrix-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
  }
  // The removal is recursive and deletes symbolic links themselves, not what they point to.
  void TearDown() override { fs::remove_all(root); }

  // Puts a file in place with the standard library alone, in exactly the spelling given, so a
  // test's starting point does not depend on the functions it checks. Missing parent directories
  // are made first. The stream is a temporary, closed at the end of its statement, so the content
  // is in the file before the next call looks for it.
  void Write(const std::string& relative, const std::string& content) {
    fs::create_directories(fs::path(root + "/" + relative).parent_path());
    std::ofstream(root + "/" + relative, std::ios::binary) << content;
  }
  // The name is taken in its exact spelling. A file that cannot be opened reads as an empty
  // string, so comparing with non-empty text also proves that the file exists.
  std::string Read(const std::string& relative) {
    std::ifstream in(root + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A directory gets a trailing "/", so that one comparison of lists checks the order, the
  // spelling and the kind of each entry.
  std::vector<std::string> Names(const std::vector<files::DirEntry>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name + (entry.isDirectory ? "/" : ""));
    return names;
  }

  // The absolute path of the test's directory, without a trailing separator: callers add their own
  // "/" or "\\".
  std::string root;
};

// Each component is looked up in the directory that the one before it resolved to. MIXED finds
// MiXed, and REPORT.TXT is then sought inside it and finds Report.TXT. Once a component is not
// found, the rest stays as typed, with only the separators changed.
TEST_F(FilesTest, ResolvesTypedNamesOneComponentAtATime) {
  Write("data/sales.fma", "x");
  Write("MiXed/Report.TXT", "x");
  struct Case {
    std::string typed, expected;
  } cases[] = {
      {"DATA\\SALES.FMA", "data/sales.fma"},
      {"data/SALES.FMA", "data/sales.fma"},
      {"MIXED\\REPORT.TXT", "MiXed/Report.TXT"},
      {"DATA\\NEW.FMA", "data/NEW.FMA"},      // a new file keeps the name as given
      {"NOPE\\SALES.FMA", "NOPE/SALES.FMA"},  // nothing below a missing directory
      {"DATA\\", "data/"},                    // a directory named with its separator
      {"DATA\\..\\DATA\\SALES.FMA", "data/../data/sales.fma"},
      {"DATA\\.\\SALES.FMA", "data/./sales.fma"},
  };
  for (const Case& c : cases) {
    // The root is given in its true spelling and joined with a backslash, so the lookup in any
    // case matters only for the typed part, and the joining separator must come back as "/".
    EXPECT_EQ(files::ResolvePath(root + "\\" + c.typed), root + "/" + c.expected) << c.typed;
  }
}

// The current directory belongs to the whole process, so it is saved first and put back at the
// end. The checks in between are EXPECTs, which do not return early and so cannot skip the way
// back.
TEST_F(FilesTest, ResolvesRelativeNamesAgainstTheCurrentDirectory) {
  Write("data/sales.fma", "x");
  std::string saved = files::CurrentDirectory();
  ASSERT_EQ(chdir(root.c_str()), 0);
  // A relative name stays relative: the result is not prefixed with the current directory.
  EXPECT_EQ(files::ResolvePath("DATA\\SALES.FMA"), "data/sales.fma");
  EXPECT_EQ(files::ResolvePath("SALES.FMA"), "SALES.FMA");
  // The system reports the current directory with its symbolic links resolved, so root must be
  // made canonical before the two are compared.
  EXPECT_EQ(files::CurrentDirectory(), fs::canonical(root).string());
  EXPECT_TRUE(files::FileExists("Data/Sales.Fma"));
  ASSERT_EQ(chdir(saved.c_str()), 0);
}

// This needs a file system that tells case apart, since the three names must be three files. In
// byte order capitals come before small letters, so SALES.FMA is first of the three. "sales.FMA"
// matches none of them exactly and therefore gets SALES.FMA.
TEST_F(FilesTest, PrefersTheExactSpellingThenTheFirstInByteOrder) {
  Write("Sales.fma", "1");
  Write("sales.fma", "2");
  Write("SALES.FMA", "3");
  EXPECT_EQ(files::ResolvePath(root + "/sales.fma"), root + "/sales.fma");
  EXPECT_EQ(files::ResolvePath(root + "/Sales.fma"), root + "/Sales.fma");
  EXPECT_EQ(files::ResolvePath(root + "/sales.FMA"), root + "/SALES.FMA");
  EXPECT_EQ(files::ResolvePath(root + "/sAlEs.FmA"), root + "/SALES.FMA");
}

// The same name resolves differently by position. As an inner component "rep" passes over the file
// of that exact spelling, because nothing can lie below a file, and takes the directory REP. As
// the last component a file will do, so the exact spelling wins.
TEST_F(FilesTest, InnerComponentsResolveOnlyToDirectories) {
  Write("rep", "a file, not the directory");
  Write("REP/x.fma", "x");
  EXPECT_EQ(files::ResolvePath(root + "/rep/X.FMA"), root + "/REP/x.fma");
  EXPECT_EQ(files::ResolvePath(root + "/Rep"), root + "/REP");  // last: first in byte order
  EXPECT_EQ(files::ResolvePath(root + "/rep"), root + "/rep");  // last: exact spelling
}

TEST_F(FilesTest, ExistsAndDeleteFindNamesInAnyCase) {
  Write("data/sales.fma", "x");
  EXPECT_TRUE(files::FileExists(root + "/DATA/SALES.FMA"));
  // The name does resolve to "data", but a directory does not count as a file; DirectoryExists
  // below is just as strict the other way round.
  EXPECT_FALSE(files::FileExists(root + "/DATA"));
  EXPECT_TRUE(files::DirectoryExists(root + "\\DATA"));
  EXPECT_FALSE(files::DirectoryExists(root + "/DATA/SALES.FMA"));
  EXPECT_FALSE(files::FileExists(root + "/DATA/OTHER.FMA"));

  EXPECT_TRUE(files::DeleteFile(root + "/DATA/SALES.FMA"));
  EXPECT_FALSE(fs::exists(root + "/data/sales.fma"));
  // Deleting a name that is already gone is a failure, not a silent success, and the message names
  // the file.
  EXPECT_FALSE(files::DeleteFile(root + "/DATA/SALES.FMA"));
  EXPECT_NE(files::LastError().find("SALES.FMA"), std::string::npos) << files::LastError();
}

// Normalising works on the text: none of these paths needs to exist. In "/a/../../b" the first
// ".." cancels "a" and the second has nothing left to cancel at the root, which gives "/b". A
// trailing separator is dropped except for the root itself.
TEST(FilesPaths, FullPathIsAbsoluteAndNormalised) {
  struct Case {
    std::string typed, expected;
  } cases[] = {
      {"/a/b/../c", "/a/c"}, {"/a/./b/", "/a/b"}, {"\\a\\b", "/a/b"}, {"/..", "/"},
      {"/a/../../b", "/b"},  {"/", "/"},          {"//a//b", "/a/b"}, {"/A/B/..\\C", "/A/C"},
  };
  for (const Case& c : cases) EXPECT_EQ(files::FullPath(c.typed), c.expected) << c.typed;

  std::string cwd = files::CurrentDirectory();
  EXPECT_EQ(files::FullPath("x/../y"), cwd + "/y");
  EXPECT_EQ(files::FullPath(""), cwd);
  EXPECT_EQ(files::FullPath("."), cwd);
}

// The directory part runs through the last separator and keeps it, and the extension starts at the
// last dot after that: "A.B.C" gives "A.B" and ".C". The name ".." is an exception and is not
// split at its dot.
TEST(FilesPaths, SplitPathKeepsEveryCharacter) {
  struct Case {
    std::string path, directory, name, extension;
  } cases[] = {
      {"DATA\\SALES.FMA", "DATA\\", "SALES", ".FMA"},
      {"SALES", "", "SALES", ""},
      {"A.B.C", "", "A.B", ".C"},
      {"DIR\\..", "DIR\\", "..", ""},
      {"C:\\X\\", "C:\\X\\", "", ""},
      {"/tmp/a/report.", "/tmp/a/", "report", "."},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    files::PathParts parts = files::SplitPath(c.path);
    EXPECT_EQ(parts.directory, c.directory) << c.path;
    EXPECT_EQ(parts.name, c.name) << c.path;
    EXPECT_EQ(parts.extension, c.extension) << c.path;
    // The three parts joined must give the path back unchanged, so a caller can replace one part
    // and put the rest together again.
    EXPECT_EQ(parts.directory + parts.name + parts.extension, c.path);
  }
}

// Name and extension are matched separately, split at the last dot. A pattern without a dot
// therefore asks for an empty extension: "*" takes "sales" but not "sales.fma". A "?" stands for
// one character, or for none at the end of its part: "SALE?" takes "sale", but "S?LE" does not
// take "sle", as the "?" uses up the "l" and "L" then meets "e".
TEST(FilesPaths, MatchesDosWildcards) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"sales.fma", "*.FMA", true},
      {"SALES.FMA", "*.fma", true},
      {"sales.fmax", "*.FMA", false},
      {"sales.fm", "*.FMA", false},
      {"sales", "*.", true},
      {"sales.fma", "*.", false},
      {"readme", "*.*", true},
      {"a.b.fma", "*.FMA", true},
      {"..", "*.", true},
      {".", "*.*", true},
      {"..", "*.FMA", false},
      {"sale.fma", "SALE?.FMA", true},
      {"sales.fma", "SALE?.FMA", true},
      {"saless.fma", "SALE?.FMA", false},
      {"sle.fma", "S?LE.FMA", false},
      {"sales.fma", "S*S.FMA", true},
      {"sales.fma", "S*X.FMA", false},
      {"x.tex", "?.T?X", true},
      {"sales.fma", "*", false},
      {"sales", "*", true},
      {"sales.fma", "sales.fma", true},
      {"sales.fma", "sale.fma", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(files::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
  }
}

// Sorting ignores case: a.FMA comes before B.fma, though in byte order "B" is ahead of "a". The
// hidden file, the pipe and the dangling link all have the right extension and are still left out,
// while a link to a file is listed as a file.
TEST_F(FilesTest, ListsMatchingEntriesSortedWithoutCase) {
  Write("B.fma", "");
  Write("a.FMA", "");
  Write("c.txt", "");
  Write("noext", "");
  Write(".hidden.fma", "");
  fs::create_directory(root + "/Sub");
  fs::create_directory(root + "/dir.fma");
  ASSERT_EQ(mkfifo((root + "/pipe.fma").c_str(), 0600), 0);   // neither file nor directory
  fs::create_symlink(root + "/missing", root + "/dead.fma");  // dangling
  fs::create_symlink(root + "/c.txt", root + "/link.fma");    // to a file

  std::vector<files::DirEntry> entries;
  ASSERT_TRUE(files::ListDirectory(root, "*.FMA", false, entries));
  EXPECT_EQ(Names(entries), (std::vector<std::string>{"a.FMA", "B.fma", "link.fma"}));
  ASSERT_TRUE(files::ListDirectory(root, "*.FMA", true, entries));
  EXPECT_EQ(Names(entries), (std::vector<std::string>{"a.FMA", "B.fma", "dir.fma/", "link.fma"}));
  // The pattern for names without an extension also brings in "." and "..", which appear here
  // because directories are asked for.
  ASSERT_TRUE(files::ListDirectory(root, "*.", true, entries));
  EXPECT_EQ(Names(entries), (std::vector<std::string>{"./", "../", "noext", "Sub/"}));
  // An empty result is still a success, and the entries of the previous call are gone from the
  // list.
  ASSERT_TRUE(files::ListDirectory(root + "/SUB", "*.*", false, entries));
  EXPECT_TRUE(entries.empty());
}

// The false result is what tells a directory that cannot be listed from one with no matching
// entries. A regular file in the directory's place fails as well.
TEST_F(FilesTest, ListingAMissingOrVanishedDirectoryFails) {
  std::vector<files::DirEntry> entries = {{"stale", false}};
  EXPECT_FALSE(files::ListDirectory(root + "/nothing", "*.*", true, entries));
  EXPECT_NE(files::LastError().find("nothing"), std::string::npos) << files::LastError();
  fs::create_directory(root + "/gone");
  fs::remove(root + "/gone");
  EXPECT_FALSE(files::ListDirectory(root + "/gone", "*.*", true, entries));
  Write("plain", "x");
  EXPECT_FALSE(files::ListDirectory(root + "/plain", "*.*", true, entries));
}

TEST_F(FilesTest, WriteAllThenReadAllGivesEveryByteBack) {
  std::vector<uint8_t> bytes;
  // The cast wraps at 256, so every byte value occurs three times. Zero, line ends and Ctrl-Z are
  // among them, and any text translation on the way would show.
  for (int i = 0; i < 3 * 256; ++i) bytes.push_back(static_cast<uint8_t>(i));
  ASSERT_TRUE(files::WriteAll(root + "/Sales.FMA", bytes));
  std::vector<uint8_t> back;
  ASSERT_TRUE(files::ReadAll(root + "/SALES.FMA", back));  // the name found in any case
  EXPECT_EQ(back, bytes);
  ASSERT_TRUE(files::WriteAll(root + "/SALES.FMA", {1, 2}));  // replaces, not a second file
  EXPECT_EQ(Read("Sales.FMA"), std::string("\x01\x02"));
  // The replaced file keeps the spelling it had on disk; the spelling typed for the second write
  // must not appear beside it.
  EXPECT_FALSE(fs::exists(root + "/SALES.FMA"));
  ASSERT_TRUE(files::WriteAll(root + "/EMPTY.TEX", {}));
  EXPECT_EQ(fs::file_size(root + "/EMPTY.TEX"), 0u);
}

// A umask that masks out everything (the browser's file system reports
// 0777) still leaves a new file its owner can read back.
TEST_F(FilesTest, ANewFileIsAlwaysReadableAndWritableByItsOwner) {
  // The mask applies to the whole process. It is restored before the first ASSERT, because an
  // ASSERT returns early and would leave the mask set for later tests.
  const mode_t mask = umask(0777);
  const bool written = files::WriteAll(root + "/ALL.FMA", {'x'});
  files::FileSetReplacement set;
  const bool staged = set.Write(root + "/SET.FMA", {'y'}) && set.Commit();
  umask(mask);
  ASSERT_TRUE(written);
  ASSERT_TRUE(staged);
  for (const char* name : {"/ALL.FMA", "/SET.FMA"}) {
    EXPECT_EQ(fs::status(root + name).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write)
        << name;
  }
}

// A replaced file keeps its own mode, here 0640, whatever the mask says. A new one gets 0666 less
// the mask: with 022 that is 0644. Writing through a link changes the file it points to, and the
// link stays a link.
TEST_F(FilesTest, WriteAllKeepsModeAndLinksAndLeavesNoTemporaryFiles) {
  Write("kept.fma", "old");
  ASSERT_EQ(chmod((root + "/kept.fma").c_str(), 0640), 0);
  ASSERT_TRUE(files::WriteAll(root + "/kept.fma", {'n', 'e', 'w'}));
  EXPECT_EQ(fs::status(root + "/kept.fma").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // The mask is set to a known value so that the expected mode does not depend on the environment
  // of the test run.
  mode_t mask = umask(022);
  ASSERT_TRUE(files::WriteAll(root + "/new.fma", {'x'}));
  umask(mask);
  EXPECT_EQ(fs::status(root + "/new.fma").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);

  fs::create_symlink(root + "/kept.fma", root + "/link.fma");
  ASSERT_TRUE(files::WriteAll(root + "/LINK.FMA", {'v', 'i', 'a'}));
  EXPECT_TRUE(fs::is_symlink(root + "/link.fma"));
  EXPECT_EQ(Read("kept.fma"), "via");

  // The iterator also returns hidden names, so a temporary file left behind would be counted. The
  // three expected are kept.fma, new.fma and link.fma.
  int count = 0;
  for (const auto& entry : fs::directory_iterator(root)) count += entry.exists() ? 1 : 0;
  EXPECT_EQ(count, 3);
}

// A write that fails half-way (here the file-size limit stands in for a full
// disk) reports false and leaves the old file as it was.
TEST_F(FilesTest, FailedWriteLeavesTheOldFileIntact) {
  Write("sales.fma", "old contents");
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the file-size limit raises SIGXFSZ, which ends the process by default. With the
  // signal ignored, the write returns an error instead, and that is the path under test.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays as it was, so the process can raise the
  // soft one again without special rights.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool written = files::WriteAll(root + "/SALES.FMA", std::vector<uint8_t>(100000, 7));
  // The limit and the signal are restored before any check, because the limit would also apply to
  // test output that goes to a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(written);
  EXPECT_NE(files::LastError().find("sales.fma"), std::string::npos) << files::LastError();
  EXPECT_EQ(Read("sales.fma"), "old contents");
  // The one entry is sales.fma itself: the partly written data has been cleared away.
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, WriteAllFailsWhereNoFileCanBeMade) {
  fs::create_directory(root + "/adir");
  Write("adir/inside", "x");
  EXPECT_FALSE(files::WriteAll(root + "/nodir/x.fma", {1}));  // directory missing
  EXPECT_FALSE(files::WriteAll(root + "/adir", {1}));         // a directory is in the way
  EXPECT_EQ(Read("adir/inside"), "x");
  EXPECT_FALSE(files::WriteAll(root + "/", {1}));  // no file name at all
  // Only adir is left, so none of the three refusals made a directory or left a helper file.
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, ReadAllRefusesWhatIsNotARegularFile) {
  // The 9 is a marker: the last check on bytes finds it only if no failed read cleared or changed
  // the vector.
  std::vector<uint8_t> bytes = {9};
  EXPECT_FALSE(files::ReadAll(root + "/missing.fma", bytes));
  EXPECT_FALSE(files::ReadAll(root, bytes));
  ASSERT_EQ(mkfifo((root + "/pipe").c_str(), 0600), 0);
  EXPECT_FALSE(files::ReadAll(root + "/pipe", bytes));  // returns at once: no writer needed
  EXPECT_FALSE(files::ReadAll("/dev/zero", bytes));     // would never end
  EXPECT_EQ(bytes, std::vector<uint8_t>{9});            // untouched on failure
  std::vector<std::string> lines;
  EXPECT_FALSE(files::ReadLines(root + "/missing.txt", lines));
}

// Every kind of entry is told apart without being opened (a pipe would wait).
TEST_F(FilesTest, KindOfSeesEveryKindOfEntry) {
  Write("file.fma", "x");
  fs::create_directory(root + "/dir.fma");
  ASSERT_EQ(mkfifo((root + "/pipe.fma").c_str(), 0600), 0);
  // A relative target is resolved from the directory that holds the link, so the links work
  // wherever root lies.
  fs::create_symlink("file.fma", root + "/tofile.fma");
  fs::create_symlink("pipe.fma", root + "/topipe.fma");
  fs::create_symlink("nowhere", root + "/dangling.fma");
  using files::EntryKind;
  const std::pair<const char*, EntryKind> cases[] = {
      {"FILE.FMA", EntryKind::Regular}, {"TOFILE.FMA", EntryKind::Regular},
      {"DIR.FMA", EntryKind::Other},    {"PIPE.FMA", EntryKind::Other},
      {"TOPIPE.FMA", EntryKind::Other}, {"DANGLING.FMA", EntryKind::Other},
      {"MISSING.FMA", EntryKind::None},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(files::KindOf(root + "/" + name), kind) << name;
  EXPECT_EQ(files::KindOf("/dev/null"), EntryKind::Other);
  std::vector<std::string> names;
  ASSERT_TRUE(files::ListNames(root, "*.FMA", names));
  // ListNames goes by name alone. The pipe and the dangling link, which ListDirectory leaves out,
  // are counted here.
  EXPECT_EQ(names.size(), 6u);  // all of them, not only the file and the directory
}

// Only a regular file is replaced; whatever else holds the name stays.
TEST_F(FilesTest, WriteAllReplacesNothingButARegularFile) {
  fs::create_directory(root + "/dir.fma");
  ASSERT_EQ(mkfifo((root + "/pipe.fma").c_str(), 0600), 0);
  fs::create_symlink("pipe.fma", root + "/topipe.fma");
  fs::create_symlink("nowhere", root + "/dangling.fma");
  for (const char* name : {"DIR.FMA", "PIPE.FMA", "TOPIPE.FMA", "DANGLING.FMA"}) {
    EXPECT_FALSE(files::WriteAll(root + "/" + name, {1, 2})) << name;
    EXPECT_NE(files::LastError().find("not a regular file"), std::string::npos) << name;
  }
  EXPECT_TRUE(fs::is_directory(root + "/dir.fma"));
  EXPECT_TRUE(fs::is_fifo(root + "/pipe.fma"));
  EXPECT_TRUE(fs::is_symlink(root + "/topipe.fma"));
  EXPECT_TRUE(fs::is_symlink(root + "/dangling.fma"));
  // Writing through the dangling link would have created its target, so the absence of "nowhere"
  // shows that the link was not followed.
  EXPECT_FALSE(fs::exists(root + "/nowhere"));
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 4);
}

// A read takes no more than it is asked for, whatever the file's size (a
// sparse file of 1 GB here), and all of a shorter file.
TEST_F(FilesTest, ReadFirstReadsOnlyAsFarAsAsked) {
  Write("big.fma", "0123456789");
  // Enlarging the file fills it with zeros, which is why twelve bytes read as the ten digits and
  // two zeros.
  fs::resize_file(root + "/big.fma", std::uintmax_t{1} << 30);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(files::ReadFirst(root + "/BIG.FMA", 12, bytes));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 0, 0}));
  EXPECT_GE(bytes.capacity(), 12u);
  // The upper bound shows that the buffer is sized by the request and not by the file's 1 GB.
  EXPECT_LE(bytes.capacity(), 65536u);
  Write("short.fma", "abc");
  // Asking for more than the file holds is no failure: the size of the vector tells how much there
  // was, and the bytes of the earlier read are gone.
  ASSERT_TRUE(files::ReadFirst(root + "/short.fma", 40040, bytes));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{'a', 'b', 'c'}));
  ASSERT_EQ(mkfifo((root + "/pipe").c_str(), 0600), 0);
  EXPECT_FALSE(files::ReadFirst(root + "/pipe", 10, bytes));
}

// A set of files replaced as one: new files appear, old ones are replaced or
// removed, and no hidden helper file is left behind.
TEST_F(FilesTest, AFileSetIsReplacedWhole) {
  Write("set.fma", "old values");
  Write("set.tex", "old texts");
  fs::create_symlink("set.fma", root + "/link.fma");
  {
    files::FileSetReplacement set;
    ASSERT_TRUE(set.Write(root + "/SET.FMA", {'n', 'e', 'w'}));
    ASSERT_TRUE(set.Write(root + "/SET.TXT", {'l'}));
    ASSERT_TRUE(set.Remove(root + "/SET.TEX"));
    ASSERT_TRUE(set.Remove(root + "/NONE.TEX"));  // nothing to remove
    EXPECT_EQ(Read("set.fma"), "old values");     // nothing changes before Commit
    ASSERT_TRUE(set.Commit());
  }
  EXPECT_EQ(Read("set.fma"), "new");
  EXPECT_EQ(Read("SET.TXT"), "l");
  EXPECT_FALSE(fs::exists(root + "/set.tex"));
  EXPECT_EQ(Read("link.fma"), "new");
  // The three are set.fma, SET.TXT and link.fma; the link still leads to the new contents because
  // the name it points to was kept.
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 3);
}

// A set that cannot be committed whole is put back as it was: the old files
// with their contents, no new file, no helper file. Here the last target is
// a directory that cannot be renamed over.
TEST_F(FilesTest, AFileSetThatFailsIsPutBack) {
  Write("set.fma", "old values");
  Write("set.tex", "old texts");
  // This directory plays no part in the set that fails. It is there for the last two checks, where
  // a name held by a directory is refused already at staging.
  fs::create_directory(root + "/set.txt");
  Write("set.txt/inside", "x");
  files::FileSetReplacement set;
  ASSERT_TRUE(set.Write(root + "/SET.FMA", {'n', 'e', 'w'}));
  ASSERT_TRUE(set.Remove(root + "/SET.TEX"));
  ASSERT_TRUE(set.Write(root + "/SET.NEW", {'n'}));
  // The directory is refused at once; pretend it appeared later by staging
  // a file of that name and putting the directory in its place.
  ASSERT_TRUE(set.Write(root + "/SET.LAB", {'l'}));
  // This has to come after the staging, which would refuse the name otherwise. The obstacle then
  // turns up only in Commit, when there are other changes of the set to undo.
  fs::create_directory(root + "/SET.LAB");
  Write("SET.LAB/inside", "y");
  EXPECT_FALSE(set.Commit());
  EXPECT_EQ(Read("set.fma"), "old values");
  EXPECT_EQ(Read("set.tex"), "old texts");
  EXPECT_FALSE(fs::exists(root + "/SET.NEW"));
  EXPECT_EQ(Read("SET.LAB/inside"), "y");
  // The four are set.fma, set.tex, set.txt and SET.LAB. The set object is still alive here, so the
  // helper files were removed by the failed Commit and not by a destructor.
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 4);
  files::FileSetReplacement refused;
  EXPECT_FALSE(refused.Write(root + "/SET.TXT", {1}));
  EXPECT_FALSE(refused.Remove(root + "/SET.TXT"));
}

TEST_F(FilesTest, ReadLinesTakesAnyBytes) {
  // A line ends at "\n", and one "\r" directly before that or before the end of the file is
  // dropped; elsewhere it is data. A last line without "\n" counts, but nothing is added after a
  // final "\n", so "\n\n" is two empty lines. The content with a zero byte is built with an
  // explicit length, since a plain literal would stop at the zero.
  struct Case {
    std::string content;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nlast", {"a", "last"}},
      {"last\r", {"last"}},
      {"", {}},
      {"\n\n", {"", ""}},
      {"a\rb\n", {"a\rb"}},
      {std::string("n\0l\n", 4), {std::string("n\0l", 3)}},
      {"\xB0\xFF\x80\n", {"\xB0\xFF\x80"}},
      {"text\r\n\x1A", {"text"}},  // the old end-of-file mark
      {"a\x1A"
       "b\n",
       {"a\x1A"
        "b"}},  // Ctrl-Z inside is just a byte
  };
  for (const Case& c : cases) {
    Write("doc.txt", c.content);
    // The old element must be gone even for the empty file, where no line is added to replace it.
    std::vector<std::string> lines = {"stale"};
    ASSERT_TRUE(files::ReadLines(root + "/DOC.TXT", lines));
    EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.content);
  }
  // A line of three million characters must come back whole, neither cut nor split at some buffer
  // size.
  Write("long.txt", std::string(3'000'000, 'x') + "\nend");
  std::vector<std::string> lines;
  ASSERT_TRUE(files::ReadLines(root + "/long.txt", lines));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 3'000'000u);
  EXPECT_EQ(lines[1], "end");
}

// Of the 25 bytes the first two records take 0 to 9 and 10 to 19, so the last byte of the second
// is 19. The third request finds only five bytes, returns null and moves to the end, so that even
// a request for one byte fails afterwards.
TEST(FilesRecords, RecordReaderStopsAtAShortRecord) {
  std::vector<uint8_t> bytes(25);
  for (int i = 0; i < 25; ++i) bytes[i] = static_cast<uint8_t>(i);
  files::RecordReader reader(bytes);
  const uint8_t* first = reader.Next(10);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first[0], 0);
  const uint8_t* second = reader.Next(10);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second[9], 19);
  EXPECT_FALSE(reader.AtEnd());  // five bytes remain
  EXPECT_EQ(reader.Next(10), nullptr);
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.Next(1), nullptr);

  EXPECT_TRUE(files::RecordReader().AtEnd());
  // A request for zero bytes ends the reader too, though all 25 bytes are still unread.
  files::RecordReader zero(bytes);
  EXPECT_EQ(zero.Next(0), nullptr);  // a loop on Next(0) would never end
  EXPECT_TRUE(zero.AtEnd());

  // When the length is an exact multiple, the end is known right after the last record, without a
  // failing call.
  files::RecordReader exact(std::vector<uint8_t>(20));
  EXPECT_NE(exact.Next(10), nullptr);
  EXPECT_NE(exact.Next(10), nullptr);
  EXPECT_TRUE(exact.AtEnd());
}

// The low byte comes first: 0x1234 is stored as 34 12. GetU16 returns an unsigned value, so a
// signed word needs the cast: 0xFFFE is 65534, and as 16 bits with a sign that is -2.
TEST(FilesRecords, Words16AreLittleEndian) {
  std::vector<uint8_t> out;
  files::PutU16(out, 0x1234);
  files::PutU16(out, 0xFFFE);
  EXPECT_EQ(out, (std::vector<uint8_t>{0x34, 0x12, 0xFE, 0xFF}));
  EXPECT_EQ(files::GetU16(out.data()), 0x1234);
  EXPECT_EQ(files::GetU16(out.data() + 2), 0xFFFE);
  EXPECT_EQ(static_cast<int16_t>(files::GetU16(out.data() + 2)), -2);
}

TEST_F(FilesTest, FreeDiskSpaceOfADirectoryOrAFileStillToBeWritten) {
  // The amount depends on the machine, so only a positive figure can be expected.
  EXPECT_GT(files::FreeDiskSpace(root), 0);
  EXPECT_GT(files::FreeDiskSpace(root + "/NEW/SALES.FMA"), 0);  // its nearest existing parent
  EXPECT_GT(files::FreeDiskSpace(""), 0);                       // the current directory
}

}  // namespace
