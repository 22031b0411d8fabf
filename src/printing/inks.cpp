// Inks, their names and default associations, and the one-plane dither
// patterns.
#include "printing/inks.h"

#include <algorithm>

// Translates screen colours into printer inks and names those inks for one to four colour planes.
// ApplyColourPlanes sets the plane count and its default associations together; MakeInkPicture
// looks up each pixel in the association table it is handed. Plane counts outside the range are
// clamped, not refused.
int ColourPlanes = 1;
std::array<uint8_t, 16> InkAssociation = DefaultInkAssociation(1);

const uint8_t DitherPattern[6][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // no ink
    {0x40, 0x04, 0x10, 0x01, 0x80, 0x08, 0x20, 0x02},  // gray 12
    {0x22, 0x88, 0x11, 0x44, 0x22, 0x88, 0x11, 0x44},  // gray 25
    {0x26, 0xA8, 0x91, 0x4C, 0x23, 0xC8, 0x13, 0x54},  // gray 37
    {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA},  // gray 50
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // black
};

namespace {

const char* const kGrayNames[6] = {"no ink", "gray 12", "gray 25", "gray 37", "gray 50", "black"};
const char* const kColourNames[16] = {
    "black",  "dk red", "dk green", "yellow",  "dk blue", "magenta", "cyan",    "orange",
    "purple", "brown",  "dk gray",  "lt gray", "pink",    "lt blue", "lt yell", "no ink"};

// Indexed by screen colour, giving the ink. Colour 0, the background, gets the highest ink (3, 7
// or 15), which prints nothing.
constexpr std::array<uint8_t, 16> kTwoPlanes = {3, 0, 2, 2, 1, 1, 0, 2, 2, 0, 2, 0, 1, 1, 2, 0};
constexpr std::array<uint8_t, 16> kThreePlanes = {7, 4, 2, 6, 1, 5, 3, 0, 0, 4, 2, 6, 1, 5, 3, 0};
constexpr std::array<uint8_t, 16> kFourPlanes = {15, 4,  2, 6, 1,  5, 9,  0,
                                                 10, 13, 7, 3, 12, 8, 14, 11};

// 0 becomes 1 and 9 becomes 4, so the default branches below stand for exactly four planes.
int ClampPlanes(int planes) {
  return std::clamp(planes, 1, MaxColourPlanes);
}

}  // namespace

int HighestInk(int planes) {
  switch (ClampPlanes(planes)) {
    case 1:
      return 5;
    case 2:
      return 3;
    case 3:
      return 7;
    default:
      return 15;
  }
}

int NoInk(int planes) {
  return ClampPlanes(planes) == 1 ? 0 : HighestInk(planes);
}

std::string InkName(int planes, int ink) {
  if (ink < 0 || ink > HighestInk(planes)) return "";
  if (ClampPlanes(planes) == 1) return kGrayNames[ink];
  // The highest ink is tested first because the table may hold a colour name in its place: with 3
  // planes ink 7 is "no ink", not "orange".
  return ink == HighestInk(planes) ? "no ink" : kColourNames[ink];
}

std::array<uint8_t, 16> DefaultInkAssociation(int planes) {
  switch (ClampPlanes(planes)) {
    case 1: {
      std::array<uint8_t, 16> inks;
      inks.fill(5);  // everything black
      inks[0] = 0;   // but the background prints nothing
      return inks;
    }
    case 2:
      return kTwoPlanes;
    case 3:
      return kThreePlanes;
    default:
      return kFourPlanes;
  }
}

void ApplyColourPlanes(int planes) {
  ColourPlanes = ClampPlanes(planes);
  // Ink numbers depend on the planes: ink 5, black with one plane, would exceed the highest ink 3
  // of two.
  InkAssociation = DefaultInkAssociation(ColourPlanes);
}

InkPicture MakeInkPicture(int width, int height, const std::vector<uint8_t>& colours, int planes,
                          const std::array<uint8_t, 16>& association) {
  InkPicture picture;
  picture.width = width;
  picture.height = height;
  picture.planes = ClampPlanes(planes);
  picture.outside = static_cast<uint8_t>(NoInk(planes));
  picture.inks.resize(colours.size());
  // The mask keeps the index within the 16 associations, so colour 18 prints as colour 2.
  // InkPicture::At relies on colours holding width * height entries.
  for (size_t i = 0; i < colours.size(); ++i) picture.inks[i] = association[colours[i] & 15];
  return picture;
}
