// The key-script language: which bytes each script types, and the errors.
#include "platform/keyscript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The key bytes a script types, snapshots left out.
std::vector<int> Bytes(const std::string& script) {
  keyscript::ParseResult r = keyscript::Parse(script);
  EXPECT_EQ(r.error, "") << script;
  std::vector<int> bytes;
  for (const keyscript::Item& item : r.items) {
    // An item adds just its byteCount bytes, one for a plain key and two for an extended key, so
    // the result does not show where one key ends and the next begins.
    for (int i = 0; i < item.byteCount; ++i) bytes.push_back(item.bytes[i]);
  }
  return bytes;
}

// The bytes are held as ints, so codes above 127 such as 227 can be listed without depending on
// the sign of char.
struct ScriptCase {
  const char* script;
  std::vector<int> bytes;
};

TEST(KeyScript, TypesTheBytesOfThePcKeyboard) {
  // A doubled brace types one brace, so {{x}} gives three bytes. A UTF-8 sequence also becomes a
  // single byte: the two bytes of pi give 227.
  const ScriptCase cases[] = {
      {"abc 1?", {'a', 'b', 'c', ' ', '1', '?'}},
      {"{Enter}{Esc}{Backspace}{Tab}", {13, 27, 8, 9}},
      {"{Up}{Down}{Left}{Right}", {0, 72, 0, 80, 0, 75, 0, 77}},
      {"{Home}{End}{PgUp}{PgDn}{Ins}{Del}", {0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83}},
      {"{F1}{F2}{F3}{F4}", {0, 59, 0, 60, 0, 61, 0, 62}},
      {"{Ctrl-F1}{Ctrl-F4}", {0, 94, 0, 97}},
      {"{Ctrl-A}{Ctrl-C}{Ctrl-Z}", {1, 3, 26}},
      {"{Alt-Q}{Alt-P}{Alt-A}{Alt-L}{Alt-Z}{Alt-M}", {0, 16, 0, 25, 0, 30, 0, 38, 0, 44, 0, 50}},
      {"{Alt-1}{Alt-9}{Alt-0}{Alt--}{Alt-=}", {0, 120, 0, 128, 0, 129, 0, 130, 0, 131}},
      {"{Ctrl-End}", {0, 117}},
      {"{{x}}", {'{', 'x', '}'}},
      {"{enter}{ALT-m}", {13, 0, 50}},  // names in any case
      {"a\nb\r\n", {'a', 'b'}},         // line breaks are layout
      {"\t", {9}},                      // other control characters type themselves
      {"2\xcf\x80 \xe2\x88\x9a\xc2\xb2", {'2', 227, ' ', 251, 253}},  // UTF-8 in code page 437
  };
  for (const ScriptCase& c : cases) EXPECT_EQ(Bytes(c.script), c.bytes) << c.script;
}

// Each named key, read as the menus read it (an extended key as its scan
// code + 100, mod 256), gives the program's key code.
TEST(KeyScript, ExtendedKeysGiveTheProgramsKeyCodes) {
  const struct {
    const char* name;
    int code;
  } cases[] = {
      {"F1", 159},    {"F4", 162},    {"Ctrl-F1", 194}, {"Ctrl-F4", 197}, {"Home", 171},
      {"Up", 172},    {"PgUp", 173},  {"Left", 175},    {"Right", 177},   {"End", 179},
      {"Down", 180},  {"PgDn", 181},  {"Ins", 182},     {"Del", 183},     {"Ctrl-End", 217},
      {"Alt-F", 133}, {"Alt-H", 135}, {"Alt-K", 137},   {"Alt-C", 146},   {"Alt-V", 147},
      {"Alt-B", 148}, {"Alt-N", 149}, {"Alt-M", 150},   {"Alt-S", 131},   {"Alt-1", 220},
      {"Alt-4", 223}, {"Alt-5", 224}, {"Alt-8", 227},   {"Alt-9", 228},   {"Alt-0", 229},
      {"Alt--", 230}, {"Alt-=", 231},
  };
  for (const auto& c : cases) {
    // NamedKey takes the name without its braces.
    keyscript::Item key = keyscript::NamedKey(c.name);
    ASSERT_EQ(key.byteCount, 2) << c.name;
    EXPECT_EQ(key.bytes[0], 0) << c.name;
    // F1's scan code 59 gives 159 and Alt-1's 120 gives 220. The largest code listed is 231, so no
    // case here wraps round at 256.
    EXPECT_EQ((key.bytes[1] + 100) % 256, c.code) << c.name;
  }
}

TEST(KeyScript, SnapshotsStandBetweenTheKeys) {
  // Blanks around a snapshot's name are dropped, however many, but the one inside "menu one"
  // stays.
  keyscript::ParseResult r = keyscript::Parse("1{snap menu one}{Esc}{snap  end }");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.items.size(), 4u);
  EXPECT_EQ(r.items[0].kind, keyscript::Item::Kind::Key);
  EXPECT_EQ(r.items[1].kind, keyscript::Item::Kind::Snap);
  EXPECT_EQ(r.items[1].snapName, "menu one");
  EXPECT_EQ(r.items[2].bytes[0], 27);
  EXPECT_EQ(r.items[3].snapName, "end");
}

TEST(KeyScript, WaitIsAnItemOfItsOwn) {
  // Two waits in a row stay two items, and the name is accepted in capitals too.
  keyscript::ParseResult r = keyscript::Parse("N{wait}{WAIT}x");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.items.size(), 4u);
  EXPECT_EQ(r.items[1].kind, keyscript::Item::Kind::Wait);
  EXPECT_EQ(r.items[2].kind, keyscript::Item::Kind::Wait);
  EXPECT_EQ(r.items[3].bytes[0], 'x');
}

TEST(KeyScript, ErrorsNameTheTextAndItsPosition) {
  // Positions start at 1 and count the script's characters as written. In {{{Alt-M}{Nope} the
  // doubled brace takes 1 and 2 and {Alt-M} takes 3 to 9, which puts {Nope} at 10. A line break
  // counts too although it types nothing, so {Oops} after "a\n" is at 3.
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"{Foo}", "unknown key name {Foo} at character 1"},
      {"ab{F5}", "unknown key name {F5} at character 3"},
      {"{Enter}x{Ctrl-}", "unknown key name {Ctrl-} at character 9"},
      {"\xcf\x80{Bar}", "unknown key name {Bar} at character 2"},  // characters, not bytes
      {"{{{Alt-M}{Nope}", "unknown key name {Nope} at character 10"},
      {"a\n{Oops}", "unknown key name {Oops} at character 3"},
      {"x{Enter", "an unclosed '{' at character 2"},
      {"a}b", "a lone '}' (type a brace as }}) at character 2"},
      {"{snap }", "{snap} without a name at character 1"},
      {"ok\xe2\x82\xac", "no key types the character '\xe2\x82\xac' at character 3"},
  };
  for (const auto& c : cases) {
    keyscript::ParseResult r = keyscript::Parse(c.script);
    EXPECT_EQ(r.error, c.error) << c.script;
    // An error leaves no items at all, not even for the good keys before it, such as {Enter} and x
    // in the third case.
    EXPECT_TRUE(r.items.empty()) << c.script;
  }
}

}  // namespace
