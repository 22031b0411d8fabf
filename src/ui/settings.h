// The user's display and printer preferences, kept between runs in the file
// NUMBRIX.INI of the current directory: 22 signed 16-bit little-endian words,
// with no header, version or checksum. Read at every graphics pass, written by
// Alt-H.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int SettingsWordCount = 22;
constexpr int SettingsFileBytes = 2 * SettingsWordCount;
extern const char* const SettingsFileName;  // "NUMBRIX.INI"

// Word w of the file (1..22) is element w - 1.
using SettingsWords = std::array<int16_t, SettingsWordCount>;

// Palette registers 1..15 as 6-bit rgbRGB values (bits 0..2 blue, green, red at
// two thirds, bits 3..5 at one third). Register 0, the background, is never
// changed; element 0 is unused.
extern int PaletteRegisters[16];
void ResetPaletteRegisters();  // the start palette 1..7, 46, 43, 58..63
// Loads the display's palette registers 1..15 from PaletteRegisters.
void LoadPalette();

// The printer settings that the file carries. The printing menu owns their
// meaning; the file only stores them.
extern int PrinterType;        // 1..14
extern bool PrintRegionWhole;  // true "Whole", false "Graphs"
// Counts the times a settings file set PrinterType. Choosing a type also sets
// its band height, colour planes and inks; the printing menu applies a type
// the file set before it uses any of them.
extern int PrinterTypeSetBySettings;

// Decodes the whole words found in the first bytes of a file (at most 22) and
// returns how many there were; a trailing odd byte is not a word.
int DecodeSettings(const uint8_t* bytes, size_t size, SettingsWords& words);
std::vector<uint8_t> EncodeSettings(const SettingsWords& words);

// The current settings as the file's words (what Alt-H writes).
SettingsWords GatherSettings();
// Applies the first count words (fewer than 22 for a short file) over the
// current settings. A value the display cannot use (a colour it lacks, a
// printer type, pull-down count or palette value out of range) is skipped and
// the current setting stays.
void ApplySettings(const SettingsWords& words, int count);

// Reads NUMBRIX.INI over the defaults of the graphics start; a missing file is
// silent, a short or unreadable one sets message 28. Then loads the palette on
// palette-capable displays.
void ReadSettings();
// Writes NUMBRIX.INI; message 37 "done", or 28 "i/o error" when the write
// failed. A file that cannot be created at all gives no message.
void WriteSettings();
