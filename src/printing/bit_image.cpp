// Bit-image bands for the dot-matrix printers.
#include "printing/bit_image.h"

#include <algorithm>

#include "printing/printer_types.h"

namespace {

constexpr uint8_t Esc = 27;
constexpr int kDitherInks = 6;

// The rows of a band as the inks of one row each; rows outside the picture
// print nothing.
struct BandRows {
  const uint8_t* row[24];
  std::vector<uint8_t> blank;
};

void FindRows(const InkPicture& picture, int first, int count, BandRows& rows) {
  rows.blank.assign(picture.width, picture.outside);
  for (int i = 0; i < count; ++i) {
    const int y = first + i;
    rows.row[i] = y >= 0 && y < picture.height
                      ? &picture.inks[static_cast<size_t>(y) * picture.width]
                      : rows.blank.data();
  }
}

// The byte of column x covering band rows 8j..8j+7: bit 7 - i is the dither
// bit (pattern byte x mod 8) of the dot in row 8j + i.
uint8_t ColumnByte(const BandRows& rows, int x, int j) {
  uint8_t byte = 0;
  for (int i = 0; i < 8; ++i) {
    const int ink = std::min<int>(rows.row[8 * j + i][x], kDitherInks - 1);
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
    BandRows rows;
    FindRows(picture, r, band, rows);
    // A byte that starts at or after the last row is sent empty; with the
    // band loop stopping short of the last row too, a window one row taller
    // than a multiple of 8 loses that row on paper.
    int filled = 0;
    while (filled < bytesPerColumn && r + 8 * filled < lastRow) ++filled;
    out.reserve(out.size() + static_cast<size_t>(width) * bytesPerColumn + 2);
    for (int x = 0; x < width; ++x)
      for (int j = 0; j < bytesPerColumn; ++j)
        out.push_back(j < filled ? ColumnByte(rows, x, j) : 0);
    out.push_back('\r');
    out.push_back('\n');
  };
  if (type == 13 || type == 14)
    job.closing = {Esc, '2'};
  else
    job.closing = {Esc, '3', 36};
  return job;
}
