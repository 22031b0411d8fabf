// The Printing Menu: its drawing, the values its keys change, and the keys.
#include "printing/printing_menu.h"

#include <cstdint>
#include <string>

#include "formula/read_number.h"
#include "platform/graphics.h"
#include "printing/inks.h"
#include "printing/print_graph.h"
#include "printing/printer_device.h"
#include "printing/printer_types.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/settings.h"
#include "ui/toolkit.h"

int SelectedInk = 0;

namespace {

constexpr int kGuideRow = 18;
constexpr int kGuidePerLine = 6;

const KeySet& MenuKeys() {
  static const KeySet keys = KeySet("ACILNOPR") + KeySet{KeyUp, KeyDown};
  return keys;
}

std::string RightAligned(int value, int width) {
  std::string text = std::to_string(value);
  return std::string(text.size() < static_cast<size_t>(width) ? width - text.size() : 0, ' ') +
         text;
}

void WriteAt(int column, int row, const std::string& text, int colour) {
  MoveToCell(column, row);
  gfx::SetColour(colour);
  gfx::OutText(text);
  gfx::SetColour(TextColour);
}

// The numbers 1..MaxColour, each in its own colour, six to a line, as far as
// the rows above the message line reach.
void DrawColourGuide() {
  const int lastRow = ScreenWindow[MenuWindow].rows - 1;
  for (int colour = 1; colour <= MaxColour; ++colour) {
    const int row = kGuideRow + (colour - 1) / kGuidePerLine;
    if (row > lastRow) break;
    const int column = 1 + 3 * ((colour - 1) % kGuidePerLine);
    WriteAt(column, row, RightAligned(colour, 3), colour);
  }
}

void DrawPrintingMenu() {
  ClearWindow(MenuWindow);
  WriteTitle("Printing Menu");
  WriteHot("       @Print");
  WriteHot("   @Region:");
  WriteHot("  @\x18 printer/dpi @\x19");
  NewLine();  // row 6: the printer's name
  WriteHot("       @LPT");
  NewLine();
  WriteHot("  @Color planes:");
  NewLine();
  WriteHot("@Ink color:");
  WriteHot("Assoc screen colors");
  MoveToCell(1, 15);
  WriteHot(" @One:     @All");
  NewLine();
  WriteHot(" Screen-color guide");
  DrawColourGuide();
}

// Rows 13 and 14: the screen colours 0..9 and 10..15 that print in the
// selected ink, each number followed by a blank (the others left blank), and
// "None" on row 15 unless the selected ink already is "no ink".
void WriteAssociations() {
  ClearCells(1, 13, 19, 14);
  int column = 1;
  for (int colour = 0; colour < 16; ++colour) {
    if (colour == 10) column = 1;
    const int row = colour < 10 ? 13 : 14;
    const std::string number = std::to_string(colour);
    if (InkAssociation[colour] == SelectedInk) WriteAt(column, row, number, TextColour);
    column += static_cast<int>(number.size()) + 1;
  }
  ClearCells(16, 15, 19, 15);
  if (SelectedInk != NoInk(ColourPlanes)) {
    MoveToCell(16, 15);
    WriteHot("@None");
  }
}

void WriteName(int c1, int c2, int row, const std::string& text, int colour) {
  ClearCells(c1, row, c2, row);
  WriteAt(c1, row, text, colour);
}

// Writes the values the last key can have changed (all of them at first).
void RefreshValues(bool first, uint8_t key) {
  auto after = [first, key](const KeySet& keys) { return first || keys.Contains(key); };
  const KeySet arrows = {KeyUp, KeyDown};
  if (after(arrows)) WriteName(1, 19, 6, PrinterTypeInfo(PrinterType).name, MessageColour);
  if (after("R")) WriteName(12, 19, 4, PrintRegionWhole ? "Whole" : "Graphs", TextColour);
  if (after(KeySet("ACINO") + arrows)) WriteAssociations();
  if (after(KeySet("C") + arrows)) WriteName(17, 17, 9, std::to_string(ColourPlanes), TextColour);
  if (after(KeySet("IC") + arrows))
    WriteName(12, 19, 11, InkName(ColourPlanes, SelectedInk), TextColour);
  if (after("L")) WriteName(12, 12, 7, std::to_string(PrinterPort), TextColour);
}

void ChooseType(int type) {
  PrinterType = type;
  ApplyPrinterType();
  SelectedInk = 0;
}

// "One": a screen colour typed in cells 7..8 of row 15 gets the selected ink,
// or "no ink" when it had the selected ink already.
void AssociateOne() {
  OpenEntryField(7, 15, 8, 15);
  int32_t colour = 0;
  ReadIntegerInRange(0, 15, colour);
  if (MessageNumber == 0) {
    uint8_t& ink = InkAssociation[colour];
    ink = static_cast<uint8_t>(ink == SelectedInk ? NoInk(ColourPlanes) : SelectedInk);
  }
  ClearCells(7, 15, 8, 15);
}

// Carries out a key; false when the menu is left.
bool CarryOut(uint8_t key) {
  switch (key) {
    case KeyEsc:
      return false;
    case 'P':
      PrintRequested = PrinterReady();
      return false;
    case 'A':
      InkAssociation.fill(static_cast<uint8_t>(SelectedInk));
      break;
    case 'C':
      if (MaxPlanes > 1) {
        ApplyColourPlanes(ColourPlanes % MaxPlanes + 1);
        SelectedInk = 0;
      }
      break;
    case 'I':
      SelectedInk = (SelectedInk + 1) % (HighestInk(ColourPlanes) + 1);
      break;
    case 'L':
      PrinterPort = 3 - PrinterPort;
      break;
    case 'N':
      if (SelectedInk == NoInk(ColourPlanes)) break;
      for (uint8_t& ink : InkAssociation)
        if (ink == SelectedInk) ink = static_cast<uint8_t>(NoInk(ColourPlanes));
      break;
    case 'O':
      AssociateOne();
      break;
    case 'R':
      PrintRegionWhole = !PrintRegionWhole;
      break;
    case KeyDown:
      ChooseType(PrinterType % PrinterTypeCount + 1);
      break;
    case KeyUp:
      ChooseType(PrinterType > 1 ? PrinterType - 1 : PrinterTypeCount);
      break;
    default:
      break;  // Alt-M and Ctrl-End do nothing here
  }
  return true;
}

}  // namespace

void PrintingMenu() {
  ApplyPrinterTypeFromSettings();
  SelectedInk = 0;
  DrawPrintingMenu();
  bool first = true;
  uint8_t key = 0;
  for (;;) {
    ShowMessage();
    RefreshValues(first, key);
    first = false;
    key = ChooseKey(MenuKeys());
    if (!CarryOut(key)) return;
  }
}
