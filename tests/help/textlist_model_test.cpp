// The viewer's arithmetic: centring, the top line after each key, the search
// and its highlighted copy.
#include "help/textlist_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/toolkit.h"

namespace {

// The number of blanks is half the free width, rounded down, so texts of 3 and 4 characters both
// get 3 in a width of 10. A text as wide as the field or wider comes back whole, not cut.
TEST(CentreText, BlanksBeforeShortTextsOnly) {
  EXPECT_EQ(CentreText("abc", 10), "   abc");  // (10 - 3) div 2
  EXPECT_EQ(CentreText("abcd", 10), "   abcd");
  EXPECT_EQ(CentreText("", 4), "  ");
  EXPECT_EQ(CentreText("abcdefghij", 10), "abcdefghij");
  EXPECT_EQ(CentreText("abcdefghijk", 10), "abcdefghijk");
}

// Lines count from 1; top is the line shown first, visible the height of the window and count the
// length of the list.
struct ScrollCase {
  const char* what;
  uint8_t key;
  int top, visible, count, expected;
};

TEST(ScrollTop, EveryKeyStaysWithinTheList) {
  const ScrollCase cases[] = {
      {"Up moves one line", KeyUp, 5, 27, 100, 4},
      {"Up stops at line 1", KeyUp, 1, 27, 100, 1},
      {"Down moves one line", KeyDown, 5, 27, 100, 6},
      {"Down may bring the last line to the top", KeyDown, 99, 27, 100, 100},
      {"Down stops at the last line", KeyDown, 100, 27, 100, 100},
      {"PgUp keeps one line of overlap", KeyPgUp, 60, 27, 100, 34},
      {"PgUp stops at line 1", KeyPgUp, 10, 27, 100, 1},
      {"PgDn keeps one line of overlap", KeyPgDn, 1, 27, 100, 27},
      {"PgDn near the end shows the last page", KeyPgDn, 60, 27, 100, 74},
      {"Home", KeyHome, 60, 27, 100, 1},
      {"End shows the last page", KeyEnd, 1, 27, 100, 74},
      {"short list: PgDn keeps line 1", KeyPgDn, 1, 27, 10, 1},
      {"short list: End keeps line 1", KeyEnd, 1, 27, 10, 1},
      {"short list: Home", KeyHome, 1, 27, 10, 1},
      {"other keys change nothing", KeyIns, 7, 27, 100, 7},
  };
  for (const ScrollCase& c : cases)
    EXPECT_EQ(ScrollTop(c.key, c.top, c.visible, c.count), c.expected) << c.what;
}

// The search starts on the line after the given one and does not wrap round. Results count from 1,
// which leaves 0 free to mean not found; starting from 0 includes the first line.
TEST(FindLine, SearchesCaseInsensitivelyAfterTheGivenLine) {
  std::vector<std::string> lines = {"Title", "-----", "the Mean of a sample", "nothing here",
                                    "MEAN DEV"};
  EXPECT_EQ(FindLine(lines, 1, "MEAN"), 3);
  EXPECT_EQ(FindLine(lines, 3, "MEAN"), 5);  // the next place
  EXPECT_EQ(FindLine(lines, 5, "MEAN"), 0);
  EXPECT_EQ(FindLine(lines, 0, "title"), 1);
  EXPECT_EQ(FindLine(lines, 1, "absent"), 0);
  EXPECT_EQ(FindLine(lines, 1, ""), 0);
}

// Only the first match in the line is marked, and the text sought is given in upper case.
TEST(HighlightMatch, MarksEachMatchedCharacterAndKeepsTheCase) {
  EXPECT_EQ(HighlightMatch("the Mean of it", "MEAN"), "the @M@e@a@n of it");
  EXPECT_EQ(HighlightMatch("mean mean", "MEAN"), "@m@e@a@n mean");
  EXPECT_EQ(HighlightMatch("no match", "MEAN"), "no match");
}

TEST(TopForFoundLine, TheFoundLineComesFirstUnlessThatEmptiesTheEnd) {
  EXPECT_EQ(TopForFoundLine(10, 27, 100), 10);
  EXPECT_EQ(TopForFoundLine(90, 27, 100), 74);
  EXPECT_EQ(TopForFoundLine(5, 27, 10), 1);
}

}  // namespace
