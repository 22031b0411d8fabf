// Reading a printer stream into the marks it leaves on each sheet: text, the
// Epson/IBM bit-image commands and the PCL raster commands.
#include <algorithm>
#include <cstdio>

#include "printing/inks.h"
#include "printing/print_view.h"
#include "printing/print_view_marks.h"

namespace printview {

namespace {

// Walks a printer stream once, moving a model of the print head in ticks and recording what it
// marks on the current sheet. Plain bytes print or move the head; an escape goes to Escape, which
// hands on to the bit-image or the PCL branch. A bit-image band becomes a block at once, whereas
// raster rows gather plane by plane until EndRaster makes them one block. Eject hands the sheet
// over, so an open raster has to be ended first. The first failure stops the reading, and
// ReadSheets then returns no sheets.
constexpr uint8_t Esc = 27;
// Also bounds the raster width, at 8 * 65535 = 524280 dots.
constexpr long kLongestRasterRow = 65535;  // bytes of one plane of one row
// Nine digits reach 999,999,999 at most, which fits even a 32-bit long.
constexpr int kLongestNumber = 9;          // digits of a PCL value
constexpr long kLastTextColumn = 136;      // a wide carriage; further characters are lost

// A bit-image graphics mode: dots per inch across and down, pins per pass.
struct BitImageMode {
  int dpiX, dpiY, pins;
};

// Epson "Esc * m": the modes of the 24-pin printers (8-pin modes at 1/60 inch).
bool EpsonMode(int m, BitImageMode& mode) {
  static const struct {
    int m;
    BitImageMode mode;
  } kModes[] = {{0, {60, 60, 8}},     {1, {120, 60, 8}},    {2, {120, 60, 8}},
                {3, {240, 60, 8}},    {4, {80, 60, 8}},     {6, {90, 60, 8}},
                {32, {60, 180, 24}},  {33, {120, 180, 24}}, {38, {90, 180, 24}},
                {39, {180, 180, 24}}, {40, {360, 180, 24}}};
  for (const auto& entry : kModes)
    if (entry.m == m) {
      mode = entry.mode;
      return true;
    }
  return false;
}

class StreamReader {
 public:
  StreamReader(const uint8_t* bytes, size_t size, std::vector<SheetMarks>& sheets)
      : data_(bytes), size_(size), sheets_(sheets) {}

  bool Read(std::string& error) {
    while (pos_ < size_ && ok_) Byte(data_[pos_++]);
    if (ok_) {
      // A stream may end without a reset or form feed; the open raster and the last sheet are
      // still delivered.
      EndRaster();
      Eject();
    }
    error = error_;
    return ok_;
  }

 private:
  enum class Family { Ibm, Epson };  // decides the unit of Esc "3" n

  const uint8_t* data_;
  size_t size_, pos_ = 0;
  std::vector<SheetMarks>& sheets_;
  SheetMarks sheet_;
  SheetExtent extent_;  // of the marks of sheet_
  bool ok_ = true;
  std::string error_;

  // The head, in ticks from the top left corner of the sheet; neither value goes below zero.
  long x_ = 0, y_ = 0;
  Family family_ = Family::Ibm;
  int spacing_ = -1;  // n of Esc "3" n, or -1 for 1/6 inch

  int resolution_ = 75, planes_ = 1;
  long rasterWidth_ = 0;  // 0: as wide as the rows
  bool rasterOn_ = false;
  DotBlock raster_;         // the raster graphic being received
  long rasterColumns_ = 0;  // the widest of its rows so far
  // The finished rows as inks, and the raw planes of the row still arriving.
  std::vector<std::vector<uint8_t>> rasterRows_, planeData_;

  bool Fail(size_t at, const std::string& what) {
    // Keeps the first message. The constant false lets bool callers return the failure directly;
    // void callers just return, and Read sees ok_.
    if (ok_) {
      char where[48];
      std::snprintf(where, sizeof where, "at byte %zu: ", at);
      error_ = where + what;
    }
    ok_ = false;
    return false;
  }
  size_t Left() const { return size_ - pos_; }

  // The sheet's extent with the raster graphic being received.
  SheetExtent Extent() const {
    SheetExtent extent = extent_;
    if (rasterOn_ && rasterColumns_ > 0)
      extent.AddBlock(raster_.x, raster_.y, raster_.dpiX, raster_.dpiY, rasterColumns_,
                      static_cast<long>(rasterRows_.size()));
    return extent;
  }

  // A mark may make the page only as large as the renderer holds: the one
  // that would make it larger is refused before its dots are stored.
  bool Fits(size_t at, const SheetExtent& grown) {
    const PageSize size = PageSizeOf(grown);
    if (PageFits(size)) return true;
    char what[112];
    std::snprintf(what, sizeof what, "page %zu would be %ld x %ld pixels, too large to render",
                  sheets_.size() + 1, size.width, size.height);
    return Fail(at, what);
  }

  void Byte(uint8_t b) {
    switch (b) {
      case Esc:
        Escape();
        break;
      case '\r':
        x_ = 0;
        break;
      case '\n':
        LineFeed();
        break;
      case '\f':
        EndRaster();
        Eject();
        break;
      case '\b':
        x_ = std::max(0L, x_ - CharacterWidth);
        break;
      case '\t':
        // To the next multiple of 8 characters: from column 3 to 8, and from column 8 on to 16.
        x_ = (x_ / (8 * CharacterWidth) + 1) * 8 * CharacterWidth;
        break;
      default:
        if (b >= 0x20) Character(b);  // other control codes change nothing seen
        break;
    }
  }

  void Character(uint8_t code) {
    if (x_ >= kLastTextColumn * CharacterWidth) return;
    if (code != ' ') {
      SheetExtent grown = Extent();
      grown.AddText(x_, y_);
      if (!Fits(pos_ - 1, grown)) return;
      extent_.AddText(x_, y_);
      sheet_.text.push_back({x_, y_, code});
    }
    x_ += CharacterWidth;
  }

  void LineFeed() {
    // The unit is chosen here and not when Esc "3" is read, so a bit-image command that comes
    // between them decides it: n = 24 gives 1200 ticks with the IBM commands and 1440 with the
    // Epson ones.
    const long step =
        spacing_ < 0 ? SixthInch : spacing_ * TicksPerInch / (family_ == Family::Epson ? 180 : 216);
    y_ += step;
    if (y_ >= SheetHeight) {
      // Eject puts the head at the top, so the excess is saved first: 118000 + 1800 ticks passes
      // the 118800 of a sheet and goes on at 1000 on the next.
      const long below = y_ - SheetHeight;
      EndRaster();
      Eject();
      y_ = below;
    }
  }

  void Eject() {
    if (!sheet_.Empty()) sheets_.push_back(std::move(sheet_));
    sheet_ = SheetMarks{};
    extent_ = SheetExtent{};
    x_ = y_ = 0;
  }

  void Escape() {
    const size_t at = pos_ - 1;
    if (Left() < 1) {
      Fail(at, "the stream ends inside a command");
      return;
    }
    const uint8_t c = data_[pos_++];
    // Esc "*" begins both command sets. The next byte decides: Epson mode numbers lie below 0x60,
    // while a PCL group character is 0x60 or above.
    if (c == '*' && Left() >= 1 && data_[pos_] < 0x60) {
      EpsonBitImage(at);
    } else if (c >= 0x21 && c <= 0x2F) {
      PclCommand(at, c);
    } else if (c == 'E') {  // the page printers' reset: the page comes out
      EndRaster();
      Eject();
      resolution_ = 75;
      planes_ = 1;
      rasterWidth_ = 0;
      spacing_ = -1;
    } else if (c == '3') {
      if (Left() < 1) {
        Fail(at, "the stream ends inside Esc \"3\"");
        return;
      }
      spacing_ = data_[pos_++];
    } else if (c == '2') {
      spacing_ = -1;
    } else if (c == '@') {
      spacing_ = -1;
      x_ = 0;
    } else if (c == 'K' || c == 'L') {
      family_ = Family::Ibm;
      BitImage(at, {c == 'K' ? 60 : 120, 72, 8});
    } else {
      char what[64];
      std::snprintf(what, sizeof what, "unknown printer command Esc 0x%02X", c);
      Fail(at, what);
    }
  }

  void EpsonBitImage(size_t at) {
    const int m = data_[pos_++];
    BitImageMode mode{};
    if (!EpsonMode(m, mode)) {
      Fail(at, "unknown bit-image mode Esc \"*\" " + std::to_string(m));
      return;
    }
    family_ = Family::Epson;
    BitImage(at, mode);
  }

  // The column count, then columns of pins/8 bytes, top pin in bit 7.
  void BitImage(size_t at, BitImageMode mode) {
    if (Left() < 2) {
      Fail(at, "the stream ends inside a bit-image header");
      return;
    }
    const int columns = data_[pos_] + 256 * data_[pos_ + 1];
    pos_ += 2;
    const int perColumn = mode.pins / 8;
    const size_t need = static_cast<size_t>(columns) * perColumn;
    if (need > Left()) {
      Fail(at, "a bit-image band of " + std::to_string(columns) + " columns needs " +
                   std::to_string(need) + " bytes, the stream has " + std::to_string(Left()));
      return;
    }
    if (columns > 0) {
      SheetExtent grown = Extent();
      grown.AddBlock(x_, y_, mode.dpiX, mode.dpiY, columns, mode.pins);
      if (!Fits(at, grown)) return;
      extent_.AddBlock(x_, y_, mode.dpiX, mode.dpiY, columns, mode.pins);
    }
    DotBlock band{x_, y_, mode.dpiX, mode.dpiY, columns, mode.pins, {}};
    band.inks.assign(static_cast<size_t>(columns) * mode.pins, Paper);
    for (int c = 0; c < columns; ++c)
      for (int j = 0; j < perColumn; ++j) {
        const uint8_t byte = data_[pos_++];
        for (int i = 0; i < 8; ++i)
          if (byte & (0x80 >> i)) band.inks[static_cast<size_t>(8 * j + i) * columns + c] = 0;
      }
    if (columns > 0) sheet_.blocks.push_back(std::move(band));
    x_ += columns * (TicksPerInch / mode.dpiX);
  }

  // Esc, a parameterized character, a group character, then values each
  // ended by a parameter letter (lower case: more follow; upper case: last).
  void PclCommand(size_t at, uint8_t kind) {
    uint8_t group = 0;
    // The group is optional; it stays 0 when a value or letter follows directly.
    if (Left() >= 1 && data_[pos_] >= 0x60 && data_[pos_] <= 0x7E) group = data_[pos_++];
    for (;;) {
      long value = 0;
      if (!PclValue(at, value)) return;
      if (Left() < 1) {
        Fail(at, "the stream ends inside a command");
        return;
      }
      const uint8_t letter = data_[pos_++];
      if (letter < 0x40 || letter > 0x7E) {
        Fail(at, "a malformed printer command");
        return;
      }
      const bool last = letter <= 0x5E;
      // Kind and group hold for the whole chain, and letters arrive here in upper case. In Esc
      // "*r640s1A" the "s" sets the width to 640 and the loop goes on; the "A" then starts the
      // raster with value 1 and ends the command.
      if (!PclAction(at, kind, group, static_cast<uint8_t>(last ? letter : letter - 32), value))
        return;
      if (last) return;
    }
  }

  // [+|-]digits[.digits]; the fraction is of no use here.
  bool PclValue(size_t at, long& value) {
    bool negative = false;
    if (Left() >= 1 && (data_[pos_] == '+' || data_[pos_] == '-')) negative = data_[pos_++] == '-';
    int digits = 0;
    // Without digits the value stays 0, so a bare letter acts as if 0 had been given.
    while (Left() >= 1 && data_[pos_] >= '0' && data_[pos_] <= '9') {
      if (++digits > kLongestNumber) return Fail(at, "a number too long in a printer command");
      value = value * 10 + (data_[pos_++] - '0');
    }
    if (Left() >= 1 && data_[pos_] == '.') {
      ++pos_;
      while (Left() >= 1 && data_[pos_] >= '0' && data_[pos_] <= '9') ++pos_;
    }
    if (negative) value = -value;
    return true;
  }

  bool PclAction(size_t at, uint8_t kind, uint8_t group, uint8_t letter, long value) {
    if (kind == '*' && group == 't' && letter == 'R') return SetResolution(at, value);
    if (kind == '*' && group == 'r') {
      switch (letter) {
        case 'S':
          if (value < 0 || value > 8 * kLongestRasterRow)
            return Fail(at, "a raster width out of range");
          rasterWidth_ = value;
          return true;
        case 'U':
          if (value < 1 || value > MaxColourPlanes)
            return Fail(at, "unsupported colour planes " + std::to_string(value));
          planes_ = static_cast<int>(value);
          return true;
        case 'A':
          // Value 1 starts the graphic at the head; other values start it at the left edge.
          StartRaster(value == 1 ? x_ : 0);
          return true;
        case 'B':
        case 'C':
          EndRaster();
          return true;
        default:
          return true;
      }
    }
    if (kind == '*' && group == 'b') {
      if (letter == 'V' || letter == 'W') return RasterPlane(at, value, letter == 'W');
      if (letter == 'M' && value != 0)
        return Fail(at,
                    "compressed raster data (mode " + std::to_string(value) + ") is not supported");
      return true;
    }
    // Commands without a meaning for the picture; a "W" carries data to pass over.
    if (letter == 'W') {
      if (value < 0 || static_cast<size_t>(value) > Left())
        return Fail(at, "a command's data runs past the end of the stream");
      pos_ += static_cast<size_t>(value);
    }
    return true;
  }

  bool SetResolution(size_t at, long value) {
    // The resolution must divide an inch evenly so that a dot is a whole number of ticks: 75 gives
    // 144, while 110 is refused.
    if (value < 1 || value > 1200 || TicksPerInch % value != 0)
      return Fail(at, "unsupported raster resolution " + std::to_string(value));
    // A raster in progress keeps the resolution it started with, because its rows become a single
    // block.
    if (!rasterOn_) resolution_ = static_cast<int>(value);
    return true;
  }

  void StartRaster(long x) {
    if (rasterOn_) return;
    rasterOn_ = true;
    raster_ = DotBlock{x, y_, resolution_, resolution_, 0, 0, {}};
    rasterColumns_ = 0;
    rasterRows_.clear();
    planeData_.clear();
  }

  // One plane of a row; "W" ends the row.
  bool RasterPlane(size_t at, long count, bool rowEnds) {
    if (count < 0 || count > kLongestRasterRow)
      return Fail(at, "a raster row of " + std::to_string(count) + " bytes is out of range");
    if (static_cast<size_t>(count) > Left())
      return Fail(at, "a raster row of " + std::to_string(count) + " bytes runs past the end " +
                          "of the stream (" + std::to_string(Left()) + " left)");
    if (!rasterOn_) StartRaster(0);
    long dots = 8 * count;
    if (rasterWidth_ > 0) dots = std::min(dots, rasterWidth_);
    // The graphic with this row, checked before the row's dots are held.
    const long columns = std::max(rasterColumns_, dots);
    if (columns > 0) {
      SheetExtent grown = extent_;
      grown.AddBlock(raster_.x, raster_.y, raster_.dpiX, raster_.dpiY, columns,
                     static_cast<long>(rasterRows_.size()) + 1);
      if (!Fits(at, grown)) return false;
    }
    planeData_.emplace_back(data_ + pos_, data_ + pos_ + count);
    pos_ += static_cast<size_t>(count);
    if (static_cast<int>(planeData_.size()) > planes_)
      return Fail(at, "a raster row has more than the " + std::to_string(planes_) + " planes set");
    if (rowEnds) CompleteRow();
    return true;
  }

  // The row's dots: one plane prints black; more planes spell an ink, the
  // highest of which is no ink. Planes not sent are empty.
  void CompleteRow() {
    size_t dots = 0;
    for (const auto& plane : planeData_) dots = std::max(dots, 8 * plane.size());
    if (rasterWidth_ > 0) dots = std::min(dots, static_cast<size_t>(rasterWidth_));
    std::vector<uint8_t> row(dots, Paper);
    const int noInk = NoInk(planes_);
    for (size_t d = 0; d < dots; ++d) {
      int ink = 0;
      for (size_t p = 0; p < planeData_.size(); ++p) {
        const auto& plane = planeData_[p];
        if (d / 8 < plane.size() && (plane[d / 8] & (0x80 >> (d % 8)))) ink |= 1 << p;
      }
      if (planes_ == 1)
        row[d] = ink ? 0 : Paper;
      else
        row[d] = ink == noInk ? Paper : static_cast<uint8_t>(ink);
    }
    rasterColumns_ = std::max(rasterColumns_, static_cast<long>(row.size()));
    rasterRows_.push_back(std::move(row));
    planeData_.clear();
    y_ += TicksPerInch / raster_.dpiY;
  }

  // The rows received so far become one block of the sheet.
  void EndRaster() {
    if (!rasterOn_) return;
    rasterOn_ = false;
    planeData_.clear();
    size_t columns = 0;
    for (const auto& row : rasterRows_) columns = std::max(columns, row.size());
    if (columns == 0) return;
    raster_.columns = static_cast<int>(columns);
    raster_.rows = static_cast<int>(rasterRows_.size());
    raster_.inks.assign(columns * rasterRows_.size(), Paper);
    for (size_t r = 0; r < rasterRows_.size(); ++r)
      std::copy(rasterRows_[r].begin(), rasterRows_[r].end(), raster_.inks.begin() + r * columns);
    rasterRows_.clear();
    extent_.AddBlock(raster_.x, raster_.y, raster_.dpiX, raster_.dpiY, raster_.columns,
                     raster_.rows);
    sheet_.blocks.push_back(std::move(raster_));
    x_ = 0;
  }
};

}  // namespace

bool ReadSheets(const uint8_t* bytes, size_t size, std::vector<SheetMarks>& sheets,
                std::string& error) {
  sheets.clear();
  StreamReader reader(bytes, size, sheets);
  if (reader.Read(error)) return true;
  // Sheets ejected before the failure are already in the caller's vector, so they are removed.
  sheets.clear();
  return false;
}

}  // namespace printview
