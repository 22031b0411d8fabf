// The probability context's global keys: the commands the Probability Menu
// and every problem window share.
#pragma once

#include <cstdint>

// Carries out a global key that a probability menu accepted and that is not
// one of its letters (Ctrl-K and Alt-K through their key list first): Ctrl-D
// the bar graph, Ctrl-T the table of values, Alt-H the table on the printer,
// Ctrl-H colours, Ctrl-P the screen to the printer, "?" help, Alt-F the
// floating-point switch, Alt-M sizes, the pull-down windows, Ctrl-End.
void DispatchProbabilityKey(uint8_t& key);

// Ctrl-P: where the Printing Menu is run and, when it asks for a print, the
// PlotWindow gets the distribution's title bar and is printed as "Graphs".
// The graph printer is not part of this program yet, so it does nothing.
void PrintProbabilityScreen();
