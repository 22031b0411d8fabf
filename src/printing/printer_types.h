// The fourteen printer types and what choosing one sets: the band height of
// the dot-matrix types, the colour planes a type allows, and the inks.
//
// PrinterType and PrintRegionWhole live with the settings file, which stores
// them (words 5 and 6); this table gives them their meaning.
#pragma once

#include <string>

constexpr int PrinterTypeCount = 14;

enum class PrintProtocol { BitImage, Raster };

struct PrinterTypeRecord {
  const char* name;          // as the Printing Menu shows it, leading blanks included
  PrintProtocol protocol;    // bit image for the dot-matrix types, raster for page printers
  std::string commandBytes;  // dot matrix: what follows Esc in each band's header
  int resolution;            // page printers: the dots per inch sent with Esc "*t"
  int maxPlanes;             // colour planes the type allows
  int bandHeight;            // dot matrix: rows per pass (24 for type 13, else 8)
};

// Types 1..14; any other number is taken as type 1.
const PrinterTypeRecord& PrinterTypeInfo(int type);
// The PaintJet types (11 and 12) announce the raster width and the planes.
bool IsPaintJet(int type);

// The band height of the current type (8 or 24) and the planes it allows.
extern int BandHeight;
extern int MaxPlanes;

// Choosing a type: one colour plane, the type's band height and maximum
// planes, default inks. PrinterType itself is set by the caller.
void ApplyPrinterType();
// The settings file may have set PrinterType since the type was last applied;
// if it did, the type is applied now. Called before the type's band height,
// planes or inks are used.
void ApplyPrinterTypeFromSettings();
// Back to the start: type 1 applied, region "Graphs" left to the graphics start.
void InitPrinting();
