// Random keys in the matching, waiting-time and miscellany windows: entries
// of any size and sign, Esc in the middle of computations, commands in any
// order. The program never fails, never hangs and shows only numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/play.h"

namespace {

// Each of the 24 runs starts the program afresh with "P", one opener and 40 randomly chosen
// pieces, then checks how it ended and what its last screen shows. The eight openers take turns,
// so each gets three runs. The generator's state carries over from run to run, so runs with one
// opener still type different keys. Its fixed seed makes a failure repeatable.
TEST(ProblemWindowsScenario, RandomKeysLeaveOnlyNumbersOnTheScreen) {
  const std::vector<std::string> openers = {"D", "C", "WC", "WM", "WF", "WB", "MD", "MC"};
  const std::vector<std::string> pieces = {"N",
                                           "K",
                                           "D",
                                           "S",
                                           "T",
                                           "M",
                                           "P",
                                           "H",
                                           "L",
                                           "C",
                                           "0",
                                           "1",
                                           "3",
                                           "-3",
                                           "400",
                                           "1200",
                                           "2400",
                                           "9999",
                                           "1.5",
                                           "1/0",
                                           "10^-17",
                                           "SQR(2)",
                                           "{Enter}",
                                           "{Enter}",
                                           "{Esc}",
                                           "{Alt-F}",
                                           "{Ctrl-K}",
                                           "{Ctrl-D}",
                                           "{Ctrl-H}{Esc}",
                                           "{Ctrl-T}{Esc}",
                                           "{wait}"};
  // The same seed gives the same 24 key strings every time; reordering or adding pieces changes
  // them all.
  uint64_t state = 2026;
  auto next = [&state](size_t n) {
    // A linear congruential step that relies on unsigned arithmetic wrapping modulo 2^64.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The low bits of such a generator repeat after short cycles, so the remainder is taken from
    // the upper 31 bits.
    return static_cast<size_t>((state >> 33) % n);
  };
  for (int run = 0; run < 24; ++run) {
    std::string keys = "P" + openers[run % openers.size()];
    for (int i = 0; i < 40; ++i) keys += pieces[next(pieces.size())];
    SCOPED_TRACE(keys);
    const play::PlayResult r = play::Play(keys);
    // A timeout ends the whole test here, so the remaining runs are skipped; the checks below let
    // them go on.
    ASSERT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    for (const auto& [number, window] : r.screen.windows)
      for (const char* bad : {"nan", "inf", "NAN", "INF"})
        EXPECT_FALSE(window.Contains(bad)) << "window " << number << ": " << bad;
  }
}

}  // namespace
