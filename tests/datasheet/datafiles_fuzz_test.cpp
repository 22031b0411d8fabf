// A bounded random driver for the three file readers: valid files with
// random bytes changed, cut or added, and plain noise. Whatever the bytes,
// the reader returns, and what it gives back lies within the sheet's limits.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "datasheet/datafiles.h"
#include "file_bytes.h"
#include "formula/numlib.h"

namespace {

using namespace testfiles;

// Feeds DecodeValueFile, DecodeLabelFile and DecodeOverlayFile with altered copies of valid files
// and with noise, and checks what they return. Mutate makes up to five edits on its own copy, so
// the valid originals serve each round anew. One seeded generator drives the whole run, which
// makes it repeatable but ties each round's bytes to the draws before it.
Bytes Mutate(Bytes b, std::mt19937& random) {
  const int edits = static_cast<int>(random() % 6);
  for (int e = 0; e < edits; ++e) {
    switch (random() % 4) {
      case 0:
        if (!b.empty()) b[random() % b.size()] = static_cast<uint8_t>(random());
        break;
      case 1:
        // The new size is 0 to size - 1, so this cuts at least one byte and may empty the file,
        // hence the empty checks.
        if (!b.empty()) b.resize(random() % b.size());
        break;
      case 2:
        b.push_back(static_cast<uint8_t>(random()));
        break;
      default:  // a count or exponent byte set to an extreme
        // Picks the tenth byte of a whole ten-byte group: 35 bytes give 35 / 10 = 3 groups and so
        // index 9, 19 or 29. Fewer than ten bytes would mean a remainder by zero.
        if (b.size() > 9) b[9 + 10 * (random() % (b.size() / 10))] = (random() & 1) ? 0x7F : 0xFF;
        break;
    }
  }
  return b;
}

Bytes Noise(std::mt19937& random) {
  Bytes b(random() % 300);
  for (auto& x : b) x = static_cast<uint8_t>(random());
  return b;
}

TEST(DataFileFuzz, ReadersStayWithinTheSheetsLimits) {
  std::mt19937 random(2024);
  const Bytes values = ValueFile(4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) + Reals({9, 2});
  const Bytes labels = Labels({"One", "Two", "Three", "A label of 15ch"});
  const Bytes overlay = OverlayRecord(1, 2, "a") + OverlayRecord(-3, 4, "bb");
  for (int round = 0; round < 20000; ++round) {
    const bool noise = round % 5 == 0;
    const Bytes v = noise ? Noise(random) : Mutate(values, random);
    ValueFileContents c;
    // Refusal is a fair answer to damaged bytes; the limits bind only what the reader accepts.
    if (DecodeValueFile(v, c)) {
      ASSERT_GE(c.RowCount, 1);
      ASSERT_LE(c.RowCount, MaxRows);
      ASSERT_GE(c.ColumnCount, 1);
      ASSERT_LE(c.ColumnCount, MaxColumns);
      ASSERT_EQ(c.Values.size(), static_cast<size_t>(c.RowCount * c.ColumnCount));
      for (long double x : c.Values) ASSERT_TRUE(std::isfinite(x) && std::fabs(x) <= HugeLimit);
      if (c.HasFieldWidth) {
        ASSERT_TRUE(c.FieldWidth >= 4 && c.FieldWidth <= 23);
      }
      if (c.HasPlaces) {
        ASSERT_TRUE(c.Places >= 0 && c.Places <= 20);
      }
    }
    for (const std::string& l : DecodeLabelFile(noise ? Noise(random) : Mutate(labels, random)))
      ASSERT_LE(l.size(), 12u);
    int dropped = 0;
    const auto texts = DecodeOverlayFile(noise ? Noise(random) : Mutate(overlay, random), dropped);
    ASSERT_LE(texts.size(), 20u);
    for (const OverlayTextEntry& t : texts) {
      ASSERT_LE(t.Text.size(), 50u);
      ASSERT_TRUE(std::isfinite(t.Position.x) && std::isfinite(t.Position.y));
    }
  }
}

}  // namespace
