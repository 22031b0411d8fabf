// The probability context's dispatcher.
#include "probability/probability_keys.h"

#include "help/help.h"
#include "plot/colour_menu.h"
#include "plot/plot_picture.h"
#include "plot/pulldown.h"
#include "printing/print_graph.h"
#include "printing/printer_device.h"
#include "printing/printing_menu.h"
#include "probability/distribution_commands.h"
#include "probability/distribution_table.h"
#include "ui/globalkeys.h"
#include "ui/graphics_start.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/settings.h"
#include "ui/toolkit.h"

namespace {
constexpr uint8_t IoErrorMessage = 28;  // "i/o error"
}  // namespace

// Ctrl-P: the Printing Menu; after Print, the PlotWindow gets the title of
// the graph it shows (the table's title while none was drawn) as its title
// bar and is printed as "Graphs", whatever region the menu shows. Ctrl-P
// redraws the window that asked for the print, which clears the message line,
// so a failed print leaves "i/o error" pending for the redrawn window to show.
void PrintProbabilityScreen() {
  PrintingMenu();
  if (!PrintRequested) return;
  const DistributionTableRecord& t = DistributionTable;
  SelectWindow(PlotWindow);
  WriteTitle(t.GraphTitle.empty() ? t.Title : t.GraphTitle);
  PrintRegionWhole = false;
  if (!PrintGraph()) MessageNumber = IoErrorMessage;
}

void DispatchProbabilityKey(uint8_t& key) {
  if (IsKeyListKey(key)) key = ShowKeyList(key);
  switch (key) {
    case '?':
      ShowHelp("NUMBRIX");
      DrawBanner("PROBABILITY");
      break;
    case CtrlKey('D'):
      ClearWindow(PlotWindow);
      DrawDistribution();
      break;
    case CtrlKey('G'):
      AskCard = true;
      break;
    case CtrlKey('H'):
      ColourMenu();
      break;
    case CtrlKey('P'):
      PrintProbabilityScreen();
      break;
    case CtrlKey('T'):
      ListTableValues(false);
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
    case KeyAltH:
      if (PrinterReady()) ListTableValues(true);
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
