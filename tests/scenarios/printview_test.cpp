// numbrix-printview as a user runs it: a stream file or a pipe in, one PNG
// per page out and their names listed; a stream it cannot read gives a
// message, exit status 1 and no file at all.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/play.h"

namespace {

using namespace std::string_literals;

struct ViewRun {
  int status = -1;
  std::string out, err;
};

// Runs the viewer in dir through the shell with the given arguments (and
// redirections).
ViewRun View(const play::TempDir& dir, const std::string& arguments) {
  const std::string command =
      "cd '" + dir.Path() + "' && '" NUMBRIX_PRINTVIEW "' " + arguments + " >view.out 2>view.err";
  const int raw = std::system(command.c_str());
  ViewRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = dir.Read("view.out");
  run.err = dir.Read("view.err");
  return run;
}

int PngCount(const play::TempDir& dir) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    n += entry.path().extension() == ".png";
  return n;
}

// Two jobs: a text line ejected by a page printer's reset, and a raster
// graphic of one row.
const std::string kTwoPages =
    "Hello\r\n\x1b"
    "E\x1b*t75R\x1b*r0A\x1b*b1W\xF0\x1b*rB\x1b"
    "E";

// From a file, from standard input (with "-", or a prefix chosen), and the
// page names listed as they are written.
TEST(PrintViewProgram, WritesOnePngPerPageAndNamesThem) {
  const struct {
    std::string arguments, prefix;
  } cases[] = {{"LPT1.PRN", "LPT1"}, {"-o print < LPT1.PRN", "print"}, {"- < LPT1.PRN", "page"}};
  for (const auto& c : cases) {
    play::TempDir dir;
    dir.Write("LPT1.PRN", kTwoPages);
    const ViewRun run = View(dir, c.arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.prefix + "-001.png\n" + c.prefix + "-002.png\n");
    EXPECT_TRUE(dir.Exists(c.prefix + "-001.png") && dir.Exists(c.prefix + "-002.png"));
    EXPECT_EQ(PngCount(dir), 2);
  }
}

// One raster row of 65535 bytes, then 20000 empty rows: 165 KB that would
// make a page of ten thousand million dots.
std::string RowTooWide() {
  std::string stream = "\x1b*r0A\x1b*b65535W" + std::string(65535, '\0');
  for (int i = 0; i < 20000; ++i) stream += "\x1b*b0W";
  return stream + "\x1b*rB";
}

TEST(PrintViewProgram, AStreamItCannotReadWritesNoFile) {
  const struct {
    std::string stream, message;
  } cases[] = {
      {"ok\r\n\x1bK\x10\x00\x01\x02"s, "a bit-image band of 16 columns needs 16 bytes"},
      {RowTooWide(), "at byte 5: page 1 would be 524280 x 825 pixels, too large to render"},
      {"\x1b*t75R\x1b*r0A\x1b*b40W\xFF", "raster row of 40 bytes runs past the end"},
      {"text\x1b\x7f", "unknown printer command"},
  };
  for (const auto& c : cases) {
    play::TempDir dir;
    dir.Write("LPT1.PRN", c.stream);
    const ViewRun run = View(dir, "LPT1.PRN");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("LPT1.PRN is not a stream this viewer can read"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(PngCount(dir), 0);
    EXPECT_EQ(run.out, "");
  }
}

// A page that the file-size limit (ulimit -f) does not let through is a
// write error: a message and status 1, not the end by SIGXFSZ, and no page
// left half written.
TEST(PrintViewProgram, APageBeyondTheFileSizeLimitIsAWriteError) {
  play::TempDir dir;
  dir.Write("LPT1.PRN", kTwoPages);
  const std::string command = "cd '" + dir.Path() +
                              "' && ulimit -f 1 && '" NUMBRIX_PRINTVIEW
                              "' LPT1.PRN >view.out 2>view.err";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << WTERMSIG(raw);
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  EXPECT_NE(dir.Read("view.err").find("LPT1-001.png"), std::string::npos) << dir.Read("view.err");
  EXPECT_EQ(PngCount(dir), 0);
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
}

TEST(PrintViewProgram, MissingEmptyAndBadCommandLines) {
  play::TempDir dir;
  ViewRun run = View(dir, "NOSUCH.PRN");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("cannot read NOSUCH.PRN"), std::string::npos) << run.err;
  std::filesystem::create_directory(dir.File("folder"));
  EXPECT_EQ(View(dir, "folder").status, 1);
  dir.Write("empty", "");
  run = View(dir, "empty");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("holds nothing printed"), std::string::npos);
  EXPECT_EQ(View(dir, "-x").status, 2);
  EXPECT_EQ(View(dir, "a b").status, 2);
  EXPECT_EQ(PngCount(dir), 0);
}

}  // namespace
