// Graphics device choice, display metrics, default colours and the table of
// numbered screen windows that every other part draws into.
#pragma once

#include <cstdint>

// One numbered screen rectangle. Co-ordinates are absolute pixels.
struct ScreenWindowRecord {
  int number = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;                  // outer rectangle (clipping)
  int clearX1 = 0, clearY1 = 0, clearX2 = 0, clearY2 = 0;  // wiped by ClearWindow
  int columns = 0, rows = 0;                           // character cells
  int width1 = 0, height1 = 0;                         // width - 1, height - 1
};

// 1 whole screen, 2 plot area, 3 left column, 4 bottom strip, 5..8 quarters of
// the plot area, 9 animation area; 0 is the copy of the selected window.
extern ScreenWindowRecord ScreenWindow[10];

extern int DeviceChoice, ModeChoice, DisplayCode;
extern int MaxX, MaxY, MaxColour;
extern int CellWidth, CellHeight, CellMargin, GapX, GapY;
extern bool PaletteCapable, Is8514, ExtendedGlyphs;
extern long double AspectRatio;
extern int TextColour, HiliteColour, MessageColour, DrawingColour;
extern int PullDownCount;

// Fills ScreenWindow[1..9] from the display metrics above.
void ComputeLayout();
