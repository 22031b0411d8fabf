// Loading and saving a named data set: the three files read into the sheet
// only once the value file has proved sound, and written as a set that
// changes whole or not at all.
#include <string>
#include <vector>

#include "datasheet/datafiles.h"
#include "platform/files.h"
#include "ui/messages.h"

namespace {

constexpr uint8_t CannotOpenFile = 14, IoError = 28, InconsistentData = 36;

void ApplyValues(const ValueFileContents& contents) {
  Sheet.RowCount = contents.RowCount;
  Sheet.ColumnCount = contents.ColumnCount;
  if (Sheet.ColumnCount < MaxColumns) Sheet.DestColumn = Sheet.ColumnCount + 1;
  // The whole sheet is replaced: cells outside the loaded block become 0.
  std::size_t k = 0;
  for (int i = 1; i <= MaxRows; ++i)
    for (int j = 1; j <= MaxColumns; ++j) {
      const bool loaded = i <= Sheet.RowCount && j <= Sheet.ColumnCount;
      Sheet.Value(i, j) = loaded ? contents.Values[k++] : 0.0L;
    }
  if (contents.HasFieldWidth) Sheet.FieldWidth = contents.FieldWidth;
  if (contents.HasPlaces) Sheet.Places = contents.Places;
}

// The most of each file a load can use: the counts, 200 x 20 values and the
// two format records; 20 labels of up to 255 characters; 20 overlay records.
// Whatever follows is never read, so a file of any size costs no more.
constexpr std::size_t ValueFileLimit = (2 + MaxRows * MaxColumns + 2) * RealBytes;
constexpr std::size_t LabelFileLimit = MaxColumns * 256;
constexpr std::size_t OverlayFileLimit = MaxOverlayTexts * OverlayRecordBytes;

// The set's overlay file: a file of the overlay layout (a byte more than 20
// records is read, so a longer file is seen to be none). A load reads only
// such a file and a save without texts removes only such a file; anything
// else of that name (a LaTeX paper.tex) is none of the set's, and is left
// alone by both.
bool ReadOverlayFile(const std::string& name, std::vector<uint8_t>& bytes) {
  return files::KindOf(name) == files::EntryKind::Regular &&
         files::ReadFirst(name, OverlayFileLimit + 1, bytes) && IsOverlayFile(bytes);
}

bool HoldsOverlayFile(const std::string& name) {
  std::vector<uint8_t> bytes;
  return ReadOverlayFile(name, bytes);
}

}  // namespace

bool LoadDataSet(const std::string& base, const std::string& name) {
  std::vector<uint8_t> bytes;
  ValueFileContents contents;
  if (!files::ReadFirst(base + ".FMA", ValueFileLimit, bytes) ||
      !DecodeValueFile(bytes, contents)) {
    MessageNumber = CannotOpenFile;
    return false;
  }
  std::vector<uint8_t> labelBytes;
  const bool haveLabels = files::ReadFirst(base + ".TXT", LabelFileLimit, labelBytes);
  std::vector<uint8_t> overlayBytes;
  int dropped = 0;
  std::vector<OverlayTextEntry> texts;
  if (ReadOverlayFile(base + ".TEX", overlayBytes))
    texts = DecodeOverlayFile(overlayBytes, dropped);

  Sheet.DataSetName = name.substr(0, DataSetNameLimit);
  ApplyValues(contents);
  Sheet.ColumnLabels = DecodeLabelFile(haveLabels ? labelBytes : std::vector<uint8_t>{});
  OverlayTexts = texts;
  Sheet.VerColumn = Sheet.ColumnCount;
  Sheet.HorColumn = 1;
  if (contents.ValuesReplaced) MessageNumber = InconsistentData;
  return true;
}

int64_t SaveSpaceNeeded() {
  const int64_t cells = static_cast<int64_t>(Sheet.RowCount) * Sheet.ColumnCount;
  return 260 + RealBytes * (cells + 5) +
         OverlayRecordBytes * static_cast<int64_t>(OverlayTexts.size());
}

bool SaveDataSet(const std::string& base) {
  // The three files change together or not at all, and only files are
  // replaced: a name held by a directory, a device or a pipe refuses the save.
  files::FileSetReplacement set;
  const std::string overlay = base + ".TEX";
  bool ok = set.Write(base + ".FMA", EncodeValueFile(Sheet)) &&
            set.Write(base + ".TXT", EncodeLabelFile(Sheet));
  if (ok && !OverlayTexts.empty())
    ok = set.Write(overlay, EncodeOverlayFile(OverlayTexts));
  else if (ok && HoldsOverlayFile(overlay))
    ok = set.Remove(overlay);  // no texts: none left over from an earlier save
  else if (ok)
    ok = files::KindOf(overlay) != files::EntryKind::Other;
  if (ok && set.Commit()) return true;
  // Storage that refuses the files (full, or not allowed) is an i/o error;
  // the old files are kept.
  MessageNumber = files::LastFailureWasStorage() ? IoError : CannotOpenFile;
  return false;
}
