// Display metrics and the window layout for every display mode.
#include <string>

#include "ui_fixture.h"

namespace {

using shelltest::InstallHeadless;
using shelltest::StartPass;

void OpenMode(int device, int mode) {
  std::string error;
  ASSERT_EQ(gfx::OpenGraphics(device, mode, error), 0) << error;
  DeriveDisplayMetrics();
  ComputeLayout();
}

struct Rect {
  int x1, y1, x2, y2;
};

Rect Outer(int w) {
  const ScreenWindowRecord& s = ScreenWindow[w];
  return {s.x1, s.y1, s.x2, s.y2};
}

bool operator==(const Rect& a, const Rect& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.x1 << ", " << r.y1 << ", " << r.x2 << ", " << r.y2 << ")";
}

TEST(Layout, WorkedExample640x480) {
  OpenMode(9, 2);
  EXPECT_EQ(DisplayCode, 56);
  EXPECT_EQ(CellMargin, 4);
  EXPECT_EQ(GapY, 8);
  EXPECT_EQ(CellWidth, 8);
  EXPECT_EQ(CellHeight, 16);
  EXPECT_EQ(SplitX, 172);
  EXPECT_EQ(Outer(2), (Rect{178, 8, 633, 471}));
  EXPECT_EQ(ScreenWindow[2].columns, 56);
  EXPECT_EQ(ScreenWindow[2].rows, 29);
  EXPECT_EQ(Outer(3), (Rect{6, 8, 166, 471}));
  EXPECT_EQ(ScreenWindow[3].columns, 19);
  EXPECT_EQ(ScreenWindow[3].rows, 29);
  EXPECT_EQ(Outer(5), (Rect{178, 8, 401, 239}));
  EXPECT_EQ(Outer(6), (Rect{410, 8, 633, 239}));
  EXPECT_EQ(Outer(7), (Rect{178, 240, 401, 471}));
  EXPECT_EQ(Outer(8), (Rect{410, 240, 633, 471}));
  for (int w = 5; w <= 8; ++w) {
    EXPECT_EQ(ScreenWindow[w].columns, 27) << w;
    EXPECT_EQ(ScreenWindow[w].rows, 14) << w;
  }
  EXPECT_EQ(Outer(9), (Rect{178, 8, 305, 135}));
  // Clear rectangles: the gaps belong to windows 1..3, the others lose a pixel.
  const ScreenWindowRecord& w2 = ScreenWindow[2];
  EXPECT_EQ((Rect{w2.clearX1, w2.clearY1, w2.clearX2, w2.clearY2}), (Rect{173, 1, 638, 478}));
  const ScreenWindowRecord& w3 = ScreenWindow[3];
  EXPECT_EQ((Rect{w3.clearX1, w3.clearY1, w3.clearX2, w3.clearY2}), (Rect{1, 1, 171, 478}));
  const ScreenWindowRecord& w6 = ScreenWindow[6];
  EXPECT_EQ((Rect{w6.clearX1, w6.clearY1, w6.clearX2, w6.clearY2}), (Rect{411, 9, 632, 238}));
  EXPECT_EQ(ScreenWindow[2].width1, 455);
  EXPECT_EQ(ScreenWindow[2].height1, 463);
  EXPECT_EQ(PullDownPictureSize, gfx::ImageSize(0, 0, 223, 231));
  EXPECT_EQ(AnimationPictureSize, gfx::ImageSize(0, 0, 127, 127));
}

// The metrics each display code selects, from the device and mode numbers.
struct ModeCase {
  int device, mode;
  int displayCode, cellMargin, gapY;
  bool paletteCapable;
};

const ModeCase ModeCases[] = {
    {1, 0, 6, 0, 4, false},  {1, 1, 7, 0, 4, false},   {1, 2, 8, 0, 4, false},
    {1, 3, 9, 0, 4, false},  {1, 4, 10, 0, 4, false},  {2, 0, 12, 0, 4, false},
    {2, 1, 13, 0, 4, false}, {2, 2, 14, 0, 4, false},  {2, 3, 15, 0, 4, false},
    {2, 4, 16, 0, 4, false}, {2, 5, 17, 4, 8, false},  {3, 0, 18, 0, 4, true},
    {3, 1, 19, 3, 7, true},  {4, 0, 24, 0, 4, true},   {4, 1, 25, 3, 7, false},
    {5, 3, 33, 3, 7, false}, {6, 0, 36, 4, 8, false},  {6, 1, 37, 8, 8, false},
    {7, 0, 42, 3, 6, false}, {8, 0, 48, 0, 4, false},  {8, 4, 52, 0, 4, false},
    {8, 5, 53, 4, 8, false}, {9, 0, 54, 0, 4, true},   {9, 1, 55, 3, 7, true},
    {9, 2, 56, 4, 8, true},  {10, 0, 60, 3, 6, false},
};

TEST(Layout, MetricsOfEachDisplayCode) {
  for (const ModeCase& c : ModeCases) {
    SCOPED_TRACE(testing::Message() << "device " << c.device << " mode " << c.mode);
    OpenMode(c.device, c.mode);
    EXPECT_EQ(DisplayCode, c.displayCode);
    EXPECT_EQ(CellMargin, c.cellMargin);
    EXPECT_EQ(GapY, c.gapY);
    EXPECT_EQ(GapX, 6);
    EXPECT_EQ(PaletteCapable, c.paletteCapable);
    EXPECT_EQ(Is8514, c.device == 6);
    EXPECT_EQ(CellWidth, 8);
    EXPECT_EQ(CellHeight, 8 + 2 * c.cellMargin);
  }
}

TEST(Layout, CellSizesAtTheExtremeMargins) {
  OpenMode(1, 4);  // CGA 640x200: margin 0
  EXPECT_EQ(CellHeight, 8);
  OpenMode(6, 1);  // 8514 1024x768: display code 37, margin 8
  EXPECT_EQ(CellHeight, 24);
}

// Whatever the mode, the windows must tile the screen the same way.
TEST(Layout, EveryModeGivesAConsistentLayout) {
  for (const gfx::DisplayMode& m : gfx::AllDisplayModes()) {
    SCOPED_TRACE(testing::Message() << m.name << " " << m.device << "/" << m.mode);
    OpenMode(m.device, m.mode);
    EXPECT_EQ(MaxX, m.width - 1);
    EXPECT_EQ(MaxY, m.height - 1);
    EXPECT_EQ(MaxColour, m.colours - 1);
    EXPECT_EQ(Outer(1), (Rect{0, 0, MaxX, MaxY}));
    const ScreenWindowRecord& w2 = ScreenWindow[2];
    const ScreenWindowRecord& w3 = ScreenWindow[3];
    // 19 cells plus two margins and gaps; the wide margin of 8 leaves room
    // for a 20th cell.
    EXPECT_EQ(w3.columns, CellMargin == 8 ? 20 : 19);
    EXPECT_EQ(w2.x1, SplitX + GapX);
    EXPECT_LE(w2.x2, MaxX - GapX);
    EXPECT_EQ((w2.x2 - w2.x1 + 1) % 8, 0);
    EXPECT_EQ((w2.y2 - w2.y1 + 1) % 8, 0);
    EXPECT_LE(w2.y2, MaxY - GapY);
    EXPECT_EQ(w3.y2, w2.y2);
    for (int w = 1; w <= 9; ++w) {
      if (w == 4) continue;  // the bottom strip is empty in this layout
      const ScreenWindowRecord& s = ScreenWindow[w];
      EXPECT_EQ(s.number, w);
      EXPECT_EQ(s.columns, (s.x2 - s.x1 + 1 - CellMargin) / CellWidth) << w;
      EXPECT_EQ(s.rows, (s.y2 - s.y1 + 1) / CellHeight) << w;
      EXPECT_EQ(s.width1, s.x2 - s.x1) << w;
      EXPECT_EQ(s.height1, s.y2 - s.y1) << w;
      EXPECT_GE(s.x1, 0) << w;
      EXPECT_LE(s.x2, MaxX) << w;
      EXPECT_GT(s.rows, 0) << w;
      EXPECT_GT(s.columns, 0) << w;
    }
    // The quarters: equal, multiples of 8, in the corners of window 2.
    const ScreenWindowRecord &w5 = ScreenWindow[5], &w8 = ScreenWindow[8];
    EXPECT_EQ((w5.width1 + 1) % 8, 0);
    EXPECT_EQ((w5.height1 + 1) % 8, 0);
    EXPECT_EQ(Outer(5).x1, w2.x1);
    EXPECT_EQ(Outer(5).y1, w2.y1);
    EXPECT_EQ(Outer(8).x2, w2.x2);
    EXPECT_EQ(Outer(8).y2, w2.y2);
    EXPECT_EQ(w8.width1, w5.width1);
    EXPECT_EQ(w8.height1, w5.height1);
    EXPECT_EQ(Outer(6), (Rect{w8.x1, w5.y1, w8.x2, w5.y2}));
    EXPECT_EQ(Outer(7), (Rect{w5.x1, w8.y1, w5.x2, w8.y2}));
    // The animation window starts at window 2's corner and stays inside it.
    const ScreenWindowRecord& w9 = ScreenWindow[9];
    EXPECT_EQ(w9.x1, w2.x1);
    EXPECT_EQ(w9.y1, w2.y1);
    EXPECT_LE(w9.x2, w2.x2);
    EXPECT_LE(w9.y2, w2.y2);
    EXPECT_GT(PullDownPictureSize, 0);
    EXPECT_GT(AnimationPictureSize, 0);
  }
}

TEST(Layout, AnimationWindowBySizeAndColours) {
  // CGA 320x200: k = 255 is wider than window 2, so window 9 is all of it.
  OpenMode(1, 0);
  EXPECT_EQ(Outer(2), (Rect{170, 4, 313, 195}));
  EXPECT_EQ(Outer(9), (Rect{170, 4, 313, 195}));
  // Herc 720x348, two colours: k = 255, ah = round(255 / 1.4897) = 171, less
  // its remainder by 8 and one more: 167.
  OpenMode(7, 0);
  EXPECT_EQ(Outer(2), (Rect{176, 6, 711, 341}));
  EXPECT_EQ(Outer(9), (Rect{176, 6, 431, 173}));
  // 8514 1024x768, 256 colours: k = 127, and 127 / 0.96 rounds to 132 -> 127.
  OpenMode(6, 1);
  EXPECT_EQ(ScreenWindow[9].width1, 127);
  EXPECT_EQ(ScreenWindow[9].height1, 127);
}

// Default colours by the number of colours; the frame colour of a
// 16-colour display is 10..13 and differs between runs.
TEST(Layout, DefaultColours) {
  struct Case {
    int device, mode;
    int text, hilite, message;
  };
  const Case cases[] = {{1, 0, 3, 1, 2}, {1, 4, 1, 1, 1}, {7, 0, 1, 1, 1}, {4, 1, 3, 1, 2}};
  for (const Case& c : cases) {
    OpenMode(c.device, c.mode);
    EXPECT_EQ(TextColour, c.text) << c.device << "/" << c.mode;
    EXPECT_EQ(HiliteColour, c.hilite) << c.device << "/" << c.mode;
    EXPECT_EQ(MessageColour, c.message) << c.device << "/" << c.mode;
    EXPECT_EQ(DrawingColour, HiliteColour);
  }
  bool seen[16] = {};
  for (int seed = 0; seed < 64; ++seed) {
    rnd::Seed(seed);
    OpenMode(seed % 2 ? 9 : 6, seed % 2 ? 2 : 0);  // 16 and 256 colours
    EXPECT_EQ(TextColour, MaxColour);
    EXPECT_EQ(MessageColour, 14);
    ASSERT_GE(HiliteColour, 10);
    ASSERT_LE(HiliteColour, 13);
    EXPECT_EQ(DrawingColour, HiliteColour);
    seen[HiliteColour] = true;
  }
  EXPECT_TRUE(seen[10] && seen[11] && seen[12] && seen[13]);
}

TEST(Layout, AspectRatio) {
  OpenMode(9, 2);
  EXPECT_NEAR(static_cast<double>(AspectRatio), 0.96, 1e-12);
  OpenMode(7, 0);  // Herc 720x348
  EXPECT_NEAR(static_cast<double>(AspectRatio), 720 * 0.72 / 348, 1e-12);
}

TEST(ScreenFrame, DrawsTheFrameInHiliteColour) {
  mem::SetBudget(mem::DefaultBudget);
  InstallHeadless();
  StartPass();
  using shelltest::ScreenPixel;
  EXPECT_EQ(ScreenPixel(0, 0), HiliteColour);
  EXPECT_EQ(ScreenPixel(MaxX, MaxY), HiliteColour);
  EXPECT_EQ(ScreenPixel(SplitX, 200), HiliteColour);
  EXPECT_EQ(ScreenPixel(SplitX - 1, 200), 0);
  EXPECT_EQ(ScreenPixel(300, 300), 0);
  EXPECT_EQ(gfx::GetColour(), TextColour);
  LeaveGraphics();
}

}  // namespace
