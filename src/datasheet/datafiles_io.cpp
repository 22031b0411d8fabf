// Loading and saving a named data set: the three files read into the sheet
// only once the value file has proved sound, and written as a set that
// changes whole or not at all.
#include <string>
#include <vector>

#include "datasheet/datafiles.h"
#include "platform/files.h"
#include "ui/messages.h"

namespace {

constexpr uint8_t CannotOpenFile = 14, InconsistentData = 36;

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

// One file of a set being saved, with what it held before, so that a save
// that fails part-way can put the earlier files back.
struct SavedFile {
  std::string path;
  bool existed = false;
  bool restorable = true;
  std::vector<uint8_t> before;
};

SavedFile Remember(const std::string& path) {
  SavedFile file;
  file.path = path;
  file.existed = files::FileExists(path);
  if (file.existed) file.restorable = files::ReadAll(path, file.before);
  return file;
}

void PutBack(const SavedFile& file) {
  if (!file.existed)
    files::DeleteFile(file.path);
  else if (file.restorable)
    files::WriteAll(file.path, file.before);
}

}  // namespace

bool LoadDataSet(const std::string& base, const std::string& name) {
  std::vector<uint8_t> bytes;
  ValueFileContents contents;
  if (!files::ReadAll(base + ".FMA", bytes) || !DecodeValueFile(bytes, contents)) {
    MessageNumber = CannotOpenFile;
    return false;
  }
  std::vector<uint8_t> labelBytes;
  const bool haveLabels = files::ReadAll(base + ".TXT", labelBytes);
  std::vector<uint8_t> overlayBytes;
  int dropped = 0;
  std::vector<OverlayTextEntry> texts;
  if (files::ReadAll(base + ".TEX", overlayBytes)) texts = DecodeOverlayFile(overlayBytes, dropped);

  Sheet.DataSetName = name.substr(0, DataSetNameLimit);
  ApplyValues(contents);
  Sheet.ColumnLabels = DecodeLabelFile(haveLabels ? labelBytes : std::vector<uint8_t>{});
  OverlayTexts = texts;
  Sheet.VerColumn = Sheet.ColumnCount;
  Sheet.HorColumn = 1;
  if (contents.ValuesReplaced || dropped > 0) MessageNumber = InconsistentData;
  return true;
}

int64_t SaveSpaceNeeded() {
  const int64_t cells = static_cast<int64_t>(Sheet.RowCount) * Sheet.ColumnCount;
  return 260 + RealBytes * (cells + 5) +
         OverlayRecordBytes * static_cast<int64_t>(OverlayTexts.size());
}

bool SaveDataSet(const std::string& base) {
  const std::vector<std::vector<uint8_t>> contents = {
      EncodeValueFile(Sheet), EncodeLabelFile(Sheet), EncodeOverlayFile(OverlayTexts)};
  const char* const extensions[] = {".FMA", ".TXT", ".TEX"};
  std::vector<SavedFile> done;
  for (int f = 0; f < 3; ++f) {
    SavedFile file = Remember(base + extensions[f]);
    // No texts: no overlay file, and none left over from an earlier save.
    const bool remove = f == 2 && OverlayTexts.empty();
    const bool ok = remove ? !file.existed || files::DeleteFile(file.path)
                           : files::WriteAll(file.path, contents[f]);
    if (!ok) {
      for (const SavedFile& earlier : done) PutBack(earlier);
      MessageNumber = CannotOpenFile;
      return false;
    }
    done.push_back(file);
  }
  return true;
}
