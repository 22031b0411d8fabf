// Opening and closing the pull-down windows by exchanging pictures: while a
// window is closed its buffer keeps the window's own picture, while it is open
// the buffer keeps the screen under it.
#include "plot/pulldown.h"

#include "platform/graphics.h"
#include "plot/plot_frame.h"
#include "ui/graphics_start.h"
#include "ui/layout.h"
#include "ui/pulldown_pictures.h"
#include "ui/toolkit.h"

namespace {

constexpr int kFirstPullDown = 5, kLastPullDown = 8;

// An F-key for a window that is open only makes it the PlotWindow, and brings
// it back on top when a larger window has hidden it.
void OpenPullDown(int window) {
  PlotWindow = window;
  UpdatePlotFrame();
  if (PullDownOpen[window]) {
    UncoverPullDown(window);
    return;
  }
  ExchangePullDownPicture(window);
  DrawPullDownFrame(window);
  gfx::SetColour(TextColour);
  PullDownOpen[window] = true;
}

// A hidden window leaves the screen as it is: what hid it is what it covers
// now, and its buffer already holds its picture for the next opening.
void ClosePullDown(int window) {
  if (!PullDownOpen[window]) return;
  if (PullDownCovered[window]) {
    PullDownCovered[window] = false;
  } else {
    SelectWindow(window);
    ExchangePullDownPicture(window);
  }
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
  for (bool& covered : PullDownCovered) covered = false;
}

void PullDownWindowKey(uint8_t key) {
  if (!PullDownKeys.Contains(key)) return;
  if (key >= KeyF1 && key <= KeyF4) OpenPullDown(key - KeyF1 + kFirstPullDown);
  if (key >= KeyCtrlF1 && key <= KeyCtrlF4) ClosePullDown(key - KeyCtrlF1 + kFirstPullDown);
}
