// Parsing key scripts into the PC key bytes they type.
#include "platform/keyscript.h"

#include <cctype>
#include <sstream>

#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace keyscript {

namespace {

Item Char(uint8_t c) {
  Item item;
  item.bytes[0] = c;
  item.byteCount = 1;
  return item;
}

Item Extended(int scanCode) {
  Item item;
  // The leading 0 tells a reader of the queue that a scan code follows, so both bytes must stay
  // together and in this order.
  item.bytes[0] = 0;
  item.bytes[1] = static_cast<uint8_t>(scanCode);
  item.byteCount = 2;
  return item;
}

std::string Lower(const std::string& text) {
  std::string out = text;
  // The cast to unsigned char matters: std::tolower is undefined for the negative values a signed
  // char can hold.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct Named {
  const char* name;  // lower case
  int character;     // -1 for an extended key
  int scanCode;
};

constexpr Named kNamedKeys[] = {
    {"enter", 13, 0},   {"esc", 27, 0},   {"backspace", 8, 0},   {"tab", 9, 0},
    {"up", -1, 72},     {"down", -1, 80}, {"left", -1, 75},      {"right", -1, 77},
    {"home", -1, 71},   {"end", -1, 79},  {"pgup", -1, 73},      {"pgdn", -1, 81},
    {"ins", -1, 82},    {"del", -1, 83},  {"ctrl-end", -1, 117}, {"alt--", -1, 130},
    {"alt-=", -1, 131},
};

// "F1".."F4", "Ctrl-F1".."Ctrl-F4", "Ctrl-A".."Ctrl-Z", "Alt-A".."Alt-Z", "Alt-0".."Alt-9".
Item PatternKey(const std::string& name) {
  // Gives the one character that follows prefix, or -1 unless name is exactly one character longer
  // than prefix. So "ctrl-f" fails the "ctrl-f" prefix and is then taken by "ctrl-" as Ctrl-F,
  // while "f10" matches nothing here.
  const auto tail = [&](const std::string& prefix) -> int {
    if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return -1;
    return static_cast<unsigned char>(name.back());
  };
  int c = tail("f");
  if (c >= '1' && c <= '4') return Extended(kbd::scan::kF1 + (c - '1'));
  c = tail("ctrl-f");
  if (c >= '1' && c <= '4') return Extended(kbd::scan::kCtrlF1 + (c - '1'));
  c = tail("ctrl-");
  // Control codes follow the alphabet: Ctrl-A is 1 and Ctrl-Z is 26.
  if (c >= 'a' && c <= 'z') return Char(static_cast<uint8_t>(c - 'a' + 1));
  c = tail("alt-");
  if (c >= 'a' && c <= 'z') return Extended(kbd::LetterScanCode(static_cast<char>(c)));
  if (c >= '1' && c <= '9') return Extended(kbd::scan::kAlt1 + (c - '1'));
  if (c == '0') return Extended(kbd::scan::kAlt0);
  // A byteCount of 0 stands for an unknown name; Parse turns it into an error.
  return Item{};
}

bool StartsWithSnap(const std::string& name) {
  return name.size() >= 5 && Lower(name.substr(0, 5)) == "snap ";
}

std::string Trim(const std::string& text) {
  size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  size_t e = text.find_last_not_of(' ');
  return text.substr(b, e - b + 1);
}

bool IsPointerItem(const std::string& name) {
  // Six characters are enough to hold either word and the blank after it. "Click 10 20" becomes
  // "click " and matches, while "clicks" does not and is looked up as a key name instead.
  const std::string word = Lower(Trim(name)).substr(0, 6);
  return word == "click" || word.rfind("click ", 0) == 0 || word == "wheel" ||
         word.rfind("wheel ", 0) == 0;
}

// "click X Y" or "wheel N": whole numbers, X and Y not negative.
bool ParsePointerItem(const std::string& name, Item& item) {
  std::istringstream in(Trim(name));
  std::string word;
  in >> word;
  const bool click = Lower(word) == "click";
  // The caller has already checked the first word with IsPointerItem, so anything but "click" is a
  // wheel item.
  item.kind = click ? Item::Kind::Click : Item::Kind::Wheel;
  long a = 0, b = 0;
  if (!(in >> a)) return false;
  if (click && !(in >> b)) return false;
  std::string rest;
  // Anything left over rejects the item: "click 1 2 3" fails here, and so does "wheel 1.5", where
  // the number stops at 1 and ".5" remains.
  if (in >> rest) return false;
  // The limits here and for the wheel also keep the long values well inside int for the casts
  // below.
  if (click && (a < 0 || b < 0 || a > 100000 || b > 100000)) return false;
  if (!click && (a < -1000 || a > 1000)) return false;
  // All three fields are filled whatever the kind, so "wheel -3" leaves -3 in x as well as in
  // steps. A reader must look at kind first.
  item.x = static_cast<int>(a), item.y = static_cast<int>(b), item.steps = static_cast<int>(a);
  return true;
}

}  // namespace

Item NamedKey(const std::string& name) {
  const std::string lower = Lower(name);
  // The fixed names go first, then the patterns. "alt--" and "alt-=" have to be in the table,
  // since PatternKey takes only letters and digits after "alt-".
  for (const Named& k : kNamedKeys) {
    if (lower == k.name)
      return k.character >= 0 ? Char(static_cast<uint8_t>(k.character)) : Extended(k.scanCode);
  }
  return PatternKey(lower);
}

ParseResult Parse(const std::string& script) {
  ParseResult result;
  // Drops the items parsed so far, so a failed script never delivers its first part.
  const auto fail = [&](const std::string& what, size_t position) {
    result.items.clear();
    result.error = what + " at character " + std::to_string(position);
    return result;
  };
  size_t i = 0;
  size_t position = 0;  // 1-based character position of script[i] once counted
  while (i < script.size()) {
    const char c = script[i];
    // i counts bytes and position counts characters, so the two drift apart after any multi-byte
    // UTF-8 character. Each branch below must advance both.
    ++position;
    if (c == '\n' || c == '\r') {
      // Types nothing, but the line break has been counted, so later error positions include it.
      ++i;
    } else if (c == '{' && i + 1 < script.size() && script[i + 1] == '{') {
      // Doubled braces are tested before single ones, otherwise "{{" would open a key name. In
      // "{{Enter}" the text Enter is typed letter by letter and the last brace fails as a lone one
      // at character 8.
      result.items.push_back(Char('{'));
      i += 2, ++position;
    } else if (c == '}' && i + 1 < script.size() && script[i + 1] == '}') {
      result.items.push_back(Char('}'));
      i += 2, ++position;
    } else if (c == '}') {
      return fail("a lone '}' (type a brace as }})", position);
    } else if (c == '{') {
      // The first closing brace ends the name, so no name, a snapshot's included, can contain one.
      const size_t close = script.find('}', i + 1);
      if (close == std::string::npos) return fail("an unclosed '{'", position);
      const std::string name = script.substr(i + 1, close - i - 1);
      if (StartsWithSnap(name)) {
        Item snap;
        snap.kind = Item::Kind::Snap;
        snap.snapName = Trim(name.substr(5));
        // Reached by "{snap }", where only blanks follow the word.
        if (snap.snapName.empty()) return fail("{snap} without a name", position);
        result.items.push_back(snap);
      } else if (IsPointerItem(name)) {
        Item pointer;
        if (!ParsePointerItem(name, pointer)) {
          return fail("{" + name + "} needs whole numbers ({click X Y}, {wheel N})", position);
        }
        result.items.push_back(pointer);
      } else if (Lower(Trim(name)) == "wait") {
        Item wait;
        wait.kind = Item::Kind::Wait;
        result.items.push_back(wait);
      } else {
        Item key = NamedKey(name);
        if (key.byteCount == 0) return fail("unknown key name {" + name + "}", position);
        result.items.push_back(key);
      }
      // The opening brace is already counted; this adds the name and the closing brace, skipping
      // UTF-8 continuation bytes (10xxxxxx). For "{Up}" at position 5 it adds 3, so the next
      // character is number 9.
      for (size_t k = i + 1; k <= close; ++k) {  // count the characters of the braces
        if ((static_cast<unsigned char>(script[k]) & 0xC0) != 0x80) ++position;
      }
      i = close + 1;
    } else {
      const size_t start = i;
      // Moves i past the whole character, which is what carries the loop forward here and lets the
      // error below quote all of its bytes.
      const long ch = cp437::DecodeUtf8(script, i);
      // Control characters (a tab, say) are typed as their own codes.
      int code = ch > 0 && ch < 32 ? static_cast<int>(ch) : -1;
      if (ch >= 32) code = cp437::FromUnicode(static_cast<char32_t>(ch));
      // Also catches a NUL in the script, for which code is still -1.
      if (code <= 0) {
        return fail("no key types the character '" + script.substr(start, i - start) + "'",
                    position);
      }
      result.items.push_back(Char(static_cast<uint8_t>(code)));
    }
  }
  return result;
}

}  // namespace keyscript
