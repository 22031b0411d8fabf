// Key codes, KeyTranslation, PollKey, ChooseKey and RunKeys.
#include <map>

#include "platform/keyboard.h"
#include "platform/program_end.h"
#include "ui_fixture.h"

namespace {

using shelltest::PushExtended;
using shelltest::PushText;

// The tests queue keystrokes and check what the key functions make of them, first the plain code
// tables and sets, then PollKey, ChooseKey and RunKeys reading from the queue. The fixture
// installs the headless platform and clears StopRequested and ShowSwitch, which RunKeys changes,
// then empties the queue afterwards so that no key leaks into the next test. Queue the keys before
// the call that reads them: a wait on an empty queue throws ProgramEnd here.
class Keys : public ::testing::Test {
 protected:
  void SetUp() override {
    shelltest::InstallHeadless();
    StopRequested = false;
    ShowSwitch = false;
  }
  void TearDown() override { platform::ClearKeyQueue(); }
};

TEST(KeyTranslationTest, AltDigitsAndAltMinusEqualsActAsOtherKeys) {
  const std::map<int, int> translated = {
      {220, KeyF1},     {221, KeyF2},      {222, KeyF3},     {223, KeyF4},
      {224, KeyCtrlF1}, {225, KeyCtrlF2},  {226, KeyCtrlF3}, {227, KeyCtrlF4},
      {228, KeyEnd},    {229, KeyCtrlEnd}, {230, KeyIns},    {231, KeyHome},
  };
  // The whole byte range is tried, so codes outside the table must come back unchanged: 219 stays
  // 219 while 220 becomes KeyF1.
  for (int code = 0; code < 256; ++code) {
    auto it = translated.find(code);
    int expected = it == translated.end() ? code : it->second;
    EXPECT_EQ(KeyTranslation(static_cast<uint8_t>(code)), expected) << code;
  }
}

TEST(KeyCodes, NamedCodes) {
  EXPECT_EQ(CtrlKey('A'), 1);
  EXPECT_EQ(CtrlKey('c'), 3);
  EXPECT_EQ(CtrlKey('Z'), 26);
  const std::map<char, int> alt = {{'F', 133}, {'H', 135}, {'K', 137}, {'C', 146}, {'V', 147},
                                   {'B', 148}, {'N', 149}, {'M', 150}, {'S', 131}, {'I', 123}};
  for (const auto& [letter, code] : alt) EXPECT_EQ(AltKey(letter), code) << letter;
  EXPECT_EQ(AltKey('1'), 0);
  EXPECT_EQ(NavigationKeys, (KeySet{171, 172, 173, 175, 177, 179, 180, 181, 182, 183}));
}

TEST(KeySetTest, Construction) {
  KeySet letters = "NY";
  EXPECT_TRUE(letters.Contains('N'));
  EXPECT_TRUE(letters.Contains('Y'));
  EXPECT_FALSE(letters.Contains('y'));
  KeySet both = letters + KeySet{KeyHome, CtrlKey('G')};
  EXPECT_TRUE(both.Contains(KeyHome) && both.Contains(7) && both.Contains('N'));
  both.Remove('N');
  EXPECT_FALSE(both.Contains('N'));
  // -1 and 256 lie just outside a byte. They must be refused, not wrapped to 255 and 0.
  EXPECT_FALSE(both.Contains(-1));
  EXPECT_FALSE(both.Contains(256));
  EXPECT_TRUE(KeySet().Empty());
  EXPECT_FALSE(KeySet{0}.Contains(1));
}

TEST_F(Keys, PollKeyNeverWaitsAndFormsExtendedCodes) {
  EXPECT_EQ(PollKey(), 0);
  struct Case {
    uint8_t character, scan;
    int code;
  };
  // A zero character marks an extended key: its code is scan + 100, reduced to a byte and then
  // translated. Scan 50 gives 150, which is Alt-M; scan 120 gives 220, which KeyTranslation turns
  // into KeyF1.
  const Case cases[] = {
      {'a', 0, 'a'},    {27, 0, KeyEsc},     {0, 59, KeyF1},       {0, 94, KeyCtrlF1},
      {0, 71, KeyHome}, {0, 83, KeyDel},     {0, 117, KeyCtrlEnd}, {0, 50, KeyAltM},
      {0, 120, KeyF1},  {0, 124, KeyCtrlF1}, {0, 128, KeyEnd},     {0, 129, KeyCtrlEnd},
      {0, 130, KeyIns}, {0, 131, KeyHome},   {0, 160, 4},  // (160 + 100) mod 256
  };
  for (const Case& c : cases) {
    platform::PushKey(c.character, c.scan);
    EXPECT_EQ(PollKey(), c.code) << int(c.character) << "/" << int(c.scan);
  }
  EXPECT_EQ(PollKey(), 0);
}

TEST_F(Keys, ChooseKeyRaisesLettersAndSkipsKeysOutsideTheSet) {
  PushText("xqy");
  // The letter is raised before the set is consulted, since the set holds only capitals.
  EXPECT_EQ(ChooseKey("NY"), 'Y');
  EXPECT_TRUE(platform::KeyQueueEmpty());  // x and q were read and dropped
  PushText("n");
  EXPECT_EQ(ChooseKey("NY"), 'N');
}

TEST_F(Keys, ChooseKeyGivesCtrlEForCtrlC) {
  platform::PushKeyByte(CtrlKey('C'));
  EXPECT_EQ(ChooseKey(KeySet{CtrlKey('E')}), CtrlKey('E'));
  // Ctrl-C itself is never returned, even when asked for.
  platform::PushKeyByte(CtrlKey('C'));
  // The A is needed to end the call: Ctrl-C counts as Ctrl-E, which this set lacks, so it is
  // dropped.
  PushText("A");
  EXPECT_EQ(ChooseKey(KeySet{CtrlKey('C'), 'A'}), 'A');
}

TEST_F(Keys, ChooseKeyAlwaysAcceptsEscAltMAndCtrlEnd) {
  platform::PushKeyByte(KeyEsc);
  // The set is empty, so Esc is accepted by ChooseKey itself.
  EXPECT_EQ(ChooseKey(KeySet{}), KeyEsc);
  PushExtended(50);  // Alt-M
  EXPECT_EQ(ChooseKey("A"), KeyAltM);
  PushExtended(129);  // Alt-0 acts as Ctrl-End
  EXPECT_EQ(ChooseKey("A"), KeyCtrlEnd);
  PushExtended(120);  // Alt-1 acts as F1
  EXPECT_EQ(ChooseKey(KeySet{KeyF1}), KeyF1);
}

TEST_F(Keys, ChooseKeyWaitsForAKeyRatherThanReturning) {
  // With no key left the headless display ends the run at the wait.
  PushText("b");
  EXPECT_THROW(ChooseKey("A"), platform::ProgramEnd);
}

TEST_F(Keys, RunKeys) {
  RunKeys();  // no key: nothing happens, nothing waits
  EXPECT_FALSE(StopRequested);
  PushText("s");
  RunKeys();
  EXPECT_TRUE(ShowSwitch);
  PushText(" ");
  RunKeys();
  EXPECT_FALSE(ShowSwitch);
  PushText("S");
  RunKeys();
  EXPECT_TRUE(ShowSwitch);
  PushText("x");
  RunKeys();  // dropped
  EXPECT_TRUE(platform::KeyQueueEmpty());
  EXPECT_TRUE(ShowSwitch);
  EXPECT_FALSE(StopRequested);
  // One RunKeys call must consume all three keys, because the pause reads on until P or Esc.
  PushText("pqP");  // a pause that P ends; q is ignored during it
  RunKeys();
  EXPECT_TRUE(platform::KeyQueueEmpty());
  EXPECT_FALSE(StopRequested);
  PushText("P");
  platform::PushKeyByte(KeyEsc);  // a pause that Esc ends stops the run
  RunKeys();
  EXPECT_TRUE(StopRequested);
  // The flag is cleared by hand so that the second Esc, pressed outside a pause, has to set it
  // again.
  StopRequested = false;
  platform::PushKeyByte(KeyEsc);
  RunKeys();
  EXPECT_TRUE(StopRequested);
}

}  // namespace
