// Saving, loading and printing through the whole program in a temporary tree
// that holds what a file system can: named pipes, links to them, dangling
// links, a directory of a data file's name, a foreign ".tex", two names that
// differ only by case, files padded to 1 GB, and a named pipe as the printer
// file. Nothing may be lost, replaced or hung.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "datasheet/file_bytes.h"
#include "support/play.h"

namespace {

namespace fs = std::filesystem;
using namespace testfiles;

std::string AsText(const Bytes& b) {
  return std::string(b.begin(), b.end());
}

// A valid 3 x 2 value file with its format records.
const Bytes Survey = ValueFile(3, 2, {1.5L, 60, 2.25L, -70, 3, 8}) + Reals({9, 2});

play::PlayResult PlayIn(const play::TempDir& dir, const std::string& keys) {
  play::PlayOptions options;
  options.workDir = dir.Path();
  options.timeoutSeconds = 60;  // a hang is a failure, not a stuck suite
  play::PlayResult r = play::Play(keys, options);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_FALSE(r.timedOut);
  return r;
}

void MakePipe(const std::string& path) {
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
}

// A data file's name held by a pipe, a link to one, a dangling link or a
// directory: "File as" sees it ("it exists; OK? Y/N"), and the save agreed to
// is "cannot open file", with the entry left as it was and no file made.
TEST(HostileFilesScenario, ANameHeldByAnythingButAFileIsSeenAndLeftAlone) {
  struct Case {
    const char* name;
    void (*make)(const play::TempDir&);
    bool (*still)(const play::TempDir&);
  } cases[] = {
      {"a named pipe", [](const play::TempDir& d) { MakePipe(d.File("HELD.FMA")); },
       [](const play::TempDir& d) { return fs::is_fifo(d.File("HELD.FMA")); }},
      {"a link to a named pipe",
       [](const play::TempDir& d) {
         MakePipe(d.File("pipe"));
         fs::create_symlink("pipe", d.File("HELD.FMA"));
       },
       [](const play::TempDir& d) {
         return fs::is_symlink(d.File("HELD.FMA")) && fs::is_fifo(d.File("pipe"));
       }},
      {"a dangling link",
       [](const play::TempDir& d) { fs::create_symlink("gone", d.File("held.txt")); },
       [](const play::TempDir& d) {
         return fs::is_symlink(d.File("held.txt")) && !fs::exists(d.File("gone"));
       }},
      {"a directory", [](const play::TempDir& d) { fs::create_directory(d.File("HELD.TEX")); },
       [](const play::TempDir& d) { return fs::is_directory(d.File("HELD.TEX")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    play::TempDir dir;
    c.make(dir);
    play::PlayResult r = PlayIn(dir, "2{Ctrl-S}held{Enter}{snap asked}Y{snap saved}");
    EXPECT_TRUE(r.Snap("asked").Contains(2, "it exists; OK? Y/N"))
        << r.Snap("asked").Window(2).Text();
    EXPECT_TRUE(r.Snap("saved").Contains(3, "cannot open file"))
        << r.Snap("saved").Window(3).Text();
    EXPECT_TRUE(c.still(dir));
    EXPECT_FALSE(dir.Exists("HELD.TXT") && !fs::is_symlink(dir.File("held.txt")));
    EXPECT_TRUE(r.Contains(3, "Rows: 24")) << "the sheet stays";
  }
}

// A loaded set whose label file is a pipe and whose overlay file is a link
// to one: it loads (without them) and saving it back changes nothing at all.
TEST(HostileFilesScenario, ASetBesideAPipeLoadsAndIsNotSavedOverIt) {
  play::TempDir dir;
  dir.Write("SURVEY.FMA", AsText(Survey));
  MakePipe(dir.File("SURVEY.TXT"));
  fs::create_directory(dir.File("elsewhere"));
  MakePipe(dir.File("elsewhere/pipe"));
  fs::create_symlink("elsewhere/pipe", dir.File("SURVEY.TEX"));
  play::PlayResult r = PlayIn(dir, "2O{Enter}{snap loaded}{Ctrl-S}{Enter}Y{snap saved}");
  EXPECT_TRUE(r.Snap("loaded").Contains(2, "1.50      60.00")) << r.Snap("loaded").Window(2).Text();
  EXPECT_TRUE(r.Snap("saved").Contains(3, "cannot open file"));
  EXPECT_EQ(dir.Read("SURVEY.FMA"), AsText(Survey));
  EXPECT_TRUE(fs::is_fifo(dir.File("SURVEY.TXT")));
  EXPECT_TRUE(fs::is_symlink(dir.File("SURVEY.TEX")));
  EXPECT_TRUE(fs::is_fifo(dir.File("elsewhere/pipe")));
}

// Alt-H with NUMBRIX.INI a link to a named pipe: the start reads no settings
// from it, and Alt-H says "cannot open file" and leaves link and pipe alone.
TEST(HostileFilesScenario, AltHLeavesASettingsLinkToAPipeAlone) {
  play::TempDir dir;
  MakePipe(dir.File("pipe"));
  fs::create_symlink("pipe", dir.File("NUMBRIX.INI"));
  play::PlayResult r = PlayIn(dir, "2{Alt-H}");
  EXPECT_TRUE(r.Contains(3, "cannot open file")) << r.Window(3).Text();
  EXPECT_TRUE(fs::is_symlink(dir.File("NUMBRIX.INI")));
  EXPECT_TRUE(fs::is_fifo(dir.File("pipe")));
}

// A save without overlay texts removes an old overlay file of the set's name,
// but never a foreign paper.tex that only shares the name.
TEST(HostileFilesScenario, ASaveRemovesOnlyAnOldOverlayFile) {
  play::TempDir dir;
  const std::string latex = "\\documentclass{article}\n\\begin{document}\nPaper\n\\end{document}\n";
  dir.Write("PAPER.FMA", AsText(Survey));
  dir.Write("paper.tex", latex);
  dir.Write("NOTES.TEX", AsText(OverlayRecord(1, 2, "old note") + OverlayRecord(3, 4, "two")));
  play::PlayResult r =
      PlayIn(dir, "2O{Enter}{Ctrl-S}{Enter}Y{snap paper}{Ctrl-S}{Ctrl-Y}notes{Enter}Y{snap notes}");
  EXPECT_TRUE(r.Snap("paper").Contains(3, "done")) << r.Snap("paper").Window(3).Text();
  EXPECT_EQ(dir.Read("paper.tex"), latex);
  EXPECT_TRUE(r.Snap("notes").Contains(3, "done")) << r.Snap("notes").Window(3).Text();
  EXPECT_FALSE(dir.Exists("NOTES.TEX"));
  EXPECT_EQ(dir.Read("NOTES.FMA"), AsText(Survey));
}

// Mine.FMA and MINE.FMA are two sets. Loading Mine and saving it under the
// offered name writes Mine's files; typing the name, which cannot tell the
// two apart, is refused.
TEST(HostileFilesScenario, NamesThatDifferOnlyByCaseStayApart) {
  play::TempDir dir;
  const Bytes mine = ValueFile(3, 2, {1, 2, 3, 4, 5, 6});  // no format records
  const Bytes other = ValueFile(1, 1, {42}) + Reals({7, 3});
  dir.Write("Mine.FMA", AsText(mine));
  dir.Write("MINE.FMA", AsText(other));
  // The browser lists MINE before Mine (byte order breaks the tie).
  play::PlayResult r = PlayIn(dir, "2O{Right}{Enter}{snap loaded}{Ctrl-S}{Enter}Y{snap saved}");
  EXPECT_TRUE(r.Snap("loaded").Contains(2, "Data Mine is")) << r.Snap("loaded").Window(2).Text();
  EXPECT_TRUE(r.Snap("saved").Contains(3, "done")) << r.Snap("saved").Window(3).Text();
  EXPECT_TRUE(r.Contains(2, "Data Mine is"));
  EXPECT_EQ(dir.Read("MINE.FMA"), AsText(other));
  EXPECT_EQ(dir.Read("Mine.FMA"), AsText(mine + Reals({7, 3})));  // now with the format
  EXPECT_TRUE(dir.Exists("Mine.TXT"));
  EXPECT_FALSE(dir.Exists("MINE.TXT"));

  play::PlayResult typed = PlayIn(dir, "2{Ctrl-S}mine{Enter}");
  EXPECT_TRUE(typed.Contains(3, "name not unique")) << typed.Window(3).Text();
  EXPECT_FALSE(typed.Contains(2, "it exists"));
  EXPECT_EQ(dir.Read("MINE.FMA"), AsText(other));
  EXPECT_EQ(dir.Read("Mine.FMA"), AsText(mine + Reals({7, 3})));
}

// AddressSanitizer reserves terabytes of shadow address space, and node (the
// web edition's player) gigabytes for its code and memory, so those run the
// program without the limit (the sizes are still checked).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceCanBeLimited = false;
#else
constexpr bool kAddressSpaceCanBeLimited = true;
#endif

// Runs the program with its address space limited, as a small machine would.
class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(rlim_t bytes) {
    getrlimit(RLIMIT_AS, &saved_);
    if (!kAddressSpaceCanBeLimited || play::PlayerIsWeb()) return;
    rlimit limited = saved_;
    limited.rlim_cur = std::min(bytes, saved_.rlim_max);
    setrlimit(RLIMIT_AS, &limited);
  }
  ~AddressSpaceLimit() {
    if (kAddressSpaceCanBeLimited) setrlimit(RLIMIT_AS, &saved_);
  }

 private:
  rlimit saved_{};
};

// A valid set padded to 1 GB (a sparse file): it loads and is saved over in
// a 600 MB address space, reading only what the layouts hold and keeping no
// copy of the old file.
TEST(HostileFilesScenario, AFilePaddedToOneGigabyteLoadsAndIsSavedInBoundedMemory) {
  play::TempDir dir;
  dir.Write("SURVEY.FMA", AsText(Survey));
  dir.Write("SURVEY.TXT", AsText(Labels({"Height", "Weight"})));
  const std::uintmax_t gigabyte = std::uintmax_t{1} << 30;
  fs::resize_file(dir.File("SURVEY.FMA"), gigabyte);
  fs::resize_file(dir.File("SURVEY.TXT"), gigabyte);
  play::PlayResult r;
  {
    AddressSpaceLimit limit(600u << 20);
    r = PlayIn(dir, "2O{Enter}{snap loaded}{Ctrl-S}{Enter}Y{snap saved}");
  }
  const play::ScreenText loaded = r.Snap("loaded");
  EXPECT_TRUE(loaded.Contains(2, "Data SURVEY is")) << loaded.Window(2).Text();
  EXPECT_TRUE(loaded.Contains(2, "Height     Weight")) << loaded.Window(2).Text();
  EXPECT_TRUE(loaded.Contains(2, "1.50      60.00")) << loaded.Window(2).Text();
  EXPECT_TRUE(r.Snap("saved").Contains(3, "done")) << r.Snap("saved").Window(3).Text();
  // Sizes first: a file still of 1 GB is not read back into the test.
  ASSERT_EQ(fs::file_size(dir.File("SURVEY.FMA")), Survey.size());
  EXPECT_EQ(dir.Read("SURVEY.FMA"), AsText(Survey));
  // The padding's zero bytes read as empty labels 3..20.
  EXPECT_EQ(fs::file_size(dir.File("SURVEY.TXT")), 20u + 6 + 6);
}

// LPT1.PRN a named pipe that nobody reads: "Print" says "check printer" at
// once instead of waiting for a reader for ever; the pipe stays.
TEST(HostileFilesScenario, PrintingToAPipeNobodyReadsSaysCheckPrinter) {
  play::TempDir dir;
  MakePipe(dir.File("LPT1.PRN"));
  play::PlayResult r = PlayIn(dir, "1P");
  EXPECT_TRUE(r.Contains(3, "check printer")) << r.Window(3).Text();
  EXPECT_TRUE(fs::is_fifo(dir.File("LPT1.PRN")));
}

// A character device that takes every byte (as a printer port does) prints.
TEST(HostileFilesScenario, PrintingToACharacterDeviceWorks) {
  play::TempDir dir;
  play::PlayOptions options;
  options.workDir = dir.Path();
  options.environment = {{"NUMBRIX_LPT1", "/dev/null"}};
  play::PlayResult r = play::Play("1P{snap printed}", options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_FALSE(r.Snap("printed").Contains(3, "check printer")) << r.Window(3).Text();
  EXPECT_FALSE(r.Snap("printed").Contains(3, "i/o error")) << r.Window(3).Text();
  EXPECT_EQ(r.Window(3).Row(1), " One-Variable Menu ");
}

}  // namespace
