// The loop of the two sub-menus of the Probability Menu (Waiting Times and
// Miscellany): a title and hot-letter lines, the table commands, and a letter
// per problem window. Unlike the Probability Menu it leaves the message line
// as it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/toolkit.h"

struct SubMenu {
  std::string Title;
  std::vector<std::string> Lines;  // WriteHot, one per row
  KeySet Letters;
  void (*Open)(uint8_t letter) = nullptr;
};

// Runs the menu until Esc. Global keys: Ctrl-D, Ctrl-H, Ctrl-K, "?", Alt-F,
// Alt-H and Alt-K, carried out by the probability dispatcher.
void RunSubMenu(const SubMenu& menu);
