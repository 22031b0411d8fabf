// Running the Probability Menu's matching, waiting-time and miscellany windows
// through numbrix-play and reading their fields back from the screen.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "support/play.h"

namespace problems {

// The keys after "P" in the Main Menu; a {wait} after the letter that opens a
// window keeps its first computation from taking the keys typed after it.
inline play::PlayResult RunProbability(const std::string& keys) {
  play::PlayResult r = play::Play("P" + keys);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  return r;
}

// Row r of the MenuWindow, with trailing blanks removed.
inline std::string MenuRow(const play::ScreenText& s, int r) {
  std::string row = s.Window(3).Row(r);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

// Rows of the MenuWindow as they should read, each (row, text).
inline void ExpectMenuRows(const play::ScreenText& s,
                           std::initializer_list<std::pair<int, const char*>> rows) {
  for (const auto& [row, text] : rows) EXPECT_EQ(MenuRow(s, row), text) << "row " << row;
}

// The last row of the MenuWindow: the message line.
inline std::string MessageLine(const play::ScreenText& s) {
  return MenuRow(s, s.Window(3).rows);
}

// The listed line of x in a Ctrl-T table on screen ("" when not listed): x in
// four characters, two blanks and the value.
inline std::string ListedValue(const play::ScreenText& s, int x) {
  std::string head = std::to_string(x);
  head = std::string(4 - head.size(), ' ') + head + "  ";
  for (const std::string& line : s.Window(2).lines) {
    size_t at = line.find(head);
    if (at != std::string::npos &&
        line.find_first_not_of(' ') == at + head.find_first_not_of(' ')) {
      std::string rest = line.substr(at + head.size());
      return rest.substr(0, rest.find(' '));
    }
  }
  return "";
}

}  // namespace problems
