// numbrix-play's contract: options, snapshots, the decoded screen text, the
// end of the script, and clear errors for bad scripts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/png_writer.h"
#include "support/play.h"

namespace {

// With an empty script the run ends at the program's first wait for a key, so the decoded screen
// is the one shown before any input.
TEST(NumbrixPlay, TheFirstScreenIsTheMainMenu) {
  play::PlayResult r = play::Play("");
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.Window(3).Row(1), "     Main Menu     ");
  EXPECT_TRUE(r.Contains(3, "Home to see credits"));
  EXPECT_TRUE(r.screen.HasWindow(2));
  EXPECT_TRUE(r.screen.HasWindow(1));
  // Rows keep their trailing blanks, which is why the title above is compared padded to 19
  // characters: 5 blanks, 9 letters and space, 5 blanks.
  EXPECT_EQ(r.Window(3).columns, 19);
  EXPECT_EQ(r.Window(3).rows, 29);
}

// The x is the key that dismisses the credits, so the prompt has to be missing, present and
// missing again across the three snapshots.
TEST(NumbrixPlay, SnapshotsShowTheScreenAfterEveryEarlierKey) {
  play::PlayResult r = play::Play("{snap before}{Home}{snap credits}x{snap after}");
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_TRUE(r.Snap("before").Contains(3, "Home to see credits"));
  EXPECT_FALSE(r.Snap("before").Contains(2, "Press any key"));
  EXPECT_TRUE(r.Snap("credits").Contains(2, "Press any key"));
  EXPECT_FALSE(r.Snap("after").Contains(2, "Press any key"));
  // The pictures are the framebuffer, pixel for pixel.
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  std::string error;
  ASSERT_TRUE(pngfile::ReadRgb(r.workDir + "/credits.png", width, height, pixels, error)) << error;
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
}

// Both runs share one options object and differ only in the picture's path. The check for an empty
// file matters because two empty reads would also compare equal.
TEST(NumbrixPlay, TheSameSeedGivesTheSamePicture) {
  play::TempDir dir;
  play::PlayOptions options;
  options.seed = 7;
  options.pngPath = dir.File("one.png");
  play::Play("{Home}", options);
  options.pngPath = dir.File("two.png");
  play::Play("{Home}", options);
  EXPECT_FALSE(dir.Read("one.png").empty());
  EXPECT_EQ(dir.Read("one.png"), dir.Read("two.png"));
}

// A height of 350 tells this mode apart from the default 480 lines; the width is 640 in both. The
// relative picture path ends up in the run's own work directory.
TEST(NumbrixPlay, StartsInTheDeviceAndModeAskedFor) {
  play::PlayOptions options;
  options.device = 'E';
  options.mode = 1;  // 640 x 350
  options.pngPath = "final.png";
  play::PlayResult r = play::Play("", options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_TRUE(r.Contains(3, "Main Menu"));
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  std::string error;
  ASSERT_TRUE(pngfile::ReadRgb(r.workDir + "/final.png", width, height, pixels, error)) << error;
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 350);
}

// A failed start exits with 1, while a refused script or option exits with 2. The message has to
// appear both on standard output and on the text console.
TEST(NumbrixPlay, AFailedGraphicsStartIsReportedAndEndsTheProgram) {
  play::PlayOptions options;
  options.noDisplay = true;
  play::PlayResult r = play::Play("", options);
  EXPECT_EQ(r.exitStatus, 1);
  EXPECT_EQ(r.out, "Graphics Error: no display available\nProgram aborted.\n");
  ASSERT_TRUE(r.screen.IsConsole());
  // The message is 36 characters long; cutting the row there leaves out whatever follows it on the
  // console line.
  EXPECT_EQ(r.screen.Window(0).Row(1).substr(0, 36), "Graphics Error: no display available");
}

// The snapshot comes after the key that quits, so its text file must not exist even though the
// exit status is 0.
TEST(NumbrixPlay, CtrlEndEndsTheRunBeforeTheScriptDoes) {
  play::PlayResult r = play::Play("{Ctrl-End}{Home}{snap never}");
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_FALSE(std::ifstream(r.workDir + "/never.txt").good());
}

TEST(NumbrixPlay, BadScriptsAndOptionsAreRefusedClearly) {
  // Positions in the script count from 1 and point at the opening brace: in ab{Foo} it is
  // character 3.
  const struct {
    std::string keys;
    std::vector<std::string> extra;
    const char* message;
  } cases[] = {
      {"ab{Foo}", {}, "unknown key name {Foo} at character 3"},
      {"{Enter", {}, "an unclosed '{' at character 1"},
      {"", {"--device", "X"}, "no device letter X"},
      {"", {"--device", "E", "--mode", "4"}, "device E has no mode 4"},
      {"", {"--bogus"}, "unknown option --bogus"},
  };
  for (const auto& c : cases) {
    play::PlayOptions options;
    options.extraArgs = c.extra;
    play::PlayResult r = play::Play(c.keys, options);
    EXPECT_EQ(r.exitStatus, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// A line break must not count as a key: after {Home} it would dismiss the credits before the
// snapshot is taken.
TEST(NumbrixPlay, ScriptFilesMayBreakLines) {
  play::TempDir dir;
  dir.Write("keys.txt", "{Home}\n{snap credits}\n");
  play::PlayOptions options;
  options.keysAreFile = true;
  play::PlayResult r = play::Play(dir.File("keys.txt"), options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_TRUE(r.Snap("credits").Contains(2, "Press any key"));
}

}  // namespace

namespace {

// The normal overlay polls the keyboard for Esc while it draws its curve, so a
// key typed right after N is taken by the drawing; {wait} keeps it for the menu.
TEST(NumbrixPlay, KeysAfterWaitReachTheMenuNotTheDrawing) {
  // Both runs start with the same data entry, so {wait} is the only difference between them.
  const std::string data = "1E1{Enter}2{Enter}3{Enter}4{Enter}{Esc}";
  play::PlayResult waited = play::Play(data + "N{wait}S");
  ASSERT_EQ(waited.exitStatus, 0) << waited.err;
  EXPECT_TRUE(waited.Contains(3, "Mean:   0.100")) << waited.Window(3).Text();

  // Here the drawing's poll takes the S, so the menu never gets it and shows no mean, yet the run
  // still ends normally.
  play::PlayResult typedAhead = play::Play(data + "NS");
  ASSERT_EQ(typedAhead.exitStatus, 0) << typedAhead.err;
  EXPECT_FALSE(typedAhead.Contains(3, "Mean:")) << typedAhead.Window(3).Text();
}

}  // namespace
