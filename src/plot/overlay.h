// Texts laid over graphs (Ctrl-O "Add/Delete Text"): short texts kept in plot
// co-ordinates, so they can be drawn again after the graph was redrawn, even
// in another frame.
#pragma once

#include <string>
#include <vector>

#include "plot/plot_frame.h"

constexpr int MaxOverlayTexts = 20;
constexpr int OverlayTextLimit = 50;

struct OverlayTextEntry {
  WorldPoint Position;
  std::string Text;  // as typed, at most 50 characters
};

// At most 20 entries; empty at program start. The data files load and save it.
extern std::vector<OverlayTextEntry> OverlayTexts;

// Once at program start: no texts.
void InitOverlayTexts();
// Draws every entry centred on its position in the PlotWindow, in
// MessageColour at the font size BigLabelSize.
void RedrawOverlayTexts();
// The interactive editor, until Esc: T types the text, W writes it at the
// cursor, E erases the current entry, N steps to the next, A draws all, Z
// erases all, Alt-B switches the label size; the navigation keys move the
// cursor.
void EditOverlayTexts();
