// The window's size for a mode: a whole multiple of its 4:3 picture.
#include "platform/window_size.h"

#include <algorithm>
#include <cstdint>

namespace platform {

WindowSize FourByThreePicture(int modeWidth) {
  return {modeWidth, static_cast<int>(int64_t{modeWidth} * 3 / 4)};
}

WindowSize ChooseWindowSize(WindowSize picture, WindowSize usable) {
  if (picture.width <= 0 || picture.height <= 0) return picture;
  if (usable.width <= 0 || usable.height <= 0) return picture;
  const int scale = std::min(usable.width / picture.width, usable.height / picture.height);
  if (scale >= 1) return {picture.width * scale, picture.height * scale};
  // A picture larger than the desktop (1024 x 768 on a small screen): the
  // largest size of the same shape that fits.
  WindowSize fit = usable;
  if (int64_t{usable.width} * picture.height > int64_t{usable.height} * picture.width) {
    fit.width = static_cast<int>(int64_t{usable.height} * picture.width / picture.height);
  } else {
    fit.height = static_cast<int>(int64_t{usable.width} * picture.height / picture.width);
  }
  return {std::max(fit.width, 1), std::max(fit.height, 1)};
}

PictureRect FitFourByThree(int outWidth, int outHeight) {
  PictureRect r;
  if (int64_t{outWidth} * 3 > int64_t{outHeight} * 4) {  // wider than 4:3: bars left and right
    r.height = outHeight;
    r.width = static_cast<int>(int64_t{outHeight} * 4 / 3);
  } else {
    r.width = outWidth;
    r.height = static_cast<int>(int64_t{outWidth} * 3 / 4);
  }
  r.x = (outWidth - r.width) / 2;
  r.y = (outHeight - r.height) / 2;
  return r;
}

}  // namespace platform
