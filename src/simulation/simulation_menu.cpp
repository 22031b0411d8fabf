// The Simulation Menu: entering it (memory, key sets, names, message 22),
// its loop, and leaving it.
#include "simulation/simulation_menu.h"

#include "help/textlist.h"
#include "platform/memory.h"
#include "plot/plot_frame.h"
#include "printing/print_graph.h"
#include "simulation/darts_pennies.h"
#include "simulation/data_sets.h"
#include "simulation/dice_cards.h"
#include "simulation/simulation_keys.h"
#include "simulation/simulation_state.h"
#include "simulation/simulation_window.h"
#include "ui/globalkeys.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

constexpr int kPauseMessage = 22;
const KeySet kMenuLetters = "RTDP";

void DrawSimulationMenu() {
  ClearWindow(MenuWindow);
  WriteTitle("Simulation Menu");
  WriteHot("     @Roll dice");
  WriteHot("    @Throw darts");
  WriteHot("    @Deal cards");
  WriteHot("   @Pitch pennies");
}

void LeaveContext() {
  SetMessageText(kPauseMessage, "P=Pause    Esc=Quit");
}

void OpenWindow(uint8_t key) {
  switch (key) {
    case 'R':
      DiceCardsWindow(SimulationKind::Dice);
      break;
    case 'D':
      DiceCardsWindow(SimulationKind::Cards);
      break;
    case 'T':
      DartsPenniesWindow(SimulationKind::Darts);
      break;
    case 'P':
      DartsPenniesWindow(SimulationKind::Pennies);
      break;
    default:
      return;
  }
  DrawBanner("SIMULATION");
}

void MenuLoop() {
  uint8_t key = 0;
  bool first = true, listShown = false;
  do {
    SearchText = "SIMULATION";
    // After Alt-V too: its entry box lies on the menu, which shows no list.
    if (first || listShown || RedrawKeySet.Contains(key) || kMenuLetters.Contains(key) ||
        key == KeyAltV) {
      DrawSimulationMenu();
    }
    first = false;
    // A print asked for in the Printing Menu (Ctrl-P here) is made on the next
    // cycle, as every menu does; left for a window, it would print the wrong
    // screen later, or leak into the next menu that looks for it.
    if (PrintRequested) PrintGraph();
    ShowMessage();
    GlobalKeySet = StandardKeySet;
    key = ChooseKey(GlobalKeySet + kMenuLetters);
    listShown = IsKeyListKey(key);
    if (kMenuLetters.Contains(key))
      OpenWindow(key);
    else if (key != KeyEsc)
      DispatchSimulationKey(key);
  } while (key != KeyEsc);
}

}  // namespace

void SimulationMenu() {
  PlotFrame[PlotWindow].AspectFactor = AspectRatio;  // squares and circles drawn true
  UpdatePlotFrame();
  PlotDensity = 0.2L;
  ShowSwitch = true;
  EstablishSimulationContext();
  SetMessageText(kPauseMessage, "S=Show     Esc=Quit");
  if (mem::LargestFreeBlock() <= TallyBlockBytes) {
    LeaveContext();
    return;
  }
  const mem::Mark mark = mem::TakeMark();
  mem::Allocate(TallyBlockBytes);
  ResultTally.Counters.assign(MaxRecorded + 1, 0);
  ResetTally();
  OpenDataSets();
  SimulationRun = SimulationRunRecord{};
  StartTrialsCounter();

  MenuLoop();

  StopTrialsCounter();
  mem::ReleaseToMark(mark);
  ResultTally.Counters.clear();
  ResultTally.Counters.shrink_to_fit();
  CloseDataSets();
  LeaveContext();
}
