// A picture of the plot window for a worksheet (Alt-P): the PlotWindow's
// pixels alone, black ink on white paper, the graph's colours kept, enlarged
// by a whole multiple across and to the display's 4:3 shape down, saved as a
// numbered PNG beside the screenshots (platform/picture_file.h).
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

// The whole multiple the picture is enlarged by across a window `width`
// pixels wide: 3, or more for a narrow window, so that the picture is at
// least 1200 pixels wide (4 inches at 300 dots per inch).
int PictureScale(int width);

// The PlotWindow as such a picture, recorded at 300 dots per inch.
platform::IndexedPicture PlotWindowPicture();

// Alt-P: saves PlotWindowPicture; the message line names the file ("saved
// plot-001.png") or says "cannot save picture".
void SavePlotPicture();
