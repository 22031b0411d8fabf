// The size the window opens at for a display mode: the mode's picture at
// 4:3 (non-square pixels corrected, as a monitor showed them) in the largest
// whole multiple that fits the desktop's usable area, so every screen pixel
// becomes the same number of window pixels across.
#pragma once

namespace platform {

struct WindowSize {
  int width = 0, height = 0;
};

// The 4:3 picture of a mode that is modeWidth pixels wide: modeWidth by three
// quarters of it (640 x 480 for 640 x 350, 320 x 240 for 320 x 200).
WindowSize FourByThreePicture(int modeWidth);

// The largest k x picture (k = 1, 2, ...) that fits in usable; when not even
// one picture fits, the largest 4:3 size that does (at least 1 x 1). An
// unknown usable area (0 or less) gives the picture itself.
WindowSize ChooseWindowSize(WindowSize picture, WindowSize usable);

// The largest 4:3 rectangle centred in an area of outWidth x outHeight pixels
// (where the window shows the picture; the rest is black).
struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
};
PictureRect FitFourByThree(int outWidth, int outHeight);

}  // namespace platform
