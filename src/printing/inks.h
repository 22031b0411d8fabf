// Inks of a graph print: how many inks the colour planes give, their names,
// which ink each screen colour prints in (InkAssociation), the dither patterns
// that shade the six inks of one plane, and the screen picture turned into
// inks, which both printer protocols encode.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int MaxColourPlanes = 4;

// Colour planes of the current print (1..the printer type's maximum).
extern int ColourPlanes;
// The ink for each screen colour 0..15.
extern std::array<uint8_t, 16> InkAssociation;

// 1 plane: inks 0..5; 2 planes: 0..3; 3: 0..7; 4: 0..15.
int HighestInk(int planes);
// The ink that prints nothing: 0 with one plane, the highest ink otherwise.
int NoInk(int planes);
// "no ink", "gray 12" .. "black" with one plane; with more planes the k-th of
// "black", "dk red", ... and the highest ink "no ink".
std::string InkName(int planes, int ink);
// The associations every change of planes starts with.
std::array<uint8_t, 16> DefaultInkAssociation(int planes);
// ColourPlanes := planes (clamped to 1..4) and the default associations.
void ApplyColourPlanes(int planes);

// One-plane shading, 8 bytes per ink: a dot is printed where the pattern's
// bit is set (12.5, 25, 37.5, 50 and 100 per cent of the dots for inks 1..5).
extern const uint8_t DitherPattern[6][8];

// A rectangle of the screen as the inks its pixels print in; rows and columns
// outside it read as ink `outside` (what prints nothing).
struct InkPicture {
  int width = 0, height = 0;
  int planes = 1;
  uint8_t outside = 0;
  std::vector<uint8_t> inks;  // row by row
  uint8_t At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return outside;
    return inks[static_cast<size_t>(y) * width + x];
  }
};

// The picture of a block of screen colours (colours above 15 take the
// association of their lowest four bits) with the given planes and inks.
InkPicture MakeInkPicture(int width, int height, const std::vector<uint8_t>& colours, int planes,
                          const std::array<uint8_t, 16>& association);
