// Lines, dots, labels, circles and axes drawn through the PlotWindow's frame.
#include "plot/plot_draw.h"

#include <cmath>
#include <numbers>

#include "platform/graphics.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

int BigLabelSize = 1;

namespace {

constexpr uint8_t kTicksChanged = 7, kOverflow = 38;
constexpr int kMostTickIntervals = 60;
constexpr long double kLargestTickIndex = 2147483647.0L;

// The first and last tick index of an axis from lo to hi with spacing t, each
// cut toward zero; false when either does not fit in 32 bits.
bool TickIndices(long double lo, long double hi, long double t, long& first, long& last) {
  long double a = std::trunc(lo / t), b = std::trunc(hi / t);
  if (!(std::fabs(a) <= kLargestTickIndex) || !(std::fabs(b) <= kLargestTickIndex)) return false;
  first = static_cast<long>(a);
  last = static_cast<long>(b);
  return true;
}

// Grows a tick spacing by factors of ten until the axis of half-width h has
// at most 60 intervals. A spacing that is no positive number becomes 1 first.
void LimitTicks(long double h, long double& t) {
  if (!(t > 0) || !std::isfinite(t)) t = 1;
  long double n = 2 * h / t;
  while (n > kMostTickIntervals) {
    MessageNumber = kTicksChanged;
    t *= 10;
    // An interval count too large for a number is counted again from the new
    // spacing, so the loop ends even then.
    n = std::isfinite(n) ? n / 10 : 2 * h / t;
  }
}

}  // namespace

void DrawPlotLine(WorldPoint p1, WorldPoint p2) {
  gfx::Line(ColumnOf(p1.x), RowOf(p1.y), ColumnOf(p2.x), RowOf(p2.y));
}

void PlotDot(WorldPoint p) {
  gfx::PutPixel(ColumnOf(p.x), RowOf(p.y), DrawingColour);
}

void DrawPlotLabel(const std::string& text, WorldPoint p, int colour, int hj, int vj) {
  gfx::SetTextStyle(gfx::Direction::Horizontal, BigLabelSize);
  int tw = gfx::TextWidth(text) / 2 + 1, th = gfx::TextHeight(text) / 2 + 1;
  int c = ColumnOf(p.x), r = RowOf(p.y);
  int x1 = c - hj * tw, y1 = r - (2 - vj) * th - 1;
  int x2 = x1 + 2 * tw, y2 = y1 + 2 * th;
  if (x1 > -1 && y1 > -1 && x2 <= PlotMaxX() && y2 <= PlotMaxY()) {
    gfx::SetFillStyle(1, 0);
    gfx::Bar(x1, y1, x2, y2);
    gfx::SetColour(colour);
    gfx::SetTextJustify(static_cast<gfx::HJustify>(hj), static_cast<gfx::VJustify>(vj));
    gfx::OutTextXY(c, r, text);
  }
  gfx::SetTextJustify(gfx::HJustify::Left, gfx::VJustify::Top);
  gfx::SetTextStyle(gfx::Direction::Horizontal, 1);
}

void DrawPlotAxes() {
  PlotFrameRecord& f = PlotFrame[PlotWindow];
  const PlotRangeRecord& r = PlotRange;
  long double h = f.HalfWidth, v = f.VerticalHalfWidth;
  gfx::SetColour(MessageColour);
  DrawPlotLine({r.XMin + 0.001L * h, 0}, {r.XMax - 0.001L * h, 0});
  DrawPlotLine({0, r.YMin + 0.001L * v}, {0, r.YMax - 0.001L * v});

  LimitTicks(h, f.TickX);
  LimitTicks(v, f.TickY);
  long firstX = 0, lastX = 0, firstY = 0, lastY = 0;
  bool fits = TickIndices(r.XMin, r.XMax, f.TickX, firstX, lastX);
  fits = TickIndices(r.YMin, r.YMax, f.TickY, firstY, lastY) && fits;
  if (!fits) {
    MessageNumber = kOverflow;
  } else {
    for (long k = firstX; k <= lastX; ++k) {
      if (k == 0) continue;
      long double x = k * f.TickX;
      DrawPlotLine({x, 0.02L * v}, {x, -0.02L * v});
    }
    for (long k = firstY; k <= lastY; ++k) {
      if (k == 0) continue;
      long double y = k * f.TickY;
      DrawPlotLine({0.02L * h, y}, {-0.02L * h, y});
    }
  }
  HasGraph[PlotWindow] = true;
  gfx::SetColour(TextColour);
}

long CircleSides(long double r) {
  long double n = std::trunc(r * 1000 * PlotDensity / PlotFrame[PlotWindow].HalfWidth);
  if (!(n >= 1)) return 0;
  return n > MaxCircleSides ? MaxCircleSides : static_cast<long>(n);
}

void DrawPlotCircle(WorldPoint centre, long double r, int colour) {
  gfx::SetColour(colour);
  SelectWindow(PlotWindow);
  long n = CircleSides(r);
  if (n == 0) return;
  long double angle = 2 * std::numbers::pi_v<long double> / n;
  long double cosA = std::cos(angle), sinA = std::sin(angle);
  long double dx = r, dy = 0;  // offset of p from the centre
  WorldPoint previous{};
  bool joined = false;
  for (long k = 0; k <= n; ++k) {
    WorldPoint p{centre.x + dx, centre.y + dy};
    if (InsidePlotFrame(p)) {
      if (joined) DrawPlotLine(previous, p);
      previous = p;
      joined = true;
    } else {
      joined = false;
    }
    long double turnedX = dx * cosA - dy * sinA;
    dy = dx * sinA + dy * cosA;
    dx = turnedX;
  }
}
