// The pull-down windows: four quarter-size plot windows (5..8) laid over the
// plot area with F1..F4 and put back with Ctrl-F1..Ctrl-F4, each keeping its
// own frame and picture while it is closed.
#pragma once

#include <cstdint>

#include "ui/pulldown_pictures.h"

// Marks every pull-down window closed (a new graphics pass has drawn its
// screen afresh and prepared new pictures).
void ClosePullDownWindows();
// F1..F4 open window 5..8 (or only make it the PlotWindow when it is open);
// Ctrl-F1..Ctrl-F4 close it, and the PlotWindow becomes the highest window
// still open, or 2. Keys of windows without a prepared picture do nothing.
void PullDownWindowKey(uint8_t key);
