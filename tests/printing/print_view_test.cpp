// The print viewer: text and page breaks, and streams it must refuse with a
// clear message (truncated, counts beyond the data, unknown commands, pages
// too large, random bytes) without crashing or hanging; the PNG it writes.
#include "printing/print_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/font8x8.h"
#include "platform/png_writer.h"
#include "printing/bit_image.h"
#include "printing/printer_device.h"
#include "printing/raster.h"
#include "support/play.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes S(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

bool Render(const Bytes& stream, std::vector<printview::Page>& pages, std::string& error) {
  return printview::RenderPrinterStream(stream.data(), stream.size(), pages, error);
}

// A whole picture in black, printed by the given type.
Bytes BlackJob(int type, int width, int height, int planes = 1) {
  static InkPicture picture;  // the job reads it while it runs
  picture.width = width;
  picture.height = height;
  picture.planes = planes;
  picture.inks.assign(static_cast<size_t>(width) * height, planes == 1 ? 5 : 0);
  return WholeJob(IsPagePrinter(type) ? RasterJob(picture, type) : BitImageJob(picture, type));
}

// Text alone: 80 dots per inch, the 8x8 font at 1:1 in cells of 8 x 13.33
// dots (10 characters, 6 lines per inch); a page is 8.5 x 11 inches.
TEST(PrintView, TextLinesAreDrawnInTheFontOnASheet) {
  std::vector<printview::Page> pages;
  std::string error;
  ASSERT_TRUE(Render(S("AB\r\n\r\n  Z\r\n"), pages, error)) << error;
  ASSERT_EQ(pages.size(), 1u);
  const printview::Page& page = pages[0];
  EXPECT_EQ(page.dpiX, 80);
  EXPECT_EQ(page.width, 680);
  EXPECT_EQ(page.height, 880);
  // 'B' at column 2 of line 1, 'Z' at column 3 of line 3 (y = 2 * 80 / 6).
  const struct {
    uint8_t code;
    int x, y;
  } glyphs[] = {{'A', 0, 0}, {'B', 8, 0}, {'Z', 16, 26}};
  for (const auto& g : glyphs)
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col) {
        const bool set = gfx::kFont8x8[g.code][row] & (0x80 >> col);
        ASSERT_EQ(page.At(g.x + col, g.y + row), set ? 0 : printview::Paper)
            << g.code << " " << col << "," << row;
      }
}

// Esc "E" ejects a page; 66 lines fill a sheet; a form feed ends one; empty
// sheets are not given out.
TEST(PrintView, PagesEndAtTheResetAFormFeedOrTheEndOfTheSheet) {
  Bytes sixtySix;
  for (int i = 0; i < 66; ++i) sixtySix.insert(sixtySix.end(), {'x', '\r', '\n'});
  Bytes stream = S("one\r\n\x1b"
                   "E\x1b"
                   "E\ftwo\f\f") +
                 sixtySix + S("three\r\n");
  std::vector<printview::Page> pages;
  std::string error;
  ASSERT_TRUE(Render(stream, pages, error)) << error;
  EXPECT_EQ(pages.size(), 4u) << "one, two, 66 lines of x, three";
}

// Jobs of different types follow one another in one stream, as LPT1.PRN
// collects them; each page printer job is its own page at its resolution.
TEST(PrintView, EveryJobOfAStreamIsRendered) {
  Bytes stream = BlackJob(6, 16, 8);
  const Bytes paint = BlackJob(12, 16, 8, 3);
  stream.insert(stream.end(), paint.begin(), paint.end());
  const Bytes epson = BlackJob(13, 16, 49);
  stream.insert(stream.end(), epson.begin(), epson.end());
  std::vector<printview::Page> pages;
  std::string error;
  ASSERT_TRUE(Render(stream, pages, error)) << error;
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].dpiX, 300);
  EXPECT_EQ(pages[0].width, 2550);
  EXPECT_EQ(pages[1].dpiX, 180);
  EXPECT_EQ(pages[1].At(15, 7), 0) << "ink 0 of three planes is black";
  EXPECT_EQ(pages[2].dpiY, 180);
  // Two Epson bands of 24 rows, one below the other (24/180 inch apart);
  // row 48, the last, is not sent: no band starts below Y = 48.
  EXPECT_EQ(pages[2].At(0, 47), 0);
  EXPECT_EQ(pages[2].At(0, 48), printview::Paper);
}

// A stream cut anywhere: either what is left reads as a shorter stream, or
// the viewer says where it stopped; never a crash.
TEST(PrintViewBadInput, ATruncatedStreamGivesAMessageOrAShorterPrint) {
  for (int type : {1, 13, 3, 11}) {
    const Bytes job = BlackJob(type, 20, 20, type == 11 ? 4 : 1);
    int refused = 0;
    for (size_t cut = 0; cut < job.size(); ++cut) {
      const Bytes part(job.begin(), job.begin() + cut);
      std::vector<printview::Page> pages;
      std::string error;
      if (!Render(part, pages, error)) {
        ++refused;
        EXPECT_EQ(error.rfind("at byte ", 0), 0u) << error;
        EXPECT_TRUE(pages.empty());
      }
    }
    EXPECT_GT(refused, 0) << "type " << type;
  }
}

TEST(PrintViewBadInput, CountsBeyondTheDataAreRefused) {
  const struct {
    Bytes stream;
    std::string message;
  } cases[] = {
      {S("\x1bK") + Bytes{0x80, 0x02, 1, 2, 3},
       "at byte 0: a bit-image band of 640 columns needs "
       "640 bytes, the stream has 3"},
      {S("\x1b*'") + Bytes{10, 0} + Bytes(29, 0),
       "at byte 0: a bit-image band of 10 columns needs "
       "30 bytes, the stream has 29"},
      {S("\x1b*r0A\x1b*b80W") + Bytes(79, 0xFF), "raster row of 80 bytes runs past the end"},
      {S("\x1b*b99999999W"), "out of range"},
      {S("\x1b*b1234567890W"), "a number too long"},
      {S("\x1b*r5U"), "unsupported colour planes 5"},
      {S("\x1b*t77R"), "unsupported raster resolution 77"},
      {S("\x1b*r2U\x1b*b1V\x01\x1b*b1V\x01\x1b*b1W\x01"), "more than the 2 planes"},
      {S("\x1b*b2M"), "compressed raster data"},
      {S("\x1b*\x07"), "unknown bit-image mode"},
      {S("ok\x1b\x11"), "at byte 2: unknown printer command Esc 0x11"},
      {S("\x1b*r"), "ends inside a command"},
      {S("\x1b"), "ends inside a command"},
  };
  for (const auto& c : cases) {
    std::vector<printview::Page> pages;
    std::string error;
    EXPECT_FALSE(Render(c.stream, pages, error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_TRUE(pages.empty());
  }
}

// 65535 columns at 60 dots per inch would make a page 1092 inches wide.
TEST(PrintViewBadInput, APageTooLargeIsRefused) {
  Bytes stream = S("\x1bK") + Bytes{0xFF, 0xFF};
  stream.resize(stream.size() + 65535, 0x01);
  std::vector<printview::Page> pages;
  std::string error;
  EXPECT_FALSE(Render(stream, pages, error));
  EXPECT_NE(error.find("too large to render"), std::string::npos) << error;
}

// A page that grows too large is refused at the command that makes it so,
// before its dots are held: one raster row of 65535 bytes (524280 dots at 75
// per inch) followed by 20000 empty rows, a graphic of one row too many, and
// a character just below a graphic as tall as a page may be.
TEST(PrintViewBadInput, APageTooLargeIsRefusedWhereTheStreamMakesItSo) {
  Bytes wideRow = S("\x1b*r0A\x1b*b65535W") + Bytes(65535, 0);
  for (int i = 0; i < 20000; ++i) wideRow = wideRow + S("\x1b*b0W");
  wideRow = wideRow + S("\x1b*rB");
  Bytes tall = S("\x1b*t75R\x1b*r0A");
  for (int i = 0; i < 17000; ++i) tall = tall + S("\x1b*b1W\x80");
  const size_t tallRow = 11 + 16384 * 6;  // the row that would be number 16385
  Bytes textBelow = S("\x1b*t300R\x1b*r0A");
  for (int i = 0; i < 16384; ++i) textBelow = textBelow + S("\x1b*b1W\x80");
  textBelow = textBelow + S("\x1b*rB");
  const size_t textAt = textBelow.size();
  textBelow = textBelow + S("x");
  const struct {
    Bytes stream;
    std::string message;
  } cases[] = {
      {wideRow, "at byte 5: page 1 would be 524280 x 825 pixels, too large to render"},
      {tall, "at byte " + std::to_string(tallRow) + ": page 1 would be 638 x 16385 pixels"},
      {textBelow, "at byte " + std::to_string(textAt) + ": page 1 would be 2550 x 16414 pixels"},
  };
  for (const auto& c : cases) {
    std::vector<printview::Page> pages;
    std::string error;
    EXPECT_FALSE(Render(c.stream, pages, error));
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    EXPECT_TRUE(pages.empty());
  }
}

// Random bytes, and random bytes after a good opening: no crash, no hang.
TEST(PrintViewBadInput, RandomBytesNeverCrash) {
  std::mt19937 random(15);
  int refused = 0;
  for (int run = 0; run < 300; ++run) {
    Bytes stream = run % 3 == 0 ? S("\x1b*t75R\x1b*r0A\x1b*b") : Bytes{};
    const int size = 1 + static_cast<int>(random() % 3000);
    for (int i = 0; i < size; ++i) {
      uint8_t b = static_cast<uint8_t>(random());
      if (run % 2 && random() % 8 == 0) b = 27;  // many commands
      stream.push_back(b);
    }
    std::vector<printview::Page> pages;
    std::string error;
    if (!Render(stream, pages, error)) {
      ++refused;
      EXPECT_FALSE(error.empty());
    }
  }
  EXPECT_GT(refused, 0);
}

// The PNG holds the page's inks in their colours and its resolution.
TEST(PrintView, PagesAreWrittenAsPngFilesWhole) {
  std::vector<printview::Page> pages;
  std::string error;
  // Text and a raster graphic below it on one page of the PaintJet.
  const Bytes bytes = S("hi\r\n") + BlackJob(11, 8, 2, 4);
  ASSERT_TRUE(Render(bytes, pages, error)) << error;
  ASSERT_EQ(pages.size(), 1u);
  printview::PrintStream stream;
  ASSERT_TRUE(printview::ReadPrinterStream(bytes.data(), bytes.size(), stream, error));
  play::TempDir dir;
  std::vector<std::string> written;
  ASSERT_TRUE(printview::WritePages(stream, dir.File("out"), written, error)) << error;
  ASSERT_EQ(written, std::vector<std::string>{dir.File("out-001.png")});
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
  ASSERT_TRUE(pngfile::ReadRgb(written[0], width, height, rgb, error)) << error;
  ASSERT_EQ(width, pages[0].width);
  ASSERT_EQ(height, pages[0].height);
  for (int y = 0; y < height; y += 7)
    for (int x = 0; x < width; x += 5)
      ASSERT_EQ(rgb[static_cast<size_t>(y) * width + x], printview::InkColour(pages[0].At(x, y)));
  const std::string png = dir.Read("out-001.png");
  EXPECT_NE(png.find("pHYs"), std::string::npos);
  // A directory that does not exist: a message, and no file.
  EXPECT_FALSE(printview::WritePages(stream, dir.File("missing/out"), written, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
