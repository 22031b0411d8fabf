// Data files: a data set is kept as up to three files of one base name, the
// values (".FMA", 10-byte x87 reals), the column labels (".TXT", a length
// byte and the characters per label) and the texts over the graph (".TEX",
// 71-byte records). The commands "Old" and Ctrl-S, the loading and saving of
// a named set, and the byte layouts of each file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "datasheet/sheet.h"
#include "plot/overlay.h"

// ---------------------------------------------------------------------------
// The commands.

// "Old": choose a ".FMA" file, then (for touched work) ask to discard it, then
// load the set and show the grid. MessageNumber reports a failure.
void LoadDataFile();
// Ctrl-S: name the set in the "File as" box and write its files; message 37
// "done", 17 "no more room" (disk), 14 "cannot open file" (cannot write).
void SaveDataFile();

// Loads the set whose files are base + ".FMA", ".TXT", ".TEX" into the sheet
// and the overlay texts; DataSetName := name. False with message 14 when the
// value file is missing or not one the sheet can hold: then nothing changes.
// A loaded value that is not a finite number within HugeLimit becomes 0 and the
// load ends with message 36 "inconsistent data". The ".TEX" is read only when
// it is an overlay file (IsOverlayFile); any other file of that name is
// ignored, and the set loads without overlay texts.
bool LoadDataSet(const std::string& base, const std::string& name);
// Writes the sheet, its labels and the overlay texts as base + ".FMA", ".TXT"
// and ".TEX" (no ".TEX" when there are no texts; an old one is removed when it
// is an overlay file, IsOverlayFile, and any other file of that name is left
// alone). All three files change or none: when one cannot be written the
// others stay as they were, and the result is false with message 14. A name
// held by anything but a regular file (a directory, a device, a named pipe,
// a link to one) refuses the save the same way and is left as it was.
bool SaveDataSet(const std::string& base);

// Bytes a save needs on the disk (with some room to spare), without overflow.
int64_t SaveSpaceNeeded();

// ---------------------------------------------------------------------------
// The layouts.

constexpr int RealBytes = 10;
constexpr int OverlayRecordBytes = 71;

// One real in the x87 layout at the end of out.
void AppendReal(std::vector<uint8_t>& out, long double value);

// A value file taken apart.
struct ValueFileContents {
  int RowCount = 0;
  int ColumnCount = 0;
  std::vector<long double> Values;  // row by row, RowCount x ColumnCount
  bool HasFieldWidth = false;       // a usable format record was present
  int FieldWidth = 0;
  bool HasPlaces = false;
  int Places = 0;
  bool ValuesReplaced = false;  // some values were not finite numbers: now 0
};

// False when the bytes are no value file the sheet can hold: a row count
// outside 1..200 (tested before rounding), a column count that is not a whole
// number within 1..20 after rounding, or fewer than R x C whole values. A
// format record is used only when it is whole and within its limits
// (FieldWidth 4..23, Places 0..20).
bool DecodeValueFile(const std::vector<uint8_t>& bytes, ValueFileContents& contents);
// The sheet's value file: counts, cells row by row, FieldWidth and Places.
std::vector<uint8_t> EncodeValueFile(const DataSheet& sheet);

// The 20 labels of a label file: each entry's first 12 characters; "No label"
// for the entries the file does not hold (or holds only in part).
std::array<std::string, MaxColumns> DecodeLabelFile(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> EncodeLabelFile(const DataSheet& sheet);

// The texts of an overlay file: the first 20 whole records, each text cut to
// 50 characters. Records whose position is not a finite number within
// HugeLimit are left out and counted in dropped.
std::vector<OverlayTextEntry> DecodeOverlayFile(const std::vector<uint8_t>& bytes, int& dropped);
std::vector<uint8_t> EncodeOverlayFile(const std::vector<OverlayTextEntry>& texts);
// The bytes are an overlay file as the program writes it: 1 to 20 whole
// records, each with a text length of at most 50 and a position of finite
// numbers within HugeLimit. A text file (a LaTeX ".tex") never is one.
bool IsOverlayFile(const std::vector<uint8_t>& bytes);
