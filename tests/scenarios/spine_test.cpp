// The program's spine driven through numbrix-play: the first screen, the main
// menu's keys, the global key lists, sizes, credits, the floating-point
// switch, the device question after Ctrl-G, the settings file and its damaged
// forms, and the program end. Every check reads the screen from its pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/png_writer.h"
#include "platform/screen_text.h"
#include "support/pictures.h"
#include "support/play.h"

namespace {

// ---------------------------------------------------------------------------
// Pictures read back from numbrix-play's PNG files.

// Picture and ReadPicture: support/pictures.h.

// The banner is drawn at size 2. Sampling every other pixel of the plot area
// (from the ink's own parity) turns it back into 8x8 glyphs, which are then
// read like any other text. Returns the decoded row that starts with name.
std::string ReadBanner(const Picture& p, const std::string& name, int x1, int y1, int x2, int y2) {
  int left = x2, top = y2;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (p.At(x, y) != 0) left = std::min(left, x), top = std::min(top, y);
  if (left >= x2 || top >= y2) return "";
  for (int dy = 0; dy < 16; ++dy) {
    for (int dx = 0; dx < 16; ++dx) {
      int ox = left - dx, oy = top - dy;
      // The half-size picture of the 20-cell row at (ox, oy), as colour indices.
      const int cells = 20, w = 8 * cells, h = 8;
      std::vector<uint8_t> small(w * h);
      std::vector<uint32_t> colours{0};
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          int sx = ox + 2 * x, sy = oy + 2 * y;
          uint32_t c = (sx < p.width && sy < p.height) ? p.At(sx, sy) : 0;
          size_t i = 0;
          while (i < colours.size() && colours[i] != c) ++i;
          if (i == colours.size()) colours.push_back(c);
          small[y * w + x] = static_cast<uint8_t>(i);
        }
      }
      screentext::PixelImage image{w, h, small.data()};
      std::string text;
      for (int k = 0; k < cells; ++k) {
        int code = screentext::DecodeGlyph(image, 8 * k, 0);
        text += code == screentext::kNoMatch ? '?' : static_cast<char>(code);
      }
      if (text.rfind(name, 0) == 0) return text;
    }
  }
  return "";
}

// The 640 x 480 layout: the frame, the left column and the plot area.
constexpr int kMaxX = 639, kMaxY = 479, kSplitX = 172;

void ExpectFrame(const Picture& p) {
  ASSERT_EQ(p.width, kMaxX + 1);
  uint32_t frame = p.At(0, 0);
  EXPECT_NE(frame, 0u);
  for (int x = 0; x <= kMaxX; ++x) {
    EXPECT_EQ(p.At(x, 0), frame) << x;
    EXPECT_EQ(p.At(x, kMaxY), frame) << x;
  }
  for (int y = 0; y <= kMaxY; ++y) {
    EXPECT_EQ(p.At(0, y), frame) << y;
    EXPECT_EQ(p.At(kSplitX, y), frame) << y;
    EXPECT_EQ(p.At(kMaxX, y), frame) << y;
  }
}

// ---------------------------------------------------------------------------
// The main menu as the left column shows it (19 x 29 cells at 640 x 480).

const char* const kMainMenuRows[] = {
    "     Main Menu     ", "                   ", "  1-variable data  ", "  2-variable data  ",
    "    Simulations    ", "                   ", "    Probability    ",
};

// Left columns are 19 cells wide, 20 on the 1024 x 768 display: a row holds
// its 19 characters and blanks after them.
std::string First19(const std::string& row) {
  EXPECT_EQ(row.find_first_not_of(' ', std::min<size_t>(19, row.size())), std::string::npos) << row;
  return row.substr(0, 19);
}

void ExpectMainMenu(const play::WindowText& w) {
  ASSERT_GE(w.rows, 12);
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(First19(w.Row(r)), kMainMenuRows[r - 1]) << "row " << r;
  EXPECT_EQ(First19(w.Row(w.rows - 3)), "Ctrl-Keys  Alt-Keys");
  EXPECT_EQ(First19(w.Row(w.rows - 2)), "       Help?       ");
  EXPECT_EQ(First19(w.Row(w.rows - 1)), "  Ctrl-End program ");
}

std::string MessageLine(const play::WindowText& w) {
  return w.Row(w.rows);
}

using play::Trimmed;

play::PlayOptions InDir(const play::TempDir& dir) {
  play::PlayOptions o;
  o.workDir = dir.Path();
  return o;
}

}  // namespace

TEST(SpineScenario, FirstScreenShowsFrameBannerMenuAndGreeting) {
  play::TempDir dir;
  play::PlayOptions o = InDir(dir);
  o.pngPath = dir.File("first.png");
  play::PlayResult r = play::Play("", o);
  EXPECT_EQ(r.exitStatus, 0);
  ExpectMainMenu(r.Window(3));
  EXPECT_EQ(MessageLine(r.Window(3)), "Home to see credits");

  Picture p = ReadPicture(o.pngPath);
  ExpectFrame(p);
  std::string banner = ReadBanner(p, "NUMBRIX", 178, 8, 633, 471);
  ASSERT_FALSE(banner.empty());
  EXPECT_EQ(banner.substr(0, 12), "NUMBRIX ver ");
  // The version is 2 + 8 x a random number in [0, 1), written as d.dd.
  std::string version = banner.substr(12, 4);
  ASSERT_EQ(version.size(), 4u);
  EXPECT_TRUE(version[0] >= '2' && version[0] <= '9' && version[1] == '.' &&
              isdigit(static_cast<unsigned char>(version[2])) &&
              isdigit(static_cast<unsigned char>(version[3])))
      << banner;
}

TEST(SpineScenario, EscAndUnacceptedKeysLeaveTheMenuAlone) {
  play::PlayResult first = play::Play("");
  // Keys outside the menu's set are not even taken: the greeting stays.
  // Alt-F belongs to the data menus, not to the main menu.
  play::PlayResult ignored = play::Play("xq{F1}{Ctrl-A}{Alt-F}{Down}");
  EXPECT_EQ(ignored.Window(3).Text(), first.Window(3).Text());
  EXPECT_EQ(ignored.Window(2).Text(), first.Window(2).Text());
  // Esc is taken: the menu stays as it was and only the greeting goes.
  play::PlayResult esc = play::Play("{Esc}");
  const play::WindowText& w = esc.Window(3);
  ExpectMainMenu(w);
  EXPECT_EQ(Trimmed(MessageLine(w)), "");
  EXPECT_EQ(esc.Window(2).Text(), first.Window(2).Text());
}

TEST(SpineScenario, KeyListsNameTheMainMenusGlobalKeys) {
  play::PlayResult ctrl = play::Play("{Ctrl-K}");
  const play::WindowText& c = ctrl.Window(3);
  EXPECT_EQ(c.Row(1), "     Ctrl-Keys     ");
  EXPECT_EQ(c.Row(3), "Ctrl-Graphics card ");
  EXPECT_EQ(c.Row(4), "Ctrl-Hues          ");
  EXPECT_EQ(c.Row(5), "Ctrl-Keys          ");
  EXPECT_EQ(c.Row(6), "Ctrl-End program   ");
  EXPECT_EQ(c.Row(7), "Help?              ");
  EXPECT_EQ(Trimmed(c.Row(8)), "");

  play::PlayResult alt = play::Play("{Alt-K}");
  const play::WindowText& a = alt.Window(3);
  EXPECT_EQ(a.Row(1), "     Alt-Keys      ");
  EXPECT_EQ(a.Row(3), "Alt-Hold setup data");
  EXPECT_EQ(a.Row(4), "Alt-Keys           ");
  EXPECT_EQ(a.Row(5), "Alt-Memory info    ");
  EXPECT_EQ(a.Row(6), "Help?              ");
}

TEST(SpineScenario, EscInAKeyListRedrawsTheMenu) {
  for (const char* keys : {"{Ctrl-K}{Esc}", "{Alt-K}{Esc}"}) {
    play::PlayResult r = play::Play(keys);
    ExpectMainMenu(r.Window(3));
  }
}

TEST(SpineScenario, KeyChosenFromAListIsCarriedOut) {
  play::PlayResult sizes = play::Play("{Alt-K}{Alt-M}");
  EXPECT_EQ(sizes.Window(3).Row(1), "       Sizes       ");

  play::TempDir dir;
  play::PlayResult hold = play::Play("{Alt-K}{Alt-H}", InDir(dir));
  EXPECT_EQ(dir.Read("NUMBRIX.INI").size(), 44u);
  ExpectMainMenu(hold.Window(3));
  EXPECT_EQ(Trimmed(MessageLine(hold.Window(3))), "done");

  // Ctrl-G from the list ends the main menu: the device question follows.
  play::PlayResult card = play::Play("{Ctrl-K}{Ctrl-G}c4{snap q}0");
  EXPECT_EQ(card.exitStatus, 0);
  play::ScreenText question = card.Snap("q");
  ASSERT_TRUE(question.IsConsole());
  EXPECT_TRUE(question.Contains(0, "Which card? c"));
  ExpectMainMenu(card.Window(3));
  EXPECT_EQ(card.Window(3).columns, 19);
}

TEST(SpineScenario, AltMShowsSizesUntilAKey) {
  play::PlayResult r = play::Play("{Alt-M}{snap sizes}x", [] {
    play::PlayOptions o;
    o.memory = 500000;
    return o;
  }());
  play::WindowText w = r.Snap("sizes").Window(3);
  EXPECT_EQ(w.Row(1), "       Sizes       ");
  ASSERT_EQ(w.Row(3).rfind("Heap: ", 0), 0u) << w.Row(3);
  long heap = std::stol(w.Row(3).substr(6));
  EXPECT_GT(heap, 0);
  EXPECT_LT(heap, 500000);
  EXPECT_EQ(w.Row(4).rfind("Disk: ", 0), 0u) << w.Row(4);
  EXPECT_EQ(Trimmed(w.Row(5)), "");
  // The plot area of 640 x 480 is 456 pixels wide and 464 high.
  EXPECT_EQ(Trimmed(w.Row(6)), "Tot pixels: 211584");
  EXPECT_EQ(Trimmed(w.Row(7)), "[464 x 456]");
  EXPECT_EQ(Trimmed(w.Row(8)), "");
  EXPECT_EQ(w.Row(9).rfind("Animation: ", 0), 0u) << w.Row(9);
  // The key is consumed and the menu drawn again.
  ExpectMainMenu(r.Window(3));
}

TEST(SpineScenario, HomeShowsTheCreditsBoxAndPutsTheScreenBack) {
  play::PlayResult first = play::Play("");
  play::PlayResult r = play::Play("{Home}{snap credits}x");
  play::WindowText box = r.Snap("credits").Window(2);
  EXPECT_TRUE(box.Contains("NUMBRIX"));
  EXPECT_TRUE(box.Contains("A workbench for learning statistics"));
  EXPECT_TRUE(box.Contains("Press any key to go on."));
  int top = box.FindRow("NUMBRIX");
  EXPECT_EQ(top, 10);  // (29 - 11) div 2 + 1
  EXPECT_EQ(r.Window(2).Text(), first.Window(2).Text());
}

// The plot area of 320 x 200 is narrower than the box: the box is laid over
// the whole screen instead, so that no line of it is cut off.
TEST(SpineScenario, CreditsFitOnANarrowDisplay) {
  play::PlayOptions cga;
  cga.device = 'C';
  cga.mode = 1;
  play::PlayResult first = play::Play("", cga);
  play::PlayResult r = play::Play("{Home}{snap credits}x", cga);
  play::WindowText screen = r.Snap("credits").Window(1);
  EXPECT_TRUE(screen.Contains("A workbench for learning statistics")) << screen.Text();
  EXPECT_TRUE(screen.Contains("Press any key to go on.")) << screen.Text();
  // Afterwards the screen is back; only the greeting has gone.
  EXPECT_EQ(r.Window(2).Text(), first.Window(2).Text());
  ExpectMainMenu(r.Window(3));
}

TEST(SpineScenario, DataMenusNeedEnoughMemory) {
  play::PlayOptions little;
  little.memory = 150000;
  play::PlayResult refused = play::Play("1{snap one}2", little);
  EXPECT_EQ(Trimmed(MessageLine(refused.Snap("one").Window(3))), "no more room");
  EXPECT_EQ(Trimmed(MessageLine(refused.Window(3))), "no more room");
  ExpectMainMenu(refused.Window(3));

  play::PlayResult enough = play::Play("1");
  EXPECT_EQ(Trimmed(MessageLine(enough.Window(3))), "");
}

// Ctrl-G asks for the device in text mode and starts a new graphics pass in
// the mode chosen.
TEST(SpineScenario, CtrlGStartsAPassOnTheChosenDevice) {
  struct Case {
    const char* answer;  // typed after Ctrl-G
    int width, height;
    bool modeQuestion;
  };
  const Case cases[] = {
      {"c40", 640, 200, true}, {"C21", 320, 200, true},  {"e13", 640, 350, true},
      {"h2", 720, 348, false}, {"I14", 1024, 768, true}, {"m50", 640, 480, true},
      {"a50", 640, 400, true}, {"p0", 720, 350, false},  {"v00", 640, 200, true},
  };
  for (const Case& c : cases) {
    play::TempDir dir;
    play::PlayOptions o = InDir(dir);
    o.pngPath = dir.File("end.png");
    // Keys that answer nothing (x, 9) are ignored by the question.
    std::string keys = std::string("{Ctrl-G}x") + c.answer[0] + "9" + (c.answer + 1);
    play::PlayResult r = play::Play("{Ctrl-G}" + std::string(c.answer) + "{snap q}", o);
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(r.exitStatus, 0);
    play::ScreenText q = r.Snap("q");
    ASSERT_FALSE(q.IsConsole());
    ExpectMainMenu(q.Window(3));
    EXPECT_EQ(First19(MessageLine(q.Window(3))), "Home to see credits");
    EXPECT_EQ(r.out.find("Palette\\resolution") != std::string::npos, c.modeQuestion) << r.out;
    Picture p = ReadPicture(o.pngPath);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);

    play::PlayResult noisy = play::Play(keys, InDir(dir));
    EXPECT_EQ(noisy.Window(3).Text(), r.Window(3).Text()) << keys;
  }
}

TEST(SpineScenario, SettingsWrittenByAltHComeBackAfterCtrlG) {
  play::TempDir dir;
  play::PlayOptions o = InDir(dir);
  o.pngPath = dir.File("after.png");
  play::PlayResult r = play::Play("{snap before}{Alt-H}{Ctrl-G}v20", o);
  EXPECT_EQ(r.exitStatus, 0);
  std::string file = dir.Read("NUMBRIX.INI");
  ASSERT_EQ(file.size(), 44u);
  int hilite = static_cast<uint8_t>(file[2]) | static_cast<uint8_t>(file[3]) << 8;
  EXPECT_TRUE(hilite >= 10 && hilite <= 13) << hilite;

  // The frame colour of the new pass is the stored one, not a new random one.
  Picture before = ReadPicture(dir.File("before.png"));
  Picture after = ReadPicture(o.pngPath);
  EXPECT_EQ(after.At(0, 0), before.At(0, 0));
  EXPECT_EQ(after.rgb, before.rgb);

  // A second Alt-H gives the same bytes.
  play::Play("{Alt-H}", InDir(dir));
  EXPECT_EQ(dir.Read("NUMBRIX.INI"), file);
}

TEST(SpineScenario, StoredFrameColourIsUsedAtStart) {
  play::TempDir dir;
  play::Play("{Alt-H}", InDir(dir));
  std::string file = dir.Read("NUMBRIX.INI");
  ASSERT_EQ(file.size(), 44u);
  // Frame colour 9, which the random default (10..13) never gives.
  file[2] = 9;
  file[3] = 0;
  dir.Write("NUMBRIX.INI", file);
  play::PlayOptions o = InDir(dir);
  o.pngPath = dir.File("nine.png");
  play::Play("", o);
  play::TempDir clean;
  play::PlayOptions c = InDir(clean);
  c.pngPath = clean.File("clean.png");
  play::Play("", c);
  EXPECT_NE(ReadPicture(o.pngPath).At(0, 0), ReadPicture(c.pngPath).At(0, 0));
}

TEST(SpineScenario, CtrlEndEndsWithStatusZero) {
  play::PlayResult r = play::Play("{Ctrl-End}1{Home}");
  EXPECT_EQ(r.exitStatus, 0);
  EXPECT_FALSE(r.timedOut);
}

// A damaged settings file: the values that cannot be used are skipped, so the
// screen is exactly the one that the undamaged file gives, and the menus work.
TEST(SpineScenario, DamagedSettingsFileNeverBreaksTheScreen) {
  play::TempDir good;
  play::Play("{Alt-H}", InDir(good));
  const std::string file = good.Read("NUMBRIX.INI");
  ASSERT_EQ(file.size(), 44u);

  auto withWord = [&file](int word, int16_t value) {
    std::string f = file;
    f[2 * (word - 1)] = static_cast<char>(value & 0xFF);
    f[2 * (word - 1) + 1] = static_cast<char>((value >> 8) & 0xFF);
    return f;
  };
  std::string palette200 = file;
  for (int w = 8; w <= 22; ++w) {
    palette200[2 * (w - 1)] = static_cast<char>(200);
    palette200[2 * (w - 1) + 1] = 0;
  }
  std::string allColoursZero = withWord(1, 0);
  for (int w = 2; w <= 4; ++w) {
    allColoursZero[2 * (w - 1)] = 0;
    allColoursZero[2 * (w - 1) + 1] = 0;
  }
  std::string megabyte = file + std::string(1 << 20, '\x7F');
  struct Case {
    const char* what;
    std::string contents;
  };
  const Case cases[] = {
      {"short", file.substr(0, 5)},
      {"empty", ""},
      {"colours 0", allColoursZero},
      {"text colour 99", withWord(1, 99)},
      {"frame colour -1", withWord(2, -1)},
      {"printer type 99", withWord(5, 99)},
      {"pull-down count 9", withWord(7, 9)},
      {"palette values 200", palette200},
      {"1 MB", megabyte},
  };

  play::PlayOptions reference = InDir(good);
  reference.pngPath = good.File("reference.png");
  const std::string script = "{snap first}{Ctrl-K}{Esc}{Alt-M}x";
  play::PlayResult ref = play::Play(script, reference);
  Picture expected = ReadPicture(good.File("first.png"));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    play::TempDir dir;
    dir.Write("NUMBRIX.INI", c.contents);
    play::PlayOptions o = InDir(dir);
    o.pngPath = dir.File("end.png");
    play::PlayResult r = play::Play(script, o);
    EXPECT_EQ(r.exitStatus, 0);
    play::ScreenText first = r.Snap("first");
    ExpectMainMenu(first.Window(3));
    EXPECT_EQ(MessageLine(first.Window(3)), "Home to see credits");
    EXPECT_EQ(ReadPicture(dir.File("first.png")).rgb, expected.rgb);
    ExpectMainMenu(r.Window(3));
    EXPECT_EQ(ReadPicture(o.pngPath).rgb, ReadPicture(reference.pngPath).rgb);
  }
}

// On a four-colour display a file written on a sixteen-colour one names
// colours the display lacks; the display's own defaults stay.
TEST(SpineScenario, SixteenColourSettingsOnAFourColourDisplay) {
  play::TempDir dir;
  play::Play("{Alt-H}", InDir(dir));  // colours 15, 10..13, 14, 10..13
  play::PlayOptions o = InDir(dir);
  o.device = 'C';
  o.mode = 1;
  o.pngPath = dir.File("cga.png");
  play::PlayResult r = play::Play("", o);
  play::TempDir clean;
  play::PlayOptions c = o;
  c.workDir = clean.Path();
  c.pngPath = clean.File("cga.png");
  play::Play("", c);
  Picture withFile = ReadPicture(o.pngPath), without = ReadPicture(c.pngPath);
  EXPECT_EQ(withFile.rgb, without.rgb);
  std::set<uint32_t> colours(withFile.rgb.begin(), withFile.rgb.end());
  EXPECT_LE(colours.size(), 4u);
  EXPECT_EQ(r.Window(3).Row(1), "     Main Menu     ");
}
