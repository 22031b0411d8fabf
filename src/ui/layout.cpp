// Display metrics of the running mode and the division of the screen into the
// numbered windows.
#include "ui/layout.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "platform/random.h"

ScreenWindowRecord ScreenWindow[10];
int PlotWindow = 2;

int DeviceChoice = 0, ModeChoice = 0;
int DisplayCode = 0;
int MaxX = 0, MaxY = 0, MaxColour = 0;
int CellWidth = 8, CellHeight = 8, CellMargin = 0, GapX = 6, GapY = 4;
bool PaletteCapable = false, Is8514 = false, ExtendedGlyphs = true;
long double AspectRatio = 1;
int TextColour = 1, HiliteColour = 1, MessageColour = 1, DrawingColour = 1;
int PullDownCount = 0;
int SplitX = 0, SplitY = 0;
long PullDownPictureSize = 0, AnimationPictureSize = 0;

namespace {

bool CodeIn(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The remainder of a by b, never negative.
int Mod(int a, int b) {
  return ((a % b) + b) % b;
}

// The default colours depend only on the number of colours of the mode.
void SetDefaultColours() {
  TextColour = MaxColour;
  if (MaxColour > 14) {
    HiliteColour = 10 + static_cast<int>(rnd::UniformInt(4));
    MessageColour = 14;
  } else if (MaxColour >= 3) {
    HiliteColour = 1;
    MessageColour = 2;
  } else {
    HiliteColour = MaxColour;
    MessageColour = MaxColour;
  }
  DrawingColour = HiliteColour;
}

void SetWindow(int w, int x1, int y1, int x2, int y2, int cx1, int cy1, int cx2, int cy2) {
  ScreenWindowRecord& s = ScreenWindow[w];
  s.number = w;
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = x2;
  s.y2 = y2;
  s.clearX1 = cx1;
  s.clearY1 = cy1;
  s.clearX2 = cx2;
  s.clearY2 = cy2;
  s.columns = (x2 - x1 + 1 - CellMargin) / CellWidth;
  s.rows = (y2 - y1 + 1) / CellHeight;
  s.width1 = x2 - x1;
  s.height1 = y2 - y1;
}

// A pull-down or animation window: its clear rectangle lies 1 pixel inside.
void SetInnerWindow(int w, int x1, int y1, int x2, int y2) {
  SetWindow(w, x1, y1, x2, y2, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
}

// Window 9 is about square on the monitor: k pixels wide and k / aspect high,
// with the height rounded down to a multiple of 8 (less one).
void LayOutAnimationWindow(int left) {
  int k = MaxColour >= 15 ? 127 : 255;
  int ah = static_cast<int>(std::lround(static_cast<double>(k / AspectRatio)));
  ah = ah - Mod(ah, 8) - 1;
  int aw = std::min(k, ScreenWindow[2].width1);
  ah = std::min(ah, ScreenWindow[2].height1);
  SetInnerWindow(9, left, GapY, left + aw, GapY + ah);
}

}  // namespace

int CellMarginFor(int code) {
  if (CodeIn(code, {19, 25, 33, 42, 55, 60})) return 3;
  if (CodeIn(code, {17, 36, 53, 56})) return 4;
  if (code == 37) return 8;
  return 0;
}

int GapYFor(int code) {
  if (CodeIn(code, {42, 60})) return 6;
  if (CodeIn(code, {19, 25, 33, 55})) return 7;
  if (CodeIn(code, {17, 36, 37, 53, 56})) return 8;
  return 4;
}

bool PaletteCapableFor(int code) {
  return CodeIn(code, {18, 19, 24, 54, 55, 56});
}

void DeriveDisplayMetrics() {
  const gfx::DisplayMode& mode = gfx::CurrentMode();
  Is8514 = mode.device == 6;
  MaxX = gfx::MaxX();
  MaxY = gfx::MaxY();
  MaxColour = gfx::MaxColour();
  AspectRatio = (MaxX + 1) * 0.72L / (MaxY + 1);
  GapX = 6;
  DisplayCode = mode.device * 6 + mode.mode;
  PaletteCapable = PaletteCapableFor(DisplayCode);
  CellMargin = CellMarginFor(DisplayCode);
  GapY = GapYFor(DisplayCode);
  SetDefaultColours();
  gfx::SetTextStyle(gfx::Direction::Horizontal, 1);
  gfx::SetTextJustify(gfx::HJustify::Left, gfx::VJustify::Top);
  CellWidth = gfx::TextWidth("W");
  CellHeight = gfx::TextHeight("H") + 2 * CellMargin;
  // Our font has a picture for every one of the 256 codes.
  ExtendedGlyphs = true;
}

void ComputeLayout() {
  SplitY = MaxY;
  SplitX = 2 * CellMargin + 2 * GapX + 19 * CellWidth;

  // The plot area's width and height are multiples of 8 pixels, and so are
  // the quarters' (hw, hh).
  int left = SplitX + GapX;
  int right = MaxX - GapX;
  right -= Mod(right + 1 - left, 8);
  int hw = (right + 1 - left) / 2;
  hw -= Mod(hw, 8);
  int bottom = SplitY - GapY;
  bottom -= Mod(bottom + 1 - GapY, 8);
  int hh = (bottom + 1 - GapY) / 2;
  hh -= Mod(hh, 8);

  SetWindow(0, 0, 0, MaxX, MaxY, 1, 1, MaxX - 1, MaxY - 1);
  SetWindow(1, 0, 0, MaxX, MaxY, 1, 1, MaxX - 1, MaxY - 1);
  SetWindow(2, left, GapY, right, bottom, SplitX + 1, 1, MaxX - 1, SplitY - 1);
  SetWindow(3, GapX, GapY, SplitX - GapX, bottom, 1, 1, SplitX - 1, SplitY - 1);
  SetWindow(4, GapX, SplitY + GapY, right, MaxY - GapY, 1, SplitY + 1, MaxX - 1, MaxY - 1);
  SetInnerWindow(5, left, GapY, left + hw - 1, GapY + hh - 1);
  SetInnerWindow(6, right + 1 - hw, GapY, right, GapY + hh - 1);
  SetInnerWindow(7, left, bottom + 1 - hh, left + hw - 1, bottom);
  SetInnerWindow(8, right + 1 - hw, bottom + 1 - hh, right, bottom);
  LayOutAnimationWindow(left);
  ScreenWindow[0].number = 1;

  const ScreenWindowRecord& w5 = ScreenWindow[5];
  const ScreenWindowRecord& w9 = ScreenWindow[9];
  PullDownPictureSize = gfx::ImageSize(0, 0, w5.width1, w5.height1);
  AnimationPictureSize = gfx::ImageSize(0, 0, w9.width1, w9.height1);
}
