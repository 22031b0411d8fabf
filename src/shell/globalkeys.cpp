// The dispatchers of the global command keys, one per context. Each is a
// switch on the key; a command that is not listed does nothing.
#include "shell/globalkeys.h"

#include "datasheet/datafiles.h"
#include "datasheet/display.h"
#include "help/help.h"
#include "plot/colour_menu.h"
#include "plot/density.h"
#include "plot/graph_cursor.h"
#include "plot/overlay.h"
#include "plot/pulldown.h"
#include "printing/printer_device.h"
#include "shell/data_context.h"
#include "shell/graphics_start.h"
#include "shell/layout.h"
#include "shell/messages.h"
#include "shell/settings.h"

namespace {

bool IsKeyListKey(uint8_t key) {
  return key == CtrlKey('K') || key == KeyAltK;
}

// Ctrl-End in the data context: work not yet discarded must be given up first.
void EndDataContext() {
  if (Sheet.WorkTouched) {
    if (!ConfirmDiscard()) return;
    Sheet.WorkTouched = false;
  }
  EndProgram();
}

}  // namespace

// The key is a reference because a choice from a key list replaces it. The caller then sees the
// chosen command: MainMenu redraws by it and leaves its loop when it is Ctrl-G.
void DispatchDataKey(uint8_t& key) {
  // This comes before the tests below so that a command picked from the list is carried out in the
  // same call.
  if (IsKeyListKey(key)) key = ShowKeyList(key);
  // Up, PgUp, Left, Right, End, Down and PgDn only scroll the data grid.
  if (key >= KeyUp && key <= KeyPgDn) {
    // With no grid on show these keys are swallowed here. Home is not among them, since it has a
    // second use below.
    if (Sheet.GridShown) ScrollGrid(key);
    return;
  }
  switch (key) {
    case CtrlKey('A'):
      Sheet.Accumulate = !Sheet.Accumulate;
      // The switch has already been flipped, so the message tells the new state: 58 when
      // accumulating is now on, 57 when it is now off. Ctrl-I and Ctrl-W below follow the same
      // order.
      MessageNumber = Sheet.Accumulate ? 58 : 57;
      break;
    case CtrlKey('D'):
      SetPlotDensity();
      break;
    case CtrlKey('G'):
      // Only a request is noted here. The change of device comes after this returns, when Ctrl-G
      // ends MainMenu and the next graphics pass begins.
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
      // Without a graph on show, Ctrl-P prints the data sheet.
      if (!HasGraph[PlotWindow] && PrinterReady()) PrintDataSheet();
      break;
    case CtrlKey('S'):
      SaveDataFile();
      break;
    case CtrlKey('W'):
      // Without a graph in the plot window neither the switch nor the message changes.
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
      // Subtracting from 3 swaps the two sizes, 3 - 1 = 2 and 3 - 2 = 1. It relies on the size
      // being 1 or 2, which start-up ensures by setting 1.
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
      // This returns only when the user refuses to discard the work; the menu then carries on.
      EndDataContext();
      break;
    default:
      break;
  }
}

// A smaller set of commands than in the data context: keys for the sheet, the graph or the colours
// reach the default and do nothing.
void DispatchSimulationKey(uint8_t& key) {
  if (IsKeyListKey(key)) key = ShowKeyList(key);
  switch (key) {
    case '?':
      ShowHelp("NUMBRIX");
      DrawBanner("SIMULATION");
      break;
    case CtrlKey('D'):
      SetPlotDensity();
      break;
    case KeyAltM:
      ShowSizes();
      break;
    case KeyCtrlEnd:
      // EndProgram leaves by an exception, so control does not run on into the default. Unlike the
      // data context, nothing is asked first.
      EndProgram();
    default:
      break;
  }
}

// Offers what the simulation context does, and also the colours, the pull-down windows, the
// floating points and Ctrl-G.
void DispatchProbabilityKey(uint8_t& key) {
  if (IsKeyListKey(key)) key = ShowKeyList(key);
  switch (key) {
    case '?':
      ShowHelp("NUMBRIX");
      DrawBanner("PROBABILITY");
      break;
    case CtrlKey('G'):
      // As in the data context this only notes the request; the Ctrl-G left in key tells the
      // caller about it.
      AskCard = true;
      break;
    case CtrlKey('H'):
      ColourMenu();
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
    case KeyAltF:
      ToggleFloatingPoints();
      break;
    case KeyAltM:
      ShowSizes();
      break;
    case KeyCtrlEnd:
      EndProgram();
    default:
      break;
  }
}
