// The plot frames of windows 2..9 and the mapping between plot co-ordinates
// and the pixels of the current PlotWindow.
#include "plot/plot_frame.h"

#include <cmath>

#include "formula/numlib.h"
#include "platform/x87.h"
#include "plot/pulldown.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

PlotFrameRecord PlotFrame[10];
PlotRangeRecord PlotRange;
long double PlotStep = 0;
long double PlotDensity = 1;

namespace {

constexpr uint8_t kInconsistentData = 36;

bool PositiveFinite(long double v) {
  return std::isfinite(v) && v > 0;
}

// Maps a pixel position p (in units of the window's largest coordinate max)
// to a whole pixel: -1 before the window, max + 1 beyond it, else the nearest
// pixel with halves to even. A position that is not a number (a failed
// evaluation) counts as before the window. The position is first rounded to
// an extended real, so that a build computing with wider reals puts a point
// that falls a hair beside a half-way mark on the same pixel.
int ClampedPixel(long double p, int max) {
  p = x87::Rounded(p);
  if (!(p >= 0)) return -1;
  if (p > max) return max + 1;
  return static_cast<int>(
      std::rintl(p));  // halves to even; unlike nearbyintl it keeps no FP environment
}

}  // namespace

int PlotMaxX() {
  return ScreenWindow[PlotWindow].width1;
}
int PlotMaxY() {
  return ScreenWindow[PlotWindow].height1;
}

void InitPlotWindow() {
  PlotDensity = 1;
}

void ResetPlotFrames() {
  ClosePullDownWindows();
  for (int w = 9; w >= 2; --w) {
    PlotWindow = w;
    PlotFrame[w] = PlotFrameRecord{};
    PlotFrame[w].AspectFactor = AspectRatio;
    UpdatePlotFrame();
  }
}

void UpdatePlotFrame() {
  SelectWindow(PlotWindow);
  PlotFrameRecord& f = PlotFrame[PlotWindow];
  long double maxX = PlotMaxX(), maxY = PlotMaxY();
  f.VerticalHalfWidth = maxY * f.AspectFactor * f.HalfWidth / maxX;
  PlotRange.XMin = f.Centre.x - f.HalfWidth;
  PlotRange.XMax = f.Centre.x + f.HalfWidth;
  PlotRange.YMin = f.Centre.y - f.VerticalHalfWidth;
  PlotRange.YMax = f.Centre.y + f.VerticalHalfWidth;
  PlotStep = 2 * f.HalfWidth / (maxX * PlotDensity);
  PlotTolerance = 1.1L * PlotStep;
}

void SetPlotFrame(long double centreX, long double centreY, long double halfWidth) {
  if (!PositiveFinite(halfWidth) || !std::isfinite(centreX) || !std::isfinite(centreY)) {
    MessageNumber = kInconsistentData;
    UpdatePlotFrame();
    return;
  }
  PlotFrameRecord& f = PlotFrame[PlotWindow];
  f.Centre = {centreX, centreY};
  f.HalfWidth = halfWidth;
  UpdatePlotFrame();
}

void SetPlotFrameFromRange() {
  const PlotRangeRecord r = PlotRange;
  long double width = r.XMax - r.XMin, height = r.YMax - r.YMin;
  long double cx = (r.XMin + r.XMax) / 2, cy = (r.YMin + r.YMax) / 2;
  long double aspect = (height / width) * PlotMaxX() / PlotMaxY();
  // Both extents must be positive and every derived figure finite, or the
  // mapping below would divide by zero or produce no number at all.
  if (!PositiveFinite(width) || !PositiveFinite(height) || !std::isfinite(cx) ||
      !std::isfinite(cy) || !PositiveFinite(aspect)) {
    MessageNumber = kInconsistentData;
    UpdatePlotFrame();
    return;
  }
  PlotFrameRecord& f = PlotFrame[PlotWindow];
  f.Centre = {cx, cy};
  f.HalfWidth = width / 2;
  f.AspectFactor = aspect;
  UpdatePlotFrame();
}

int ColumnOf(long double x) {
  int maxX = PlotMaxX();
  return ClampedPixel((x - PlotRange.XMin) * maxX / (PlotRange.XMax - PlotRange.XMin), maxX);
}

int RowOf(long double y) {
  int maxY = PlotMaxY();
  return ClampedPixel((PlotRange.YMax - y) * maxY / (PlotRange.YMax - PlotRange.YMin), maxY);
}

long double XOfColumn(int column) {
  return PlotRange.XMin + column * (PlotRange.XMax - PlotRange.XMin) / PlotMaxX();
}

bool InsidePlotFrame(WorldPoint p) {
  const PlotFrameRecord& f = PlotFrame[PlotWindow];
  return std::fabs(p.x - f.Centre.x) < f.HalfWidth &&
         std::fabs(p.y - f.Centre.y) < f.VerticalHalfWidth;
}
