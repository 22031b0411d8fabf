// The screen as a user reads it: the character cells of the layout's windows
// decoded from the framebuffer's pixels (windows 3, 2 and 1, then those of
// 5..9 whose frame is drawn), in the text form numbrix-play writes; in text
// mode the console's rows.
#pragma once

#include <string>

namespace console {
class TextScreen;
}

// Empty when no graphics mode is open.
std::string DescribeGraphicsScreen();
// The graphics screen, or in text mode "console 80x25" and the rows of the
// text screen, each exactly 80 characters.
std::string DescribeScreen(const console::TextScreen& textScreen);
