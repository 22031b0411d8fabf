// The PC keyboard as the program sees it: a queue of bytes where an ordinary
// key is its character and an extended key is a 0 followed by its scan code.
// Presents the screen when it changed: at most every ~16 ms while polling,
// and always before waiting.
//
// Waiting for a key should use ReadKeyByte or WaitForKey: they sleep on the
// host's event queue (no CPU while idle), and headless they are where the key
// script delivers its next key or, when it has none left, ends the run.
// KeyWaiting never waits; a loop of KeyWaiting and Delay is a long run that
// checks for keys, not a wait.
#pragma once

#include <cstdint>
#include <string>

#include "platform/backend.h"

namespace kbd {

namespace detail {
// Polls left before the host's clock is read again.
inline int PollCountdown = 1;
bool LookAtHostNow();
}  // namespace detail

// Never waits; inline, so a tight loop pays a compare and a decrement per poll.
inline bool KeyWaiting() {
  if (!platform::KeyQueueEmpty()) return true;
  if (--detail::PollCountdown > 0) return false;
  return detail::LookAtHostNow();
}
// KeyWaiting for a loop that does nothing but wait for a key while it draws
// (dots until a key is pressed): in a window the same cheap poll; headless it
// is a wait, so the script's next key arrives (also one held back by a
// {wait}) or, when the script has none left, the run ends.
bool KeyWaitingWhileIdle();
uint8_t ReadKeyByte();  // waits (sleeping) until a byte is there
// Waits up to ms milliseconds for a key; true when one is waiting.
bool WaitForKey(int ms);
void Delay(int ms);       // sleeps; headless it only advances the clock
uint64_t Milliseconds();  // the program's clock (virtual when headless)

// Shows the framebuffer now if it changed since it was last shown.
void PresentIfChanged();

// PC scan codes of the extended keys the program knows (sent as 0, scan code).
namespace scan {
constexpr uint8_t kF1 = 59;  // F1..F10 are 59..68
constexpr uint8_t kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80,
                  kPgDn = 81, kIns = 82, kDel = 83;
constexpr uint8_t kShiftF1 = 84, kCtrlF1 = 94, kAltF1 = 104;  // each for F1..F10
constexpr uint8_t kShiftTab = 15, kCtrlLeft = 115, kCtrlRight = 116, kCtrlEnd = 117,
                  kCtrlPgDn = 118, kCtrlHome = 119, kCtrlPgUp = 132;
constexpr uint8_t kF11 = 133;
constexpr uint8_t kAlt1 = 120;  // Alt-1..Alt-9 are 120..128, Alt-0 is 129
constexpr uint8_t kAlt0 = 129, kAltMinus = 130, kAltEquals = 131;
}  // namespace scan

// The PC scan code of a letter key (Alt-letters are sent as 0 and this code);
// 0 for anything but a..z / A..Z.
uint8_t LetterScanCode(char letter);

// A key pressed on the host keyboard, described without the host's key codes,
// so the PC codes it gives can be worked out (and tested) in one place.
enum class HostKey {
  Other,
  Character,  // a letter, digit, '-' or '=' key: see HostKeyPress::character
  Enter,
  Escape,
  Backspace,
  Tab,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  Home,
  Up,
  PgUp,
  Left,
  Right,
  End,
  Down,
  PgDn,
  Ins,
  Del,
};

struct HostKeyPress {
  HostKey key = HostKey::Other;
  char character = 0;  // for HostKey::Character: lower-case letter, digit, '-' or '='
  bool ctrl = false, alt = false, shift = false;
};

// The bytes a key press puts in the queue (0, 1 or 2). Plain printable
// characters give nothing here: they arrive as text input, in any layout.
struct KeyBytes {
  int count = 0;
  uint8_t bytes[2] = {0, 0};
};
KeyBytes PcKeyBytes(const HostKeyPress& press);

// Typed text (UTF-8) into the queue, a byte per character in code page 437;
// control characters and characters the code page lacks are dropped.
void PushTypedText(const std::string& utf8);

}  // namespace kbd
