// Start-up: every subsystem is initialised once, then graphics passes follow
// one another for as long as the program runs; each ends when the user asks
// for another graphics device (Ctrl-G).
#include "shell/startup.h"

#include "formula/formula.h"
#include "formula/numlib.h"
#include "help/help.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "plot/graph_cursor.h"
#include "plot/overlay.h"
#include "plot/plot_draw.h"
#include "plot/plot_frame.h"
#include "printing/printer_device.h"
#include "printing/printer_types.h"
#include "ui/filechooser.h"
#include "ui/globalkeys.h"
#include "ui/graphics_start.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/point_markers.h"
#include "ui/settings.h"
#include "ui/toolkit.h"

bool EnoughMemory = false;

namespace {

void InitialiseOnce() {
  files::LetWritesPastTheSizeLimitFail();
  InitialiseScreenFramework();
  ResetPaletteRegisters();
  StoreStartCommandNames();
  BigLabelSize = 1;
  rnd::SeedFromClock();
  BannerVersion = 2 + 8 * rnd::UniformReal();

  // The other subsystems, in the order they build on one another.
  InitPrinterDevice();
  InitFileChooser();
  InitNumericLibrary();
  InitFormulaLanguage();
  InitPlotWindow();
  InitGraphCursor();
  InitPrinting();
  InitHelp();
  InitOverlayTexts();

  FillMessageTable();
}

void RunGraphicsPass() {
  StartGraphics();
  PrintRegionWhole = false;  // "Graphs" until the settings file says otherwise
  ComputeLayout();
  ReadSettings();
  PreparePullDownWindows();  // none, and no keys, when PullDownCount is 0
  EnoughMemory = mem::FreeMemory() > EnoughMemoryThreshold;
  MakeCursorImages();
  BuildPointMarkers();
  DrawScreenFrame();
  ResetPlotFrames();
  // A damaged settings file has set "i/o error"; the first menu greets instead.
  MessageNumber = 39;
  MainMenu();
}

}  // namespace

void RunNumbrix() {
  InitialiseOnce();
  for (;;) RunGraphicsPass();
}
