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

// Turns the marks of each sheet into a page of ink numbers, and pages into PNG files. The marks'
// extent gives the page size, a Canvas maps tick positions to pixels, blocks are drawn first and
// text over them, and the ink numbers then serve directly as palette indices. The stream reader
// measures with the same SheetExtent, PageSizeOf and PageFits, so a change to them alters both
// what is refused and what is rendered.
constexpr int kTextOnlyDpi = 80;  // the 8x8 font at 1:1 in a 1/10-inch box

// Named inks 0..14 and paper, as the ink names of the Printing Menu read.
constexpr uint32_t kInkColours[16] = {0x000000, 0xA00000, 0x00A000, 0xFFFF00, 0x0000A0, 0xFF00FF,
                                      0x00FFFF, 0xFF8000, 0x800080, 0x804000, 0x555555, 0xAAAAAA,
                                      0xFFA0C0, 0x80C0FF, 0xFFFFA0, 0xFFFFFF};

// Fills the pixels of a rectangle given in ticks; at least one pixel.
class Canvas {
 public:
  explicit Canvas(Page& page) : page_(page) {}
  void Fill(long x0, long y0, long x1, long y1, uint8_t ink) {
    // Both edges round down, so neighbouring marks share an edge without a gap: 72 per inch rows
    // on a 180 per inch page cover pixels 0-1, then 2-4. A glyph pixel of 135 ticks at 60 per inch
    // is only 0.75 pixel, and the first would vanish without the one-pixel minimum.
    int px0 = Pixel(x0, page_.dpiX), px1 = std::max(Pixel(x1, page_.dpiX), px0 + 1);
    int py0 = Pixel(y0, page_.dpiY), py1 = std::max(Pixel(y1, page_.dpiY), py0 + 1);
    // Only the far edges need clipping, since the page size is rounded up to cover the start of
    // every mark.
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
  // 1080 / 8 = 135 ticks, exactly one pixel at 80 dots per inch.
  const long cell = CharacterWidth / 8;  // one glyph pixel
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col)
      if (gfx::kFont8x8[t.code][row] & (0x80 >> col)) {
        const long x = t.x + col * cell, y = t.y + row * cell;
        canvas.Fill(x, y, x + cell, y + cell, 0);
      }
}

SheetExtent ExtentOf(const SheetMarks& sheet) {
  SheetExtent extent;
  for (const DotBlock& b : sheet.blocks)
    extent.AddBlock(b.x, b.y, b.dpiX, b.dpiY, b.columns, b.rows);
  for (const TextMark& t : sheet.text) extent.AddText(t.x, t.y);
  return extent;
}

}  // namespace

uint32_t InkColour(uint8_t ink) {
  // The mask keeps the index inside the 16 entries.
  return kInkColours[ink & 15];
}

// Only ever grows the extent. The two resolutions are raised separately, so the finest across and
// the finest down may come from different blocks. The block's densities must not be zero, as they
// divide.
void SheetExtent::AddBlock(long x, long y, int blockDpiX, int blockDpiY, long columns, long rows) {
  dpiX = std::max(dpiX, blockDpiX);
  dpiY = std::max(dpiY, blockDpiY);
  right = std::max(right, x + columns * (TicksPerInch / blockDpiX));
  bottom = std::max(bottom, y + rows * (TicksPerInch / blockDpiY));
}

void SheetExtent::AddText(long x, long y) {
  right = std::max(right, x + CharacterWidth);
  bottom = std::max(bottom, y + CharacterWidth);
}

PageSize PageSizeOf(const SheetExtent& extent) {
  PageSize size;
  size.dpiX = extent.dpiX > 0 ? extent.dpiX : kTextOnlyDpi;
  size.dpiY = extent.dpiY > 0 ? extent.dpiY : kTextOnlyDpi;
  // Rounds up so that a partly covered last pixel is kept: 91800 ticks at 80 per inch give 680
  // pixels, 91801 give 681.
  size.width = (extent.right * size.dpiX + TicksPerInch - 1) / TicksPerInch;
  size.height = (extent.bottom * size.dpiY + TicksPerInch - 1) / TicksPerInch;
  return size;
}

bool PageFits(const PageSize& size) {
  // The sides are tested first, which bounds the product; 16384 x 4096 is exactly the largest area
  // and still fits.
  return size.width <= LargestPageSide && size.height <= LargestPageSide &&
         size.width * size.height <= LargestPageArea;
}

// The reader has refused every sheet that would not fit, before holding it.
bool ReadPrinterStream(const uint8_t* bytes, size_t size, PrintStream& stream, std::string& error) {
  return ReadSheets(bytes, size, stream.sheets, error);
}

Page RenderPage(const PrintStream& stream, size_t i) {
  // at() throws std::out_of_range for an index past the last sheet.
  const SheetMarks& sheet = stream.sheets.at(i);
  const PageSize size = PageSizeOf(ExtentOf(sheet));
  Page page;
  page.dpiX = size.dpiX;
  page.dpiY = size.dpiY;
  page.width = static_cast<int>(size.width);
  page.height = static_cast<int>(size.height);
  page.pixels.assign(static_cast<size_t>(size.width) * size.height, Paper);
  Canvas canvas(page);
  for (const DotBlock& b : sheet.blocks) DrawBlock(canvas, b);
  // Text comes last and in ink 0, so it stays black where it crosses graphics.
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
  const std::vector<uint32_t> palette(std::begin(kInkColours), std::end(kInkColours));
  return pngfile::EncodeIndexed(page.width, page.height, page.pixels, palette, page.dpiX, page.dpiY,
                                png, error);
}

bool WritePages(const PrintStream& stream, const std::string& prefix,
                std::vector<std::string>& written, std::string& error) {
  written.clear();
  for (size_t i = 0; i < stream.sheets.size(); ++i) {
    char number[32];
    // Three digits are a minimum: page 1000 becomes -1000.
    std::snprintf(number, sizeof number, "-%03zu.png", i + 1);
    const std::string name = prefix + number;
    std::vector<uint8_t> png;
    // Each page is rendered and released in turn, so one page's pixels are held at a time. After a
    // failure, written still names the files finished before it.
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
