// Writing under a file-size limit (ulimit -f): every save and print that
// runs past it fails as a full disk fails. The program shows the command's
// message, leaves no temporary file behind, keeps the old file, and goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/play.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const play::TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path()))
    names.push_back(entry.path().filename().string());
  return names;
}

// Each command under the limit, then one more key that only a program still
// running answers: "1" and Esc back from the One-Variable Menu, or the
// Simulation Menu's Esc.
TEST(SizeLimitScenario, EveryWritePastTheLimitFailsWithItsMessageAndTheProgramGoesOn) {
  if (play::PlayerIsWeb()) GTEST_SKIP() << "a wasm program has no file-size limit to set";
  const struct {
    const char* what;
    std::string keys;
    int64_t limit;
    std::string message;
    std::string file;  // an old file the command is told to replace: it stays as it was
  } cases[] = {
      {"Ctrl-S", "2E5{Enter}{Esc}{Ctrl-S}{Ctrl-Y}T{Enter}Y{snap after}{Esc}Y", 0,
       "cannot open file", "T.FMA"},
      {"Alt-D", "2E5{Enter}{Esc}{Alt-D}{Ctrl-Y}T{Enter}Y{snap after}{Esc}Y", 0, "cannot open file",
       "T.CSV"},
      {"Alt-H", "{Alt-H}{snap after}2{Esc}", 0, "i/o error", "NUMBRIX.INI"},
      {"Alt-S", "S{Alt-S}SIMSET{Enter}{wait}Y{wait}{snap after}{Esc}", 0, "cannot open file",
       "SIMSET.FMA"},
      {"printing to a file", "1P{snap after}{Esc}", 100, "i/o error", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    play::TempDir dir;
    if (!c.file.empty()) dir.Write(c.file, "the old file");
    play::PlayOptions options;
    options.workDir = dir.Path();
    options.fileSizeLimit = c.limit;
    options.environment = {{"NUMBRIX_LPT1", dir.File("LPT1.PRN")}};
    options.timeoutSeconds = 60;
    play::PlayResult r = play::Play(c.keys, options);
    EXPECT_EQ(r.exitStatus, 0) << r.err;  // not ended by the signal of the limit
    EXPECT_TRUE(r.Snap("after").Contains(3, c.message)) << r.Snap("after").Window(3).Text();
    EXPECT_EQ(r.Window(3).Row(1), "     Main Menu     ");
    if (!c.file.empty()) {
      EXPECT_EQ(dir.Read(c.file), "the old file");
    }
    for (const std::string& name : Names(dir))
      EXPECT_NE(name[0], '.') << "a temporary file left behind: " << name;
  }
}

}  // namespace
