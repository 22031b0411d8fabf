// The settings file (NUMBRIX.INI) reader on arbitrary bytes, over the start
// settings of a 16-colour display: every setting it leaves must be one the
// program can use, and writing them with Alt-H must read back the same.
#include "fuzz_targets.h"
#include "ui/graphics_start.h"
#include "ui/layout.h"
#include "ui/settings.h"

namespace fuzz {

namespace {

void StartSettings() {
  MaxColour = 15;
  TextColour = 15, HiliteColour = 14, MessageColour = 12, DrawingColour = 11;
  PrinterType = 1;
  PrintRegionWhole = false;
  PullDownCount = 4;
  ResetPaletteRegisters();
}

void CheckUsable() {
  for (int colour : {TextColour, HiliteColour, MessageColour, DrawingColour})
    Check(colour >= 1 && colour <= MaxColour, "a colour the display lacks");
  Check(PrinterType >= 1 && PrinterType <= 14, "a printer type outside 1..14");
  Check(PullDownCount >= 0 && PullDownCount <= 4, "a pull-down count outside 0..4");
  for (int r = 1; r <= 15; ++r)
    Check(PaletteRegisters[r] >= 0 && PaletteRegisters[r] <= 63, "a palette value above 63");
}

}  // namespace

int SettingsEntry(const uint8_t* data, size_t size) {
  StartSettings();
  SettingsWords words{};
  const int count = DecodeSettings(data, size, words);
  Check(count == static_cast<int>(std::min<size_t>(size / 2, SettingsWordCount)),
        "not every whole word of the file was read");
  ApplySettings(words, count);
  CheckUsable();

  const SettingsWords kept = GatherSettings();
  const std::vector<uint8_t> file = EncodeSettings(kept);
  Check(file.size() == SettingsFileBytes, "Alt-H writes no 44 bytes");
  StartSettings();
  SettingsWords read{};
  Check(DecodeSettings(file.data(), file.size(), read) == SettingsWordCount,
        "a written file is short");
  ApplySettings(read, SettingsWordCount);
  Check(GatherSettings() == kept, "settings change on the way back");
  return 0;
}

}  // namespace fuzz
