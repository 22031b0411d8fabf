// A browser's key press as the PC keyboard would have sent it. The browser
// gives one event with the layout's character (key) and the key's place
// (code); the PC codes themselves come from PcKeyBytes, as for the window.
#include "platform/browser_keys.h"

#include <cstring>

#include "platform/cp437.h"

namespace kbd {

namespace {

HostKey NamedKey(const std::string& key) {
  static const struct {
    const char* name;
    HostKey key;
  } kNames[] = {
      {"Enter", HostKey::Enter},
      {"Escape", HostKey::Escape},
      {"Esc", HostKey::Escape},
      {"Backspace", HostKey::Backspace},
      {"Tab", HostKey::Tab},
      {"F1", HostKey::F1},
      {"F2", HostKey::F2},
      {"F3", HostKey::F3},
      {"F4", HostKey::F4},
      {"F5", HostKey::F5},
      {"F6", HostKey::F6},
      {"F7", HostKey::F7},
      {"F8", HostKey::F8},
      {"F9", HostKey::F9},
      {"F10", HostKey::F10},
      {"F11", HostKey::F11},
      {"Home", HostKey::Home},
      {"ArrowUp", HostKey::Up},
      {"Up", HostKey::Up},
      {"PageUp", HostKey::PgUp},
      {"ArrowLeft", HostKey::Left},
      {"Left", HostKey::Left},
      {"ArrowRight", HostKey::Right},
      {"Right", HostKey::Right},
      {"End", HostKey::End},
      {"ArrowDown", HostKey::Down},
      {"Down", HostKey::Down},
      {"PageDown", HostKey::PgDn},
      {"Insert", HostKey::Ins},
      {"Delete", HostKey::Del},
      {"Del", HostKey::Del},
  };
  for (const auto& n : kNames)
    if (key == n.name) return n.key;
  return HostKey::Other;
}

// A key whose character PcKeyBytes knows: a..z, 0..9, '-', '='.
bool CommandCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '=';
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The letter or digit printed on the key at this place of a US keyboard
// ("KeyQ" -> 'q', "Digit1" -> '1'); 0 for other places.
char CharacterAtPlace(const std::string& code) {
  if (code.size() == 4 && code.compare(0, 3, "Key") == 0 && code[3] >= 'A' && code[3] <= 'Z')
    return Lower(code[3]);
  if (code.size() == 6 && code.compare(0, 5, "Digit") == 0 && code[5] >= '0' && code[5] <= '9')
    return code[5];
  if (code == "Minus") return '-';
  if (code == "Equal") return '=';
  return 0;
}

// One Unicode character (the browser's key of a printable key).
bool SingleCharacter(const std::string& key) {
  if (key.empty()) return false;
  size_t pos = 0;
  return cp437::DecodeUtf8(key, pos) >= 32 && pos == key.size();
}

}  // namespace

BrowserKeyInput TranslateBrowserKey(const BrowserKey& k) {
  BrowserKeyInput result;
  HostKeyPress press;
  // AltGr types the layout's third characters ("@" on a German Q): it is not
  // Ctrl and Alt, whatever flags come with it.
  press.ctrl = k.ctrl && !k.altGraph;
  press.alt = k.alt && !k.altGraph;
  press.shift = k.shift;
  press.key = NamedKey(k.key);
  if (press.key != HostKey::Other) {
    result.bytes = PcKeyBytes(press);
    return result;
  }
  if (!SingleCharacter(k.key)) return result;  // Shift, Control, Dead, Unidentified...
  const char typed = k.key.size() == 1 ? Lower(k.key[0]) : 0;
  if (!press.ctrl && !press.alt) {
    result.text = k.key;
    return result;
  }
  if (press.ctrl && press.alt) {
    // Ctrl+Alt typing a character of the layout (AltGr where the browser
    // does not tell it apart): typing, not a command, unless it is the key's
    // own letter.
    if (!CommandCharacter(typed) || typed != CharacterAtPlace(k.code)) result.text = k.key;
    return result;
  }
  press.key = HostKey::Character;
  // The layout's letter; on a layout without Latin letters, the key's place.
  press.character = CommandCharacter(typed) ? typed : CharacterAtPlace(k.code);
  if (press.character == 0) return result;
  result.bytes = PcKeyBytes(press);
  return result;
}

}  // namespace kbd
