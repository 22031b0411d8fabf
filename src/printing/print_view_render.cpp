// Rendering the marks of each sheet at the page's resolution, and the pages
// as PNG files.
#include <algorithm>
#include <cstdio>

#include "platform/files.h"
#include "platform/font8x8.h"
#include "platform/png_writer.h"
#include "printing/print_view.h"
#include "printing/print_view_marks.h"

namespace printview {

namespace {

// Turns the tick positions of a sheet's marks into pixels and the pixels into PNG files.
// PageGeometry picks the resolution and size, and Renderable and RenderPage both rely on it, so
// the size that was checked is the size allocated. ReadPrinterStream has to accept a stream before
// RenderPage is used on it. Canvas then fills a rectangle for each inked dot or glyph pixel, and
// WritePages renders, encodes and writes one page after another.
constexpr int kTextOnlyDpi = 80;  // the 8x8 font at 1:1 in a 1/10-inch box
constexpr long kLargestSide = 16384;
// A sheet at 600 dots per inch has 5100 x 6600 = 33,660,000 pixels and fits; at 1200 its sides of
// 10200 and 13200 pass but its area does not.
constexpr long kLargestArea = 64L * 1024 * 1024;

// Named inks 0..14 and paper, as the ink names of the Printing Menu read.
constexpr uint32_t kInkColours[16] = {0x000000, 0xA00000, 0x00A000, 0xFFFF00, 0x0000A0, 0xFF00FF,
                                      0x00FFFF, 0xFF8000, 0x800080, 0x804000, 0x555555, 0xAAAAAA,
                                      0xFFA0C0, 0x80C0FF, 0xFFFFA0, 0xFFFFFF};

// Fills the pixels of a rectangle given in ticks; at least one pixel.
class Canvas {
 public:
  explicit Canvas(Page& page) : page_(page) {}
  void Fill(long x0, long y0, long x1, long y1, uint8_t ink) {
    // Both edges round down through the same function, so neighbouring dots share an edge without
    // a gap. A 1/60 inch dot on a page of 180 per inch covers 3 pixels, and a rectangle narrower
    // than a pixel still gets one.
    int px0 = Pixel(x0, page_.dpiX), px1 = std::max(Pixel(x1, page_.dpiX), px0 + 1);
    int py0 = Pixel(y0, page_.dpiY), py1 = std::max(Pixel(y1, page_.dpiY), py0 + 1);
    // Only the right and bottom need clipping: positions are not negative, and PageGeometry makes
    // the page reach past the start of every mark.
    px1 = std::min(px1, page_.width);
    py1 = std::min(py1, page_.height);
    for (int y = py0; y < py1; ++y)
      std::fill(page_.pixels.begin() + static_cast<size_t>(y) * page_.width + px0,
                page_.pixels.begin() + static_cast<size_t>(y) * page_.width + px1, ink);
  }

 private:
  static int Pixel(long ticks, int dpi) { return static_cast<int>(ticks * dpi / TicksPerInch); }
  Page& page_;
};

void DrawBlock(Canvas& canvas, const DotBlock& b) {
  const long tx = TicksPerInch / b.dpiX, ty = TicksPerInch / b.dpiY;
  for (int r = 0; r < b.rows; ++r)
    for (int c = 0; c < b.columns; ++c) {
      const uint8_t ink = b.inks[static_cast<size_t>(r) * b.columns + c];
      if (ink == Paper) continue;  // dots add ink; paper covers nothing
      const long x = b.x + c * tx, y = b.y + r * ty;
      canvas.Fill(x, y, x + tx, y + ty, ink);
    }
}

void DrawCharacter(Canvas& canvas, const TextMark& t) {
  // 135 ticks, which is exactly one pixel at 80 dots per inch.
  const long cell = CharacterWidth / 8;  // one glyph pixel
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col)
      if (gfx::kFont8x8[t.code][row] & (0x80 >> col)) {
        const long x = t.x + col * cell, y = t.y + row * cell;
        canvas.Fill(x, y, x + cell, y + cell, 0);
      }
}

// The page's resolution (the finest of its graphics) and size in pixels: at
// least a sheet, more where the marks reach further.
void PageGeometry(const SheetMarks& sheet, Page& page, long& width, long& height) {
  int dpiX = 0, dpiY = 0;
  long right = SheetWidth, bottom = SheetHeight;
  for (const DotBlock& b : sheet.blocks) {
    // Across and down are chosen separately, so bands of 120 x 72 give a page of 1020 x 792
    // pixels.
    dpiX = std::max(dpiX, b.dpiX);
    dpiY = std::max(dpiY, b.dpiY);
    right = std::max(right, b.x + b.columns * (TicksPerInch / b.dpiX));
    bottom = std::max(bottom, b.y + b.rows * (TicksPerInch / b.dpiY));
  }
  for (const TextMark& t : sheet.text) {
    right = std::max(right, t.x + CharacterWidth);
    // The character box is square, so its width serves as its height too.
    bottom = std::max(bottom, t.y + CharacterWidth);
  }
  page.dpiX = dpiX > 0 ? dpiX : kTextOnlyDpi;
  page.dpiY = dpiY > 0 ? dpiY : kTextOnlyDpi;
  // Rounded up so that a partly covered last pixel is kept: 8.5 inches at 75 per inch are 637.5,
  // giving 638.
  width = (right * page.dpiX + TicksPerInch - 1) / TicksPerInch;
  height = (bottom * page.dpiY + TicksPerInch - 1) / TicksPerInch;
}

bool Renderable(const SheetMarks& sheet, int number, std::string& error) {
  Page page;
  long width = 0, height = 0;
  PageGeometry(sheet, page, width, height);
  // The sides are tested first; the product is then at most 16384 * 16384, which a 32-bit long
  // holds.
  if (width <= kLargestSide && height <= kLargestSide && width * height <= kLargestArea)
    return true;
  char what[96];
  std::snprintf(what, sizeof what, "page %d would be %ld x %ld pixels, too large to render", number,
                width, height);
  error = what;
  return false;
}

}  // namespace

uint32_t InkColour(uint8_t ink) {
  // The mask keeps the index inside the 16 entries.
  return kInkColours[ink & 15];
}

bool ReadPrinterStream(const uint8_t* bytes, size_t size, PrintStream& stream, std::string& error) {
  if (!ReadSheets(bytes, size, stream.sheets, error)) return false;
  for (size_t i = 0; i < stream.sheets.size(); ++i)
    if (!Renderable(stream.sheets[i], static_cast<int>(i + 1), error)) {
      // One page too large rejects the whole stream, including the pages that would fit.
      stream.sheets.clear();
      return false;
    }
  return true;
}

Page RenderPage(const PrintStream& stream, size_t i) {
  // An index past the last sheet throws std::out_of_range.
  const SheetMarks& sheet = stream.sheets.at(i);
  Page page;
  long width = 0, height = 0;
  PageGeometry(sheet, page, width, height);
  // The casts lose nothing, as reading the stream limited each side to 16384.
  page.width = static_cast<int>(width);
  page.height = static_cast<int>(height);
  page.pixels.assign(static_cast<size_t>(width) * height, Paper);
  Canvas canvas(page);
  // Graphics go first, so text stays visible where the two overlap.
  for (const DotBlock& b : sheet.blocks) DrawBlock(canvas, b);
  for (const TextMark& t : sheet.text) DrawCharacter(canvas, t);
  return page;
}

bool RenderPrinterStream(const uint8_t* bytes, size_t size, std::vector<Page>& pages,
                         std::string& error) {
  pages.clear();
  PrintStream stream;
  if (!ReadPrinterStream(bytes, size, stream, error)) return false;
  for (size_t i = 0; i < stream.sheets.size(); ++i) pages.push_back(RenderPage(stream, i));
  return true;
}

bool EncodePagePng(const Page& page, std::vector<uint8_t>& png, std::string& error) {
  // Pixels serve directly as palette indexes, so the palette keeps the order of the inks, with
  // paper last.
  const std::vector<uint32_t> palette(std::begin(kInkColours), std::end(kInkColours));
  return pngfile::EncodeIndexed(page.width, page.height, page.pixels, palette, page.dpiX, page.dpiY,
                                png, error);
}

bool WritePages(const PrintStream& stream, const std::string& prefix,
                std::vector<std::string>& written, std::string& error) {
  written.clear();
  for (size_t i = 0; i < stream.sheets.size(); ++i) {
    char number[32];
    // Padded to three digits: page 7 gives "-007.png" and page 1000 gives "-1000.png".
    std::snprintf(number, sizeof number, "-%03zu.png", i + 1);
    const std::string name = prefix + number;
    std::vector<uint8_t> png;
    // A failure ends the run but leaves the earlier files in place; `written` still names them.
    if (!EncodePagePng(RenderPage(stream, i), png, error)) return false;
    if (!files::WriteAll(name, png)) {
      error = files::LastError().empty() ? "cannot write " + name : files::LastError();
      return false;
    }
    written.push_back(name);
  }
  return true;
}

}  // namespace printview
