// The screen as a user reads it: the character cells of the layout's windows
// decoded from the framebuffer's pixels (windows 3, 2 and 1, then those of
// 5..9 whose frame is drawn), in the text form numbrix-play writes.
#pragma once

#include <string>

// Empty when no graphics mode is open.
std::string DescribeGraphicsScreen();
