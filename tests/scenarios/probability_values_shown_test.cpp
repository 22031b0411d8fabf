// What the probability windows show stays true to what they show it for: a
// failed graph print says so, the range probability is that of the range on
// the screen, the normal area stays while its shaded curve does, and every
// fall-back of an entry stays within the entry's bounds, and a pull-down
// window closed over a listing gives the listing back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/png_writer.h"
#include "support/play.h"

namespace {

using play::Trimmed;

play::PlayResult Played(const std::string& keys, play::PlayOptions options = {}) {
  play::PlayResult r = play::Play(keys, options);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  return r;
}

std::string MenuRow(const play::PlayResult& r, int row) {
  return Trimmed(r.Window(3).Row(row));
}

std::string MessageLine(const play::PlayResult& r) {
  return MenuRow(r, r.Window(3).rows);
}

// A printer whose every write fails, as a full disk does.
play::PlayOptions FullPrinter() {
  play::PlayOptions options;
  options.environment = {{"NUMBRIX_LPT1", "/dev/full"}};
  return options;
}

// Ctrl-P draws the window that asked for the print again; "i/o error" must
// survive that, from the menu's own graph, a problem window, the normal curve
// and a page printer alike.
TEST(ProbabilityPrinting, AFailedGraphPrintSaysIOError) {
  const std::vector<std::string> prints = {
      "PB{Ctrl-D}{wait}{Ctrl-P}P{wait}", "P{Ctrl-D}{wait}{Ctrl-P}P{wait}",
      "PNC{wait}{Ctrl-P}P{wait}",
      "PB{Ctrl-D}{wait}{Ctrl-P}{Down}{Down}P{wait}",  // LaserJet 75x75
  };
  for (const std::string& keys : prints) {
    SCOPED_TRACE(keys);
    const play::PlayResult r = Played(keys, FullPrinter());
    EXPECT_EQ(MessageLine(r), "i/o error");
  }
  // A print command that fails says the same (the web edition runs no
  // commands: its printer is the page's print viewer).
  if (!play::PlayerIsWeb()) {
    play::PlayOptions failing;
    failing.environment = {{"NUMBRIX_LPT1", "|exit 3"}};
    EXPECT_EQ(MessageLine(Played(prints[0], failing)), "i/o error");
  }
  // A print that succeeds leaves the line empty.
  play::TempDir dir;
  play::PlayOptions options;
  options.environment = {{"NUMBRIX_LPT1", dir.File("lpt1.out")}};
  const play::PlayResult ok = Played("PB{Ctrl-D}{wait}{Ctrl-P}P{wait}", options);
  EXPECT_EQ(MessageLine(ok), "");
  EXPECT_FALSE(dir.Read("lpt1.out").empty());
}

// An entry that computes the table at once, or moves Lo x and Hi x, shows the
// range probability of the new table over the range on the screen.
TEST(RangeProbabilityShown, BelongsToTheTableAndRangeShown) {
  struct Case {
    std::string keys, lo, hi, probability;
  };
  const std::vector<Case> cases = {
      // First Dice Match, k typed again: the range moves to 2..366, whose
      // probability is the whole distribution.
      {"PWM{wait}L2{Enter}H23{Enter}K365{Enter}{wait}", "2", "366", "1.00000000"},
      // First Success, p = 0.01: P(X <= 49) = 1 - 0.99^49.
      {"PWB{wait}P0.01{Enter}{wait}", "1", "49", "0.38888276"},
      // Matching Cards, a deck of 2: P(0) + P(1) + P(2) over 0..2.
      {"PC{wait}L1{Enter}D2{Enter}{wait}", "0", "2", "1.00000000"},
      // Complete Set, size 2 computed at once: P(X <= 6) = 1 - 2^-5.
      {"PWC{wait}S2{Enter}{wait}", "2", "6", "0.96875000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const play::PlayResult r = Played(c.keys);
    EXPECT_EQ(MenuRow(r, 11), "  Lo x = " + c.lo);
    EXPECT_EQ(MenuRow(r, 12), "  Hi x = " + c.hi);
    EXPECT_EQ(MenuRow(r, 15), "   " + c.probability);
    // C changes nothing: the value was already that of the range.
    const play::PlayResult again = Played(c.keys + "C");
    EXPECT_EQ(MenuRow(again, 15), "   " + c.probability);
  }
  // A parameter edit that leaves the table to be computed later still
  // clears the value until then.
  const play::PlayResult edited = Played("PBN20{Enter}");
  EXPECT_EQ(MenuRow(edited, 15), "");
  EXPECT_EQ(MenuRow(Played("PBN20{Enter}C"), 15), "   1.00000000");
}

// The area under the normal curve stays in "Cumulative prob is" for as long
// as the shaded curve it belongs to stays on the screen.
TEST(NormalAreaShown, StaysWithItsShadedCurve) {
  const std::string area = "   0.77453754";
  for (const char* keys : {"{Ctrl-P}{Esc}", "{Ctrl-K}{Esc}", "{Alt-K}{Esc}", "{Ctrl-H}{Esc}",
                           "{Alt-F}", "{Ctrl-K}{Ctrl-H}{Esc}"}) {
    SCOPED_TRACE(keys);
    const play::PlayResult r = Played("PNC{wait}" + std::string(keys));
    EXPECT_EQ(MenuRow(r, 15), area);
  }
  play::TempDir dir;
  play::PlayOptions options;
  options.environment = {{"NUMBRIX_LPT1", dir.File("lpt1.out")}};
  EXPECT_EQ(MenuRow(Played("PNC{wait}{Ctrl-P}P{wait}", options), 15), area);
  // Bars or the banner in place of the curve take the area with it.
  for (const char* keys : {"{Ctrl-D}", "?{Esc}"}) {
    SCOPED_TRACE(keys);
    EXPECT_EQ(MenuRow(Played("PNC{wait}" + std::string(keys)), 15), "");
  }
}

// Fall-backs of refused entries stay within the entry's bounds.
TEST(ProbabilityFallBacks, StayWithinTheirBounds) {
  struct Case {
    std::string keys, message;
    int row;
    std::string text;
  };
  const std::vector<Case> cases = {
      // First Ace: a refused deck falls back to aces + 48, at most 500.
      {"PWF{wait}D500{Enter}N499{Enter}D0{Enter}", "out of bounds", 5, "   Deck size = 500"},
      {"PWF{wait}D0{Enter}", "out of bounds", 5, "   Deck size = 52"},
      // First Success: a refused Hi x falls back to Lo x + 40, at most 2400.
      {"PWB{wait}H2400{Enter}{wait}L2400{Enter}H1{Enter}{wait}", "out of bounds", 12,
       "  Hi x = 2400"},
      // Complete Set: a refused Hi x never falls below Lo x.
      {"PWC{wait}H200{Enter}{wait}L100{Enter}H50{Enter}{wait}", "inconsistent data", 12,
       "  Hi x = 100"},
      // Hypergeometric: an empty urn allows only a sample of 0.
      {"PHR0{Enter}B0{Enter}S5{Enter}", "out of bounds", 7, " Sample size = 0"},
      // Hypergeometric: Lo x is raised to Sample size - Blues but not past Hi x.
      {"PHB5{Enter}H2{Enter}L0{Enter}", "", 11, "  Lo x = 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const play::PlayResult r = Played(c.keys);
    EXPECT_EQ(MenuRow(r, c.row), c.text);
    EXPECT_EQ(MessageLine(r), c.message);
  }
}

std::vector<uint32_t> Pixels(const std::string& png) {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  std::string error;
  EXPECT_TRUE(pngfile::ReadRgb(png, width, height, pixels, error)) << error;
  return pixels;
}

// A listing drawn over the plot area hides an open pull-down window: closing
// the window then leaves the listing as it is (text and pixels), and opening
// it again shows the graph it held.
TEST(PullDownOverAListing, ClosingRestoresWhatItCovered) {
  play::TempDir dir;
  play::PlayOptions options;
  options.workDir = dir.Path();
  options.pngPath = dir.File("closed.png");
  const std::string open = "{Ctrl-G}V24PB{F1}{Ctrl-D}{wait}{snap graph}{Ctrl-T}{Esc}";
  const play::PlayResult r =
      Played(open + "{snap listing}{Ctrl-F1}{snap closed}{F1}{snap again}{Ctrl-F1}", options);
  const play::ScreenText listing = r.Snap("listing"), closed = r.Snap("closed");
  EXPECT_TRUE(listing.Contains(2, "Binomial b(12,0.750;x)"));
  EXPECT_EQ(closed.Window(2).Text(), listing.Window(2).Text());
  EXPECT_EQ(Pixels(dir.File("closed.png")), Pixels(dir.File("listing.png")));
  // F1 brings the graph back over the listing, Ctrl-F1 takes it away again.
  const play::ScreenText again = r.Snap("again");
  EXPECT_TRUE(again.Contains(2, "minX: 4")) << again.Window(2).Text();
  EXPECT_TRUE(again.Contains(2, "Mean:   9.0000")) << again.Window(2).Text();
  EXPECT_TRUE(again.Contains(2, "0.750;x)")) << "the listing stays beside the window";
  EXPECT_EQ(r.Window(2).Text(), listing.Window(2).Text());
  EXPECT_EQ(Pixels(options.pngPath), Pixels(dir.File("listing.png")));
}

}  // namespace
