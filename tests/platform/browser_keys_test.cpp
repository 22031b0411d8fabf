// Key presses on the web page, as the browser describes them, become the PC
// key bytes the window sends for the same keys, or typed text.
#include "platform/browser_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"

namespace {

struct Case {
  const char* key;
  const char* code;
  const char* modifiers;  // c Ctrl, a Alt, s Shift, g AltGr
  std::vector<int> bytes;
  const char* text;
};

kbd::BrowserKeyInput Translate(const Case& c) {
  kbd::BrowserKey k;
  k.key = c.key, k.code = c.code;
  for (const char* m = c.modifiers; *m != 0; ++m) {
    k.ctrl |= *m == 'c', k.alt |= *m == 'a', k.shift |= *m == 's', k.altGraph |= *m == 'g';
  }
  return kbd::TranslateBrowserKey(k);
}

TEST(TranslateBrowserKey, KeysGiveThePcBytesOrText) {
  const Case cases[] = {
      // Command keys, with and without modifiers.
      {"Enter", "Enter", "", {13}, ""},
      {"Enter", "NumpadEnter", "c", {10}, ""},
      {"Escape", "Escape", "", {27}, ""},
      {"Backspace", "Backspace", "", {8}, ""},
      {"Tab", "Tab", "s", {0, 15}, ""},
      {"F1", "F1", "", {0, 59}, ""},
      {"F4", "F4", "c", {0, 97}, ""},
      {"F2", "F2", "a", {0, 105}, ""},
      {"F11", "F11", "", {0, 133}, ""},
      {"ArrowUp", "ArrowUp", "", {0, 72}, ""},
      {"ArrowLeft", "ArrowLeft", "c", {0, 115}, ""},
      {"End", "End", "c", {0, 117}, ""},
      {"PageDown", "PageDown", "", {0, 81}, ""},
      {"Home", "Numpad7", "", {0, 71}, ""},  // the keypad without Num Lock
      {"Delete", "Delete", "", {0, 83}, ""},
      // Ctrl- and Alt-letters, digits, '-' and '='.
      {"w", "KeyW", "c", {23}, ""},
      {"V", "KeyV", "cs", {22}, ""},
      {"m", "KeyM", "a", {0, 50}, ""},
      {"1", "Digit1", "a", {0, 120}, ""},
      {"0", "Digit0", "a", {0, 129}, ""},
      {"-", "Minus", "a", {0, 130}, ""},
      {"=", "Equal", "a", {0, 131}, ""},
      // A layout's own letter wins over the key's place (AZERTY's A on Q)...
      {"a", "KeyQ", "c", {1}, ""},
      // ...and a layout without Latin letters goes by the place.
      {"\xd1\x84", "KeyA", "c", {1}, ""},
      {"\xd1\x84", "KeyA", "a", {0, 30}, ""},
      // Typed characters, in any layout.
      {"a", "KeyA", "", {}, "a"},
      {"A", "KeyA", "s", {}, "A"},
      {"?", "Slash", "s", {}, "?"},
      {"\xc3\xa9", "Digit2", "", {}, "\xc3\xa9"},
      {"7", "Numpad7", "", {}, "7"},
      // AltGr types, whatever flags come with it, and so does Ctrl+Alt with
      // a character that is not the key's own.
      {"@", "KeyQ", "cag", {}, "@"},
      {"@", "KeyQ", "ca", {}, "@"},
      {"\xe2\x82\xac", "KeyE", "ca", {}, "\xe2\x82\xac"},
      // Nothing: modifiers alone, dead keys, combinations without a PC code.
      {"Shift", "ShiftLeft", "s", {}, ""},
      {"Control", "ControlLeft", "c", {}, ""},
      {"Dead", "BracketLeft", "", {}, ""},
      {"1", "Digit1", "c", {}, ""},
      {"a", "KeyA", "ca", {}, ""},
      {"F12", "F12", "", {}, ""},
      {"Enter", "Enter", "a", {}, ""},
  };
  for (const Case& c : cases) {
    const kbd::BrowserKeyInput got = Translate(c);
    EXPECT_EQ(std::vector<int>(got.bytes.bytes, got.bytes.bytes + got.bytes.count), c.bytes)
        << c.key << " " << c.code << " +" << c.modifiers;
    EXPECT_EQ(got.text, c.text) << c.key << " " << c.code << " +" << c.modifiers;
  }
}

TEST(PushTypedText, TypesCodePage437AndDropsTheRest) {
  platform::ClearKeyQueue();
  kbd::PushTypedText("a\xcf\x80\t\xe2\x9c\x93Z");  // a, pi, a tab, a check mark, Z
  std::vector<int> queued;
  while (!platform::KeyQueueEmpty()) queued.push_back(platform::PopKeyByte());
  EXPECT_EQ(queued, (std::vector<int>{'a', 227, 'Z'}));
}

}  // namespace
