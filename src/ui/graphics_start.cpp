// The start of every graphics pass: the device question, entering graphics
// mode, the screen frame and the pull-down window pictures.
#include "ui/graphics_start.h"

#include <string>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/program_end.h"
#include "ui/hot_clicks.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

bool AskCard = false;
mem::Mark GraphicsMark = 0;
KeySet PullDownKeys;
gfx::Picture PullDownPictures[10];
gfx::Picture PullDownSparePicture;

namespace {

// The device question's letters, device numbers and highest mode numbers.
struct CardChoice {
  char letter;
  int device;
  int highestMode;
};
constexpr CardChoice Cards[] = {{'A', 8, 5}, {'C', 1, 4}, {'E', 3, 1},  {'H', 7, 0},
                                {'I', 6, 1}, {'M', 2, 5}, {'P', 10, 0}, {'V', 9, 2}};

// A key of the text console; an extended key (0 and a scan code) is read
// whole and gives 0, so its scan code is never taken for a letter.
uint8_t ReadConsoleKey() {
  uint8_t k = console::ReadKey();
  if (k == 0) console::ReadKey();
  return k;
}

const CardChoice& ReadCardLetter() {
  for (;;) {
    uint8_t k = ReadConsoleKey();
    char upper = (k >= 'a' && k <= 'z') ? static_cast<char>(k - 32) : static_cast<char>(k);
    for (const CardChoice& card : Cards) {
      if (k != 0 && card.letter == upper) {
        console::Write(std::string(1, static_cast<char>(k)));
        console::NewLine();
        return card;
      }
    }
  }
}

// Waits for a digit 0..highest and returns it; the digit is not echoed.
int ReadDigitUpTo(int highest) {
  for (;;) {
    uint8_t k = ReadConsoleKey();
    if (k >= '0' && k <= '0' + highest) return k - '0';
  }
}

void ReleasePullDownPictures() {
  for (gfx::Picture& p : PullDownPictures) p = gfx::Picture{};
  PullDownSparePicture = gfx::Picture{};
}

// One try at entering graphics mode: the framebuffer, then the display that
// shows it; a failure of either is a failed try.
bool TryEnterGraphics(std::string& errorText) {
  if (gfx::OpenGraphics(DeviceChoice, ModeChoice, errorText) != 0) return false;
  if (!platform::CurrentBackend().OpenMode(gfx::CurrentMode(), errorText)) {
    gfx::CloseGraphics();
    return false;
  }
  return true;
}

void AbortProgram(const std::string& errorText) {
  console::Write("Graphics Error: " + errorText);
  console::NewLine();
  console::Write("Program aborted.");
  console::NewLine();
  throw platform::ProgramEnd{platform::GraphicsStartFailedExit};
}

// The buffer of the entry box's text cursor: one character cell.
void AllocateTextCursor() {
  mem::Allocate(gfx::ImageSize(0, 0, CellWidth - 1, CellHeight - CellMargin - 1));
  TextCursorPicture = gfx::Picture{};
}

}  // namespace

void InitialiseScreenFramework() {
  PlotWindow = 2;
  ResetPopups();
  InstallHotClicks();
  MessageNumber = 0;
  FirstKeyReplaces = true;
  FloatingPointSwitch = false;
  StopRequested = false;
  ShowSwitch = false;
  AskCard = false;
  PullDownCount = 0;
  PullDownKeys.Clear();
  DeviceChoice = platform::InitialDeviceChoice;
  ModeChoice = platform::InitialModeChoice;
}

void LeaveGraphics() {
  if (!gfx::GraphicsOpen()) return;
  mem::ReleaseToMark(GraphicsMark);
  ReleasePullDownPictures();
  ResetPopups();
  platform::CurrentBackend().CloseMode();
  gfx::CloseGraphics();
}

void AskCardQuestion() {
  LeaveGraphics();
  console::Write("A=ATT  C=CGA  E=EGA  H=Herc  I=IBM8514  M=MCGA  P=PC3270  V=VGA");
  console::NewLine();
  console::Write("Which card? ");
  const CardChoice& card = ReadCardLetter();
  DeviceChoice = card.device;
  ModeChoice = 0;
  if (card.highestMode > 0) {
    console::Write("Palette\\resolution [0..." + std::to_string(card.highestMode) + "]? ");
    ModeChoice = ReadDigitUpTo(card.highestMode);
  }
  console::Write("Number of pull-down windows [0..4]? ");
  PullDownCount = ReadDigitUpTo(4);
  console::NewLine();
}

void StartGraphics() {
  ForgetHotLetters();  // the last pass's screens and cell sizes are gone
  if (AskCard) {
    AskCardQuestion();
  } else {
    LeaveGraphics();  // a new pass never inherits the last one's resources
  }
  // The old program looked for its driver files in three places, one per
  // try. We have no driver files, but keep the three tries: a window system
  // can refuse a window for a moment. DeviceChoice is restored before each
  // try, as the try may not leave it alone.
  int device = DeviceChoice;
  std::string errorText;
  bool entered = false;
  for (int place = 0; place < 3 && !entered; ++place) {
    DeviceChoice = device;
    entered = TryEnterGraphics(errorText);
  }
  DeviceChoice = device;
  if (!entered) AbortProgram(errorText);

  GraphicsMark = mem::TakeMark();
  DeriveDisplayMetrics();
  AllocateTextCursor();
}

void DrawFrameLines() {
  SelectWindow(1);
  gfx::SetColour(HiliteColour);
  gfx::Rectangle(0, 0, MaxX, MaxY);
  gfx::Line(0, SplitY, MaxX, SplitY);
  gfx::Line(SplitX, 0, SplitX, SplitY);
  gfx::SetColour(TextColour);
}

void DrawScreenFrame() {
  gfx::ClearScreen();
  DrawFrameLines();
}

void PreparePullDownWindows() {
  PullDownKeys.Clear();
  ReleasePullDownPictures();
  if (PullDownCount < 0 || PullDownCount > 4) PullDownCount = 0;
  if (PullDownCount == 0) return;
  long need = (PullDownCount + 1) * PullDownPictureSize;
  if (PullDownPictureSize < 0 || mem::FreeMemory() < need) {
    PullDownCount = 0;
    return;
  }
  for (int w = 5; w <= 4 + PullDownCount; ++w) {
    mem::Allocate(PullDownPictureSize);
    SelectWindow(w);
    gfx::GetImage(0, 0, ScreenWindow[w].width1, ScreenWindow[w].height1, PullDownPictures[w]);
    PullDownKeys.Add(KeyF1 + (w - 5)).Add(KeyCtrlF1 + (w - 5));
  }
  mem::Allocate(PullDownPictureSize);
  PullDownSparePicture = PullDownPictures[5];
  SelectWindow(1);
}
