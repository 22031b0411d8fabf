// Command names of the Ctrl and Alt keys and the key sets of each context.
#include <string>

#include "ui/globalkeys.h"
#include "ui/graphics_start.h"

// Holds the names of the Ctrl and Alt command keys and the two key sets of the current context.
// StoreStartCommandNames fills in the first names; each Establish function then writes its own
// over them and assigns both sets anew. A name that a context does not store stays as the previous
// context left it. ShowKeyList reads the names through CommandName for keys in GlobalKeySet.
KeySet StandardKeySet;
KeySet RedrawKeySet;

namespace {

constexpr int kCtrlLetters = 26;
std::string ctrlNames[kCtrlLetters + 1];  // index = code 1..26
std::string altNames[LastAltCommand - FirstAltCommand + 1];
// CommandName returns a reference, so a key without a slot needs a string that outlives the call.
const std::string kNoName;

// Ctrl codes index their table directly, leaving slot 0 unused. Alt codes are shifted by 123, so
// code 150 takes index 27, the last of 28.
std::string* NameSlot(int key) {
  if (key >= 1 && key <= kCtrlLetters) return &ctrlNames[key];
  if (key >= FirstAltCommand && key <= LastAltCommand) return &altNames[key - FirstAltCommand];
  return nullptr;
}

// The names the data context shares with program start: it stores them again
// because the other contexts replace them.
void StoreSharedStartNames() {
  // The simulation context replaces the name of Alt-B, the probability context those of Ctrl-P and
  // Alt-H.
  SetCommandName(CtrlKey('P'), "Ctrl-@Printer");
  SetCommandName(KeyAltH, "Alt-@Hold setup data");
  SetCommandName(KeyAltB, "Alt-@Big label sw");
}

// Tables to and from the desktop: keys that no context had, so none of the
// old keys changes. Ctrl-V redraws, since the menus show the sheet's size.
void AddDesktopDataKeys() {
  SetCommandName(CtrlKey('V'), "Ctrl-@V paste table");
  SetCommandName(KeyAltA, "Alt-@All to clipbd");
  SetCommandName(KeyAltD, "Alt-@Data to CSV");
  // These keys are added to the sets, so this has to run after EstablishDataContext assigns them;
  // a later assignment would drop them.
  StandardKeySet.Add(CtrlKey('V')).Add(KeyAltA).Add(KeyAltD);
  RedrawKeySet.Add(CtrlKey('V'));
}

// Alt-P, the picture of the plot window: every context has graphs.
void AddPictureKey() {
  StandardKeySet.Add(KeyAltP);
}

}  // namespace

const std::string& CommandName(int key) {
  const std::string* slot = NameSlot(key);
  return slot != nullptr ? *slot : kNoName;
}

void SetCommandName(int key, const std::string& name) {
  // The "@" counts towards the limit: "Alt-@Hold setup data" is exactly 20 characters.
  if (std::string* slot = NameSlot(key)) *slot = name.substr(0, CommandNameLimit);
}

void StoreStartCommandNames() {
  SetCommandName(CtrlKey('C'), "Ctrl-@Clear");
  SetCommandName(CtrlKey('D'), "Ctrl-@Density");
  SetCommandName(CtrlKey('E'), "Ctrl-@Erase");
  SetCommandName(CtrlKey('F'), "Ctrl-@Functions");
  SetCommandName(CtrlKey('G'), "Ctrl-@Graphics card");
  SetCommandName(CtrlKey('H'), "Ctrl-@Hues");
  SetCommandName(CtrlKey('I'), "Ctrl-@Information");
  SetCommandName(CtrlKey('K'), "Ctrl-@Keys");
  SetCommandName(CtrlKey('O'), "Ctrl-@Overlay text");
  SetCommandName(CtrlKey('W'), "Ctrl-@Windows");
  SetCommandName(KeyAltC, "Alt-@Constants");
  SetCommandName(KeyAltF, "Alt-@Floating pt sw");
  SetCommandName(KeyAltK, "Alt-@Keys");
  SetCommandName(KeyAltM, "Alt-@Memory info");
  SetCommandName(KeyAltP, "Alt-@Picture to PNG");
  StoreSharedStartNames();
}

KeySet MainMenuKeySet() {
  return {CtrlKey('H'), CtrlKey('K'), CtrlKey('G'), KeyAltH, KeyAltK, '?'};
}

void EstablishDataContext() {
  SetCommandName(CtrlKey('A'), "Ctrl-@Accumulator sw");
  SetCommandName(CtrlKey('D'), "Ctrl-@Dot density");
  SetCommandName(CtrlKey('F'), "Ctrl-@Format display");
  SetCommandName(CtrlKey('I'), "Ctrl-@Input mode sw");
  SetCommandName(CtrlKey('S'), "Ctrl-@Save data");
  SetCommandName(CtrlKey('W'), "Ctrl-@Window switch");
  SetCommandName(CtrlKey('X'), "Ctrl-@XY cursor");
  StoreSharedStartNames();

  // PullDownKeys is read here, so PreparePullDownWindows must have filled it before, or the
  // function keys of the pull-down windows are missing.
  StandardKeySet = PullDownKeys +
                   KeySet{CtrlKey('A'), CtrlKey('D'), CtrlKey('F'), CtrlKey('H'), CtrlKey('I'),
                          CtrlKey('K'), CtrlKey('O'), CtrlKey('P'), CtrlKey('S'), '?',
                          KeyAltF,      KeyAltH,      KeyAltK,      KeyAltB} +
                   NavigationKeys;
  // Ctrl-K, Alt-K and Alt-M belong here because ShowKeyList and ShowSizes clear the MenuWindow, so
  // the menu has to be drawn again.
  RedrawKeySet = {CtrlKey('D'), CtrlKey('F'), CtrlKey('H'), CtrlKey('K'), CtrlKey('O'),
                  CtrlKey('P'), '?',          KeyAltK,      KeyAltM};
  AddDesktopDataKeys();
  AddPictureKey();
}

void EstablishSimulationContext() {
  SetCommandName(CtrlKey('A'), "Ctrl-@Alter values");
  SetCommandName(CtrlKey('F'), "Ctrl-@Funny vals sw");
  SetCommandName(KeyAltS, "Alt-@Save data set");
  SetCommandName(KeyAltV, "Alt-@Variable list");
  SetCommandName(KeyAltB, "Alt-@Begin data set");
  SetCommandName(KeyAltN, "Alt-@New data point");

  // This assignment leaves out PullDownKeys and NavigationKeys, so keys the data context accepted
  // through them drop out.
  StandardKeySet = {CtrlKey('D'), CtrlKey('E'), CtrlKey('K'), CtrlKey('P'), '?',
                    KeyAltS,      KeyAltK,      KeyAltV,      KeyAltB,      KeyAltN};
  RedrawKeySet = {CtrlKey('A'), CtrlKey('D'), CtrlKey('H'), CtrlKey('K'),
                  CtrlKey('P'), '?',          KeyAltK,      KeyAltM};
  AddPictureKey();
}

void EstablishProbabilityContext() {
  SetCommandName(KeyAltH, "Alt-@Hard copy");
  SetCommandName(CtrlKey('D'), "Ctrl-@Display graph");
  SetCommandName(CtrlKey('P'), "Ctrl-@Print screen");
  SetCommandName(CtrlKey('T'), "Ctrl-@Table values");

  // The pull-down keys are accepted again here, but not NavigationKeys as a group.
  StandardKeySet =
      PullDownKeys + KeySet{CtrlKey('D'), CtrlKey('H'), CtrlKey('K'), CtrlKey('P'), CtrlKey('T'),
                            '?',          KeyAltF,      KeyAltH,      KeyAltK};
  RedrawKeySet = {CtrlKey('H'), CtrlKey('K'), CtrlKey('P'), CtrlKey('T'), '?', KeyAltK, KeyAltM};
  AddPictureKey();
}
