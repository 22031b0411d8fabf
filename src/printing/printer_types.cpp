// The table of printer types and the settings that follow from the type.
#include "printing/printer_types.h"

#include "printing/inks.h"
#include "ui/settings.h"

// Keeps the settings that depend on PrinterType in step with its row in the table.
// ApplyPrinterType has to run after the type changes; until then these values, which match type 1,
// or those of the previous type remain.
int BandHeight = 8;
int MaxPlanes = 1;

namespace {

using enum PrintProtocol;

// Type n is row n - 1, so the order matters. The explicit length keeps the zero byte of the last
// command, where a plain literal would stop at "*".
const PrinterTypeRecord kTypes[PrinterTypeCount] = {
    {"    IBM 72x120", BitImage, "L", 0, 1, 8},
    {"     IBM 72x60", BitImage, "K", 0, 1, 8},
    {"  LaserJet 75x75", Raster, "", 75, 1, 8},
    {" LaserJet 100x100", Raster, "", 100, 1, 8},
    {" LaserJet 150x150", Raster, "", 150, 1, 8},
    {" LaserJet 300x300", Raster, "", 300, 1, 8},
    {"   DeskJet 75x75", Raster, "", 75, 1, 8},
    {"  DeskJet 100x100", Raster, "", 100, 1, 8},
    {"  DeskJet 150x150", Raster, "", 150, 1, 8},
    {"  DeskJet 300x300", Raster, "", 300, 1, 8},
    {"  PaintJet 90x90", Raster, "", 90, 4, 8},
    {" PaintJet 180x180", Raster, "", 180, 3, 8},
    {"   Epson 180x180", BitImage, std::string("*\x27", 2), 0, 1, 24},
    {"   Epson 60x180", BitImage, std::string("*\0", 2), 0, 1, 8},
};

// How often the settings file had set the type when it was last applied.
int appliedSettingsType = -1;

}  // namespace

const PrinterTypeRecord& PrinterTypeInfo(int type) {
  // A number outside the table gets the row of type 1.
  return kTypes[(type >= 1 && type <= PrinterTypeCount ? type : 1) - 1];
}

bool IsPaintJet(int type) {
  return type == 11 || type == 12;
}

void ApplyPrinterType() {
  const PrinterTypeRecord& info = PrinterTypeInfo(PrinterType);
  BandHeight = info.bandHeight;
  MaxPlanes = info.maxPlanes;
  ApplyColourPlanes(1);
  appliedSettingsType = PrinterTypeSetBySettings;
}

void ApplyPrinterTypeFromSettings() {
  // Applies the type once per change of the counter; an unchanged counter leaves the current
  // planes alone.
  if (appliedSettingsType != PrinterTypeSetBySettings) ApplyPrinterType();
}

void InitPrinting() {
  PrinterType = 1;
  ApplyPrinterType();
}
