// The main menu: the four application menus and the data context's global
// keys. It returns only after Ctrl-G, to start the next graphics pass.
#include "datasheet/data_keys.h"
#include "datasheet/sheet.h"
#include "help/help.h"
#include "help/textlist.h"
#include "onevar/one_variable_menu.h"
#include "probability/probability_menu.h"
#include "shell/startup.h"
#include "simulation/simulation_menu.h"
#include "twovar/two_variable_menu.h"
#include "ui/globalkeys.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

const KeySet kMenuLetters = "12PS";

void DrawMainMenu() {
  DrawBanner("NUMBRIX");
  ClearWindow(MenuWindow);
  WriteTitle("Main Menu");
  WriteHot("  @1-variable data");
  WriteHot("  @2-variable data");
  WriteHot("    @Simulations");
  NewLine();
  WriteHot("    @Probability");
  MoveToCell(1, ScreenWindow[MenuWindow].rows - 3);
  WriteHot("Ctrl-@Keys  Alt-@Keys");
  WriteHot("       Help@?");
  WriteHot("  Ctrl-@E@n@d program");
}

}  // namespace

void MainMenu() {
  ResetDataContext();
  uint8_t key = CtrlKey('K');  // so that the menu is drawn the first time
  bool listShown = false;
  do {
    EnterDataCycle();
    // A key list drew over the menu, so after a command chosen from it the
    // menu is drawn again too.
    if (RedrawKeySet.Contains(key) || kMenuLetters.Contains(key) || listShown) DrawMainMenu();
    ShowMessage();
    GlobalKeySet = MainMenuKeySet();
    key = ChooseKey(GlobalKeySet + kMenuLetters + KeySet{KeyHome});
    listShown = key == CtrlKey('K') || key == KeyAltK;
    switch (key) {
      case '1':
      case '2':
        // The data menus need room for the data sheet and its work arrays.
        if (!EnoughMemory)
          MessageNumber = 17;
        else if (key == '1')
          OneVariableMenu();
        else if (key == '2')
          TwoVariableMenu();
        break;
      case 'P':
        ProbabilityMenu();
        break;
      case 'S':
        SimulationMenu();
        break;
      case '?':
        // The Main Menu has no section of its own: the guide opens at its start.
        SearchText.clear();
        ShowHelp("NUMBRIX");
        break;
      default:
        DispatchDataKey(key);
        break;
    }
  } while (key != CtrlKey('G'));
}
