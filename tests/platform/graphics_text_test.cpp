// Text in the 8x8 font: where it lands at sizes 1 and 2, horizontal and
// vertical, with every justification.
#include <algorithm>
#include <string>
#include <vector>

#include "graphics_fixture.h"
#include "platform/font8x8.h"
#include "platform/graphics.h"

namespace {

using TextTest = GraphicsTest;
using gfx::Direction;
using gfx::HJustify;
using gfx::VJustify;

// A glyph is eight row bytes with its leftmost pixel in the top bit, so gx 0 tests 0x80 and gx 7
// tests 0x01. The cast matters for characters such as \xe3: where char is signed, they would
// otherwise index the table with a negative number.
bool FontBit(char ch, int gx, int gy) {
  return gfx::kFont8x8[static_cast<uint8_t>(ch)][gy] & (0x80 >> gx);
}

// The screen rectangle (absolute) as rows of '#' (lit) and '.'.
std::vector<std::string> Picture(int left, int top, int width, int height) {
  std::vector<std::string> rows;
  for (int y = top; y < top + height; ++y) {
    std::string row;
    // Any colour other than 0 counts as lit, so pictures compare shapes, not colours.
    for (int x = left; x < left + width; ++x) row += GraphicsTest::At(x, y) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST_F(TextTest, HorizontalTextMatchesTheFontAtBothSizes) {
  const std::string text = "Ag2\xe3\xfb";  // including pi and the square root
  for (int size : {1, 2}) {
    SCOPED_TRACE("size " + std::to_string(size));
    gfx::ClearScreen();
    gfx::SetTextStyle(Direction::Horizontal, size);
    gfx::SetColour(9);
    gfx::OutTextXY(33, 21, text);
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        const int cx = (x - 33) / size, cy = (y - 21) / size;
        // The tests on x and y are needed beside those on cx and cy because division rounds
        // towards zero: at size 2, x = 32 gives -1 / 2 = 0, which looks like the first column. A
        // point inside, x = 52, gives cx = 9, column 1 of the second character.
        const bool inBox = x >= 33 && y >= 21 && cx < 8 * int(text.size()) && cy < 8;
        const bool lit = inBox && FontBit(text[cx / 8], cx % 8, cy);
        ASSERT_EQ(At(x, y), lit ? 9 : 0) << x << "," << y;
      }
    }
  }
}

TEST_F(TextTest, VerticalTextIsTheHorizontalTextTurnedCounterClockwise) {
  const std::string text = "Up\x18";
  for (int size : {1, 2}) {
    SCOPED_TRACE("size " + std::to_string(size));
    const int length = 8 * size * int(text.size()), thickness = 8 * size;
    gfx::ClearScreen();
    gfx::SetTextStyle(Direction::Horizontal, size);
    gfx::OutTextXY(0, 0, text);
    const std::vector<std::string> flat = Picture(0, 0, length, thickness);
    gfx::ClearScreen();
    gfx::SetTextStyle(Direction::Vertical, size);
    gfx::OutTextXY(100, 50, text);  // left and top of the box
    const std::vector<std::string> upright = Picture(100, 50, thickness, length);
    // Turning counter-clockwise: the flat picture's column x becomes row
    // (length - 1 - x) and its row y becomes column y.
    for (int y = 0; y < thickness; ++y) {
      for (int x = 0; x < length; ++x) {
        // At size 1 length is 24, so the flat picture's top left pixel is looked for in row 23,
        // column 0.
        ASSERT_EQ(upright[length - 1 - x][y], flat[y][x]) << x << "," << y;
      }
    }
    EXPECT_EQ(int(LitPixels().size()), Count(15));  // nothing outside the box
    int inside = 0;
    // The box holding as many lit pixels as the screen has of colour 15 is what rules out strays.
    // The test sets no colour, so it relies on 15 being the one in force.
    for (const std::string& row : upright) inside += int(std::count(row.begin(), row.end(), '#'));
    EXPECT_EQ(inside, Count(15));
  }
}

// The box's offset follows from its size: Right and Bottom subtract the whole extent, Centre half
// of it. Horizontal size 2 with Right and Bottom gives 200 - 48 = 152 and 100 - 16 = 84; vertical
// size 1, centred both ways, gives 200 - 4 = 196 and 100 - 12 = 88.
struct JustifyCase {
  Direction direction;
  int size;
  HJustify h;
  VJustify v;
  int left, top;  // where the text's box lands for the point (200, 100)
};

// "Abc" is 24 x 8 pixels at size 1 and 48 x 16 at size 2; vertical text
// turns the box to 8 x 24 (16 x 48).
const JustifyCase kJustify[] = {
    {Direction::Horizontal, 1, HJustify::Left, VJustify::Top, 200, 100},
    {Direction::Horizontal, 1, HJustify::Centre, VJustify::Top, 188, 100},
    {Direction::Horizontal, 1, HJustify::Right, VJustify::Top, 176, 100},
    {Direction::Horizontal, 1, HJustify::Left, VJustify::Centre, 200, 96},
    {Direction::Horizontal, 1, HJustify::Left, VJustify::Bottom, 200, 92},
    {Direction::Horizontal, 1, HJustify::Right, VJustify::Bottom, 176, 92},
    {Direction::Horizontal, 2, HJustify::Centre, VJustify::Centre, 176, 92},
    {Direction::Horizontal, 2, HJustify::Right, VJustify::Bottom, 152, 84},
    {Direction::Vertical, 1, HJustify::Left, VJustify::Top, 200, 100},
    {Direction::Vertical, 1, HJustify::Centre, VJustify::Centre, 196, 88},
    {Direction::Vertical, 1, HJustify::Right, VJustify::Bottom, 192, 76},
    {Direction::Vertical, 2, HJustify::Left, VJustify::Bottom, 200, 52},
    {Direction::Vertical, 2, HJustify::Centre, VJustify::Top, 192, 100},
    {Direction::Vertical, 2, HJustify::Right, VJustify::Centre, 184, 76},
};

TEST_F(TextTest, JustificationPlacesTheBoxAroundThePoint) {
  for (const JustifyCase& c : kJustify) {
    SCOPED_TRACE("case at " + std::to_string(c.left) + "," + std::to_string(c.top) + " size " +
                 std::to_string(c.size));
    gfx::ClearScreen();
    gfx::SetTextStyle(c.direction, c.size);
    // Left and Top put the box's corner on the given point, so this draws the reference picture
    // without the offsets under test.
    gfx::SetTextJustify(HJustify::Left, VJustify::Top);
    gfx::OutTextXY(c.left, c.top, "Abc");
    const std::vector<uint8_t> expected = Screen();
    gfx::ClearScreen();
    gfx::SetTextJustify(c.h, c.v);
    gfx::OutTextXY(200, 100, "Abc");
    EXPECT_EQ(Screen(), expected);
  }
}

TEST_F(TextTest, OnlyTheGlyphsPixelsAreDrawn) {
  gfx::SetFillStyle(1, 3);
  gfx::Bar(0, 0, 100, 20);
  gfx::SetColour(5);
  gfx::OutTextXY(2, 2, "Hi!");
  int lit = 0;
  for (char ch : std::string("Hi!")) {
    for (int gy = 0; gy < 8; ++gy) {
      for (int gx = 0; gx < 8; ++gx) lit += FontBit(ch, gx, gy);
    }
  }
  EXPECT_EQ(Count(5), lit);
  // Bar includes both corners, giving 101 x 21 = 2121 pixels. The text lies wholly inside it, so
  // each lit glyph pixel takes exactly one from the bar's colour; if glyph backgrounds were
  // painted too, this count would drop further.
  EXPECT_EQ(Count(3), 101 * 21 - lit);
}

TEST_F(TextTest, WidthAndHeightFollowSizeAndLength) {
  const struct {
    int size;
    std::string text;
    int width, height;
  } cases[] = {{1, "", 0, 8},        {1, "W", 8, 8},   {1, "Hello", 40, 8}, {2, "W", 16, 16},
               {2, "Hello", 80, 16}, {0, "ab", 16, 8}, {7, "ab", 32, 16}};
  // Sizes outside 1 and 2 are brought into range: 0 measures like 1 and 7 like 2. Width stays the
  // length along the text in both directions, so it is not swapped with height for vertical text.
  for (const auto& c : cases) {
    for (Direction d : {Direction::Horizontal, Direction::Vertical}) {
      gfx::SetTextStyle(d, c.size);
      EXPECT_EQ(gfx::TextWidth(c.text), c.width) << c.size << " " << c.text;
      EXPECT_EQ(gfx::TextHeight(c.text), c.height) << c.size << " " << c.text;
    }
  }
}

TEST_F(TextTest, OutTextAdvancesOnlyWhenHorizontalAndLeftJustified) {
  const struct {
    Direction direction;
    int size;
    HJustify h;
    int advance;
  } cases[] = {{Direction::Horizontal, 1, HJustify::Left, 32},
               {Direction::Horizontal, 2, HJustify::Left, 64},
               {Direction::Horizontal, 1, HJustify::Centre, 0},
               {Direction::Horizontal, 1, HJustify::Right, 0},
               {Direction::Vertical, 1, HJustify::Left, 0}};
  for (const auto& c : cases) {
    gfx::SetTextStyle(c.direction, c.size);
    gfx::SetTextJustify(c.h, VJustify::Top);
    gfx::MoveTo(10, 20);
    gfx::OutText("abcd");
    EXPECT_EQ(gfx::GetX(), 10 + c.advance);
    EXPECT_EQ(gfx::GetY(), 20);
  }
  // Consecutive OutText calls join up like one call.
  gfx::SetTextStyle(Direction::Horizontal, 1);
  // The last case left vertical text in force, so direction and justification are set again before
  // the pictures are compared.
  gfx::SetTextJustify(HJustify::Left, VJustify::Top);
  gfx::ClearScreen();
  gfx::MoveTo(5, 5);
  gfx::OutText("ab");
  gfx::OutText("cd");
  const std::vector<uint8_t> pieces = Screen();
  gfx::ClearScreen();
  gfx::OutTextXY(5, 5, "abcd");
  EXPECT_EQ(Screen(), pieces);
}

TEST_F(TextTest, TextIsPlacedRelativeToTheViewportAndClippedByIt) {
  gfx::SetViewport(100, 50, 119, 69);
  gfx::OutTextXY(4, 4, "\xdb\xdb\xdb");  // full blocks, 24 pixels wide, in a 20 pixel viewport
  EXPECT_EQ(At(104, 54), 15);
  EXPECT_EQ(At(119, 61), 15);
  EXPECT_EQ(At(120, 61), 0);
  // The text starts at x 104 and would reach 127; the viewport ends at 119, which leaves 16
  // columns of 8 rows.
  EXPECT_EQ(Count(15), 16 * 8);
}

}  // namespace
