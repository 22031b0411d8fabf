// The keyboard services over the backend's key queue: cheap polling, waits
// that sleep on the host's event queue, the delay and the clock, and the
// mapping from host key presses to the PC's key bytes.
#include "platform/keyboard.h"

#include <algorithm>
#include <chrono>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/graphics.h"

namespace kbd {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A poll reads the clock only every few calls, and looks at the host's event
// queue only when a millisecond has passed: a tight polling loop then costs a
// few nanoseconds per call.
constexpr int kPollsPerClockRead = 16;
constexpr auto kHostLookInterval = milliseconds(1);
// The window is redrawn at most this often while the program polls.
constexpr auto kPresentInterval = milliseconds(16);

Clock::time_point gLastHostLook;
Clock::time_point gLastPresent;
uint64_t gPresentedChange = ~uint64_t{0};

bool FrameChanged() {
  return gfx::ChangeCount() != gPresentedChange;
}

void PresentNow(Clock::time_point now) {
  gPresentedChange = gfx::ChangeCount();
  gLastPresent = now;
  platform::CurrentBackend().Present();
}

void PresentIfDue(Clock::time_point now) {
  if (now - gLastPresent < kPresentInterval) return;
  platform::BeforeShowing();
  if (FrameChanged()) PresentNow(now);
}

bool LookAtHost() {
  platform::Backend& backend = platform::CurrentBackend();
  if (backend.PollsEveryCall()) {
    detail::PollCountdown = 1;
    backend.PumpEvents(0);
    return !platform::KeyQueueEmpty();
  }
  detail::PollCountdown = kPollsPerClockRead;
  Clock::time_point now = Clock::now();
  if (now - gLastHostLook < kHostLookInterval) return false;
  gLastHostLook = now;
  PresentIfDue(now);
  backend.PumpEvents(0);
  return !platform::KeyQueueEmpty();
}

}  // namespace

bool detail::LookAtHostNow() {
  return LookAtHost();
}

bool KeyWaitingWhileIdle() {
  platform::Backend& backend = platform::CurrentBackend();
  if (!backend.IdlePollsWait()) return KeyWaiting();
  if (platform::KeyQueueEmpty()) backend.PumpEvents(-1);
  return !platform::KeyQueueEmpty();
}

uint8_t ReadKeyByte() {
  if (platform::KeyQueueEmpty()) {
    PresentIfChanged();  // the wait may be long: show the latest frame first
    platform::Backend& backend = platform::CurrentBackend();
    while (platform::KeyQueueEmpty()) backend.PumpEvents(-1);
  }
  return platform::PopKeyByte();
}

bool WaitForKey(int ms) {
  if (!platform::KeyQueueEmpty()) return true;
  PresentIfChanged();
  platform::Backend& backend = platform::CurrentBackend();
  if (ms <= 0) {
    backend.PumpEvents(0);
    return !platform::KeyQueueEmpty();
  }
  const uint64_t deadline = backend.MillisecondsNow() + static_cast<uint64_t>(ms);
  while (platform::KeyQueueEmpty()) {
    const uint64_t now = backend.MillisecondsNow();
    if (now >= deadline) break;
    backend.PumpEvents(static_cast<int>(deadline - now));
  }
  return !platform::KeyQueueEmpty();
}

void Delay(int ms) {
  platform::Backend& backend = platform::CurrentBackend();
  if (backend.PollsEveryCall()) {  // virtual time: nothing to show, nothing to wait for
    backend.Sleep(std::max(ms, 0));
    return;
  }
  const Clock::time_point deadline = Clock::now() + milliseconds(std::max(ms, 0));
  for (;;) {
    Clock::time_point now = Clock::now();
    PresentIfDue(now);
    if (now >= deadline) break;
    // Wake up in time to show a changed frame, so an animation step that
    // ends in a long delay is not left unshown.
    Clock::time_point until = deadline;
    if (FrameChanged()) until = std::min(until, gLastPresent + kPresentInterval);
    auto wait = std::chrono::duration_cast<milliseconds>(until - now).count();
    backend.Sleep(static_cast<int>(std::max<int64_t>(wait, 1)));
  }
}

uint64_t Milliseconds() {
  return platform::CurrentBackend().MillisecondsNow();
}

void PresentIfChanged() {
  platform::BeforeShowing();
  if (FrameChanged()) PresentNow(Clock::now());
}

uint8_t LetterScanCode(char letter) {
  // The PC keyboard's rows: Q..P from 16, A..L from 30, Z..M from 44.
  static const char* const kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static const uint8_t kFirst[] = {16, 30, 44};
  if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; kRows[row][i] != 0; ++i) {
      if (kRows[row][i] == letter) return static_cast<uint8_t>(kFirst[row] + i);
    }
  }
  return 0;
}

namespace {

KeyBytes Char(uint8_t c) {
  return KeyBytes{1, {c, 0}};
}
KeyBytes Extended(int scanCode) {
  return KeyBytes{2, {0, static_cast<uint8_t>(scanCode)}};
}

KeyBytes CharacterKey(const HostKeyPress& p) {
  const char c = p.character;
  if (p.alt && !p.ctrl) {
    if (c >= 'a' && c <= 'z') return Extended(LetterScanCode(c));
    if (c >= '1' && c <= '9') return Extended(scan::kAlt1 + (c - '1'));
    if (c == '0') return Extended(scan::kAlt0);
    if (c == '-') return Extended(scan::kAltMinus);
    if (c == '=') return Extended(scan::kAltEquals);
    return {};
  }
  if (p.ctrl && !p.alt && c >= 'a' && c <= 'z') return Char(static_cast<uint8_t>(c - 'a' + 1));
  return {};  // printable characters arrive as text input
}

KeyBytes FunctionKey(const HostKeyPress& p, int index) {  // index 0 for F1
  if (p.alt) return Extended(scan::kAltF1 + index);
  if (p.ctrl) return Extended(scan::kCtrlF1 + index);
  if (p.shift) return Extended(scan::kShiftF1 + index);
  return Extended(scan::kF1 + index);
}

// Plain and Ctrl- scan codes of the navigation keys; Alt with them gives nothing.
KeyBytes NavigationKey(const HostKeyPress& p, int plain, int withCtrl) {
  if (p.alt) return {};
  return Extended(p.ctrl ? withCtrl : plain);
}

}  // namespace

KeyBytes PcKeyBytes(const HostKeyPress& p) {
  switch (p.key) {
    case HostKey::Character:
      return CharacterKey(p);
    case HostKey::Enter:
      return p.alt ? KeyBytes{} : Char(p.ctrl ? 10 : 13);
    case HostKey::Escape:
      return Char(27);
    case HostKey::Backspace:
      return Char(p.ctrl ? 127 : 8);
    case HostKey::Tab:
      return p.shift ? Extended(scan::kShiftTab) : (p.ctrl || p.alt ? KeyBytes{} : Char(9));
    case HostKey::F11:
      return p.ctrl || p.alt || p.shift ? KeyBytes{} : Extended(scan::kF11);
    case HostKey::Home:
      return NavigationKey(p, scan::kHome, scan::kCtrlHome);
    case HostKey::Up:
      return NavigationKey(p, scan::kUp, 141);
    case HostKey::PgUp:
      return NavigationKey(p, scan::kPgUp, scan::kCtrlPgUp);
    case HostKey::Left:
      return NavigationKey(p, scan::kLeft, scan::kCtrlLeft);
    case HostKey::Right:
      return NavigationKey(p, scan::kRight, scan::kCtrlRight);
    case HostKey::End:
      return NavigationKey(p, scan::kEnd, scan::kCtrlEnd);
    case HostKey::Down:
      return NavigationKey(p, scan::kDown, 145);
    case HostKey::PgDn:
      return NavigationKey(p, scan::kPgDn, scan::kCtrlPgDn);
    case HostKey::Ins:
      return NavigationKey(p, scan::kIns, 146);
    case HostKey::Del:
      return NavigationKey(p, scan::kDel, 147);
    case HostKey::Other:
      return {};
    default:
      break;
  }
  if (p.key >= HostKey::F1 && p.key <= HostKey::F10) {
    return FunctionKey(p, static_cast<int>(p.key) - static_cast<int>(HostKey::F1));
  }
  return {};
}

void PushTypedText(const std::string& utf8) {
  for (size_t pos = 0; pos < utf8.size();) {
    const long ch = cp437::DecodeUtf8(utf8, pos);
    const int code = ch < 32 ? -1 : cp437::FromUnicode(static_cast<char32_t>(ch));
    if (code > 0) platform::PushKeyByte(static_cast<uint8_t>(code));
  }
}

}  // namespace kbd
