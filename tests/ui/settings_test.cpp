// NUMBRIX.INI: the byte layout, the guarded application of its words, and the
// file's reading and writing in a scratch working directory.
#include "ui/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/graphics.h"
#include "ui/graphics_start.h"
#include "ui/layout.h"
#include "ui/messages.h"

namespace fs = std::filesystem;

namespace {

// The tests follow the settings between the program's global variables and a 44-byte file of 22
// words. GatherSettings and EncodeSettings lead towards the file, DecodeSettings and ApplySettings
// back from it, and WriteSettings and ReadSettings do the whole trip, reporting through
// MessageNumber. A damaged word is skipped on its own and the rest still count. The file name is
// relative and the settings are global, so the fixture gives each test its own current directory
// and resets the variables first.
std::vector<uint8_t> FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An empty vector still creates the file, which the empty-file test relies on. The stream closes
// on return, so the bytes are on file before the code under test opens it.
void PutFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// In order: four colours (text, hilite, message, drawing), printer type, print region, pull-down
// count, then palette registers 1 to 15. Each value is in range for a 16-colour display, so
// applying them and gathering again must give the same words.
SettingsWords SampleWords() {
  return {7, 12, 3, 9, 13, 1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 16, 24, 32, 40, 48, 56, 63};
}

// A 16-colour display state with the defaults a graphics start leaves, in a
// scratch current directory that is removed afterwards.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    // The test's name is part of the path, which keeps tests apart when they run at the same time.
    dir_ =
        fs::temp_directory_path() /
        ("numbrix-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left files under this name, and the missing-file test
    // needs an empty directory.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    ResetState();
  }
  void TearDown() override {
    // The old directory is restored before the removal, so the process is never left inside a
    // deleted directory.
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  // Tests also call this halfway through, to forget applied values before reading them back from a
  // file.
  static void ResetState() {
    MaxColour = 15;
    TextColour = 15, HiliteColour = 11, MessageColour = 14, DrawingColour = 11;
    PrinterType = 1;
    PrintRegionWhole = false;
    PullDownCount = 0;
    AskCard = false;
    PaletteCapable = false;
    MessageNumber = 0;
    ResetPaletteRegisters();
  }
  fs::path old_, dir_;
};

}  // namespace

TEST(SettingsCodec, WordsAreLittleEndianSignedAndRoundTrip) {
  SettingsWords words = SampleWords();
  words[0] = 0x1234;
  // -2 is 0xFFFE, so the last word must be stored as FE FF at bytes 42 and 43.
  words[21] = -2;
  std::vector<uint8_t> bytes = EncodeSettings(words);
  ASSERT_EQ(bytes.size(), 44u);
  EXPECT_EQ(bytes[0], 0x34);
  EXPECT_EQ(bytes[1], 0x12);
  EXPECT_EQ(bytes[42], 0xFE);
  EXPECT_EQ(bytes[43], 0xFF);
  SettingsWords back{};
  EXPECT_EQ(DecodeSettings(bytes.data(), bytes.size(), back), 22);
  EXPECT_EQ(back, words);
}

TEST(SettingsCodec, OnlyWholeWordsOfTheFirst44BytesCount) {
  std::vector<uint8_t> bytes(100, 0x01);
  struct Case {
    size_t size;
    int words;
  };
  // The count is size / 2 rounded down and capped at 22: 7 bytes give 3 words, 43 give 21, and 100
  // give 22.
  for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{7, 3}, Case{43, 21}, Case{44, 22},
                 Case{100, 22}}) {
    SettingsWords words{};
    EXPECT_EQ(DecodeSettings(bytes.data(), c.size, words), c.words) << "size " << c.size;
  }
}

TEST_F(SettingsTest, GatherPutsEachSettingInItsWord) {
  PrinterType = 12;
  PrintRegionWhole = true;
  PullDownCount = 3;
  // Register r is stored at index 6 + r, so register 15 goes to index 21, the last word.
  PaletteRegisters[15] = 21;
  SettingsWords words = GatherSettings();
  EXPECT_EQ(words[0], 15);
  EXPECT_EQ(words[1], 11);
  EXPECT_EQ(words[2], 14);
  EXPECT_EQ(words[3], 11);
  EXPECT_EQ(words[4], 12);
  EXPECT_EQ(words[5], 1);
  EXPECT_EQ(words[6], 3);
  EXPECT_EQ(words[7], 1);    // register 1 of the start palette
  EXPECT_EQ(words[14], 46);  // register 8
  EXPECT_EQ(words[21], 21);
}

TEST_F(SettingsTest, ApplyTakesEveryValueInRange) {
  ApplySettings(SampleWords(), SettingsWordCount);
  EXPECT_EQ(GatherSettings(), SampleWords());
}

// Each damaged value is skipped and the setting keeps the value it had.
TEST_F(SettingsTest, ApplySkipsValuesTheDisplayOrProgramCannotUse) {
  struct Case {
    int word;  // 1-based
    int16_t value;
    int expected;  // the setting afterwards
  };
  // Colours run from 1 to MaxColour, printer types from 1 to 14 and palette values from 0 to 63.
  // Palette words, like the pull-down count, are judged by their low byte: 0x0105 gives 5, while
  // 0x0140 gives 64, which is too large, so register 15 keeps its 63.
  const Case cases[] = {
      {1, 16, 15},    {1, 0, 15},  {1, -3, 15}, {2, 99, 11},    {3, 255, 14}, {4, 5, 5},
      {5, 0, 1},      {5, 15, 1},  {5, 99, 1},  {5, 14, 14},    {7, 9, 0},    {7, 4, 4},
      {7, 0x0103, 3},  // only the low byte counts
      {7, -1, 0},     {8, 200, 1}, {8, 64, 1},  {8, 0x0105, 5}, {22, 63, 63}, {22, 0x0140, 63},
  };
  for (const Case& c : cases) {
    // Some cases are accepted, so without a reset their values would become the next case's
    // starting point.
    ResetState();
    SettingsWords words = GatherSettings();
    // The other words hold the current settings, so applying them changes nothing and only this
    // word is tested.
    words[c.word - 1] = c.value;
    ApplySettings(words, SettingsWordCount);
    EXPECT_EQ(GatherSettings()[c.word - 1], c.expected) << "word " << c.word << " = " << c.value;
  }
}

TEST_F(SettingsTest, ColoursAboveASmallDisplaysLargestColourAreSkipped) {
  MaxColour = 3;
  TextColour = 3, HiliteColour = 1, MessageColour = 2, DrawingColour = 1;
  // Each colour is judged alone: 7, 12 and 9 exceed 3 and are skipped, while 3 equals the limit
  // and becomes the message colour.
  ApplySettings(SampleWords(), SettingsWordCount);  // colours 7, 12, 3, 9
  EXPECT_EQ(TextColour, 3);
  EXPECT_EQ(HiliteColour, 1);
  EXPECT_EQ(MessageColour, 3);
  EXPECT_EQ(DrawingColour, 1);
}

TEST_F(SettingsTest, ShortCountAppliesOnlyTheWordsRead) {
  ApplySettings(SampleWords(), 3);
  EXPECT_EQ(TextColour, 7);
  EXPECT_EQ(HiliteColour, 12);
  EXPECT_EQ(MessageColour, 3);
  EXPECT_EQ(DrawingColour, 11);
  EXPECT_EQ(PrinterType, 1);
  EXPECT_EQ(PaletteRegisters[1], 1);
}

TEST_F(SettingsTest, AfterTheDeviceQuestionThePullDownCountStands) {
  // With AskCard set, word 7 is ignored, but the other words are still applied.
  AskCard = true;
  PullDownCount = 1;
  ApplySettings(SampleWords(), SettingsWordCount);  // word 7 is 2
  EXPECT_EQ(PullDownCount, 1);
  EXPECT_EQ(TextColour, 7);
}

TEST_F(SettingsTest, RegionIsWholeOnlyForOne) {
  // 257 is 0x0101, whose low byte is 1. It must still count as false, so this word is compared
  // whole, unlike the pull-down count.
  for (int16_t value : {0, 2, -1, 257}) {
    SettingsWords words = SampleWords();
    words[5] = value;
    // Starting from true shows that other values actively clear the setting instead of being
    // skipped.
    PrintRegionWhole = true;
    ApplySettings(words, SettingsWordCount);
    EXPECT_FALSE(PrintRegionWhole) << value;
  }
}

TEST_F(SettingsTest, MissingFileKeepsTheDefaultsSilently) {
  ReadSettings();
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(TextColour, 15);
  EXPECT_EQ(PaletteRegisters[8], 46);
}

TEST_F(SettingsTest, FullFileIsAppliedWithoutMessage) {
  PutFile("NUMBRIX.INI", EncodeSettings(SampleWords()));
  ReadSettings();
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(GatherSettings(), SampleWords());
}

TEST_F(SettingsTest, ShortFileAppliesItsWordsAndReportsIoError) {
  std::vector<uint8_t> bytes = EncodeSettings(SampleWords());
  bytes.resize(11);  // five words and half of the sixth
  PutFile("NUMBRIX.INI", bytes);
  ReadSettings();
  // The error is reported although the five whole words were applied. The odd byte is discarded,
  // so the print region keeps its default.
  EXPECT_EQ(MessageNumber, 28);
  EXPECT_EQ(TextColour, 7);
  EXPECT_EQ(PrinterType, 13);
  EXPECT_FALSE(PrintRegionWhole);
  EXPECT_EQ(PaletteRegisters[1], 1);
}

TEST_F(SettingsTest, EmptyFileReportsIoErrorAndChangesNothing) {
  // An existing file with no words is an I/O error, whereas a missing file is silent.
  PutFile("NUMBRIX.INI", {});
  ReadSettings();
  EXPECT_EQ(MessageNumber, 28);
  EXPECT_EQ(TextColour, 15);
}

TEST_F(SettingsTest, LongFileIsReadOnlyToItsFirst44Bytes) {
  std::vector<uint8_t> bytes = EncodeSettings(SampleWords());
  // The padding is 0xFF, so reading beyond the first 44 bytes could not go unnoticed as zeros.
  // Excess length alone is no error.
  bytes.resize(1 << 20, 0xFF);
  PutFile("NUMBRIX.INI", bytes);
  ReadSettings();
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(GatherSettings(), SampleWords());
}

TEST_F(SettingsTest, LowerCaseFileNameIsFound) {
  PutFile("numbrix.ini", EncodeSettings(SampleWords()));
  ReadSettings();
  EXPECT_EQ(TextColour, 7);
}

TEST_F(SettingsTest, DirectoryOfThatNameCountsAsNoFile) {
  // Reading treats the directory as a missing file, without a message; writing to the same name
  // reports 14 instead.
  fs::create_directory("NUMBRIX.INI");
  ReadSettings();
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(TextColour, 15);
}

TEST_F(SettingsTest, WriteThenReadGivesTheSameSettingsAndTheSameBytes) {
  ApplySettings(SampleWords(), SettingsWordCount);
  WriteSettings();
  EXPECT_EQ(MessageNumber, 37);
  std::vector<uint8_t> first = FileBytes("NUMBRIX.INI");
  EXPECT_EQ(first, EncodeSettings(SampleWords()));

  ResetState();  // back to the defaults, then read the file again
  ReadSettings();
  EXPECT_EQ(GatherSettings(), SampleWords());
  WriteSettings();
  // Writing again after the read must reproduce the file byte for byte, so no value is lost or
  // changed on the way.
  EXPECT_EQ(FileBytes("NUMBRIX.INI"), first);
}

TEST_F(SettingsTest, WriteReplacesAnExistingLowerCaseFile) {
  PutFile("numbrix.ini", {1, 2, 3});
  WriteSettings();
  EXPECT_EQ(MessageNumber, 37);
  EXPECT_EQ(FileBytes("numbrix.ini").size(), 44u);
  // Where file names ignore case, both names exist but are the same file, which is fine. The check
  // fails only if a second, separate file was created.
  EXPECT_FALSE(fs::exists("NUMBRIX.INI") && !fs::equivalent("NUMBRIX.INI", "numbrix.ini"));
}

// Only a file is replaced: a directory, a named pipe or a link to one of that
// name is "cannot open file" and stays as it was.
TEST_F(SettingsTest, ANameHeldByAnythingButAFileIsLeftAlone) {
  fs::create_directory("NUMBRIX.INI");
  // The file inside shows afterwards that the directory was not removed and made anew.
  PutFile("NUMBRIX.INI/keep", {1});
  WriteSettings();
  EXPECT_EQ(MessageNumber, 14);
  EXPECT_TRUE(fs::exists("NUMBRIX.INI/keep"));
  fs::remove_all("NUMBRIX.INI");

  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  // The link leads to a pipe, so the target's type has to be checked before opening: opening a
  // pipe for writing can block until something reads it.
  fs::create_symlink("pipe", "numbrix.ini");
  WriteSettings();
  EXPECT_EQ(MessageNumber, 14);
  EXPECT_TRUE(fs::is_symlink("numbrix.ini"));
  EXPECT_TRUE(fs::is_fifo("pipe"));
  // This deletes the link, not the pipe, and frees the name for the next case.
  fs::remove("numbrix.ini");

  fs::create_symlink("nowhere", "NUMBRIX.INI");  // a dangling link
  WriteSettings();
  EXPECT_EQ(MessageNumber, 14);
  EXPECT_TRUE(fs::is_symlink("NUMBRIX.INI"));
  // Writing through the dangling link would have created its target.
  EXPECT_FALSE(fs::exists("nowhere"));
}

// Palette-capable displays get the registers loaded whether or not a file was
// read; others keep the display's palette, though the words are still read.
TEST_F(SettingsTest, PaletteIsLoadedOnlyOnPaletteCapableDisplays) {
  std::string error;
  ASSERT_EQ(gfx::OpenGraphics(9, 2, error), 0) << error;
  int before = gfx::GetPaletteRegister(15);
  SettingsWords words = SampleWords();
  // The word must differ from what the display already holds, or a register left alone would look
  // the same as one that was loaded.
  words[21] = before == 21 ? 22 : 21;
  PutFile("NUMBRIX.INI", EncodeSettings(words));

  // The flag is set by hand after the graphics start, so the same display serves both halves of
  // the test.
  PaletteCapable = false;
  ReadSettings();
  EXPECT_EQ(PaletteRegisters[15], words[21]);
  EXPECT_EQ(gfx::GetPaletteRegister(15), before);

  PaletteCapable = true;
  ReadSettings();
  // Register r comes from index 7 + r - 1: register 1 from index 7 and register 15 from index 21.
  for (int r = 1; r <= 15; ++r) EXPECT_EQ(gfx::GetPaletteRegister(r), words[7 + r - 1]) << r;
  gfx::CloseGraphics();
}

// Out-of-range palette words never reach the display: the start palette stays.
TEST_F(SettingsTest, DamagedPaletteWordsLeaveTheStartPaletteOnTheDisplay) {
  std::string error;
  ASSERT_EQ(gfx::OpenGraphics(9, 2, error), 0) << error;
  SettingsWords words = SampleWords();
  // Words 8 to 22 are the palette words, and 200 is above the largest palette value, 63, so each
  // one is refused.
  for (int w = 8; w <= 22; ++w) words[w - 1] = 200;
  PutFile("NUMBRIX.INI", EncodeSettings(words));
  PaletteCapable = true;
  ReadSettings();
  const int start[16] = {0, 1, 2, 3, 4, 5, 6, 7, 46, 43, 58, 59, 60, 61, 62, 63};
  for (int r = 1; r <= 15; ++r) EXPECT_EQ(gfx::GetPaletteRegister(r), start[r]) << r;
  EXPECT_EQ(TextColour, 7);  // the good words of the file still count
  gfx::CloseGraphics();
}
