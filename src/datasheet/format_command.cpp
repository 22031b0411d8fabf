// Ctrl-F, the "Format" box: the width and decimal places of the shown values
// and whether an empty line separates the rows.
#include <cstdint>

#include "datasheet/display.h"
#include "formula/read_number.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

constexpr uint8_t OutOfBounds = 3;
constexpr uint8_t NoKeyYet = 0;

// The value fields: all of them at first, afterwards the one just changed.
void WriteFormatFields(uint8_t lastKey) {
  if (lastKey == NoKeyYet || lastKey == 'F') WriteIntField(13, 14, 3, Sheet.FieldWidth);
  if (lastKey == NoKeyYet || lastKey == 'P') WriteIntField(13, 14, 4, Sheet.Places);
  if (lastKey == NoKeyYet || lastKey == 'S') {
    ClearCells(13, 6, 15, 6);
    WriteHot(Sheet.RowHeight == 1 ? "no" : "yes");
  }
}

// A field width must leave room for the places, a sign and a digit; a width
// that was refused becomes the narrowest that does.
void EnterFieldWidth() {
  OpenEntryField(13, 3, 14, 3);
  int32_t width = 0;
  ReadIntegerInRange(4, 23, width);
  Sheet.FieldWidth = width;
  if (MessageNumber == 0 && Sheet.FieldWidth < Sheet.Places + 3) MessageNumber = OutOfBounds;
  if (MessageNumber != 0) Sheet.FieldWidth = Sheet.Places + 3;
}

// More places than the width holds are accepted; FormatReal then shows fewer.
void EnterPlaces() {
  OpenEntryField(13, 4, 14, 4);
  int32_t places = 0;
  ReadIntegerInRange(0, 20, places);
  Sheet.Places = places;
  if (MessageNumber != 0) Sheet.Places = Sheet.FieldWidth - 3;
}

}  // namespace

void FormatCommand() {
  ClearWindow(MenuWindow);
  WriteTitle("Format");
  WriteHot("@Fieldwidth:");
  WriteHot("    @Places:");
  NewLine();
  WriteHot("@Skip lines:");

  bool changed = false;
  uint8_t key = NoKeyYet;
  while (true) {
    WriteFormatFields(key);
    ShowMessage();
    key = ChooseKey("FPS");
    if (key == KeyEsc) break;
    if (key == 'F') EnterFieldWidth();
    if (key == 'P') EnterPlaces();
    if (key == 'S') Sheet.RowHeight = 3 - Sheet.RowHeight;
    if (key == 'F' || key == 'P' || key == 'S') changed = true;
  }
  // Also over a graph: the new format is seen at once.
  if (changed) ShowDataSheet();
}
