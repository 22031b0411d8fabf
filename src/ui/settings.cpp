// NUMBRIX.INI: the 22 words of the settings file, their guarded application
// and the file's reading and writing.
#include "ui/settings.h"

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/graphics.h"
#include "ui/graphics_start.h"
#include "ui/layout.h"
#include "ui/messages.h"

const char* const SettingsFileName = "NUMBRIX.INI";

int PaletteRegisters[16];
int PrinterType = 1;
bool PrintRegionWhole = false;
int PrinterTypeSetBySettings = 0;

namespace {

// Positions of the settings in the file (1-based word numbers).
constexpr int kTextWord = 1, kHiliteWord = 2, kMessageWord = 3, kDrawingWord = 4;
constexpr int kPrinterWord = 5, kRegionWord = 6, kPullDownWord = 7, kFirstPaletteWord = 8;

constexpr int kStartPalette[16] = {0, 1, 2, 3, 4, 5, 6, 7, 46, 43, 58, 59, 60, 61, 62, 63};

constexpr int kHighestPrinterType = 14;
constexpr int kMostPullDowns = 4;
constexpr int kHighestPaletteValue = 63;

int LowByte(int16_t word) {
  return static_cast<uint16_t>(word) & 0xFF;
}

// A colour word is used only when the display has that colour; 0 (the
// background) would make text or frames invisible.
void ApplyColour(int16_t word, int& colour) {
  if (word >= 1 && word <= MaxColour) colour = word;
}

}  // namespace

void ResetPaletteRegisters() {
  for (int r = 0; r < 16; ++r) PaletteRegisters[r] = kStartPalette[r];
}

void LoadPalette() {
  for (int r = 1; r <= 15; ++r) gfx::SetPaletteRegister(r, PaletteRegisters[r]);
}

int DecodeSettings(const uint8_t* bytes, size_t size, SettingsWords& words) {
  int count = 0;
  while (count < SettingsWordCount && 2 * static_cast<size_t>(count) + 2 <= size) {
    words[count] = static_cast<int16_t>(files::GetU16(bytes + 2 * count));
    ++count;
  }
  return count;
}

std::vector<uint8_t> EncodeSettings(const SettingsWords& words) {
  std::vector<uint8_t> bytes;
  for (int16_t word : words) files::PutU16(bytes, static_cast<uint16_t>(word));
  return bytes;
}

SettingsWords GatherSettings() {
  SettingsWords words{};
  words[kTextWord - 1] = static_cast<int16_t>(TextColour);
  words[kHiliteWord - 1] = static_cast<int16_t>(HiliteColour);
  words[kMessageWord - 1] = static_cast<int16_t>(MessageColour);
  words[kDrawingWord - 1] = static_cast<int16_t>(DrawingColour);
  words[kPrinterWord - 1] = static_cast<int16_t>(PrinterType);
  words[kRegionWord - 1] = PrintRegionWhole ? 1 : 0;
  words[kPullDownWord - 1] = static_cast<int16_t>(PullDownCount);
  for (int r = 1; r <= 15; ++r)
    words[kFirstPaletteWord + r - 2] = static_cast<int16_t>(PaletteRegisters[r]);
  return words;
}

void ApplySettings(const SettingsWords& words, int count) {
  auto present = [count](int wordNumber) { return wordNumber <= count; };
  auto word = [&words](int wordNumber) { return words[wordNumber - 1]; };

  if (present(kTextWord)) ApplyColour(word(kTextWord), TextColour);
  if (present(kHiliteWord)) ApplyColour(word(kHiliteWord), HiliteColour);
  if (present(kMessageWord)) ApplyColour(word(kMessageWord), MessageColour);
  if (present(kDrawingWord)) ApplyColour(word(kDrawingWord), DrawingColour);
  if (present(kPrinterWord) && word(kPrinterWord) >= 1 &&
      word(kPrinterWord) <= kHighestPrinterType) {
    PrinterType = word(kPrinterWord);
    ++PrinterTypeSetBySettings;
  }
  if (present(kRegionWord)) PrintRegionWhole = word(kRegionWord) == 1;
  // After the device question of this run, its answer stands.
  if (present(kPullDownWord) && !AskCard && LowByte(word(kPullDownWord)) <= kMostPullDowns)
    PullDownCount = LowByte(word(kPullDownWord));
  for (int r = 1; r <= 15; ++r) {
    int w = kFirstPaletteWord + r - 1;
    if (present(w) && LowByte(word(w)) <= kHighestPaletteValue)
      PaletteRegisters[r] = LowByte(word(w));
  }
}

void ReadSettings() {
  // Only the first 44 bytes matter; a longer file is read no further. Anything
  // but a regular file (a directory, a pipe) counts as no file.
  std::string path = files::ResolvePath(SettingsFileName);
  std::vector<uint8_t> bytes;
  if (files::KindOf(path) == files::EntryKind::Regular) {
    bool read = files::ReadFirst(path, SettingsFileBytes, bytes);
    SettingsWords words{};
    int count = DecodeSettings(bytes.data(), bytes.size(), words);
    ApplySettings(words, count);
    if (!read || count < SettingsWordCount) MessageNumber = 28;
  }
  if (PaletteCapable) LoadPalette();
}

void WriteSettings() {
  // files::WriteAll replaces the file only once all bytes are written, so a
  // failed Alt-H never leaves a damaged file behind.
  // An existing file is replaced under its own name, whatever its case; a
  // name held by anything but a file (a directory, a device, a named pipe, a
  // link to one) is left as it is: "cannot open file".
  const std::string path = files::ResolvePath(SettingsFileName);
  if (files::KindOf(path) == files::EntryKind::Other) {
    MessageNumber = 14;
    return;
  }
  bool written = files::WriteAll(path, EncodeSettings(GatherSettings()));
  MessageNumber = written ? 37 : 28;
}
