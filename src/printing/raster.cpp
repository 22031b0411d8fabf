// Raster rows for the page printers.
#include "printing/raster.h"

#include <algorithm>
#include <string>

#include "printing/printer_types.h"

namespace {

// Turns a picture of ink numbers into a print job. RasterJob writes the opening and closing
// sequences at once and leaves the rows to a callback, which makes one row at a time and packs its
// dots through RowByte. Both use the same rowBytes, so the announced width agrees with the data.
constexpr uint8_t Esc = 27;
constexpr int kDitherInks = 6;

void Append(std::vector<uint8_t>& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
}

// Esc, the command's letters, a decimal number and the final letter.
void Command(std::vector<uint8_t>& out, const char* letters, long value, char final) {
  out.push_back(Esc);
  Append(out, letters + std::to_string(value) + final);
}

// Byte m (from 0) of plane p (from 1) of a row of inks.
uint8_t RowByte(const InkPicture& picture, const uint8_t* row, int y, int m, int plane) {
  uint8_t byte = 0;
  const int end = std::min(8 * m + 8, picture.width);  // dots beyond the picture stay clear
  for (int x = 8 * m; x < end; ++x) {
    const int ink = row[x];
    const int i = x - 8 * m;
    // With one plane, inks above 5 share the last dither pattern, so ink 7 prints like ink 5. With
    // more planes, ink 5 (binary 101) sets its dot in planes 1 and 3 only.
    const bool dot = picture.planes == 1
                         ? (DitherPattern[std::min(ink, kDitherInks - 1)][y & 7] & (0x80 >> i)) != 0
                         : ((ink >> (plane - 1)) & 1) != 0;
    if (dot) byte |= 0x80 >> i;
  }
  return byte;
}

}  // namespace

PrintJob RasterJob(const InkPicture& picture, int type) {
  // Width 20 gives 19 / 8 + 1 = 3 bytes. Width 0 needs the test, because -1 / 8 truncates to 0 and
  // the formula would yield one byte.
  const int rowBytes = picture.width > 0 ? (picture.width - 1) / 8 + 1 : 0;
  const int planes = picture.planes;

  PrintJob job;
  Command(job.opening, "*t", PrinterTypeInfo(type).resolution, 'R');
  if (IsPaintJet(type)) {
    Command(job.opening, "*r", 8L * rowBytes, 'S');
    Command(job.opening, "*r", planes, 'U');
  }
  Command(job.opening, "*r", 0, 'A');
  job.pieces = picture.height;
  job.piece = [&picture, rowBytes, planes](int y, std::vector<uint8_t>& out) {
    const uint8_t* row = &picture.inks[static_cast<size_t>(y) * picture.width];
    for (int p = 1; p <= planes; ++p) {
      Command(out, "*b", rowBytes, p < planes ? 'V' : 'W');
      for (int m = 0; m < rowBytes; ++m) out.push_back(RowByte(picture, row, y, m, p));
    }
  };
  job.closing = {Esc, '*', 'r', 'B', Esc, 'E'};
  return job;
}
