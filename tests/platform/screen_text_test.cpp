// Reading text back from pixels: text drawn by the graphics layer, in every
// mode and in each way the toolkit draws it, decodes to the characters drawn.
#include "platform/screen_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/display_modes.h"
#include "platform/font8x8.h"
#include "platform/graphics.h"

namespace {

// A window at an odd place with margins, as the layout makes them.
constexpr int kMargin = 4;
const screentext::CellMetrics kCells{8, 8 + 2 * kMargin, kMargin};
const screentext::WindowGrid kWindow{3, 6, 8, 6 + 8 * 12 + kMargin - 1, 8 + 16 * 4 - 1, 12, 4};

screentext::PixelImage Screen() {
  return {gfx::MaxX() + 1, gfx::MaxY() + 1, gfx::FrameBuffer()};
}

// Top-left pixel of cell (c, r) of kWindow.
int CellX(int c) {
  return kWindow.x1 + (c - 1) * kCells.cellWidth + kCells.cellMargin;
}
int CellY(int r) {
  return kWindow.y1 + (r - 1) * kCells.cellHeight + kCells.cellMargin;
}

void Text(int c, int r, int colour, const std::string& text) {
  gfx::SetViewport(0, 0, gfx::MaxX(), gfx::MaxY());
  gfx::SetTextStyle(gfx::Direction::Horizontal, 1);
  gfx::SetTextJustify(gfx::HJustify::Left, gfx::VJustify::Top);
  gfx::SetColour(colour);
  gfx::OutTextXY(CellX(c), CellY(r), text);
}

void Fill(int x1, int y1, int x2, int y2, int colour) {
  gfx::SetFillStyle(1, colour);
  gfx::Bar(x1, y1, x2, y2);
}

// An entry box over cells c1..c2 of row r, filled as the toolkit fills it: its
// margins reach into the neighbouring cells.
void EntryBox(int c1, int c2, int r, int colour) {
  Fill(CellX(c1) - kMargin, CellY(r) - kMargin, CellX(c2) + 7 + kMargin, CellY(r) + 7 + kMargin,
       colour);
}

// The block behind a hot letter on two-colour displays: one glyph wide.
void HotBlock(int c, int r, int colour) {
  Fill(CellX(c), CellY(r) - kMargin / 2, CellX(c) + 7, CellY(r) + 7 + kMargin, colour);
}

// The highlight colour the program picks for a display of maxColour.
int Hilite(int maxColour) {
  return maxColour > 14 ? 12 : maxColour >= 3 ? 1 : maxColour;
}

class EveryMode : public ::testing::TestWithParam<gfx::DisplayMode> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_EQ(gfx::OpenGraphics(GetParam().device, GetParam().mode, error), 0) << error;
  }
  void TearDown() override { gfx::CloseGraphics(); }
};

TEST_P(EveryMode, DecodesTextInEachWayTheToolkitDrawsIt) {
  const int text = gfx::MaxColour(), hilite = Hilite(gfx::MaxColour());
  Text(1, 1, text, "Main Menu");  // text colour on 0
  EntryBox(1, 6, 2, hilite);
  Text(1, 2, 0, "12.5 x");  // an entry field: black on the highlight colour
  Text(1, 3, text, "  1-var");
  Text(3, 3, hilite, "1");  // a hot letter drawn again in the highlight colour
  Text(1, 4, text, "Ctrl-End");
  HotBlock(4, 4, hilite);
  Text(4, 4, 0, "l");  // the two-colour hot letter: a block with the letter in 0

  const std::vector<std::string> rows = screentext::DecodeWindow(Screen(), kWindow, kCells);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], "Main Menu   ");
  EXPECT_EQ(rows[1], "12.5 x▌     ");  // the box's margin covers half the next cell
  EXPECT_EQ(rows[2], "  1-var     ");
  EXPECT_EQ(rows[3], "Ctrl-End    ");
}

std::vector<gfx::DisplayMode> Modes() {
  return gfx::AllDisplayModes();
}

std::string ModeName(const ::testing::TestParamInfo<gfx::DisplayMode>& info) {
  return std::string(info.param.name) + "_" + std::to_string(info.param.mode);
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryMode, ::testing::ValuesIn(Modes()), ModeName);

class ScreenTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_EQ(gfx::OpenGraphics(9, 2, error), 0) << error;
  }
  void TearDown() override { gfx::CloseGraphics(); }
};

uint64_t Bits(int code) {
  uint64_t bits = 0;
  for (int row = 0; row < 8; ++row) bits = bits << 8 | gfx::kFont8x8[code][row];
  return bits;
}

// Every glyph of the font decodes to itself, or to a code of the very same
// picture; blank glyphs read as a blank.
TEST_F(ScreenTextTest, EveryGlyphDecodesToItsOwnPicture) {
  for (int code = 1; code < 256; ++code) {
    gfx::ClearScreen();
    Text(2, 2, 15, std::string(1, static_cast<char>(code)));
    const int decoded = screentext::DecodeGlyph(Screen(), CellX(2), CellY(2));
    if (Bits(code) == 0 || Bits(code) == ~uint64_t{0}) {
      EXPECT_EQ(decoded, ' ') << code;
    } else {
      ASSERT_NE(decoded, screentext::kNoMatch) << code;
      EXPECT_EQ(Bits(decoded), Bits(code)) << code << " read as " << decoded;
    }
  }
}

TEST_F(ScreenTextTest, PicturesThatAreNoGlyphReadAsQuestionMarks) {
  std::set<uint64_t> glyphs;
  for (int code = 0; code < 256; ++code) glyphs.insert(Bits(code));
  // A dot in one corner and a short bar in another is no character's picture.
  const uint64_t bits = uint64_t{1} << 63 | 0x07;
  ASSERT_FALSE(glyphs.count(bits) || glyphs.count(~bits));
  for (int i = 0; i < 64; ++i) {
    if (bits >> (63 - i) & 1) gfx::PutPixel(CellX(1) + i % 8, CellY(1) + i / 8, 14);
  }
  EXPECT_EQ(screentext::DecodeGlyph(Screen(), CellX(1), CellY(1)), screentext::kNoMatch);
  EXPECT_EQ(screentext::DecodeWindow(Screen(), kWindow, kCells)[0], "?           ");
}

TEST_F(ScreenTextTest, OtherCharactersAreWrittenAsUnicode) {
  Text(1, 1, 15, "2\xe3\xfb\xfd \x18\x1a\xc4\xb3\xda");
  EXPECT_EQ(screentext::DecodeWindow(Screen(), kWindow, kCells)[0], "2π√² ↑→─│┌  ");
}

// A graph line through a cell, or a text of another colour over a picture,
// is not text; a cell filled with one colour is a blank.
TEST_F(ScreenTextTest, MixedCellsAreNotGuessed) {
  Text(1, 1, 15, "AB");
  gfx::SetColour(9);
  gfx::Line(CellX(1), CellY(1) + 7, CellX(1) + 7, CellY(1));  // across the A
  HotBlock(3, 1, 5);
  const std::string row = screentext::DecodeWindow(Screen(), kWindow, kCells)[0];
  EXPECT_EQ(row, "?B          ");
}

TEST_F(ScreenTextTest, AWindowIsFramedOnlyWhenAllFourEdgesAreOneColour) {
  const screentext::WindowGrid w{5, 178, 8, 401, 239, 27, 14};
  EXPECT_FALSE(screentext::IsFramed(Screen(), w));
  gfx::SetColour(11);
  gfx::Rectangle(w.x1, w.y1, w.x2, w.y2);
  EXPECT_TRUE(screentext::IsFramed(Screen(), w));
  gfx::PutPixel(w.x2, w.y2 - 5, 0);  // a gap in the right edge
  EXPECT_FALSE(screentext::IsFramed(Screen(), w));
  gfx::PutPixel(w.x2, w.y2 - 5, 10);  // an edge of two colours
  EXPECT_FALSE(screentext::IsFramed(Screen(), w));
}

// Splits UTF-8 text into characters.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    cp437::DecodeUtf8(text, pos);
    out.push_back(text.substr(start, pos - start));
  }
  return out;
}

TEST_F(ScreenTextTest, DescribesWindowsInOrderWithRowsOfExactlyTheirWidth) {
  const screentext::WindowGrid framed{5, 300, 100, 400, 200, 12, 6};
  const screentext::WindowGrid unframed{6, 420, 100, 520, 200, 12, 6};
  gfx::SetColour(10);
  gfx::Rectangle(framed.x1, framed.y1, framed.x2, framed.y2);
  Text(1, 1, 15, "\xe3=3.14");
  const std::string text =
      screentext::DescribeScreen(Screen(), {kWindow}, {unframed, framed}, kCells);
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  ASSERT_EQ(lines.size(), 1u + 4 + 1 + 6);
  EXPECT_EQ(lines[0], "window 3 12x4");
  EXPECT_EQ(lines[1], "π=3.14      ");
  EXPECT_EQ(lines[5], "window 5 12x6");
  for (size_t i : {1, 2, 3, 4}) EXPECT_EQ(Characters(lines[i]).size(), 12u) << i;
  for (size_t i = 6; i < lines.size(); ++i) EXPECT_EQ(Characters(lines[i]).size(), 12u) << i;
}

}  // namespace
