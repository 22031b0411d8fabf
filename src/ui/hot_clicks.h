// The mouse, as a shortcut for the keyboard. WriteHot records where it draws
// each hot letter and the key it stands for; a click on such a cell, while
// the cell still shows that letter as it was drawn and a ChooseKey waits, puts
// the key in the keyboard queue as if it had been typed. A click anywhere
// else does nothing. A wheel step is Up or Down (towards the top or the
// bottom) while a ChooseKey waits for both and the view under it scrolls:
// the text-list viewer, or the data grid when its context says it is shown.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/toolkit.h"

// Once at program start: the toolkit takes the platform's pointer events.
void InstallHotClicks();

// While one lives, the hot letters drawn stand for this key instead of their
// own character: the Ctrl-K list's "Ctrl-@Accumulator sw" is Ctrl-A.
// extended: the key is an extended one (Alt-letters, Ctrl-End: 0 and the
// scan code code - 100). HotLetterKey(0) makes hot letters stand for nothing
// (a highlighted search match).
class HotLetterKey {
 public:
  explicit HotLetterKey(uint8_t code, bool extended = false);
  ~HotLetterKey();
  HotLetterKey(const HotLetterKey&) = delete;
  HotLetterKey& operator=(const HotLetterKey&) = delete;

 private:
  int savedCount_;
  uint8_t saved_[2];
};

// While one lives, the wheel scrolls the view (the text-list viewer).
class WheelScrolls {
 public:
  WheelScrolls();
  ~WheelScrolls();
  WheelScrolls(const WheelScrolls&) = delete;
  WheelScrolls& operator=(const WheelScrolls&) = delete;
};

// A context whose view scrolls with the arrow keys at some times (the data
// grid while it is shown) names the condition once; nullptr for none.
void SetWheelScrollCondition(bool (*condition)());

// Called by WriteHot for a hot letter drawn at (x, y) of the selected window
// (the glyph's top-left pixel), width x height pixels.
void RecordHotLetter(int x, int y, int width, int height, char letter);

// Set by ChooseKey while it waits: the keys it accepts.
class ChooseKeyWaiting {
 public:
  explicit ChooseKeyWaiting(const KeySet& keys);
  ~ChooseKeyWaiting();
  ChooseKeyWaiting(const ChooseKeyWaiting&) = delete;
  ChooseKeyWaiting& operator=(const ChooseKeyWaiting&) = delete;

 private:
  const KeySet* saved_;
};

// The key bytes a click at the framebuffer pixel would type (empty for none),
// whether or not a ChooseKey waits; for tests and the handler.
std::vector<uint8_t> HotKeyBytesAt(int x, int y);
// Forgets every recorded hot letter (a new graphics pass).
void ForgetHotLetters();
