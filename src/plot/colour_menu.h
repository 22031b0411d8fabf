// The "Color Menu" (Ctrl-H): the four interface colours and, on displays of
// 16 colours or more, the red, green and blue levels of palette entries.
#pragma once

// Levels 0..3 of one palette register value (6-bit rgbRGB).
struct ColourLevels {
  int r = 0, g = 0, b = 0;
};
ColourLevels LevelsOfRegister(int value);
int RegisterOfLevels(ColourLevels levels);

// Runs the menu until Esc; on displays of fewer than 16 colours only sets
// message 25 "nothing to show". The caller draws its own menu again.
void ColourMenu();
