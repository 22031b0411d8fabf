// A print command that never ends (NUMBRIX_LPT1='|sleep 1000'): Esc gives
// the wait for it up, the message line says so, and the command is ended
// with everything it started.
#include <gtest/gtest.h>

#include <string>

#include "support/play.h"

namespace {

// Ctrl-P prints the sheet; the Esc typed after it reaches the wait for the
// command, which would otherwise last thirty seconds.
TEST(PrintCommandScenario, EscEndsTheWaitForACommandThatDoesNotEnd) {
  if (play::PlayerIsWeb()) GTEST_SKIP() << "the web edition runs no print commands";
  play::TempDir dir;
  play::PlayOptions options;
  options.workDir = dir.Path();
  options.environment = {{"NUMBRIX_LPT1", "|sleep 1000 & echo $! > sleep.pid; wait"}};
  options.timeoutSeconds = 60;
  play::PlayResult r = play::Play("2{Ctrl-P}{Esc}{snap after}", options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_TRUE(r.Snap("after").Contains(3, "printing stopped")) << r.Snap("after").Window(3).Text();
  EXPECT_EQ(r.Window(3).Row(1), " Two-Variable Menu ");  // the Esc was the wait's
  const long sleeper = std::stol("0" + dir.Read("sleep.pid"));
  ASSERT_GT(sleeper, 0);
  EXPECT_TRUE(play::ProcessEnded(sleeper));
}

}  // namespace
