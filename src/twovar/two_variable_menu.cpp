// The two-variable menu: its letters, the value fields beside them, and the
// global keys of the data context (with Ctrl-W and Ctrl-X, which only this
// menu accepts).
#include "twovar/two_variable_menu.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "datagraph/scatter_plot.h"
#include "datasheet/data_keys.h"
#include "datasheet/datafiles.h"
#include "datasheet/display.h"
#include "datasheet/editor.h"
#include "datasheet/sheet.h"
#include "datasheet/sort_transform.h"
#include "formula/formula.h"
#include "formula/read_number.h"
#include "help/textlist.h"
#include "printing/print_graph.h"
#include "twovar/fit_equations.h"
#include "ui/globalkeys.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

constexpr uint8_t WindowRefreshOff = 55;
constexpr uint8_t NoKey = 0;
const KeySet MenuLetters = "RCOEZLDPHVFTS";
// Keys that would draw over the picture, refused while Window refresh is off.
const KeySet KeysNeedingRefresh = "?DEFLS";

void StartMenu() {
  Sheet.DataMode = 2;
  SearchText = "TWO-VARIABLE";
  ClearSheet();  // labels "Column  1" .. "Column 20"
  CompileFormula(TransformText, TransformFormula, false);
  Sheet.RowHeight = 1;
  Sheet.RowCount = 24;
  Sheet.ColumnCount = 2;
  Sheet.HorColumn = 1;
  Sheet.VerColumn = 2;
  Sheet.DestColumn = 3;
}

void DrawMenu() {
  ClearWindow(MenuWindow);
  WriteTitle("Two-Variable Menu");
  WriteHot("@Rows:      @Cols: ");
  WriteHot(" @Old  @Edit   @Zeros");
  WriteHot("      @Labels");
  WriteHot("       @Data");
  NewLine();
  WriteHot("       @Plot");
  WriteHot(" Column variables");
  WriteHot("   @Hor    @Ver");
  NewLine();
  WriteHot("   @Fit equations");
  WriteHot("     @Transform");
  WriteHot("       @Sort");
}

// The value fields the last key may have changed (all of them after the menu
// was drawn). "Zeros" puts the plot columns back to their start, so their
// fields follow it too.
void WriteFields(uint8_t lastKey, bool drawn) {
  auto after = [&](const char* keys) {
    return drawn || (lastKey != NoKey && std::strchr(keys, lastKey) != nullptr);
  };
  if (after("OER")) WriteIntField(7, 9, 3, Sheet.RowCount);
  if (after("CEO")) WriteIntField(18, 19, 3, Sheet.ColumnCount);
  if (after("CHOZ")) WriteIntField(8, 9, 10, Sheet.HorColumn);
  if (after("CVOZ")) WriteIntField(15, 16, 10, Sheet.VerColumn);
}

// "Rows" and "Cols": a count typed as a number (a formula) within bounds.
bool ReadCount(int c1, int c2, int32_t low, int32_t high, int& count) {
  OpenEntryField(c1, 3, c2, 3);
  int32_t value = 0;
  ReadIntegerInRange(low, high, value);
  if (MessageNumber != 0) return false;
  count = value;
  return true;
}

void EnterRowCount() {
  if (ReadCount(7, 9, 1, MaxRows, Sheet.RowCount) && Sheet.WindowRefresh) ShowDataSheet();
}

// The plot columns and the destination follow the new count, whether or not
// a count was accepted.
void EnterColumnCount() {
  if (ReadCount(18, 19, 2, MaxColumns, Sheet.ColumnCount) && Sheet.WindowRefresh) ShowDataSheet();
  Sheet.DestColumn = Sheet.ColumnCount % MaxColumns + 1;
  if (Sheet.ColumnCount < Sheet.HorColumn) Sheet.HorColumn = 1;
  if (Sheet.ColumnCount < Sheet.VerColumn) Sheet.VerColumn = 2;
}

// Carries out a key; false when the menu is to be left.
bool CarryOut(uint8_t& key) {
  switch (key) {
    case KeyEsc:
      return !MayDiscardWork();
    case 'C':
      EnterColumnCount();
      break;
    case 'D':
      ShowDataSheet();
      break;
    case 'E':
      EditData();
      break;
    case 'F':
      FitEquations();
      break;
    case 'H':
      Sheet.HorColumn = Sheet.HorColumn % Sheet.ColumnCount + 1;
      break;
    case 'L':
      EditLabels();
      break;
    case 'O':
      LoadDataFile();
      break;
    case 'P':
      ScatterPlot();
      break;
    case 'R':
      EnterRowCount();
      break;
    case 'S':
      SortDataCommand();
      break;
    case 'T':
      TransformDataCommand();
      break;
    case 'V':
      Sheet.VerColumn = Sheet.VerColumn % Sheet.ColumnCount + 1;
      break;
    case 'Z':
      ZerosCommand();
      break;
    default:
      DispatchDataKey(key);
      // The help text took the PlotWindow: the data come back after it.
      if (key == '?') ShowDataSheet();
      break;
  }
  return true;
}

}  // namespace

void TwoVariableMenu() {
  SheetHold hold(/*withRanks=*/false);
  if (!hold.Held()) return;
  StartMenu();
  const KeySet localRedraw = RedrawKeySet + KeySet{'E', 'F', 'L', 'S', 'T', CtrlKey('X')};
  uint8_t lastKey = CtrlKey('K');  // so that the menu is drawn the first time
  bool listShown = false;
  for (;;) {
    // A key list drew over the menu, so after a command chosen from it the
    // menu is drawn again too.
    const bool drawn = localRedraw.Contains(lastKey) || listShown;
    if (drawn) DrawMenu();
    ShowMessage();
    WriteFields(lastKey, drawn);
    if (PrintRequested) PrintGraph();  // asked for in the Printing Menu
    GlobalKeySet = StandardKeySet + KeySet{CtrlKey('W'), CtrlKey('X')};
    uint8_t key = ChooseKey(GlobalKeySet + MenuLetters);
    listShown = key == CtrlKey('K') || key == KeyAltK;
    if (!Sheet.WindowRefresh && KeysNeedingRefresh.Contains(key)) {
      MessageNumber = WindowRefreshOff;
      lastKey = NoKey;
      continue;
    }
    if (!CarryOut(key)) break;
    lastKey = key;
  }
}
