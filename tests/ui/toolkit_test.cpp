// Windows, boxes, hot-letter text, titles, pop-ups, number fields and the
// banner, read back from the framebuffer's pixels.
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

using shelltest::ScreenCopy;
using shelltest::ScreenPixel;
using shelltest::WindowText;

class Toolkit : public shelltest::ShellTest {};

// The colours of the pixels of the glyph in cell (c, r) of a window.
std::vector<int> GlyphColours(int w, int c, int r) {
  std::vector<int> colours;
  const ScreenWindowRecord& s = ScreenWindow[w];
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      int p = ScreenPixel(s.x1 + CellX(c) + dx, s.y1 + CellY(r) + dy);
      if (p != 0) colours.push_back(p);
    }
  }
  return colours;
}

bool AllOf(const std::vector<int>& colours, int colour) {
  for (int c : colours) {
    if (c != colour) return false;
  }
  return !colours.empty();
}

TEST_F(Toolkit, WriteHotDrawsTheHotLetterInHiliteColour) {
  ClearWindow(3);
  WriteHot("  @1-variable data");
  EXPECT_EQ(WindowText(3)[0], "  1-variable data  ");
  EXPECT_TRUE(AllOf(GlyphColours(3, 3, 1), HiliteColour));
  EXPECT_TRUE(AllOf(GlyphColours(3, 4, 1), TextColour));
  EXPECT_TRUE(AllOf(GlyphColours(3, 5, 1), TextColour));
  EXPECT_EQ(gfx::GetColour(), TextColour);
  // The call ends at the start of the next row.
  EXPECT_EQ(gfx::GetX(), CellX(1));
  EXPECT_EQ(gfx::GetY(), CellY(2));
}

TEST_F(Toolkit, AtSignsMarkTheirNextCharacter) {
  ClearWindow(3);
  WriteHot("a@@b");
  WriteHot("Ctrl-@E@n@d");
  WriteHot("x@");
  std::vector<std::string> rows = WindowText(3);
  EXPECT_EQ(rows[0], "a@b                ");
  EXPECT_TRUE(AllOf(GlyphColours(3, 2, 1), HiliteColour));
  EXPECT_TRUE(AllOf(GlyphColours(3, 3, 1), TextColour));
  EXPECT_EQ(rows[1], "Ctrl-End           ");
  for (int c = 6; c <= 8; ++c) EXPECT_TRUE(AllOf(GlyphColours(3, c, 2), HiliteColour)) << c;
  EXPECT_TRUE(AllOf(GlyphColours(3, 5, 2), TextColour));
  EXPECT_EQ(rows[2], "x                  ");
}

TEST_F(Toolkit, WriteHotIsCutAndWrappedByTheTextRegion) {
  ClearWindow(2);
  DrawBox(3, 2, 7, 3, 0, 0);  // 5 x 2 cells
  WriteHot("abcdefghijkl");
  std::vector<std::string> rows = WindowText(2);
  EXPECT_EQ(rows[1].substr(2, 6), "abcde ");
  // Continuation lines start at the window's left margin.
  EXPECT_EQ(rows[2].substr(0, 8), "fghij   ");
  EXPECT_EQ(rows[3].substr(0, 8), "        ");
  // The first line starts where the drawing position was.
  ClearWindow(3);
  MoveToCell(4, 2);
  WriteHot("xy");
  EXPECT_EQ(WindowText(3)[1], "   xy              ");
}

TEST_F(Toolkit, TitleIsCentredInMessageColourAndLimitsLaterLines) {
  ClearWindow(3);
  WriteTitle("Main Menu");
  WriteHot("  @1-variable data and more");
  WriteHot("  @2-variable data");
  std::vector<std::string> rows = WindowText(3);
  EXPECT_EQ(rows[0], "     Main Menu     ");
  EXPECT_TRUE(AllOf(GlyphColours(3, 6, 1), MessageColour));
  EXPECT_EQ(rows[1], std::string(19, ' '));
  EXPECT_EQ(rows[2], "  1-variable data a");
  EXPECT_EQ(rows[3], "  2-variable data  ");
  EXPECT_EQ(TextRegion.width, 19);
  EXPECT_EQ(TextRegion.height, 1);
  EXPECT_TRUE(AllOf(GlyphColours(3, 3, 3), HiliteColour));
  EXPECT_TRUE(AllOf(GlyphColours(3, 4, 3), TextColour));
}

TEST_F(Toolkit, ClearWindowFramesThePullDownsAndForgetsTheGraph) {
  gfx::SetViewport(0, 0, MaxX, MaxY);
  gfx::SetFillStyle(1, 7);
  gfx::Bar(0, 0, MaxX, MaxY);
  HasGraph[5] = true;
  HasGraph[2] = true;
  ClearWindow(5);
  const ScreenWindowRecord& w = ScreenWindow[5];
  EXPECT_FALSE(HasGraph[5]);
  EXPECT_TRUE(HasGraph[2]);
  EXPECT_EQ(ScreenPixel(w.x1, w.y1), HiliteColour);
  EXPECT_EQ(ScreenPixel(w.x2, w.y2), HiliteColour);
  EXPECT_EQ(ScreenPixel(w.x1 + 1, w.y1 + 1), 0);
  EXPECT_EQ(ScreenPixel(w.x2 + 1, w.y1 + 5), 7);  // outside is untouched
  EXPECT_EQ(TextRegion.width, w.columns);
  EXPECT_EQ(TextRegion.height, w.rows);
  // Window 3 is cleared with the gaps around it, and has no frame.
  ClearWindow(3);
  EXPECT_EQ(ScreenPixel(1, 1), 0);
  EXPECT_EQ(ScreenPixel(SplitX - 1, MaxY - 1), 0);
  EXPECT_EQ(ScreenPixel(SplitX, 5), 7);
  EXPECT_EQ(ScreenPixel(0, 0), 7);
}

TEST_F(Toolkit, BoxesCoverTheirCells) {
  ClearWindow(2);
  const ScreenWindowRecord& w = ScreenWindow[2];
  DrawBox(2, 3, 4, 5, 9, 12);
  // Block ((c1 - 1) W, (r1 - 1) H)-(c2 W + 2M - 1, r2 H - 1).
  EXPECT_EQ(ScreenPixel(w.x1 + 8, w.y1 + 32), 12);
  EXPECT_EQ(ScreenPixel(w.x1 + 39, w.y1 + 79), 12);
  EXPECT_EQ(ScreenPixel(w.x1 + 9, w.y1 + 33), 9);
  EXPECT_EQ(ScreenPixel(w.x1 + 40, w.y1 + 50), 0);
  EXPECT_EQ(gfx::GetX(), 8 + CellMargin);
  EXPECT_EQ(gfx::GetY(), 32 + CellMargin);
  EXPECT_EQ(TextRegion.top, 3);
  EXPECT_EQ(TextRegion.left, 2);
  EXPECT_EQ(TextRegion.width, 3);
  EXPECT_EQ(TextRegion.height, 3);
  // FrameBox's top edge is one pixel higher and the inside is left alone.
  FrameBox(2, 3, 4, 5, 13);
  EXPECT_EQ(ScreenPixel(w.x1 + 8, w.y1 + 31), 13);
  EXPECT_EQ(ScreenPixel(w.x1 + 9, w.y1 + 33), 9);
  // FillCells: inside the margins, TextRegion unchanged.
  FillCells(10, 2, 11, 2, 5);
  EXPECT_EQ(ScreenPixel(w.x1 + 9 * 8 + CellMargin, w.y1 + 16 + CellMargin / 2), 5);
  EXPECT_EQ(ScreenPixel(w.x1 + 11 * 8 + CellMargin - 1, w.y1 + 32 - CellMargin / 2 - 1), 5);
  EXPECT_EQ(ScreenPixel(w.x1 + 11 * 8 + CellMargin, w.y1 + 20), 0);
  EXPECT_EQ(ScreenPixel(w.x1 + 9 * 8 + CellMargin, w.y1 + 16 + CellMargin / 2 - 1), 0);
  EXPECT_EQ(TextRegion.left, 2);
  // ClearCells wipes and leaves the text colour.
  ClearCells(2, 3, 4, 5);
  EXPECT_EQ(ScreenPixel(w.x1 + 8, w.y1 + 32), 0);
  EXPECT_EQ(gfx::GetColour(), TextColour);
}

TEST_F(Toolkit, NumberFields) {
  ClearWindow(3);
  WriteIntField(2, 5, 4, 1234567);
  WriteRealField(8, 17, 4, 10, 2, -3.14159L);
  EXPECT_EQ(WindowText(3)[3], " 1234       -3.14  ");
  WriteIntField(2, 5, 4, -7);
  EXPECT_EQ(WindowText(3)[3].substr(0, 6), " -7   ");
}

// Opens a framed box in window 2 that covers cells (c, c)-(c + 10, c + 3).
void OpenNumberedBox(int i) {
  int c = 2 + 3 * i;
  OpenPopup(2, c, c, c + 10, c + 3);
  DrawBox(c, c, c + 10, c + 3, 0, HiliteColour);
  WriteHot("box " + std::to_string(i));
}

TEST_F(Toolkit, PopupsNestSixDeepAndRestoreTheScreen) {
  ClearWindow(2);
  MoveToCell(1, 1);
  WriteHot(std::string(56 * 29, '#'));
  std::vector<uint8_t> before = ScreenCopy();
  std::vector<std::vector<uint8_t>> screens;
  for (int i = 0; i < 6; ++i) {
    screens.push_back(ScreenCopy());
    OpenNumberedBox(i);
    EXPECT_EQ(MessageNumber, 0) << i;
  }
  EXPECT_EQ(PopupStack.depth, 6);
  std::vector<uint8_t> full = ScreenCopy();
  // The seventh fails with "overflow" and leaves the screen alone.
  OpenPopup(2, 1, 1, 10, 10);
  EXPECT_EQ(MessageNumber, 38);
  EXPECT_EQ(ScreenCopy(), full);
  MessageNumber = 0;
  ClosePopup(2);  // matches the failed open: restores nothing
  EXPECT_EQ(ScreenCopy(), full);
  EXPECT_EQ(PopupStack.depth, 6);
  for (int i = 5; i >= 0; --i) {
    ClosePopup(2);
    EXPECT_EQ(ScreenCopy(), screens[i]) << i;
  }
  EXPECT_EQ(ScreenCopy(), before);
  EXPECT_EQ(PopupStack.depth, 0);
  ClosePopup(2);  // one close too many does nothing
  EXPECT_EQ(ScreenCopy(), before);
}

TEST_F(Toolkit, PopupNeedsItsPictureAndTwoThousandBytesMore) {
  ClearWindow(2);
  OpenNumberedBox(0);
  ASSERT_EQ(PopupStack.depth, 1);
  std::vector<uint8_t> oneBox = ScreenCopy();
  // The next box's picture: cells (5, 5)-(15, 8) of window 2.
  long size = gfx::ImageSize(4 * CellWidth, 4 * CellHeight, 15 * CellWidth + 2 * CellMargin,
                             8 * CellHeight + 2 * CellMargin);
  mem::Mark mark = mem::TakeMark();
  ASSERT_TRUE(mem::Allocate(mem::FreeMemory() - (size + 1999)));
  OpenPopup(2, 5, 5, 15, 8);
  EXPECT_EQ(MessageNumber, 38);
  EXPECT_EQ(PopupStack.depth, 1);
  ClosePopup(2);  // the failed one: the first box stays
  EXPECT_EQ(ScreenCopy(), oneBox);
  MessageNumber = 0;
  mem::ReleaseToMark(mark);
  ASSERT_TRUE(mem::Allocate(mem::FreeMemory() - (size + 2000)));
  OpenPopup(2, 5, 5, 15, 8);
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(PopupStack.depth, 2);
  EXPECT_EQ(mem::FreeMemory(), 2000);
  ClosePopup(2);
  EXPECT_EQ(mem::FreeMemory(), size + 2000);  // the picture is given back
  ClosePopup(2);
  EXPECT_EQ(PopupStack.depth, 0);
  mem::ReleaseToMark(mark);
}

// Reads size-2 text by sampling every other pixel of the framebuffer.
std::string ReadLargeText(int absX, int absY, int characters) {
  int w = characters * 8, h = 8;
  std::vector<uint8_t> half(w * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) half[y * w + x] = ScreenPixel(absX + 2 * x, absY + 2 * y);
  }
  screentext::PixelImage image{w, h, half.data()};
  std::string text;
  for (int i = 0; i < characters; ++i) {
    int code = screentext::DecodeGlyph(image, i * 8, 0);
    text += code == screentext::kNoMatch ? '?' : static_cast<char>(code);
  }
  return text;
}

TEST_F(Toolkit, BannerIsCentredInWindowTwoAtDoubleSize) {
  BannerVersion = 5.374L;
  ClearWindow(3);
  WriteHot("menu");
  DrawBanner("NUMBRIX");
  const ScreenWindowRecord& w = ScreenWindow[2];
  const std::string text = "NUMBRIX ver 5.37";
  int textWidth = 16 * static_cast<int>(text.size());
  int x = w.x1 + (w.width1 - textWidth) / 2;
  int y = w.y1 + (w.height1 - 16) / 2;
  EXPECT_EQ(ReadLargeText(x, y, static_cast<int>(text.size())), text);
  EXPECT_EQ(WindowText(3)[0].substr(0, 4), "menu");  // only window 2 is cleared
  // Back at size 1 afterwards.
  EXPECT_EQ(gfx::TextWidth("W"), 8);
  // A text wider than the window is not drawn at all: 20 characters of name
  // and the version make 29 large characters, 464 pixels.
  DrawBanner("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  for (int px = w.x1; px <= w.x2; ++px) ASSERT_EQ(ScreenPixel(px, y + 4), 0) << px;
}

class TwoColourToolkit : public ::testing::Test {
 protected:
  void SetUp() override {
    mem::SetBudget(mem::DefaultBudget);
    shelltest::InstallHeadless();
    shelltest::StartPass(1, 4);  // CGA 640x200, two colours
  }
  void TearDown() override { LeaveGraphics(); }
};

TEST_F(TwoColourToolkit, HotLetterIsDarkOnALightBlock) {
  ASSERT_EQ(MaxColour, 1);
  ASSERT_EQ(CellMargin, 0);
  ClearWindow(3);
  WriteHot("  @Simulations");
  EXPECT_EQ(WindowText(3)[0], "  Simulations      ");
  const ScreenWindowRecord& w = ScreenWindow[3];
  int x = w.x1 + CellX(3), y = w.y1 + CellY(1);
  int lit = 0, dark = 0;
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) (ScreenPixel(x + dx, y + dy) == 1 ? lit : dark)++;
  }
  // "S" in colour 0 on a block of colour 1: more lit pixels than dark ones.
  EXPECT_GT(lit, dark);
  EXPECT_GT(dark, 0);
  // A plain letter is lit on dark.
  int litPlain = 0;
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) litPlain += ScreenPixel(x + 8 + dx, y + dy);
  }
  EXPECT_LT(litPlain, 32);
}

}  // namespace
