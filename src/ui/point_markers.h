// The point markers of scatter plots: 21 small shapes (12 distinct pictures)
// in every drawing colour, made at each graphics pass as pictures that
// include their colour-0 background.
#pragma once

#include "platform/graphics.h"

constexpr int PointMarkerCount = 21;   // indices 0..20; 12 + k is shape k
constexpr int PointMarkerShapes = 12;  // distinct pictures per colour
constexpr int PointMarkerWidth = 5;    // pixels, x 0..4

// The marker height n + 1 of this graphics pass: n is 4 when ScreenWindow 2 is
// at least 201 pixels high, else 2. The centre is (2, n div 2).
int PointMarkerHeight();
int PointMarkerCentreY();

// Draws every shape in every colour 1..MaxColour and captures it; the pictures
// belong to the graphics pass. Draws at the screen's top-left corner, so it
// runs before the screen frame is drawn.
void BuildPointMarkers();
// The picture of marker index (0..20) in colour (1..MaxColour); indices and
// colours outside those ranges give the nearest one that exists.
const gfx::Picture& PointMarker(int index, int colour);
