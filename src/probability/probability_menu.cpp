// The Probability Menu: the table's life while the menu is open, the menu's
// cycle and its problems.
#include "probability/probability_menu.h"

#include <cmath>

#include "formula/numlib.h"
#include "help/textlist.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/random.h"
#include "probability/binomial.h"
#include "probability/dice_sums.h"
#include "probability/distribution_table.h"
#include "probability/hypergeometric.h"
#include "probability/matching_windows.h"
#include "probability/misc_windows.h"
#include "probability/normal_curve.h"
#include "probability/probability_keys.h"
#include "probability/waiting_windows.h"
#include "ui/globalkeys.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

mem::Mark contextMark = 0;

// The menu's problems: each letter opens its window and returns on Esc.
struct Problem {
  char letter;
  void (*open)();
};
const Problem kProblems[] = {
    {'B', BinomialWindow},   {'H', HypergeometricWindow}, {'S', DiceSumWindow},
    {'N', NormalWindow},     {'D', DiceMatchingWindow},   {'C', MatchingCardsWindow},
    {'W', WaitingTimesMenu}, {'M', MiscellanyMenu},
};
const KeySet kMenuLetters = "BCDHMNSW";

void DrawMenu() {
  ClearWindow(MenuWindow);
  WriteTitle("Probability Menu");
  for (const char* line :
       {"     @Binomial", "  @Hypergeometric", "   @Summing Dice", "   @Normal table",
        "Match   @Dice  @Cards", "   @Waiting time", "    @Miscellany"})
    WriteHot(line);
}

// Ctrl-Z: dots of random colours at random pixels of the PlotWindow until a
// key is pressed, a hundred between looks at the keyboard; the key is dropped.
void ScatterDots() {
  SelectWindow(PlotWindow);
  const ScreenWindowRecord& w = ScreenWindow[PlotWindow];
  do {
    for (int i = 0; i < 100; ++i) {
      const int x = static_cast<int>(rnd::UniformInt(w.width1 + 1));
      const int y = static_cast<int>(rnd::UniformInt(w.height1 + 1));
      gfx::PutPixel(x, y, static_cast<int>(rnd::UniformInt(MaxColour + 1)));
    }
  } while (!kbd::KeyWaitingWhileIdle());
  PollKey();
}

void OpenProblem(uint8_t key) {
  for (const Problem& p : kProblems)
    if (p.letter == key && p.open != nullptr) p.open();
}

}  // namespace

bool EnterProbabilityContext() {
  EstablishProbabilityContext();
  SearchText = "PROBABILITY";
  DistributionTable = DistributionTableRecord{};
  contextMark = mem::TakeMark();
  if (!mem::Allocate(TableBytes)) {
    mem::ReleaseToMark(contextMark);
    MessageNumber = 17;  // "no more room"
    return false;
  }
  InverseRootTwoPi = 1 / sqrtl(2 * Pi);
  ComputeBinomial(12, 0.75L);
  DistributionTable.LoX = 0;
  DistributionTable.HiX = 12;
  DistributionTable.Title = "Binomial";
  return true;
}

void LeaveProbabilityContext() {
  mem::ReleaseToMark(contextMark);
  DistributionTable = DistributionTableRecord{};
}

void ProbabilityMenu() {
  if (!EnterProbabilityContext()) return;
  uint8_t key = CtrlKey('K');  // so that the menu is drawn the first time
  bool listShown = false;
  for (;;) {
    const bool letter = kMenuLetters.Contains(key);
    if (RedrawKeySet.Contains(key) || letter || listShown) DrawMenu();
    if (letter || key == CtrlKey('Z')) DrawBanner("PROBABILITY");
    ShowMessage();
    GlobalKeySet = StandardKeySet;
    key = ChooseKey(GlobalKeySet + kMenuLetters + KeySet{KeyHome, CtrlKey('Z')});
    if (key == KeyEsc) break;
    listShown = IsKeyListKey(key);
    if (kMenuLetters.Contains(key))
      OpenProblem(key);
    else if (key == CtrlKey('Z'))
      ScatterDots();
    else if (key != KeyHome)
      DispatchProbabilityKey(key);
  }
  LeaveProbabilityContext();
}
