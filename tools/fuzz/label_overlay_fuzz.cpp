// The label file (.TXT) and overlay text file (.TEX) readers on arbitrary
// bytes, read as each. Labels: twenty of at most 12 characters. Overlay
// texts: at most twenty, each of at most 50 characters at a finite position
// within HugeLimit, kept apart from the records left out. Both must read
// back the same once written.
#include <cmath>

#include "datasheet/datafiles.h"
#include "formula/numlib.h"
#include "fuzz_targets.h"

namespace fuzz {

namespace {

void CheckLabels(const std::vector<uint8_t>& bytes) {
  const std::array<std::string, MaxColumns> labels = DecodeLabelFile(bytes);
  DataSheet sheet;
  for (int j = 1; j <= MaxColumns; ++j) {
    Check(labels[j - 1].size() <= LabelLimit, "a label longer than 12 characters");
    sheet.Label(j) = labels[j - 1];
  }
  Check(DecodeLabelFile(EncodeLabelFile(sheet)) == labels, "labels change on the way back");
}

bool Usable(long double v) {
  return std::isfinite(v) && std::fabs(v) <= HugeLimit;
}

void CheckOverlay(const std::vector<uint8_t>& bytes) {
  int dropped = 0;
  const std::vector<OverlayTextEntry> texts = DecodeOverlayFile(bytes, dropped);
  Check(texts.size() <= MaxOverlayTexts, "more than 20 overlay texts");
  Check(dropped >= 0, "a negative count of texts left out");
  Check(texts.size() + dropped <= bytes.size() / OverlayRecordBytes,
        "more texts than whole records");
  for (const OverlayTextEntry& t : texts) {
    Check(t.Text.size() <= OverlayTextLimit, "an overlay text longer than 50 characters");
    Check(Usable(t.Position.x) && Usable(t.Position.y), "an overlay text at no usable position");
  }
  if (texts.empty()) return;
  const std::vector<uint8_t> written = EncodeOverlayFile(texts);
  Check(IsOverlayFile(written), "a written overlay file is not taken for one");
  int droppedAgain = 0;
  const std::vector<OverlayTextEntry> again = DecodeOverlayFile(written, droppedAgain);
  Check(droppedAgain == 0 && again.size() == texts.size(), "texts lost on the way back");
  for (size_t k = 0; k < texts.size(); ++k)
    Check(again[k].Text == texts[k].Text && SameBits(again[k].Position.x, texts[k].Position.x) &&
              SameBits(again[k].Position.y, texts[k].Position.y),
          "an overlay text changes on the way back");
}

}  // namespace

int LabelOverlayEntry(const uint8_t* data, size_t size) {
  static bool started = false;
  if (!started) {
    InitNumericLibrary();
    started = true;
  }
  const std::vector<uint8_t> bytes(data, data + size);
  CheckLabels(bytes);
  CheckOverlay(bytes);
  return 0;
}

}  // namespace fuzz
