// Opening and closing the pull-down windows by exchanging pictures: while a
// window is closed its buffer keeps the window's own picture, while it is open
// the buffer keeps the screen under it.
#include "plot/pulldown.h"

#include <utility>

#include "platform/graphics.h"
#include "plot/plot_frame.h"
#include "ui/graphics_start.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

bool PullDownOpen[10] = {};

namespace {

constexpr int kFirstPullDown = 5, kLastPullDown = 8;

// Saves the selected window's screen into the spare buffer, puts the window's
// buffer on the screen and lets the two buffers change places.
void ExchangePicture(int window) {
  const ScreenWindowRecord& w = ScreenWindow[window];
  gfx::GetImage(0, 0, w.width1, w.height1, PullDownSparePicture);
  gfx::PutImage(0, 0, PullDownPictures[window], gfx::WriteMode::Copy);
  std::swap(PullDownSparePicture, PullDownPictures[window]);
}

void OpenPullDown(int window) {
  PlotWindow = window;
  UpdatePlotFrame();
  if (PullDownOpen[window]) return;
  ExchangePicture(window);
  gfx::SetColour(HiliteColour);
  gfx::Rectangle(0, 0, ScreenWindow[window].width1, ScreenWindow[window].height1);
  gfx::SetColour(TextColour);
  PullDownOpen[window] = true;
}

void ClosePullDown(int window) {
  if (!PullDownOpen[window]) return;
  SelectWindow(window);
  ExchangePicture(window);
  PullDownOpen[window] = false;
  PlotWindow = 2;
  for (int w = kFirstPullDown; w <= kLastPullDown; ++w) {
    if (PullDownOpen[w]) PlotWindow = w;
  }
  UpdatePlotFrame();
}

}  // namespace

void ClosePullDownWindows() {
  for (bool& open : PullDownOpen) open = false;
}

void PullDownWindowKey(uint8_t key) {
  if (!PullDownKeys.Contains(key)) return;
  if (key >= KeyF1 && key <= KeyF4) OpenPullDown(key - KeyF1 + kFirstPullDown);
  if (key >= KeyCtrlF1 && key <= KeyCtrlF4) ClosePullDown(key - KeyCtrlF1 + kFirstPullDown);
}
