// The commands every context shares: the Sizes display (Alt-M), the credits
// box (Home), the floating-point switch (Alt-F) and the program end.
#include <cstdint>
#include <string>

#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/program_end.h"
#include "ui/globalkeys.h"
#include "ui/graphics_start.h"
#include "ui/layout.h"
#include "ui/messages.h"

const char* const CreditLines[CreditLineCount] = {
    "               @N@U@M@B@R@I@X",
    "",
    " A workbench for learning statistics",
    "    and probability by doing it.",
    "",
    " Data sheets, graphs, fitted curves,",
    "  simulations of chance experiments",
    "      and exact distributions.",
    "",
    "   Written in C++ for today's PCs.",
    "       Press any key to go on.",
};

namespace {

// Waits for any key and consumes it.
void WaitForAnyKey() {
  while (PollKey() == 0) kbd::WaitForKey(1000);
}

}  // namespace

void ShowSizes() {
  ClearWindow(MenuWindow);
  WriteTitle("Sizes");
  WriteHot("Heap: " + std::to_string(mem::FreeMemory()));
  int64_t disk = files::FreeDiskSpace(".");
  WriteHot("Disk: " + (disk < 0 ? std::string("unknown") : std::to_string(disk)));
  NewLine();
  const ScreenWindowRecord& plot = ScreenWindow[PlotWindow];
  int32_t height = plot.height1 + 1, width = plot.width1 + 1;
  WriteHot("Tot pixels: " + std::to_string(height * width));
  WriteHot("[" + std::to_string(height) + " x " + std::to_string(width) + "]");
  NewLine();
  WriteHot("Animation: " + std::to_string(AnimationPictureSize));
  WaitForAnyKey();
}

void ShowCredits() {
  // A plot area narrower than the box: the box goes over the whole screen, so
  // that none of it is cut off at the screen's edge.
  int w = ScreenWindow[2].columns < 36 ? 1 : 2;
  int r = (ScreenWindow[w].rows - 11) / 2, c = (ScreenWindow[w].columns - 36) / 2;
  int depth = PopupStack.depth;
  OpenPopup(w, c, r, c + 37, r + 12);
  if (PopupStack.depth == depth) return;  // no room: OpenPopup set message 38
  DrawBox(c, r, c + 37, r + 12, 0, HiliteColour);
  for (int i = 1; i <= CreditLineCount; ++i) {
    MoveToCell(c + 1, r + i);
    WriteHot(CreditLines[i - 1]);
  }
  WaitForAnyKey();
  ClosePopup(w);
}

void ToggleFloatingPoints() {
  FloatingPointSwitch = !FloatingPointSwitch;
  MessageNumber = FloatingPointSwitch ? 42 : 43;
}

void EndProgram() {
  LeaveGraphics();
  throw platform::ProgramEnd{0};
}
