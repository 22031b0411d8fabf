// Keys pressed on a web page, as the browser describes them (the KeyboardEvent
// fields key and code and its modifier flags), turned into what the program
// reads: the PC key bytes of a command key, or typed text. Pure functions, so
// the translation is tested without a browser.
#pragma once

#include <string>

#include "platform/keyboard.h"

namespace kbd {

struct BrowserKey {
  std::string key;   // "a", "A", "@", "Enter", "ArrowUp", "F1", ...
  std::string code;  // the key's place: "KeyA", "Digit1", "Numpad7", ...
  bool ctrl = false, alt = false, shift = false;
  bool altGraph = false;  // the AltGr modifier (on Windows it also sets ctrl and alt)
};

// What one key press gives: bytes for the queue, or text to type (UTF-8), or
// neither (a modifier alone, a dead key, a combination without a PC code).
struct BrowserKeyInput {
  KeyBytes bytes;
  std::string text;
};
BrowserKeyInput TranslateBrowserKey(const BrowserKey& key);

}  // namespace kbd
