// The "Sort Data" and "Transform Data" boxes of the two-variable menu.
#include "datasheet/sort_transform.h"

#include <cstdint>
#include <string>

#include "datasheet/data_keys.h"
#include "datasheet/display.h"
#include "datasheet/sheet.h"
#include "formula/formula.h"
#include "formula/read_number.h"
#include "platform/graphics.h"
#include "ui/globalkeys.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

constexpr uint8_t ReplaceColumnQuestion = 54;
constexpr uint8_t NoKeyYet = 0;
const char* const VariableLetters = "XYZ";

// The text at a cell after clearing the cells it will cover.
void WriteAt(int column, int lastColumn, int row, const std::string& text) {
  ClearCells(column, row, lastColumn, row);
  MoveToCell(column, row);
  WriteHot(text);
}

void DrawSortBox() {
  ClearWindow(MenuWindow);
  WriteTitle("Sort Data");
  WriteHot("  @Sort column:");
  WriteHot("  @Mode:");
  WriteHot("        @Go");
}

void DrawTransformBox() {
  ClearWindow(MenuWindow);
  WriteTitle("Transform Data");
  MoveToCell(1, 9);
  WriteHot("    Assignments");
  WriteHot("    @Variable:");
  WriteHot("    @Column:");
  WriteHot("    @Offset:");
  NewLine();
  WriteHot("  @Dest column:");
  WriteHot("        @Go");
  NewLine();
  WriteHot("  I = row number");
}

// The fields of the transform box that the last key changed (all of them
// after the box was drawn).
void WriteTransformFields(uint8_t lastKey, bool drawn, int variable) {
  const TransformBinding& binding = TransformBindings[variable];
  auto after = [&](const char* keys) {
    return drawn || std::string(keys).find(static_cast<char>(lastKey)) != std::string::npos;
  };
  if (after("V")) WriteAt(15, 15, 10, std::string(1, VariableLetters[variable]));
  if (after("CV")) WriteIntField(13, 14, 11, binding.Column);
  if (after("OV")) WriteIntField(13, 14, 12, binding.Offset);
  if (after("D")) WriteIntField(16, 17, 14, Sheet.DestColumn);
  if (after("F")) {
    ClearCells(1, 3, 19, 8);
    MoveToCell(1, 3);
    WriteHot("@Function: " + TransformText);
  }
}

// "F": the function typed after "Function: ". A text that does not compile
// becomes "0" (the error stays on the message line).
void EnterFunction() {
  OpenEntryField(1, 3, 19, 8);
  EntryPrefix = 10;
  gfx::OutText("Function: ");
  CompileFormula(TransformText, TransformFormula, true);
  if (MessageNumber == 0) return;
  const uint8_t error = MessageNumber;
  TransformText = ZeroText;
  CompileFormula(TransformText, TransformFormula, false);
  MessageNumber = error;
}

void EnterOffset(TransformBinding& binding) {
  OpenEntryField(13, 12, 14, 12);
  int16_t offset = 0;
  ReadIntegerInRange(int16_t{-9}, int16_t{9}, offset);
  binding.Offset = offset;
}

// "G": a new column is written at once, an existing one only after consent.
void GoTransform() {
  if (Sheet.DestColumn <= Sheet.ColumnCount) {
    MessageNumber = ReplaceColumnQuestion;
    ConfirmYesNo();
    if (MessageNumber != 0) return;
  }
  if (CommitTransform()) ShowDataSheet();
}

}  // namespace

void SortDataCommand() {
  int sortColumn = 1;
  uint8_t lastKey = NoKeyYet;
  if (HasGraph[PlotWindow]) ShowDataSheet();
  DrawSortBox();
  for (;;) {
    if (lastKey == NoKeyYet || lastKey == 'S') WriteIntField(16, 17, 3, sortColumn);
    if (lastKey == NoKeyYet || lastKey == 'M')
      WriteAt(9, 19, 4, Sheet.SortAscending ? "ascending" : "descending");
    lastKey = ChooseKey("GMS");
    if (lastKey == KeyEsc) break;
    if (lastKey == 'S') sortColumn = sortColumn % Sheet.ColumnCount + 1;
    if (lastKey == 'M') Sheet.SortAscending = !Sheet.SortAscending;
    if (lastKey == 'G') {
      SortRowsByColumn(sortColumn);
      ShowDataSheet();
      SelectWindow(MenuWindow);
    }
  }
  // The statistics rely on ascending order whenever the box is closed.
  Sheet.SortAscending = true;
}

void TransformDataCommand() {
  if (HasGraph[PlotWindow]) ShowDataSheet();
  if (Sheet.ColumnCount < MaxColumns) Sheet.DestColumn = Sheet.ColumnCount + 1;
  int variable = 0;  // X
  uint8_t lastKey = CtrlKey('K');
  bool listShown = false;
  for (;;) {
    // A key list drew over the box, so after a command chosen from it the box
    // is drawn again too.
    const bool drawn = (RedrawKeySet + KeySet{CtrlKey('X')}).Contains(lastKey) || listShown;
    if (drawn) DrawTransformBox();
    ShowMessage();
    WriteTransformFields(lastKey, drawn, variable);
    GlobalKeySet = StandardKeySet + KeySet{CtrlKey('X')};
    uint8_t key = ChooseKey(GlobalKeySet + "CDFGOSV");
    listShown = key == CtrlKey('K') || key == KeyAltK;
    TransformBinding& binding = TransformBindings[variable];
    switch (key) {
      case KeyEsc:
        return;
      case 'C':
        binding.Column = binding.Column % Sheet.ColumnCount + 1;
        break;
      case 'D':
        // Round the columns in use and the new one after them, within 20.
        Sheet.DestColumn = Sheet.DestColumn % (Sheet.ColumnCount + 1) + 1;
        if (Sheet.DestColumn > MaxColumns) Sheet.DestColumn = 1;
        break;
      case 'F':
        EnterFunction();
        break;
      case 'G':
        GoTransform();
        break;
      case 'O':
        EnterOffset(binding);
        break;
      case 'V':
        variable = (variable + 1) % 3;
        break;
      default:  // "S" has no meaning of its own here
        DispatchDataKey(key);
        break;
    }
    lastKey = key;
  }
}
