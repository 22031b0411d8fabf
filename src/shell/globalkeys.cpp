// The dispatchers of the global command keys, one per context. Each is a
// switch on the key; a command that is not listed does nothing.
#include "shell/globalkeys.h"

#include "help/help.h"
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
  if (WorkTouched) {
    if (!ConfirmDiscard()) return;
    WorkTouched = false;
  }
  EndProgram();
}

}  // namespace

void DispatchDataKey(uint8_t& key) {
  if (IsKeyListKey(key)) key = ShowKeyList(key);
  // Up, PgUp, Left, Right, End, Down and PgDn only scroll the data grid.
  if (key >= KeyUp && key <= KeyPgDn) return;
  switch (key) {
    case CtrlKey('A'):
      Accumulate = !Accumulate;
      MessageNumber = Accumulate ? 58 : 57;
      break;
    case CtrlKey('G'):
      AskCard = true;
      break;
    case CtrlKey('I'):
      RowByRowInput = !RowByRowInput;
      MessageNumber = RowByRowInput ? 52 : 53;
      break;
    case CtrlKey('W'):
      if (!HasGraph[PlotWindow]) break;
      WindowRefresh = !WindowRefresh;
      MessageNumber = WindowRefresh ? 56 : 55;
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
      if (!GridShown) ShowCredits();
      break;
    case KeyCtrlEnd:
      EndDataContext();
      break;
    default:
      break;
  }
}

void DispatchSimulationKey(uint8_t& key) {
  if (IsKeyListKey(key)) key = ShowKeyList(key);
  switch (key) {
    case '?':
      ShowHelp("NUMBRIX");
      DrawBanner("SIMULATION");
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

void DispatchProbabilityKey(uint8_t& key) {
  if (IsKeyListKey(key)) key = ShowKeyList(key);
  switch (key) {
    case '?':
      ShowHelp("NUMBRIX");
      DrawBanner("PROBABILITY");
      break;
    case CtrlKey('G'):
      AskCard = true;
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
