// The simulation context's dispatcher.
#include "simulation/simulation_keys.h"

#include "help/help.h"
#include "plot/density.h"
#include "ui/globalkeys.h"
#include "ui/toolkit.h"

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
      EndProgram();
    default:
      break;
  }
}
