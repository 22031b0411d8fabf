// The web edition's player under node and the desktop's player, given the same
// key script and seed in fresh directories, leave the same screens: every
// window's text of every snapshot and of the final screen. The scripts go
// where digits are computed: distributions, fits, statistics, simulations,
// formulas at the ends of the range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/play.h"

namespace {

struct Script {
  const char* what;
  std::string keys;
  std::vector<std::string> snaps;
};

std::string Sheet(const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string keys = "2R" + std::to_string(rows.size()) + "{Enter}E";
  for (const auto& [x, y] : rows) keys += x + "{Enter}" + y + "{Enter}";
  return keys + "{Esc}";
}

const std::string Curved =
    Sheet({{"1", "2.7"}, {"2", "7.4"}, {"3", "20.1"}, {"4", "54.6"}, {"5", "148.4"}});

// Values near the top of the range, which double precision cannot hold.
const std::string Huge = Sheet({{"1*EXP(2400)", "1*EXP(2400)"},
                                {"2*EXP(2400)", "3*EXP(2400)"},
                                {"3*EXP(2400)", "2*EXP(2400)"}});

const Script scripts[] = {
    {"binomial table", "PBN2400{Enter}P0.3{Enter}{Ctrl-T}{snap top}{PgDn}{PgDn}", {"top"}},
    {"binomial graph", "PBN20{Enter}H10{Enter}C{Ctrl-D}", {}},
    {"hypergeometric", "PH{Ctrl-T}{snap table}{Ctrl-D}", {"table"}},
    {"dice sums", "PSK2{Enter}N1200{Enter}{Ctrl-D}{snap graph}{Ctrl-T}", {"graph"}},
    {"normal curve", "PNC{snap curve}", {"curve"}},
    {"fits", Curved + "PFL{wait}{snap line}TE{wait}{snap exp}TP{wait}", {"line", "exp"}},
    {"one variable", "1E5{Enter}1e-30{Enter}-7.25{Enter}3{Enter}1e300{Enter}{Esc}S", {}},
    {"formula limits", "1{Alt-F}M-10^(-100){Enter}{snap min}M10^200{Enter}", {"min"}},
    {"simulation", "SRT1000{Enter}{wait}{snap run}F{wait}", {"run"}},
    {"p next to 1", "PBN1{Enter}P1-10^(-17){Enter}{Ctrl-D}", {}},
    {"huge fit", Huge + "FL{wait}{snap line}{Esc}PFL{wait}Y1*EXP(2400){Enter}{wait}", {"line"}},
};

void ExpectSameScreens(const play::ScreenText& web, const play::ScreenText& desktop,
                       const std::string& where) {
  ASSERT_EQ(web.windows.size(), desktop.windows.size()) << where;
  for (const auto& [number, window] : desktop.windows) {
    ASSERT_TRUE(web.HasWindow(number)) << where << ": window " << number;
    EXPECT_EQ(web.Window(number).Text(), window.Text()) << where << ": window " << number;
  }
}

TEST(ScreenParity, TheWebPlayerLeavesTheDesktopsScreens) {
  for (const Script& s : scripts) {
    play::PlayOptions web;
    web.player = NUMBRIX_PLAY_WEB;
    const play::PlayResult w = play::Play(s.keys, web);
    const play::PlayResult d = play::Play(s.keys);
    ASSERT_EQ(w.exitStatus, d.exitStatus) << s.what << "\n" << w.err;
    for (const std::string& snap : s.snaps)
      ExpectSameScreens(w.Snap(snap), d.Snap(snap), std::string(s.what) + ", " + snap);
    ExpectSameScreens(w.screen, d.screen, std::string(s.what) + ", the end");
  }
}

}  // namespace
