// Bit-image bands for the dot-matrix printers.
#include "printing/bit_image.h"

#include <algorithm>

#include "printing/printer_types.h"

namespace {

constexpr uint8_t Esc = 27;
constexpr int kDitherInks = 6;

// The byte of column x covering rows first..first+7: bit 7 - i is the dither
// bit of the dot in row first + i. A byte that starts at or after the last row
// is empty (so the last row of a window whose height is a multiple of the band
// plus one is not printed, as the printers of this protocol expect).
uint8_t ColumnByte(const InkPicture& picture, int x, int first, int lastRow) {
  if (first >= lastRow) return 0;
  uint8_t byte = 0;
  for (int i = 0; i < 8; ++i) {
    const int ink = std::min<int>(picture.At(x, first + i), kDitherInks - 1);
    byte |= DitherPattern[ink][x & 7] & (0x80 >> i);
  }
  return byte;
}

}  // namespace

PrintJob BitImageJob(const InkPicture& picture, int type) {
  const PrinterTypeRecord& info = PrinterTypeInfo(type);
  const int width = picture.width, lastRow = picture.height - 1;
  const int band = info.bandHeight, bytesPerColumn = band / 8;

  PrintJob job;
  job.opening = {Esc, '3', 24};
  job.pieces = lastRow > 0 ? (lastRow + band - 1) / band : 0;
  job.piece = [&picture, info, width, lastRow, band, bytesPerColumn](int piece,
                                                                     std::vector<uint8_t>& out) {
    const int r = piece * band;
    out.push_back(Esc);
    out.insert(out.end(), info.commandBytes.begin(), info.commandBytes.end());
    out.push_back(static_cast<uint8_t>(width % 256));
    out.push_back(static_cast<uint8_t>(width / 256));
    for (int x = 0; x < width; ++x)
      for (int j = 0; j < bytesPerColumn; ++j)
        out.push_back(ColumnByte(picture, x, r + 8 * j, lastRow));
    out.push_back('\r');
    out.push_back('\n');
  };
  if (type == 13 || type == 14)
    job.closing = {Esc, '2'};
  else
    job.closing = {Esc, '3', 36};
  return job;
}
