// The data context's dispatcher: the global Ctrl and Alt keys that the main,
// one-variable and two-variable menus accept besides their own letters.
#include "datasheet/data_keys.h"

#include "datasheet/csv_commands.h"
#include "datasheet/datafiles.h"
#include "datasheet/display.h"
#include "datasheet/sheet.h"
#include "help/help.h"
#include "plot/colour_menu.h"
#include "plot/density.h"
#include "plot/graph_cursor.h"
#include "plot/overlay.h"
#include "plot/plot_draw.h"
#include "plot/plot_picture.h"
#include "plot/pulldown.h"
#include "printing/printer_device.h"
#include "printing/printing_menu.h"
#include "ui/globalkeys.h"
#include "ui/graphics_start.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/settings.h"

namespace {

// Ctrl-End in the data context: work not yet discarded must be given up first.
void EndDataContext() {
  if (Sheet.WorkTouched) {
    if (!ConfirmDiscard()) return;
    Sheet.WorkTouched = false;
  }
  EndProgram();
}

}  // namespace

void DispatchDataKey(uint8_t& key) {
  if (IsKeyListKey(key)) key = ShowKeyList(key);
  // Up, PgUp, Left, Right, End, Down and PgDn only scroll the data grid.
  if (key >= KeyUp && key <= KeyPgDn) {
    if (Sheet.GridShown) ScrollGrid(key);
    return;
  }
  switch (key) {
    case CtrlKey('A'):
      Sheet.Accumulate = !Sheet.Accumulate;
      MessageNumber = Sheet.Accumulate ? 58 : 57;
      break;
    case CtrlKey('D'):
      SetPlotDensity();
      break;
    case CtrlKey('G'):
      AskCard = true;
      break;
    case CtrlKey('H'):
      ColourMenu();
      break;
    case CtrlKey('I'):
      Sheet.RowByRowInput = !Sheet.RowByRowInput;
      MessageNumber = Sheet.RowByRowInput ? 52 : 53;
      break;
    case CtrlKey('O'):
      if (!Sheet.GridShown) EditOverlayTexts();
      break;
    case CtrlKey('F'):
      FormatCommand();
      break;
    case CtrlKey('P'):
      // Over a graph the Printing Menu; the menu that called prints on its
      // next cycle. Without a graph on show, the data sheet is printed.
      if (HasGraph[PlotWindow])
        PrintingMenu();
      else if (PrinterReady())
        PrintDataSheet();
      break;
    case CtrlKey('S'):
      SaveDataFile();
      break;
    case CtrlKey('V'):
      PasteTableAtGrid();
      break;
    case KeyAltA:
      CopySheetToClipboard();
      break;
    case KeyAltD:
      WriteCsvFile();
      break;
    case KeyAltP:
      SavePlotPicture();
      break;
    case CtrlKey('W'):
      if (!HasGraph[PlotWindow]) break;
      Sheet.WindowRefresh = !Sheet.WindowRefresh;
      MessageNumber = Sheet.WindowRefresh ? 56 : 55;
      break;
    case CtrlKey('X'):
      if (!Sheet.GridShown) GraphCursor();
      break;
    case KeyF1:
    case KeyF2:
    case KeyF3:
    case KeyF4:
    case KeyCtrlF1:
    case KeyCtrlF2:
    case KeyCtrlF3:
    case KeyCtrlF4:
      PullDownWindowKey(key);
      break;
    case '?':
      ShowHelp("NUMBRIX");
      break;
    case KeyAltF:
      ToggleFloatingPoints();
      break;
    case KeyAltH:
      WriteSettings();
      break;
    case KeyAltB:
      BigLabelSize = 3 - BigLabelSize;
      MessageNumber = 37;
      break;
    case KeyAltM:
      ShowSizes();
      break;
    case KeyHome:
      if (Sheet.GridShown)
        ScrollGrid(key);
      else
        ShowCredits();
      break;
    case KeyCtrlEnd:
      EndDataContext();
      break;
    default:
      break;
  }
}
