// "?" help: where the documentation is found (MUDRAK, the file chooser's
// directory, the installed copy), what a damaged file shows, and that help
// opened from a menu starts at the menu's section of the guide.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "filechooser/scripted_screen.h"
#include "filechooser/temp_tree.h"
#include "help/help.h"
#include "help/textlist.h"
#include "ui/filechooser.h"

namespace {

using testtree::TempTree;

class HelpTest : public testtree::ScriptedScreenTest {
 protected:
  void SetUp() override {
    ScriptedScreenTest::SetUp();
    const char* value = std::getenv("MUDRAK");
    // Copied at once, because the pointer from getenv may no longer be valid after the environment
    // changes.
    if (value) savedMudrak = value;
    // Each test starts without the variable, so the setting of whoever runs the tests cannot
    // decide which guide is found.
    unsetenv("MUDRAK");
    InitHelp();
    InitFileChooser();
  }
  void TearDown() override {
    // The optional keeps "not set" apart from "set to an empty text", so the environment is
    // restored exactly.
    if (savedMudrak)
      setenv("MUDRAK", savedMudrak->c_str(), 1);
    else
      unsetenv("MUDRAK");
    FileDirectory.clear();
    ScriptedScreenTest::TearDown();
  }
  std::string Shown(const std::string& snap, int row) {
    std::string text = Row(snap, row);
    // For a row of blanks only, find_last_not_of returns npos, and adding 1 wraps it to 0, which
    // gives the empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  // Opens help with the keys of the script; snapshots as {snap NAME}.
  void Help(const std::string& script, const std::string& topic = "NUMBRIX") {
    // The script must be loaded before help opens, since ShowHelp takes its keys from it. Each
    // script ends with Esc to leave the viewer.
    Start(script);
    ShowHelp(topic);
  }
  std::optional<std::string> savedMudrak;
  TempTree tree;
};

TEST_F(HelpTest, MudrakNamesTheDirectoryEvenWithoutAFinalSeparator) {
  tree.File("docs/numbrix.doc", "first line of our own guide\nsecond line\n");
  setenv("MUDRAK", tree.Path("docs").c_str(), 1);
  FileDirectory = tree.Dir();
  Help("{snap help}{Esc}");
  // The title has 12 characters and the window 56 columns, so (56 - 12) / 2 = 22 blanks precede
  // it. The rule takes row 2, and the file's text begins on row 3.
  EXPECT_EQ(Shown("help", 1), std::string(22, ' ') + "NUMBRIX Help");
  EXPECT_EQ(Shown("help", 3), "first line of our own guide");
  EXPECT_EQ(Shown("help", 4), "second line");
  EXPECT_EQ(FileDirectory, tree.Dir());  // given back after help
}

TEST_F(HelpTest, WithoutMudrakTheFileChoosersDirectoryIsUsed) {
  tree.File("NUMBRIX.DOC", "guide beside the data\n");
  FileDirectory = tree.Dir();
  Help("{snap help}{Esc}");
  EXPECT_EQ(Shown("help", 3), "guide beside the data");
}

TEST_F(HelpTest, TheInstalledCopyHelpsAUserWhoSetNothing) {
  FileDirectory = tree.Dir();  // holds no documentation
  // Both places searched first fail here, one for lack of the file and one for lack of the
  // directory, which leaves the installed copy.
  setenv("MUDRAK", tree.Path("nothing-here").c_str(), 1);
  Help("{snap help}{Esc}");
  EXPECT_EQ(Shown("help", 3), "NUMBRIX - a workbench for statistics and chance");
}

TEST_F(HelpTest, AMissingTopicSaysSo) {
  Help("{snap help}{Esc}", "NOSUCH");
  EXPECT_EQ(Shown("help", 3), "Documentation not found");
  EXPECT_EQ(Shown("help", 4), "");
}

TEST_F(HelpTest, DamagedFilesShowWhatTheyCanAndNeverStall) {
  std::string content = std::string(100000, 'L') + "\r\n";  // a very long line, CR LF
  // The length 8 is needed: without it the string would end at the zero byte and lose "here".
  content += std::string("nul\0here", 8) + "\n";
  content += "\x81\xE3 bytes above 127\n";
  content += "a\tb\n";
  // The literal is split because a hex escape takes every hex digit after it, and the first
  // letters of "after" would become part of \x1A.
  content +=
      "last line\x1A"
      "after the end mark\n";
  tree.File("NUMBRIX.DOC", content);
  FileDirectory = tree.Dir();
  Help("{snap help}{Esc}");
  // Compared untrimmed: the line fills all 56 columns, and the rest of it is cut instead of
  // running on to row 4.
  EXPECT_EQ(Row("help", 3), std::string(56, 'L'));
  EXPECT_EQ(Shown("help", 4), "nul here");
  EXPECT_EQ(Shown("help", 5), "üπ bytes above 127");
  EXPECT_EQ(Shown("help", 6), "a       b");
  // The tab advances to the next multiple of 8 columns: "a" is in column 1 and "b" in column 9,
  // with 7 blanks between.
  EXPECT_EQ(Shown("help", 7), "last line");
  EXPECT_EQ(Shown("help", 8), "");
}

TEST_F(HelpTest, ADirectoryOfTheFilesNameIsPassedOver) {
  tree.Directory("NUMBRIX.DOC");
  FileDirectory = tree.Dir();
  Help("{snap help}{Esc}");
  // Not this directory: the installed copy.
  EXPECT_EQ(Shown("help", 3), "NUMBRIX - a workbench for statistics and chance");
}

TEST_F(HelpTest, HelpFromEachMenuStartsAtItsSection) {
  struct Case {
    const char* context;
    const char* heading;
  } cases[] = {
      {"ONE-VARIABLE", "ONE-VARIABLE DATA"},    {"TWO-VARIABLE", "TWO-VARIABLE DATA"},
      {"SIMULATION", "SIMULATION MENU"},        {"ROLLING DICE", "ROLLING DICE"},
      {"DEALING CARDS", "DEALING CARDS"},       {"THROWING DARTS", "THROWING DARTS"},
      {"PITCHING PENNIES", "PITCHING PENNIES"}, {"PROBABILITY", "PROBABILITY MENU"},
  };
  for (const Case& c : cases) {
    // The viewer opens a list at the first place of a stored search text, so the heading found
    // must be on row 1, with the title and rule scrolled away.
    SearchText = c.context;
    Help("{snap help}{Esc}");
    EXPECT_EQ(Shown("help", 1), c.heading) << c.context;
  }
}

}  // namespace
