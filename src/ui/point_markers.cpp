// Building the point-marker pictures of a graphics pass.
#include "ui/point_markers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/memory.h"
#include "ui/layout.h"
#include "ui/toolkit.h"

namespace {

using ShapeSet = std::array<gfx::Picture, PointMarkerShapes>;
std::vector<ShapeSet> markers;  // index = colour; 0 unused
int markerN = 4;                // the marker is n + 1 pixels high

// Both ends are inclusive. Colour 0 is the background, so erasing the middle of a rectangle's side
// opens that side and leaves its corners standing.
void ErasePixels(int x1, int x2, int y1, int y2) {
  for (int x = x1; x <= x2; ++x)
    for (int y = y1; y <= y2; ++y) gfx::PutPixel(x, y, 0);
}

// Draws shape 0..11 in the current colour on a cleared block at (0, 0).
void DrawShape(int shape, int n) {
  int c = n / 2;  // centre row
  switch (shape) {
    case 0:
      gfx::Bar(0, 0, 4, n);
      break;
    case 1:
      gfx::Rectangle(0, 0, 4, n);
      // Opens the right side between the corners: rows 1 to 3 when n is 4, only row 1 when n is 2.
      ErasePixels(4, 4, 1, n - 1);
      break;
    case 2:
      gfx::Rectangle(0, 0, 4, n);
      break;
    case 3:
      gfx::Line(0, c, 4, c);
      gfx::Line(2, 0, 2, n);
      break;
    case 4:
      gfx::Line(0, 0, 4, n);
      gfx::Line(4, 0, 0, n);
      break;
    case 5:
      gfx::Rectangle(0, 0, 4, n);
      ErasePixels(1, 3, 0, 0);
      break;
    case 6:
      gfx::Rectangle(0, 0, 4, n);
      ErasePixels(1, 3, n, n);
      break;
    case 7:
      gfx::Rectangle(0, 0, 4, n);
      ErasePixels(0, 0, 1, n - 1);
      break;
    case 8:
      // Shapes 8 to 11 are triangles pointing left, right, down and up.
      gfx::Line(0, c, 4, 0);
      gfx::Line(0, c, 4, n);
      gfx::Line(4, 0, 4, n);
      break;
    case 9:
      gfx::Line(4, c, 0, n);
      gfx::Line(4, c, 0, 0);
      gfx::Line(0, 0, 0, n);
      break;
    case 10:
      gfx::Line(2, n, 4, 0);
      gfx::Line(2, n, 0, 0);
      gfx::Line(0, 0, 4, 0);
      break;
    case 11:
      gfx::Line(2, 0, 0, n);
      gfx::Line(2, 0, 4, n);
      gfx::Line(0, n, 4, n);
      break;
    default:
      break;
  }
}

}  // namespace

int PointMarkerHeight() {
  return markerN + 1;
}
int PointMarkerCentreY() {
  return markerN / 2;
}

void BuildPointMarkers() {
  const ScreenWindowRecord& plot = ScreenWindow[2];
  markerN = plot.y2 - plot.y1 >= 200 ? 4 : 2;
  // One extra element lets a colour index its set directly. Replacing the sets ends the life of
  // the old pictures, so a reference from PointMarker must not be kept across a rebuild.
  markers.assign(static_cast<size_t>(MaxColour) + 1, ShapeSet{});
  SelectWindow(1);
  gfx::SetWriteMode(gfx::WriteMode::Copy);
  for (int colour = 1; colour <= MaxColour; ++colour) {
    for (int shape = 0; shape < PointMarkerShapes; ++shape) {
      // Wipes the previous shape first, or its pixels would be captured with the next one. The
      // fill then takes the drawing colour because shape 0 is a filled bar, not lines.
      gfx::SetFillStyle(1, 0);
      gfx::Bar(0, 0, 4, markerN);
      gfx::SetColour(colour);
      gfx::SetFillStyle(1, colour);
      DrawShape(shape, markerN);
      mem::Allocate(gfx::ImageSize(0, 0, 4, markerN));
      gfx::GetImage(0, 0, 4, markerN, markers[colour][shape]);
    }
  }
  gfx::SetFillStyle(1, 0);
  gfx::Bar(0, 0, 4, markerN);
  gfx::SetColour(TextColour);
}

const gfx::Picture& PointMarker(int index, int colour) {
  static const gfx::Picture kNone;
  // Without a set for colour 1 the clamp below would have its upper bound under its lower one,
  // which std::clamp does not allow.
  if (markers.size() < 2) return kNone;
  index = std::clamp(index, 0, PointMarkerCount - 1);
  colour = std::clamp(colour, 1, static_cast<int>(markers.size()) - 1);
  // Indices 12 to 20 reuse shapes 0 to 8: 25 is clamped to 20 and gives shape 8.
  return markers[colour][index >= PointMarkerShapes ? index - PointMarkerShapes : index];
}
