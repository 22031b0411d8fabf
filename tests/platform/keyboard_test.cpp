// The keyboard services: host key presses as PC key bytes, the key queue, and
// the headless backend's key script (one key at a time, snapshots between
// keys, the end of the script).
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/headless_backend.h"
#include "platform/keyscript.h"
#include "platform/program_end.h"

namespace {

using kbd::HostKey;
using kbd::HostKeyPress;

HostKeyPress Press(HostKey key, char character = 0, bool ctrl = false, bool alt = false,
                   bool shift = false) {
  HostKeyPress p;
  p.key = key, p.character = character, p.ctrl = ctrl, p.alt = alt, p.shift = shift;
  return p;
}

// Copies only the count bytes in use, so a comparison checks how many bytes a press gives as well
// as their values. A press that types nothing gives an empty vector.
std::vector<int> Bytes(const HostKeyPress& press) {
  kbd::KeyBytes b = kbd::PcKeyBytes(press);
  return std::vector<int>(b.bytes, b.bytes + b.count);
}

TEST(PcKeyBytes, HostKeysGiveThePcKeyboardsBytes) {
  const bool C = true, A = true, S = true, no = false;
  // Ctrl with a letter gives its place in the alphabet, so 'e' gives 5; the function and cursor
  // keys give 0 and then a scan code.
  const struct {
    HostKeyPress press;
    std::vector<int> bytes;
  } cases[] = {
      {Press(HostKey::Enter), {13}},
      {Press(HostKey::Escape), {27}},
      {Press(HostKey::Backspace), {8}},
      {Press(HostKey::Tab), {9}},
      {Press(HostKey::Tab, 0, no, no, S), {0, 15}},
      {Press(HostKey::Character, 'a', C), {1}},
      {Press(HostKey::Character, 'e', C), {5}},
      {Press(HostKey::Character, 'z', C, no, S), {26}},
      {Press(HostKey::Character, 'm', no, A), {0, 50}},
      {Press(HostKey::Character, 'q', no, A), {0, 16}},
      {Press(HostKey::Character, '1', no, A), {0, 120}},
      {Press(HostKey::Character, '9', no, A), {0, 128}},
      {Press(HostKey::Character, '0', no, A), {0, 129}},
      {Press(HostKey::Character, '-', no, A), {0, 130}},
      {Press(HostKey::Character, '=', no, A), {0, 131}},
      {Press(HostKey::F1), {0, 59}},
      {Press(HostKey::F10), {0, 68}},
      {Press(HostKey::F1, 0, C), {0, 94}},
      {Press(HostKey::F4, 0, C), {0, 97}},
      {Press(HostKey::F2, 0, no, A), {0, 105}},
      {Press(HostKey::Home), {0, 71}},
      {Press(HostKey::Up), {0, 72}},
      {Press(HostKey::PgUp), {0, 73}},
      {Press(HostKey::Left), {0, 75}},
      {Press(HostKey::Right), {0, 77}},
      {Press(HostKey::End), {0, 79}},
      {Press(HostKey::Down), {0, 80}},
      {Press(HostKey::PgDn), {0, 81}},
      {Press(HostKey::Ins), {0, 82}},
      {Press(HostKey::Del), {0, 83}},
      {Press(HostKey::End, 0, C), {0, 117}},
      // Plain characters come as text input, so the key press itself gives nothing.
      {Press(HostKey::Character, 'a'), {}},
      {Press(HostKey::Character, '5', no, no, S), {}},
      {Press(HostKey::Character, 'a', C, A), {}},  // AltGr on some systems
      {Press(HostKey::Home, 0, no, A), {}},
      {Press(HostKey::Other), {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Bytes(cases[i].press), cases[i].bytes) << "case " << i;
  }
}

TEST(PcKeyBytes, LettersHaveThePcScanCodes) {
  const std::string rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
  const int first[] = {16, 30, 44};
  for (int row = 0; row < 3; ++row) {
    for (size_t i = 0; i < rows[row].size(); ++i) {
      // Codes run on along each keyboard row, so Q is 16 and P, nine keys further, is 25. Adding
      // 32 below gives the ASCII lower-case letter, which must have the same code.
      EXPECT_EQ(kbd::LetterScanCode(rows[row][i]), first[row] + int(i)) << rows[row][i];
      EXPECT_EQ(kbd::LetterScanCode(char(rows[row][i] + 32)), first[row] + int(i));
    }
  }
  EXPECT_EQ(kbd::LetterScanCode('1'), 0);
}

// A headless backend with a script, installed for the test.
class Scripted : public ::testing::Test {
 protected:
  platform::HeadlessBackend* Install(const std::string& script) {
    keyscript::ParseResult parsed = keyscript::Parse(script);
    EXPECT_EQ(parsed.error, "");
    // The callback keeps a pointer to the fixture, so the backend must not outlast it; TearDown
    // takes the backend out.
    auto backend = std::make_unique<platform::HeadlessBackend>(
        std::move(parsed.items),
        [this](const std::string& name) { snaps.emplace_back(name, bytesRead); });
    // The pointer is taken before the move, which empties the unique_ptr. It owns nothing and is
    // only for looking at the installed backend.
    platform::HeadlessBackend* raw = backend.get();
    platform::SetBackend(std::move(backend));
    return raw;
  }
  void TearDown() override { platform::SetBackend(nullptr); }

  uint8_t Read() {
    uint8_t b = kbd::ReadKeyByte();
    // Counted only after the byte has arrived, so a snapshot taken during the read records the
    // bytes read before it, and a read that throws is not counted.
    ++bytesRead;
    return b;
  }

  int bytesRead = 0;
  std::vector<std::pair<std::string, int>> snaps;  // name, bytes read when taken
};

TEST_F(Scripted, ExtendedKeysArriveAsZeroThenTheScanCode) {
  Install("a{F1}{Alt-M}");
  EXPECT_EQ(Read(), 'a');
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(Read(), 59);
  EXPECT_TRUE(kbd::KeyWaiting());
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(Read(), 50);
}

TEST_F(Scripted, KeysAreFedOneAtATimeWhenTheProgramLooks) {
  Install("abc");
  EXPECT_TRUE(platform::KeyQueueEmpty());  // nothing before the program looks
  EXPECT_TRUE(kbd::KeyWaiting());
  EXPECT_TRUE(kbd::KeyWaiting());  // looking again does not feed another key
  EXPECT_EQ(Read(), 'a');
  EXPECT_TRUE(platform::KeyQueueEmpty());
  EXPECT_EQ(Read(), 'b');
  EXPECT_TRUE(kbd::WaitForKey(100));
  EXPECT_EQ(Read(), 'c');
}

TEST_F(Scripted, SnapshotsAreTakenWhenEveryEarlierKeyWasTaken) {
  // Home is two bytes, so three bytes are read before "one" and "two". Both are taken during the
  // read that returns 'b', before that byte is counted, and "end" is taken during the read that
  // throws.
  Install("{snap start}a{Home}{snap one}{snap two}b{snap end}");
  EXPECT_EQ(Read(), 'a');
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(Read(), 71);
  EXPECT_EQ(Read(), 'b');
  EXPECT_THROW(Read(), platform::ProgramEnd);
  const std::vector<std::pair<std::string, int>> expected = {
      {"start", 0}, {"one", 3}, {"two", 3}, {"end", 4}};
  EXPECT_EQ(snaps, expected);
}

TEST_F(Scripted, AWaitAfterTheLastKeyEndsTheRun) {
  Install("x");
  EXPECT_EQ(Read(), 'x');
  for (int i = 0; i < 1000; ++i) ASSERT_FALSE(kbd::KeyWaiting());  // polls go on
  // Caught by hand because the test looks at the exception's fields; FAIL leaves the test if
  // nothing is thrown.
  try {
    kbd::WaitForKey(100);
    FAIL() << "a timed wait should end the run";
  } catch (const platform::ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_TRUE(end.scriptEnded);
  }
  EXPECT_THROW(kbd::ReadKeyByte(), platform::ProgramEnd);
}

// Keys after {wait} reach only a program that waits: a drawing that polls for
// Esc as it goes does not take them.
TEST_F(Scripted, KeysAfterAWaitAreKeptForTheNextWait) {
  Install("a{wait}b{snap after}c");
  EXPECT_EQ(Read(), 'a');
  for (int i = 0; i < 1000; ++i) ASSERT_FALSE(kbd::KeyWaiting());
  kbd::Delay(20 * 60 * 1000);  // a long run that only polls and delays keeps going
  EXPECT_FALSE(kbd::KeyWaiting());
  EXPECT_TRUE(snaps.empty());
  // This wait passes the {wait} item and lets b through, which the polls above could not do.
  EXPECT_TRUE(kbd::WaitForKey(100));
  EXPECT_EQ(Read(), 'b');
  // This look has to come before the check of snaps: a snapshot is taken when the program next
  // looks for a key, not when the key before it is read.
  EXPECT_TRUE(kbd::KeyWaiting());  // no wait before c: a poll takes it
  ASSERT_EQ(snaps.size(), 1u);
  EXPECT_EQ(snaps[0].first, "after");
  EXPECT_EQ(Read(), 'c');
}

// A loop that only waits for a key while it draws is a wait to the script:
// it takes a key held back by {wait}, and ends the run once the keys are
// used up (where a plain poll goes on).
TEST_F(Scripted, AnIdlePollIsAWait) {
  Install("a{wait}b{snap after}");
  EXPECT_EQ(Read(), 'a');
  EXPECT_FALSE(kbd::KeyWaiting());  // a plain poll does not pass the wait
  EXPECT_TRUE(kbd::KeyWaitingWhileIdle());
  EXPECT_TRUE(kbd::KeyWaitingWhileIdle());  // looking again feeds nothing more
  EXPECT_EQ(Read(), 'b');
  EXPECT_TRUE(snaps.empty());
  try {
    kbd::KeyWaitingWhileIdle();
    FAIL() << "an idle poll with no keys left should end the run";
  } catch (const platform::ProgramEnd& end) {
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_TRUE(end.scriptEnded);
  }
  ASSERT_EQ(snaps.size(), 1u);
  EXPECT_EQ(snaps[0].first, "after");
}

TEST_F(Scripted, TimeIsVirtual) {
  Install("k");
  const uint64_t start = kbd::Milliseconds();
  kbd::Delay(5000);
  kbd::Delay(1);
  EXPECT_EQ(kbd::Milliseconds(), start + 5001);
  EXPECT_TRUE(kbd::WaitForKey(1000));  // the key is there at once
  EXPECT_EQ(kbd::Milliseconds(), start + 5001);
}

// A program that only polls and delays after the script's end is stopped, so
// a run cannot hang.
TEST_F(Scripted, PollingForeverAfterTheScriptEnds) {
  Install("");
  bool ended = false;
  try {
    // The bound only keeps the test itself from hanging if ProgramEnd does not come; ended then
    // stays false and the check below fails.
    for (long i = 0; i < 100'000'000; ++i) {
      kbd::KeyWaiting();
      kbd::Delay(10);
    }
  } catch (const platform::ProgramEnd& end) {
    ended = end.scriptEnded;
  }
  EXPECT_TRUE(ended);
  EXPECT_GE(kbd::Milliseconds(), platform::HeadlessBackend::kIdleTimeLimitMs);
}

TEST(KeyQueue, ExtendedKeysAreNeverSplitWhenTheQueueIsFull) {
  platform::ClearKeyQueue();
  // The single byte ahead of the two-byte keys shifts them by one, so a limit of an even number of
  // bytes would fall between a key's 0 and its code.
  platform::PushKeyByte('a');
  for (int i = 0; i < 200; ++i) platform::PushKey(0, static_cast<uint8_t>(59 + i % 10));
  EXPECT_EQ(platform::PopKeyByte(), 'a');
  int keys = 0;
  while (!platform::KeyQueueEmpty()) {
    ASSERT_EQ(platform::PopKeyByte(), 0);
    ASSERT_FALSE(platform::KeyQueueEmpty());
    // The codes run from 59 to 68 and round again. Counting from the first key pushed shows that
    // the earliest keys are kept, in order, and that those finding no room are dropped.
    EXPECT_EQ(platform::PopKeyByte(), 59 + keys % 10);
    ++keys;
  }
  EXPECT_GE(keys, 15);  // at least what the PC's buffer held
  EXPECT_LT(keys, 200);
  // An empty queue gives 0, the same as an extended key's first byte, so KeyQueueEmpty is needed
  // to tell the two apart.
  EXPECT_EQ(platform::PopKeyByte(), 0);  // empty
}

TEST(TextScreen, WrapsAtTheRightEdgeAndScrollsAtTheBottom) {
  console::TextScreen screen;
  screen.Write(std::string(78, '.') + "abcd");
  EXPECT_EQ(screen.Lines()[0], std::string(78, '.') + "ab");
  EXPECT_EQ(screen.Lines()[1], "cd");
  // The wrap left the cursor on row 1. Twenty-three new lines take it to row 24, the last, and the
  // twenty-fourth scrolls once, so "cd" moves from row 1 to row 0.
  for (int i = 0; i < 24; ++i) screen.NewLine();
  screen.Write("last");
  EXPECT_EQ(screen.Lines()[0], "cd");  // the first row scrolled away
  EXPECT_EQ(screen.Lines()[24], "last");
  EXPECT_EQ(screen.CursorRow(), 24);
  EXPECT_EQ(screen.CursorColumn(), 4);
}

TEST(HeadlessConsole, KeepsTheTextScreenAndClearsItWhenGraphicsCloses) {
  auto backend = std::make_unique<platform::HeadlessBackend>();
  platform::HeadlessBackend* raw = backend.get();
  platform::SetBackend(std::move(backend));
  testing::internal::CaptureStdout();
  console::Write("Which card? ");
  console::Write("\xe3");
  console::NewLine();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "Which card? π\n");
  // The screen keeps the code page 437 byte, while standard output got the same character as
  // UTF-8.
  EXPECT_EQ(raw->Console().Lines()[0], "Which card? \xe3");
  raw->CloseMode();
  EXPECT_EQ(raw->Console().Lines()[0], "");
  // There is no fixture here to do it, so the test removes its backend itself; raw must not be
  // used after this.
  platform::SetBackend(nullptr);
}

}  // namespace
