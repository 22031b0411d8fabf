// The user's guide docs/NUMBRIX.DOC as the viewer reads it: lines that fit the
// plot area, plain characters, and each menu's context name appearing first
// in its own section heading, so that help opened from a menu starts there.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "datasheet/sheet.h"
#include "ui/globalkeys.h"
#include "ui/messages.h"

namespace {

std::vector<std::string> GuideLines() {
  std::ifstream in(std::string(NUMBRIX_SOURCE_DIR) + "/docs/NUMBRIX.DOC", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

TEST(Guide, LinesFitThePlotAreaAndHoldPlainCharacters) {
  std::vector<std::string> lines = GuideLines();
  ASSERT_GT(lines.size(), 500u);
  for (size_t i = 0; i < lines.size(); ++i) {
    // 56 columns: ScreenWindow 2 on the 640 x 480 display, so nothing is cut.
    EXPECT_LE(lines[i].size(), 56u) << "line " << i + 1;
    for (char c : lines[i]) {
      EXPECT_TRUE(c >= 32 && c <= 126) << "line " << i + 1;
      EXPECT_NE(c, '@') << "line " << i + 1 << " would highlight a letter";
    }
  }
}

TEST(Guide, EachContextNameFirstAppearsInItsOwnHeadingInMenuOrder) {
  const char* contexts[] = {"ONE-VARIABLE",  "TWO-VARIABLE",   "SIMULATION",       "ROLLING DICE",
                            "DEALING CARDS", "THROWING DARTS", "PITCHING PENNIES", "PROBABILITY"};
  std::vector<std::string> lines = GuideLines();
  size_t previous = 0;
  for (const char* context : contexts) {
    size_t first = 0;
    while (first < lines.size() && Upper(lines[first]).find(context) == std::string::npos) ++first;
    ASSERT_LT(first, lines.size()) << context;
    EXPECT_EQ(lines[first], Upper(lines[first])) << context << ": not a heading";
    EXPECT_EQ(lines[first].rfind(context, 0), 0u) << context;
    EXPECT_GT(first, previous) << context;
    previous = first;
  }
}

TEST(Guide, CoversTheProgramsTopics) {
  std::vector<std::string> lines = GuideLines();
  for (const char* heading :
       {"STARTING NUMBRIX", "THE MAIN MENU", "THE DATA SHEET", "FORMULAS AND THEIR FUNCTIONS",
        "GRAPH TOOLS", "PRINTING", "CHOOSING AND NAMING FILES", "MESSAGES"}) {
    bool found = false;
    for (const std::string& line : lines) found |= line == heading;
    EXPECT_TRUE(found) << heading;
  }
}

// The guide quotes the program's own texts; they must be the texts the
// program shows, or a student looks for a message or label that never comes.
TEST(Guide, QuotesTheMessagesAndLabelsThatTheProgramShows) {
  FillMessageTable();
  ResetDataContext();
  std::set<std::string> messages;
  for (int n = 1; n <= MessageCount; ++n)
    if (!MessageText(n).empty()) messages.insert(MessageText(n));

  std::vector<std::string> lines = GuideLines();
  size_t line = 0;
  while (line < lines.size() && lines[line] != "MESSAGES") ++line;
  ASSERT_LT(line, lines.size());
  int listed = 0;
  for (line += 2; line < lines.size(); ++line) {
    if (lines[line].rfind("  ", 0) != 0) continue;
    // "  <message text>   <what it means>": the text ends at the first gap of
    // two or more blanks.
    std::string entry = lines[line].substr(2);
    std::string text = entry.substr(0, entry.find("  "));
    EXPECT_EQ(messages.count(text), 1u) << "line " << line + 1 << ": " << text;
    ++listed;
  }
  EXPECT_GE(listed, 10);

  // The Two-Variable Menu's sheet starts with the default column labels.
  Sheet.DataMode = 2;
  std::string guide;
  for (const std::string& l : lines) guide += l + "\n";
  for (int column : {1, 2})
    EXPECT_NE(guide.find('"' + DefaultLabel(column) + '"'), std::string::npos)
        << DefaultLabel(column);
  Sheet.DataMode = 0;
}

}  // namespace

namespace {

// Every Ctrl and Alt key that a context's key lists show is explained in the
// guide under its own name ("Alt-P", "Ctrl-V"), so that a key found in a list
// can be looked up.
TEST(Guide, ExplainsEveryKeyOfTheKeyLists) {
  StoreStartCommandNames();
  std::string guide;
  for (const std::string& line : GuideLines()) guide += line + "\n";
  int keys = 0;
  for (void (*establish)() :
       {EstablishDataContext, EstablishSimulationContext, EstablishProbabilityContext}) {
    establish();
    for (int code = 1; code <= 255; ++code) {
      if (!StandardKeySet.Contains(static_cast<uint8_t>(code))) continue;
      std::string name = CommandName(code);
      if (name.empty()) continue;
      // "Alt-@Picture to PNG" is Alt-P: the prefix and the hot letter.
      const size_t hot = name.find('@');
      ASSERT_NE(hot, std::string::npos) << name;
      const std::string key = name.substr(0, name.find('-') + 1) + Upper(name.substr(hot + 1, 1));
      EXPECT_NE(guide.find(key + " "), std::string::npos) << key << " (" << name << ")";
      ++keys;
    }
  }
  EXPECT_GE(keys, 30);  // every context's named keys were looked at
}

}  // namespace
