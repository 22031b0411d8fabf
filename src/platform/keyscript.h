// The key-script language of numbrix-play: plain characters are typed as they
// stand, braces name other keys ({Enter}, {Alt-M}, {Ctrl-F1}, ...), "{{" and
// "}}" type a brace, {snap NAME} asks for a snapshot at that point, and {wait}
// holds the later keys back until the program waits for a key (so that keys
// are not taken by a drawing or a run that polls the keyboard as it goes).
// {click X Y} clicks the mouse at framebuffer pixel (X, Y) and {wheel N}
// turns the wheel N steps (negative: towards the user), when the program
// next looks for a key.
// Line breaks in a script are layout, not keys (type Enter as {Enter}).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace keyscript {

struct Item {
  enum class Kind { Key, Snap, Wait, Click, Wheel };
  Kind kind = Kind::Key;
  uint8_t bytes[2] = {0, 0};  // the key as the PC keyboard gives it
  int byteCount = 0;          // 1, or 2 for an extended key (0, scan code)
  std::string snapName;       // for Kind::Snap
  int x = 0, y = 0;           // for Kind::Click
  int steps = 0;              // for Kind::Wheel
};

struct ParseResult {
  std::vector<Item> items;
  std::string error;  // empty when the script is good
};

// Parses a script. On an error (unknown key name, unclosed or lone brace,
// a character the font does not have) the error text names the offending
// text and its 1-based character position.
ParseResult Parse(const std::string& script);

// The bytes of a named key ("Enter", "Alt-M", ...), compared without regard
// to case; byteCount 0 when the name is unknown.
Item NamedKey(const std::string& name);

}  // namespace keyscript
