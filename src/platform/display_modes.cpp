// The table of display devices and modes: what each device and mode number
// means in pixels and colours.
#include "platform/display_modes.h"

namespace gfx {

namespace {

constexpr int kCGA = 1, kMCGA = 2, kEGA = 3, kEGA64 = 4, kEGAMono = 5, kIBM8514 = 6, kHerc = 7,
              kATT = 8, kVGA = 9, kPC3270 = 10;

DisplayMode Mode(int device, int mode, int width, int height, int colours, const char* name,
                 int cgaPalette = -1) {
  DisplayMode m;
  m.device = device;
  m.mode = mode;
  m.width = width;
  m.height = height;
  m.colours = colours;
  m.cgaPalette = cgaPalette;
  m.name = name;
  return m;
}

// Modes 0..3 of the CGA-compatible devices: 320x200 in four colours, one of
// the four fixed CGA palettes each.
void AddCgaModes(std::vector<DisplayMode>& modes, int device, const char* name) {
  // The palette number serves as the mode number too, so modes 0 to 3 differ only in their
  // palette.
  for (int palette = 0; palette < 4; ++palette) {
    modes.push_back(Mode(device, palette, 320, 200, 4, name, palette));
  }
}

// The rows are appended by ascending device number, then mode number, which is the order
// AllDisplayModes promises; a new mode has to go in at its place.
std::vector<DisplayMode> BuildModes() {
  std::vector<DisplayMode> modes;
  AddCgaModes(modes, kCGA, "CGA");
  modes.push_back(Mode(kCGA, 4, 640, 200, 2, "CGA"));
  AddCgaModes(modes, kMCGA, "MCGA");
  modes.push_back(Mode(kMCGA, 4, 640, 200, 2, "MCGA"));
  modes.push_back(Mode(kMCGA, 5, 640, 480, 2, "MCGA"));
  modes.push_back(Mode(kEGA, 0, 640, 200, 16, "EGA"));
  modes.push_back(Mode(kEGA, 1, 640, 350, 16, "EGA"));
  modes.push_back(Mode(kEGA64, 0, 640, 200, 16, "EGA64"));
  modes.push_back(Mode(kEGA64, 1, 640, 350, 4, "EGA64"));
  // The only mode of this device has number 3, so a mode number is not a position within the
  // device's rows and has to be searched for.
  modes.push_back(Mode(kEGAMono, 3, 640, 350, 2, "EGAMONO"));
  modes.push_back(Mode(kIBM8514, 0, 640, 480, 256, "IBM8514"));
  modes.push_back(Mode(kIBM8514, 1, 1024, 768, 256, "IBM8514"));
  modes.push_back(Mode(kHerc, 0, 720, 348, 2, "Herc"));
  AddCgaModes(modes, kATT, "ATT");
  modes.push_back(Mode(kATT, 4, 640, 200, 2, "ATT"));
  modes.push_back(Mode(kATT, 5, 640, 400, 2, "ATT"));
  modes.push_back(Mode(kVGA, 0, 640, 200, 16, "VGA"));
  modes.push_back(Mode(kVGA, 1, 640, 350, 16, "VGA"));
  modes.push_back(Mode(kVGA, 2, 640, 480, 16, "VGA"));
  modes.push_back(Mode(kPC3270, 0, 720, 350, 2, "PC3270"));
  return modes;
}

}  // namespace

const std::vector<DisplayMode>& AllDisplayModes() {
  // Built on the first call and never changed afterwards, so pointers and references to its
  // elements stay valid until the program ends.
  static const std::vector<DisplayMode> modes = BuildModes();
  return modes;
}

// Compares both numbers row by row and returns a pointer into the shared table, which the caller
// must not free. Device 9 with mode 2 finds VGA 640x480, while device 9 with mode 3 gives nullptr.
const DisplayMode* FindDisplayMode(int device, int mode) {
  for (const DisplayMode& m : AllDisplayModes()) {
    if (m.device == device && m.mode == mode) return &m;
  }
  return nullptr;
}

const DisplayMode& DetectedDisplayMode() {
  // Dereferenced without a check, so the table must keep its row for VGA mode 2.
  return *FindDisplayMode(kVGA, 2);
}

}  // namespace gfx
