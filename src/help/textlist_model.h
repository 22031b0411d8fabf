// The arithmetic of the text-list viewer, apart from any drawing: centring,
// the new top line for each navigation key, and the search with its
// highlighted copy of the found line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// (width - length) div 2 blanks before a text shorter than width; a text at
// least as long as width is returned as it is.
std::string CentreText(const std::string& text, int width);

// The first visible line after a navigation key, for `visible` rows and
// `lineCount` lines (Up, Down, PgUp, PgDn, Home, End; any other key keeps top).
int ScrollTop(uint8_t key, int top, int visible, int lineCount);

// The number (from 1) of the first line after line `after` whose text, raised
// to upper case, contains searchText (compared in upper case); 0 when none
// does, or when searchText is empty.
int FindLine(const std::vector<std::string>& lines, int after, const std::string& searchText);

// The line's text with "@" before each character of the first match, so that
// WriteHot shows the match highlighted.
std::string HighlightMatch(const std::string& text, const std::string& searchText);

// The top line that shows the found line first, without leaving rows empty at
// the end when the list is long enough to fill them.
int TopForFoundLine(int found, int visible, int lineCount);
