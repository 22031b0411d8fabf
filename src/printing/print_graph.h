// Printing the graph on the screen: the menu that opened the Printing Menu
// sees PrintRequested and calls PrintGraph.
//
// How a context wires it:
//   - its Ctrl-P opens PrintingMenu() (the data context does so only while
//     the PlotWindow holds a graph);
//   - a menu that prints "on its next cycle" calls, at its place in the cycle,
//       if (PrintRequested) PrintGraph();
//   - a context that prints at once after the menu (probability) sets the
//     region itself:
//       PrintingMenu();
//       if (PrintRequested) { /* its title */ PrintRegionWhole = false; PrintGraph(); }
#pragma once

#include <cstdint>
#include <vector>

#include "printing/inks.h"

// Set by the Printing Menu's Print when the printer was ready; PrintGraph
// clears it.
extern bool PrintRequested;

// Prints ScreenWindow 1 ("Whole") or 2 ("Graphs", framed by a temporary
// outline that is taken away afterwards, so the screen stays as it was) with
// the printer type, planes and inks of the Printing Menu. Esc between bands
// or rows stops the job (StopRequested), and so does a byte the printer
// refuses; the closing commands are sent either way. Afterwards the message
// line shows "i/o error" when a byte was refused (or is cleared), and
// PrintRequested is false. Returns false after "i/o error": a caller that
// draws its menu again before it waits for a key sets MessageNumber 28 so
// that the menu shows it.
bool PrintGraph();

// The inks of a screen window's pixels with the current planes and
// associations.
InkPicture CaptureWindowInks(int window);
