// Key codes, key sets, and waiting for keys.
#include "platform/keyboard.h"
#include "ui/hot_clicks.h"
#include "ui/toolkit.h"

// Turns keyboard bytes into single key codes and waits for the ones a caller accepts. PollKey
// reads at most one key and passes it through KeyTranslation; ChooseKey repeats that until a key
// fits, and RunKeysWithKey does it once to set StopRequested or flip ShowSwitch.
const KeySet NavigationKeys = {KeyHome, KeyUp,   KeyPgUp, KeyLeft, KeyRight,
                               KeyEnd,  KeyDown, KeyPgDn, KeyIns,  KeyDel};
KeySet GlobalKeySet;
bool StopRequested = false;
bool ShowSwitch = false;

KeySet::KeySet(std::initializer_list<int> codes) {
  for (int code : codes) Add(code);
}

KeySet::KeySet(const char* characters) {
  for (const char* c = characters; c != nullptr && *c != '\0'; ++c) {
    // A signed char above 127 would turn negative, and Add drops codes outside 0 to 255.
    Add(static_cast<uint8_t>(*c));
  }
}

KeySet& KeySet::Add(int code) {
  if (code >= 0 && code < 256) bits_.set(code);
  return *this;
}

KeySet& KeySet::Add(const KeySet& other) {
  bits_ |= other.bits_;
  return *this;
}

KeySet& KeySet::Remove(int code) {
  if (code >= 0 && code < 256) bits_.reset(code);
  return *this;
}

// Adds 100 as PollKey does, so the results compare directly.
uint8_t AltKey(char letter) {
  uint8_t scan = kbd::LetterScanCode(letter);
  return scan == 0 ? 0 : static_cast<uint8_t>(scan + 100);
}

uint8_t KeyTranslation(uint8_t code) {
  if (code >= 220 && code <= 223) return static_cast<uint8_t>(code - 220 + KeyF1);
  if (code >= 224 && code <= 227) return static_cast<uint8_t>(code - 224 + KeyCtrlF1);
  switch (code) {
    case 228:
      return KeyEnd;
    case 229:
      return KeyCtrlEnd;
    case 230:
      return KeyIns;
    case 231:
      return KeyHome;
    default:
      return code;
  }
}

namespace {

// The next key's code, and whether it came as an extended key (0 and a scan
// code); 0 when no key is waiting.
uint8_t PollKeyKind(bool& extended) {
  extended = false;
  if (!kbd::KeyWaiting()) return 0;
  uint8_t code = kbd::ReadKeyByte();
  if (code == 0) {
    extended = true;
    code = static_cast<uint8_t>(kbd::ReadKeyByte() + 100);  // mod 256
  }
  return KeyTranslation(code);
}

}  // namespace

uint8_t PollKey() {
  bool extended = false;
  return PollKeyKind(extended);
}

uint8_t ChooseKey(const KeySet& keys) {
  const ChooseKeyWaiting waiting(keys);  // a click on a hot letter may answer
  for (;;) {
    bool extended = false;
    uint8_t k = PollKeyKind(extended);
    if (k == 0) {
      // Nothing typed yet: sleep until a key arrives instead of spinning.
      kbd::WaitForKey(1000);
      continue;
    }
    // A typed "}" has Alt-P's code; only the key itself saves a picture.
    if (k == KeyAltP && !extended) continue;
    if (k >= 'a' && k <= 'z') k = static_cast<uint8_t>(k - 32);
    if (k == CtrlKey('C')) k = CtrlKey('E');
    if (keys.Contains(k) || k == KeyEsc || k == KeyAltM || k == KeyCtrlEnd) return k;
  }
}

void RunKeysWithKey() {
  uint8_t k = PollKey();
  switch (k) {
    case KeyEsc:
      StopRequested = true;
      break;
    case ' ':
    case 'S':
    case 's':
      ShowSwitch = !ShowSwitch;
      break;
    case 'P':
    case 'p':
      if (ChooseKey("P") == KeyEsc) StopRequested = true;
      break;
    default:
      break;  // other keys are dropped
  }
}
