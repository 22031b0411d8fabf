// The Miscellany menu (M in the Probability Menu) and its two windows, Dice
// Coincidences and Complete Set (of types), which fill the table with the
// cumulative probability F(x) over Lo x..Hi x only.
#pragma once

void MiscellanyMenu();
