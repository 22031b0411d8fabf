// The Ctrl-Keys and Alt-Keys lists: the names of the global keys the waiting
// menu accepts, from which a key can be chosen and carried out at once.
#include "ui/globalkeys.h"
#include "ui/hot_clicks.h"
#include "ui/layout.h"

uint8_t ShowKeyList(uint8_t key) {
  bool ctrlList = key == CtrlKey('K');
  ClearWindow(MenuWindow);
  WriteTitle(ctrlList ? "Ctrl-Keys" : "Alt-Keys");
  // A click on a name's hot letter chooses its key, as pressing the key does.
  if (ctrlList) {
    for (int code = 1; code <= 26; ++code)
      if (GlobalKeySet.Contains(code)) {
        const HotLetterKey stands(static_cast<uint8_t>(code));
        WriteHot(CommandName(code));
      }
    const HotLetterKey stands(KeyCtrlEnd, true);
    WriteHot("Ctrl-@E@n@d program");
  } else {
    for (int code = FirstAltCommand; code <= LastAltCommand; ++code)
      if (GlobalKeySet.Contains(code) || code == KeyAltM) {
        const HotLetterKey stands(static_cast<uint8_t>(code), true);
        WriteHot(CommandName(code));
      }
  }
  WriteHot("Help@?");
  uint8_t chosen = ChooseKey(GlobalKeySet);
  return chosen == KeyEsc ? key : chosen;
}
