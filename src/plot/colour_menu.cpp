// The colour menu: cycling the interface colours and editing the palette
// registers, which are loaded into the display at once.
#include "plot/colour_menu.h"

#include <string>

#include "platform/graphics.h"
#include "ui/graphics_start.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/settings.h"
#include "ui/toolkit.h"

namespace {

constexpr uint8_t kNothingToShow = 25;
constexpr int kFirstEntry = 15;

// What each level of red, green and blue adds to a register value: level 1
// is the two-thirds bit, level 2 the one-third bit, level 3 both.
constexpr int kRedValue[4] = {0, 32, 4, 36};
constexpr int kGreenValue[4] = {0, 16, 2, 18};
constexpr int kBlueValue[4] = {0, 8, 1, 9};

int Bit(int value, int bit) {
  return (value >> bit) & 1;
}

// The next colour 1..maxColour after c (a stored value outside that range
// comes back into it).
int NextColour(int c) {
  return ((c % MaxColour) + MaxColour) % MaxColour + 1;
}

void DrawColourMenu() {
  ClearWindow(MenuWindow);
  WriteTitle("Color Menu");
  WriteHot("         @Text:");
  WriteHot(" @Message/axes:");
  WriteHot(" @Frame/hilite:");
  WriteHot("      @Drawing:");
  NewLine();
  WriteHot("@Palette entry:");
  WriteHot("@R:     @G:     @B:");
}

void WriteColourFields(int entry, ColourLevels levels) {
  WriteIntField(16, 18, 3, TextColour);
  WriteIntField(16, 18, 4, MessageColour);
  WriteIntField(16, 18, 5, HiliteColour);
  WriteIntField(16, 18, 6, DrawingColour);
  WriteIntField(4, 4, 9, levels.r);
  WriteIntField(11, 11, 9, levels.g);
  WriteIntField(18, 18, 9, levels.b);
  // The entry number is shown in the colour it stands for.
  ClearCells(16, 8, 18, 8);
  gfx::SetColour(entry);
  gfx::OutText(std::to_string(entry));
  gfx::SetColour(TextColour);
}

// R, G or B: one level up (3 wraps to 0), stored and shown at once. Only the
// table's registers 1..15 are stored; entries beyond it (on the 8514) keep
// their levels in the menu alone.
void StepLevel(uint8_t key, int entry, ColourLevels& levels) {
  int& level = key == 'R' ? levels.r : key == 'G' ? levels.g : levels.b;
  level = (level + 1) % 4;
  if (entry >= 1 && entry <= 15) PaletteRegisters[entry] = RegisterOfLevels(levels);
  LoadPalette();
}

}  // namespace

ColourLevels LevelsOfRegister(int value) {
  return {2 * Bit(value, 2) + Bit(value, 5), 2 * Bit(value, 1) + Bit(value, 4),
          2 * Bit(value, 0) + Bit(value, 3)};
}

int RegisterOfLevels(ColourLevels levels) {
  return kRedValue[levels.r & 3] + kGreenValue[levels.g & 3] + kBlueValue[levels.b & 3];
}

void ColourMenu() {
  if (MaxColour < 15) {
    MessageNumber = kNothingToShow;
    return;
  }
  int entry = kFirstEntry;
  ColourLevels levels;
  DrawColourMenu();
  for (;;) {
    // The 8514 has no palette of this kind: its levels live in the menu.
    if (!Is8514 && entry <= 15) levels = LevelsOfRegister(PaletteRegisters[entry]);
    WriteColourFields(entry, levels);
    ShowMessage();
    uint8_t key = ChooseKey("PRGBDFMT");
    switch (key) {
      case KeyEsc:
        return;
      case 'T':
        TextColour = NextColour(TextColour);
        break;
      case 'M':
        MessageColour = NextColour(MessageColour);
        break;
      case 'F':
        HiliteColour = NextColour(HiliteColour);
        DrawFrameLines();
        SelectWindow(MenuWindow);
        break;
      case 'D':
        DrawingColour = NextColour(DrawingColour);
        break;
      case 'P':
        entry = entry % MaxColour + 1;
        break;
      case 'R':
      case 'G':
      case 'B':
        StepLevel(key, entry, levels);
        break;
      default:
        break;
    }
  }
}
