// The Printing Menu (Ctrl-P over a graph): the printer type (Up/Down over the
// fourteen types), the region printed ("Whole" screen or "Graphs"), the port,
// the colour planes and which ink each screen colour prints in. "Print" asks
// the printer and, when it is ready, leaves PrintRequested set for the menu
// that opened this one.
#pragma once

// Runs in the MenuWindow until Esc or Print; the caller draws its own menu
// again afterwards (Ctrl-P is in every redraw set).
void PrintingMenu();

// The ink the menu's One, All and None work with (0 on every entry).
extern int SelectedInk;
