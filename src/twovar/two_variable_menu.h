// The "Two-Variable Menu": every column of the data sheet is a variable and
// every row an observation. The user chooses the horizontal and vertical
// columns, plots them against each other, and prepares the data with the
// editor, the files, sort and transform.
#pragma once

// Runs until Esc (touched work is given up only with consent). Takes the data
// sheet and its sort arrays on entry and gives them back on leaving; without
// room for them it returns at once with message 17 "no more room".
void TwoVariableMenu();
