// The display devices and modes the graphics layer offers: resolution and
// colour count of each device number and mode number.
#pragma once

#include <string>
#include <vector>

namespace gfx {

struct DisplayMode {
  int device = 0;  // device number (1 CGA .. 10 PC3270)
  int mode = 0;    // mode number within the device
  int width = 0, height = 0;
  int colours = 0;        // 2, 4, 16 or 256
  int cgaPalette = -1;    // 0..3 for the four-colour CGA palettes, else -1
  const char* name = "";  // the device's name, such as "VGA"
};

// The mode of a device and mode number, or nullptr when there is none.
const DisplayMode* FindDisplayMode(int device, int mode);
// Automatic detection: VGA 640x480x16 (device 9, mode 2).
const DisplayMode& DetectedDisplayMode();
// Every mode of every device, ordered by device and mode number.
const std::vector<DisplayMode>& AllDisplayModes();

}  // namespace gfx
