// The Waiting Times and Miscellany menus' loop.
#include "probability/sub_menu.h"

#include "probability/probability_keys.h"
#include "ui/globalkeys.h"
#include "ui/layout.h"

namespace {

// Draws a small menu and loops on key presses until Esc, sending the menu's own letters to its
// Open callback and other keys to the shared probability dispatcher.
const KeySet kSubMenuKeys = {CtrlKey('D'), CtrlKey('H'), CtrlKey('K'), '?',
                             KeyAltF,      KeyAltH,      KeyAltK};

void DrawSubMenu(const SubMenu& menu) {
  ClearWindow(MenuWindow);
  WriteTitle(menu.Title);
  for (const std::string& line : menu.Lines) {
    if (line.empty())
      NewLine();
    else
      WriteHot(line);
  }
}

}  // namespace

void RunSubMenu(const SubMenu& menu) {
  uint8_t key = CtrlKey('K');  // so that the menu is drawn the first time
  bool listShown = false;
  for (;;) {
    if (RedrawKeySet.Contains(key) || menu.Letters.Contains(key) || listShown) DrawSubMenu(menu);
    GlobalKeySet = kSubMenuKeys;
    key = ChooseKey(GlobalKeySet + menu.Letters);
    if (key == KeyEsc) return;
    // Noted before the dispatch, which replaces key with the choice made in the list; the covered
    // menu is then still drawn again.
    listShown = IsKeyListKey(key);
    if (menu.Letters.Contains(key))
      menu.Open(key);
    else
      DispatchProbabilityKey(key);
  }
}
