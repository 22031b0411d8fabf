// The Ctrl-Keys and Alt-Keys lists: the names of the global keys the waiting
// menu accepts, from which a key can be chosen and carried out at once.
#include "ui/globalkeys.h"
#include "ui/layout.h"

uint8_t ShowKeyList(uint8_t key) {
  bool ctrlList = key == CtrlKey('K');
  ClearWindow(MenuWindow);
  WriteTitle(ctrlList ? "Ctrl-Keys" : "Alt-Keys");
  if (ctrlList) {
    for (int code = 1; code <= 26; ++code)
      if (GlobalKeySet.Contains(code)) WriteHot(CommandName(code));
    WriteHot("Ctrl-@E@n@d program");
  } else {
    for (int code = FirstAltCommand; code <= LastAltCommand; ++code)
      if (GlobalKeySet.Contains(code) || code == KeyAltM) WriteHot(CommandName(code));
  }
  WriteHot("Help@?");
  uint8_t chosen = ChooseKey(GlobalKeySet);
  return chosen == KeyEsc ? key : chosen;
}
