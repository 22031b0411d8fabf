// The text console used before graphics mode: the device question and the
// "Graphics Error" lines. In the window it is a text screen; headless it is
// standard output.
#pragma once

#include <string>

namespace console {

void Write(const std::string& text);
void NewLine();
uint8_t ReadKey();  // the character of a key (0 then a scan code for extended keys)

}  // namespace console
