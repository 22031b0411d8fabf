// Help ("?") in the Two-Variable Menu as a user meets it: the guide opens at
// the menu's own section, pages and lines move within the list and stop at
// its ends, Enter searches and searches again, a search that finds nothing
// leaves the view, and Esc brings the menu and the data back. Guides of our
// own are found through the MUDRAK variable; the screen is read from pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "datasheet/file_bytes.h"
#include "support/play.h"

namespace {

// The viewer fills ScreenWindow 2 (56 x 29 cells): 27 lines of the list, an
// empty row, and the key hint on the last row. List line 1 is the title,
// line 2 a rule, line n + 2 the guide's line n.
constexpr int Columns = 56, Visible = 27, HintRow = 29;

std::string Padded(std::string s) {
  s.resize(Columns, ' ');
  return s;
}

const std::string Title = Padded(std::string(22, ' ') + "NUMBRIX Help");
const std::string Rule(Columns, '-');
// "Esc" ends in the last column.
const std::string Hint = "\u2191\u2193 PgDn etc  ENTER search" + std::string(28, ' ') + "Esc";

using play::Trimmed;

bool IsBlank(const play::WindowText& w) {
  for (int r = 1; r <= w.rows; ++r)
    if (!Trimmed(w.Row(r)).empty()) return false;
  return true;
}

// The rows 1..27 a user sees, each trimmed.
std::vector<std::string> Page(const play::ScreenText& screen) {
  std::vector<std::string> rows;
  for (int r = 1; r <= Visible; ++r) rows.push_back(Trimmed(screen.Window(2).Row(r)));
  return rows;
}

// The page that starts at list line `top` of the title, rule and guide lines.
std::vector<std::string> PageFrom(int top, const std::vector<std::string>& guide) {
  std::vector<std::string> rows;
  for (int n = top; n < top + Visible; ++n) {
    if (n == 1) {
      rows.push_back(Trimmed(Title));
    } else if (n == 2) {
      rows.push_back(Rule);
    } else {
      rows.push_back(n - 2 <= static_cast<int>(guide.size()) ? Trimmed(guide[n - 3]) : "");
    }
  }
  return rows;
}

// A guide of 300 numbered lines. "two-variable" (in lower case) is on line
// 120; "dice" on lines 50, 200 and 299.
std::vector<std::string> LongGuide() {
  std::vector<std::string> lines;
  for (int n = 1; n <= 300; ++n) {
    char text[64];
    std::snprintf(text, sizeof text, "Line %03d", n);
    std::string line = text;
    if (n == 120) line += " the two-variable menu";
    if (n == 50 || n == 200 || n == 299) line += " rolling dice";
    lines.push_back(line);
  }
  return lines;
}

std::string AsText(const testfiles::Bytes& b) {
  return std::string(b.begin(), b.end());
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A run with the guide file `name` in a directory that MUDRAK names (without
// a final separator).
play::PlayResult PlayWithGuide(const std::string& keys, const std::string& name,
                               const std::string& guide, play::TempDir& dir) {
  dir.Write(name, guide);
  play::PlayOptions options;
  options.environment = {{"MUDRAK", dir.Path()}};
  play::PlayResult r = play::Play(keys, options);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  return r;
}

// The program's own guide, as installed with it.
std::vector<std::string> InstalledGuide() {
  std::ifstream in(std::string(NUMBRIX_SOURCE_DIR) + "/docs/NUMBRIX.DOC", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// ---------------------------------------------------------------------------

// Without MUDRAK, or with MUDRAK naming a directory that holds no guide, the
// copy installed with the program opens with its "TWO-VARIABLE DATA" heading
// at the top, the menu column cleared and the key hint below.
TEST(ViewerScenario, TheProgramsGuideOpensAtTheTwoVariableSection) {
  const std::vector<std::string> guide = InstalledGuide();
  int heading = 0;
  while (heading < static_cast<int>(guide.size()) && guide[heading] != "TWO-VARIABLE DATA")
    ++heading;
  ASSERT_LT(heading, static_cast<int>(guide.size())) << "the guide has no TWO-VARIABLE heading";

  play::TempDir dir;
  for (const std::string& mudrak : {std::string(), dir.File("nowhere")}) {
    SCOPED_TRACE("MUDRAK=" + mudrak);
    play::PlayOptions options;
    options.environment = {{"MUDRAK", mudrak}};
    play::PlayResult r = play::Play("2?{snap help}{Esc}", options);
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const play::ScreenText help = r.Snap("help");
    EXPECT_EQ(Page(help), PageFrom(heading + 3, guide)) << help.Window(2).Text();
    EXPECT_EQ(help.Window(2).Row(HintRow), Hint);
    EXPECT_TRUE(IsBlank(help.Window(3))) << "the menu column is cleared";
    EXPECT_EQ(r.Window(3).Row(1), " Two-Variable Menu ");
  }
}

// "?" in the Main Menu opens the guide at its first line, also after a visit
// to the Two-Variable Menu has left its name as the text to look for; Esc
// brings the Main Menu back, and a later "?" there opens at the top again.
TEST(ViewerScenario, TheMainMenusHelpKeyOpensTheGuideAtItsStart) {
  play::TempDir dir;
  const std::vector<std::string> guide = LongGuide();  // "two-variable" on line 120
  play::PlayResult r =
      PlayWithGuide("?{snap fresh}{Esc}{snap menu}2{Esc}?{snap after}{PgDn}{Esc}?{snap again}{Esc}",
                    "NUMBRIX.DOC", Joined(guide), dir);
  for (const char* snap : {"fresh", "after", "again"}) {
    const play::ScreenText help = r.Snap(snap);
    EXPECT_EQ(Page(help), PageFrom(1, guide)) << snap << "\n" << help.Window(2).Text();
    EXPECT_EQ(help.Window(2).Row(HintRow), Hint) << snap;
  }
  EXPECT_EQ(r.Snap("menu").Window(3).Row(1), "     Main Menu     ");
  EXPECT_EQ(r.Window(3).Row(1), "     Main Menu     ");
  // The Two-Variable Menu still opens the guide at its own section.
  play::PlayResult two = PlayWithGuide("?{Esc}2?", "NUMBRIX.DOC", Joined(guide), dir);
  EXPECT_EQ(Page(two.screen), PageFrom(122, guide)) << two.Window(2).Text();
}

// On CGA 320 x 200 the plot area is 18 cells wide: the key hint is shortened
// so that "Esc" stands beside it instead of over it.
TEST(ViewerScenario, ANarrowWindowShortensTheKeyHint) {
  play::PlayOptions options;
  options.device = 'C';
  options.mode = 0;
  play::PlayResult r = play::Play("1?{snap help}{Esc}", options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText help = r.Snap("help").Window(2);
  ASSERT_EQ(help.columns, 18);
  EXPECT_EQ(help.Row(help.rows), "\u2191\u2193 PgDn etc    Esc");
}

// Home, Up, End, PgDn, Down, PgUp in a list of 302 lines. Down goes on past
// the last full page, one line at a time; PgDn stops at the last full page.
TEST(ViewerScenario, ScrollingStopsAtBothEndsOfALongGuide) {
  play::TempDir dir;
  const std::vector<std::string> guide = LongGuide();
  play::PlayResult r = PlayWithGuide(
      "2D{snap grid}?{snap open}{Home}{snap home}{Up}{snap up}{End}{snap end}{PgDn}{snap pgdn}"
      "{Down}{snap down}{PgUp}{snap pgup}{Home}{PgDn}{snap page2}{Up}{snap back1}{Esc}",
      "NUMBRIX.DOC", Joined(guide), dir);

  // Opened at "two-variable" (line 120, list line 122), case aside.
  EXPECT_EQ(Page(r.Snap("open")), PageFrom(122, guide)) << r.Snap("open").Window(2).Text();
  EXPECT_EQ(Page(r.Snap("home")), PageFrom(1, guide));
  EXPECT_EQ(Page(r.Snap("up")), PageFrom(1, guide));
  EXPECT_EQ(Page(r.Snap("end")), PageFrom(302 - Visible + 1, guide));
  EXPECT_EQ(Page(r.Snap("end")).back(), "Line 300");
  EXPECT_EQ(Page(r.Snap("pgdn")), PageFrom(276, guide));
  EXPECT_EQ(Page(r.Snap("down")), PageFrom(277, guide));
  EXPECT_EQ(Page(r.Snap("down"))[Visible - 1], "");
  EXPECT_EQ(Page(r.Snap("pgup")), PageFrom(277 - Visible + 1, guide));
  EXPECT_EQ(Page(r.Snap("page2")), PageFrom(1 + Visible - 1, guide));
  EXPECT_EQ(Page(r.Snap("back1")), PageFrom(Visible - 1, guide));
  for (const char* snap : {"open", "end", "down", "back1"})
    EXPECT_EQ(r.Snap(snap).Window(2).Row(HintRow), Hint) << snap;

  // Esc: the menu and the grid as they were before "?".
  EXPECT_EQ(r.Window(3).Row(1), " Two-Variable Menu ");
  EXPECT_EQ(r.Window(2).Text(), r.Snap("grid").Window(2).Text());
}

// Enter asks with the last search text offered; Enter on it again finds the
// next place; the last place stays in view with the page full; a text that is
// nowhere changes nothing.
TEST(ViewerScenario, SearchAndSearchAgainThroughALongGuide) {
  play::TempDir dir;
  const std::vector<std::string> guide = LongGuide();
  play::PlayResult r = PlayWithGuide(
      "2?{Home}{Enter}{snap prompt}{Ctrl-Y}dice{Enter}{snap first}{Enter}{snap again}{Enter}"
      "{snap second}{Enter}{Enter}{snap third}{Enter}{Enter}{snap fourth}"
      "{Enter}{Ctrl-Y}zebra{Enter}{snap none}{Esc}",
      "NUMBRIX.DOC", Joined(guide), dir);

  const play::WindowText prompt = r.Snap("prompt").Window(2);
  // "Search for", then the entry field from cell 12 holding the last text.
  EXPECT_EQ(prompt.Row(HintRow).substr(0, 10), "Search for") << prompt.Text();
  EXPECT_EQ(prompt.Row(HintRow).substr(11, 12), "TWO-VARIABLE") << prompt.Text();
  EXPECT_EQ(Page(r.Snap("prompt")), PageFrom(1, guide)) << "the page stays under the prompt";

  EXPECT_EQ(Page(r.Snap("first")), PageFrom(52, guide));  // line 50
  EXPECT_EQ(r.Snap("first").Window(2).Row(HintRow), Hint) << "the prompt is put away";
  EXPECT_EQ(r.Snap("again").Window(2).Row(HintRow).substr(11, 4), "DICE");
  EXPECT_EQ(Page(r.Snap("second")), PageFrom(202, guide));  // line 200
  // Line 299 is list line 301: the page ends at the list's end instead.
  EXPECT_EQ(Page(r.Snap("third")), PageFrom(276, guide));
  EXPECT_EQ(Page(r.Snap("third"))[301 - 276], "Line 299 rolling dice");
  // From there the next place is the same line: the view stays.
  EXPECT_EQ(Page(r.Snap("fourth")), PageFrom(276, guide));
  EXPECT_EQ(r.Snap("none").Window(2).Text(), r.Snap("fourth").Window(2).Text());
  EXPECT_TRUE(IsBlank(r.Snap("none").Window(3))) << "no message for a failed search";
  EXPECT_EQ(r.Window(3).Row(1), " Two-Variable Menu ");
}

// A guide shorter than the window (named in lower case on the host): PgDn,
// End and Home keep line 1 at the top; "@" marks a hot letter and is not
// shown; the stored search text's line is shown where it stands.
TEST(ViewerScenario, AShortGuideStaysAtItsFirstLine) {
  play::TempDir dir;
  const std::vector<std::string> guide = {"A short guide", "Press @Q to quit",
                                          "The Two-Variable menu", "", "The end"};
  play::PlayResult r =
      PlayWithGuide("2?{snap open}{PgDn}{snap pgdn}{End}{snap end}{Home}{snap home}{Esc}",
                    "numbrix.doc", Joined(guide), dir);
  std::vector<std::string> shown = PageFrom(1, guide);
  shown[3] = "Press Q to quit";
  for (const char* snap : {"open", "pgdn", "end", "home"})
    EXPECT_EQ(Page(r.Snap(snap)), shown) << snap << "\n" << r.Snap(snap).Window(2).Text();
  EXPECT_EQ(r.Window(3).Row(1), " Two-Variable Menu ");
}

// Help borrows the file chooser's directory while it reads the guide from the
// MUDRAK directory; afterwards a save still goes where the set came from.
TEST(ViewerScenario, AfterHelpASaveGoesBackWhereTheSetCameFrom) {
  play::TempDir guides, data;
  std::filesystem::create_directory(data.File("sets"));
  testfiles::WriteFile(data.File("sets/inner.fma"), testfiles::ValueFile(1, 2, {4, 5}));
  play::PlayOptions options;
  options.workDir = data.Path();
  options.environment = {{"MUDRAK", guides.Path()}};
  guides.Write("NUMBRIX.DOC", "A guide\r\n");
  play::PlayResult r = play::Play(
      "2OD" + data.File("sets") + "{Enter}{Enter}?{snap help}{Esc}{Ctrl-S}{Enter}Y", options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(Page(r.Snap("help"))[2], "A guide") << "the guide of MUDRAK is shown";
  using testfiles::operator+;
  EXPECT_EQ(data.Read("sets/inner.fma"),
            AsText(testfiles::ValueFile(1, 2, {4, 5}) + testfiles::Reals({7, 3})));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(guides.Path()), {}), 1)
      << "nothing is written next to the guide";
}

}  // namespace
