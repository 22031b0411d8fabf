// Graphics device choice, display metrics, default colours and the table of
// numbered screen windows that every other part draws into.
#pragma once

#include <cstdint>

// One numbered screen rectangle. Co-ordinates are absolute pixels.
struct ScreenWindowRecord {
  int number = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;                      // outer rectangle (clipping)
  int clearX1 = 0, clearY1 = 0, clearX2 = 0, clearY2 = 0;  // wiped by ClearWindow
  int columns = 0, rows = 0;                               // character cells
  int width1 = 0, height1 = 0;                             // width - 1, height - 1
};

// 1 whole screen, 2 plot area, 3 left column, 4 bottom strip, 5..8 quarters of
// the plot area, 9 animation area; 0 is the copy of the selected window.
extern ScreenWindowRecord ScreenWindow[10];

// The left column holds the menus and, on its last row, the message line.
constexpr int MenuWindow = 3;
constexpr int MessageWindow = 3;
// The window that holds the current graph: 2 or one of the pull-downs 5..8.
extern int PlotWindow;

// 0 = detect automatically, else a device number of the device question.
extern int DeviceChoice, ModeChoice;
// device number * 6 + mode number of the mode actually running.
extern int DisplayCode;
extern int MaxX, MaxY, MaxColour;
extern int CellWidth, CellHeight, CellMargin, GapX, GapY;
extern bool PaletteCapable;      // 16-colour EGA and VGA modes: the settings load the palette
extern bool Is8514;              // IBM 8514: the colour menu leaves the palette alone
extern bool ExtendedGlyphs;      // the font has pictures for codes 128..255
extern long double AspectRatio;  // (MaxX + 1) * 0.72 / (MaxY + 1)
extern int TextColour, HiliteColour, MessageColour, DrawingColour;
extern int PullDownCount;  // 0..4 pull-down windows of this graphics pass

// Where the frame divides the screen: the left column ends at SplitX; there
// is no bottom strip, so SplitY is MaxY.
extern int SplitX, SplitY;
// Picture sizes in bytes of window 5 (every pull-down window uses it) and of
// window 9 (shown as "Animation" by the Sizes display).
extern long PullDownPictureSize, AnimationPictureSize;

// The cell metrics, palette capability and gaps of a display code.
int CellMarginFor(int displayCode);
int GapYFor(int displayCode);
bool PaletteCapableFor(int displayCode);

// Sets every display metric and the default colours from the graphics mode
// that is open (gfx::CurrentMode, MaxX/MaxY/MaxColour, the 8x8 font).
void DeriveDisplayMetrics();
// Fills ScreenWindow[1..9] and the picture sizes from the display metrics.
void ComputeLayout();
