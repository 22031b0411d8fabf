// What the Probability Menu and every problem window can do with the table:
// the bar graph (Ctrl-D) and the listing of P(x) over Lo x..Hi x to the screen
// (Ctrl-T) or to the printer (Alt-H).
#pragma once

// In the PlotWindow, which the caller has just cleared: a bar per x of the
// computed range (ends whose P(x) is below one pixel cut off), the x axis, and
// the texts minX, maxX, Mean, Mode and Standard Dev on the last three rows.
// Sets DistributionTable.Mode, and GraphTitle to the Title. Message 38
// "overflow" and nothing drawn when the largest P is below 1e-17, the range
// is one value, or it has more values than the window has pixel columns.
void DrawDistribution();

// The title, a rule, then one centred line per x from Lo x to Hi x: x in 4
// characters, two blanks and FormatReal(P(x), 18, 16). To the screen the list
// is browsed in the text-list viewer; with toPrinter it is printed as it is
// built (the text lists' printer target) and the page ended.
void ListTableValues(bool toPrinter);
