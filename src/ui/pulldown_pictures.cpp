// Keeping the pull-down windows' pictures true to the screen while larger
// windows are cleared over them.
#include "ui/pulldown_pictures.h"

#include <utility>

#include "platform/graphics.h"
#include "ui/graphics_start.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

bool PullDownOpen[10] = {};
bool PullDownCovered[10] = {};

namespace {

constexpr int kFirstPullDown = 5, kLastPullDown = 8;

// Whether the window's clear rectangle reaches into the pull-down's outer one.
bool Reaches(const ScreenWindowRecord& w, const ScreenWindowRecord& pullDown) {
  return w.clearX1 <= pullDown.x2 && w.clearX2 >= pullDown.x1 && w.clearY1 <= pullDown.y2 &&
         w.clearY2 >= pullDown.y1;
}

}  // namespace

void ExchangePullDownPicture(int window) {
  const ScreenWindowRecord& w = ScreenWindow[window];
  gfx::GetImage(0, 0, w.width1, w.height1, PullDownSparePicture);
  gfx::PutImage(0, 0, PullDownPictures[window], gfx::WriteMode::Copy);
  std::swap(PullDownSparePicture, PullDownPictures[window]);
}

void DrawPullDownFrame(int window) {
  const int colour = gfx::GetColour();
  gfx::SetColour(HiliteColour);
  gfx::Rectangle(0, 0, ScreenWindow[window].width1, ScreenWindow[window].height1);
  gfx::SetColour(colour);
}

void CoverPullDowns(int window) {
  for (int k = kFirstPullDown; k <= kLastPullDown; ++k) {
    if (k == window || !PullDownOpen[k] || PullDownCovered[k]) continue;
    const ScreenWindowRecord& p = ScreenWindow[k];
    if (!Reaches(ScreenWindow[window], p)) continue;
    // What is under the window is about to be cleared: the buffer keeps the
    // window's own picture instead, for when it comes back.
    gfx::SetViewport(p.x1, p.y1, p.x2, p.y2);
    gfx::GetImage(0, 0, p.width1, p.height1, PullDownPictures[k]);
    PullDownCovered[k] = true;
  }
}

void UncoverPullDown(int window) {
  if (window < kFirstPullDown || window > kLastPullDown || !PullDownCovered[window]) return;
  SelectWindow(window);
  ExchangePullDownPicture(window);
  DrawPullDownFrame(window);
  PullDownCovered[window] = false;
}
