// The byte layouts of the three data files, read and written without the
// host's long double layout (every real goes through the x87 conversion).
#include <algorithm>
#include <cmath>

#include "datasheet/datafiles.h"
#include "formula/numlib.h"
#include "platform/files.h"
#include "platform/x87.h"

namespace {

// A value the program can compute with: finite and within the numeric
// library's overflow bound. Anything else (NaN, infinities, 1E4000) would
// poison every sum and plot it reached.
bool Holdable(long double v) {
  return std::isfinite(v) && std::fabs(v) <= HugeLimit;
}

// A count record tested against its limits before rounding, as the row count
// is; NaN fails every comparison and so fails here.
bool CountInRange(long double v, long double low, long double high) {
  return v >= low && v <= high;
}

// The next format record, when whole and its rounded value within low..high.
bool ReadFormatRecord(files::RecordReader& reader, int low, int high, int& value) {
  const uint8_t* record = reader.Next(RealBytes);
  if (record == nullptr) return false;
  const long double v = x87::FromBytes(record);
  if (!std::isfinite(v)) return false;
  const long double rounded = Nint(v);
  if (rounded < low || rounded > high) return false;
  value = static_cast<int>(rounded);
  return true;
}

}  // namespace

void AppendReal(std::vector<uint8_t>& out, long double value) {
  const std::array<uint8_t, 10> bytes = x87::ToBytes(value);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

bool DecodeValueFile(const std::vector<uint8_t>& bytes, ValueFileContents& contents) {
  files::RecordReader reader(bytes);
  const uint8_t* rows = reader.Next(RealBytes);
  if (rows == nullptr) return false;
  const long double r = x87::FromBytes(rows);
  if (!CountInRange(r, 1, MaxRows)) return false;
  const uint8_t* columns = reader.Next(RealBytes);
  if (columns == nullptr) return false;
  const long double c = x87::FromBytes(columns);
  if (!CountInRange(c, 1, MaxColumns)) return false;

  contents = ValueFileContents{};
  contents.RowCount = static_cast<int>(Nint(r));
  contents.ColumnCount = static_cast<int>(Nint(c));
  const std::size_t count = static_cast<std::size_t>(contents.RowCount) * contents.ColumnCount;
  if (bytes.size() < (count + 2) * RealBytes) return false;
  contents.Values.reserve(count);
  for (std::size_t k = 0; k < count; ++k) {
    long double v = x87::FromBytes(reader.Next(RealBytes));
    if (!Holdable(v)) {
      v = 0;
      contents.ValuesReplaced = true;
    }
    contents.Values.push_back(v);
  }
  // The format records are optional (the simulations' files end here).
  contents.HasFieldWidth = ReadFormatRecord(reader, 4, 23, contents.FieldWidth);
  contents.HasPlaces = ReadFormatRecord(reader, 0, 20, contents.Places);
  return true;
}

std::vector<uint8_t> EncodeValueFile(const DataSheet& sheet) {
  std::vector<uint8_t> out;
  out.reserve(static_cast<std::size_t>(sheet.RowCount * sheet.ColumnCount + 4) * RealBytes);
  AppendReal(out, sheet.RowCount);
  AppendReal(out, sheet.ColumnCount);
  for (int i = 1; i <= sheet.RowCount; ++i)
    for (int j = 1; j <= sheet.ColumnCount; ++j) AppendReal(out, sheet.Value(i, j));
  AppendReal(out, sheet.FieldWidth);
  AppendReal(out, sheet.Places);
  return out;
}

std::array<std::string, MaxColumns> DecodeLabelFile(const std::vector<uint8_t>& bytes) {
  std::array<std::string, MaxColumns> labels;
  labels.fill("No label");
  std::size_t at = 0;
  for (int k = 0; k < MaxColumns && at < bytes.size(); ++k) {
    const std::size_t n = bytes[at++];
    if (bytes.size() - at < n) break;  // an entry cut off by the file's end
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    labels[k].assign(first,
                     first + static_cast<std::ptrdiff_t>(std::min<std::size_t>(n, LabelLimit)));
    at += n;
  }
  return labels;
}

std::vector<uint8_t> EncodeLabelFile(const DataSheet& sheet) {
  std::vector<uint8_t> out;
  for (int k = 1; k <= MaxColumns; ++k) {
    const std::string label = sheet.Label(k).substr(0, LabelLimit);
    out.push_back(static_cast<uint8_t>(label.size()));
    out.insert(out.end(), label.begin(), label.end());
  }
  return out;
}

std::vector<OverlayTextEntry> DecodeOverlayFile(const std::vector<uint8_t>& bytes, int& dropped) {
  std::vector<OverlayTextEntry> texts;
  dropped = 0;
  files::RecordReader reader(bytes);
  while (static_cast<int>(texts.size()) < MaxOverlayTexts) {
    const uint8_t* record = reader.Next(OverlayRecordBytes);
    if (record == nullptr) break;  // the end, or a record cut short
    OverlayTextEntry entry;
    entry.Position.x = x87::FromBytes(record);
    entry.Position.y = x87::FromBytes(record + RealBytes);
    if (!Holdable(entry.Position.x) || !Holdable(entry.Position.y)) {
      ++dropped;
      continue;
    }
    const int n = std::min<int>(record[20], OverlayTextLimit);
    entry.Text.assign(record + 21, record + 21 + n);
    texts.push_back(entry);
  }
  return texts;
}

std::vector<uint8_t> EncodeOverlayFile(const std::vector<OverlayTextEntry>& texts) {
  std::vector<uint8_t> out;
  for (const OverlayTextEntry& entry : texts) {
    AppendReal(out, entry.Position.x);
    AppendReal(out, entry.Position.y);
    const std::string text = entry.Text.substr(0, OverlayTextLimit);
    out.push_back(static_cast<uint8_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    out.insert(out.end(), OverlayRecordBytes - 21 - text.size(), 0);
  }
  return out;
}

bool IsOverlayFile(const std::vector<uint8_t>& bytes) {
  const std::size_t records = bytes.size() / OverlayRecordBytes;
  if (records < 1 || records > MaxOverlayTexts || bytes.size() % OverlayRecordBytes != 0)
    return false;
  for (std::size_t k = 0; k < records; ++k) {
    const uint8_t* record = bytes.data() + k * OverlayRecordBytes;
    if (record[20] > OverlayTextLimit || !Holdable(x87::FromBytes(record)) ||
        !Holdable(x87::FromBytes(record + RealBytes)))
      return false;
  }
  return true;
}
