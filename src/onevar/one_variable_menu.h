// The "One-Variable Menu": every cell in use of the data sheet is one sample,
// or, when the user chooses one ("Use"), the cells of one column.
// The user enters and loads it, and looks at its summary statistics and its
// distribution: frequency table, histogram, quantiles, box and whiskers and
// the normal overlay.
#pragma once

// Runs until Esc (touched work is given up only with consent). Takes the data
// sheet and its work arrays on entry and gives them back on leaving; without
// room for them it returns at once with message 17 "no more room".
void OneVariableMenu();
