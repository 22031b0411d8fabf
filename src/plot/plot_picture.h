// A picture of the plot window for a worksheet (Alt-P): the PlotWindow's
// pixels alone, black ink on white paper, the graph's colours kept, each
// screen pixel a block of whole numbers of picture pixels in the display's
// 4:3 shape, saved as a numbered PNG beside the screenshots
// (platform/picture_file.h).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/picture_file.h"

// A screen colour as it is printed on white: unchanged when it stands out
// against white by at least the contrast of 3 to 1 that guidelines ask of
// graphics, otherwise darkened to that contrast with its hue kept (yellow
// becomes olive, light green green).
uint32_t InkOnWhite(uint32_t rgb);

// The colour of each palette index in the picture: the background (colour 0,
// and any colour that looks like it) white, TextColour black, the others by
// InkOnWhite.
std::vector<uint32_t> WorksheetPalette();

// Each screen pixel becomes a block of `across` x `down` picture pixels, both
// whole numbers of at least 3.
struct PictureBlock {
  int across = 0, down = 0;
};

// The block for a plot window `windowWidth` pixels wide on a screen of
// screenWidth x screenHeight pixels, which is shown as a 4:3 picture: down /
// across as near the shape of a pixel there (3 W / 4 H) as blocks of at most
// 5 across allow (640 x 200: 5 x 12, 320 x 200: 5 x 6, square pixels 1 x 1),
// then the smallest whole multiple of it with both sides at least 3 and the
// picture at least 1200 pixels wide (4 inches at 300 dots per inch).
PictureBlock PictureScale(int windowWidth, int screenWidth, int screenHeight);

// The PlotWindow as such a picture, recorded at 300 dots per inch.
platform::IndexedPicture PlotWindowPicture();

// Alt-P: saves PlotWindowPicture; the message line names the file ("saved
// plot-001.png") or says "cannot save picture".
void SavePlotPicture();
