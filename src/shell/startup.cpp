// Start-up: every subsystem is initialised once, then graphics passes follow
// one another for as long as the program runs; each ends when the user asks
// for another graphics device (Ctrl-G).
#include "shell/startup.h"

#include "formula/formula.h"
#include "formula/numlib.h"
#include "help/help.h"
#include "platform/files.h"
#include "platform/install_paths.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "platform/working_folder.h"
#include "plot/graph_cursor.h"
#include "plot/overlay.h"
#include "plot/plot_draw.h"
#include "plot/plot_frame.h"
#include "printing/printer_device.h"
#include "printing/printer_types.h"
#include "ui/filechooser.h"
#include "ui/filechooser_model.h"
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

// Goes to the working folder the environment asks for (the desktop menu
// entry does); the message the first Main Menu shows instead of its greeting
// when the folder is not what the user needs, else 0.
// entered tells whether the program is in the folder now.
uint8_t GoToWorkingFolder(bool& entered) {
  entered = false;
  if (!platform::WorkingFolderRequested()) return 0;
  const platform::FolderOutcome outcome = platform::EnterWorkingFolder(
      platform::RequestedWorkingFolder(), platform::ExampleDataDirectory());
  entered = outcome != platform::FolderOutcome::Unavailable;
  switch (outcome) {
    case platform::FolderOutcome::Ready:
      return 0;
    case platform::FolderOutcome::ReadOnly:
      return MessageFolderReadOnly;
    case platform::FolderOutcome::Unavailable:
      return MessageNoWorkingFolder;
    case platform::FolderOutcome::ExamplesNotCopied:
      return MessageExamplesNotCopied;
  }
  return 0;
}

void RunGraphicsPass(uint8_t firstMessage) {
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
  // A damaged settings file has set "i/o error"; the first menu greets instead
  // (or tells what is wrong with the working folder).
  MessageNumber = firstMessage != 0 ? firstMessage : 39;
  MainMenu();
}

}  // namespace

void RunNumbrix() {
  // First, so that every file the program reads or writes by a plain name
  // (NUMBRIX.INI, the printer files, the data sets) is in that folder.
  bool inFolder = false;
  uint8_t folderMessage = GoToWorkingFolder(inFolder);
  InitialiseOnce();
  // The file box names the folder, so the user sees where files go.
  if (inFolder) FileDirectory = WithTrailingSeparator(files::CurrentDirectory());
  for (;;) {
    RunGraphicsPass(folderMessage);
    folderMessage = 0;
  }
}
