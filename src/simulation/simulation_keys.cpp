// The simulation context's dispatcher.
#include "simulation/simulation_keys.h"

#include "help/help.h"
#include "plot/density.h"
#include "plot/plot_picture.h"
#include "printing/printing_menu.h"
#include "simulation/darts_pennies.h"
#include "simulation/data_sets.h"
#include "simulation/dice_cards.h"
#include "simulation/simulation_state.h"
#include "ui/globalkeys.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

// Message number set once Alt-N has added a data point; the calling loop shows it through
// ShowMessage on its next pass.
constexpr uint8_t kDone = 37;

bool InDiceOrCards() {
  return SimulationRun.Kind == SimulationKind::Dice || SimulationRun.Kind == SimulationKind::Cards;
}

bool InDartsOrPennies() {
  return SimulationRun.Kind == SimulationKind::Darts ||
         SimulationRun.Kind == SimulationKind::Pennies;
}

}  // namespace

// The key is a reference so that a choice made in the key list goes back to the caller. Both
// calling loops test it on their next pass to decide on a redraw, and the menu's loop also ends if
// it comes back as KeyEsc.
void DispatchSimulationKey(uint8_t& key) {
  if (IsKeyListKey(key)) key = ShowKeyList(key);
  switch (key) {
    case CtrlKey('A'):
      // In the darts and pennies windows, and at the menu, this key does nothing.
      if (InDiceOrCards()) EditFaceValues();
      break;
    case CtrlKey('D'):
      SetPlotDensity();
      break;
    case CtrlKey('E'):
      // With no window open the tally is left as it is.
      if (SimulationRun.Kind == SimulationKind::None) break;
      ResetTally();
      if (InDartsOrPennies()) DrawGeometricPicture();
      break;
    case CtrlKey('F'):
      if (InDiceOrCards()) SwitchFunnyValues();
      break;
    case CtrlKey('P'):
      PrintingMenu();  // a print asked for there follows the data-set fields
      break;
    case '?':
      ShowHelp("NUMBRIX");
      DrawBanner("SIMULATION");
      SimulationRun.PictureDrawn = false;  // the banner covers the target or grid
      break;
    case KeyAltS:
      SaveDataSet();
      break;
    case KeyAltV:
      EditVariableList();
      break;
    case KeyAltB:
      BeginDataSet();
      break;
    case KeyAltN:
      // When no point is added, MessageNumber is not touched here.
      if (AddDataPoint()) MessageNumber = kDone;
      break;
    case KeyAltM:
      ShowSizes();
      break;
    case KeyAltP:
      SavePlotPicture();
      break;
    case KeyCtrlEnd:
      EndProgram();
    default:
      break;
  }
}
