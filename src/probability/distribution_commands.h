// What the Probability Menu and every problem window can do with the table:
// the bar graph (Ctrl-D) and the listing of P(x) over Lo x..Hi x to the screen
// (Ctrl-T) or to the printer (Alt-H).
#pragma once

#include <functional>
#include <string>
#include <vector>

// In the PlotWindow, which the caller has just cleared: a bar per x of the
// computed range (ends whose P(x) is below one pixel cut off), the x axis, and
// the texts minX, maxX, Mean, Mode and Standard Dev on the last three rows
// (more where a window is too narrow for them).
// Sets DistributionTable.Mode, and GraphTitle to the Title. Message 38
// "overflow" and nothing drawn when the largest P is below 1e-17, the range
// is one value, or it has more values than the window has pixel columns.
void DrawDistribution();

// The title, a rule, then one centred line per x from Lo x to Hi x: x in 4
// characters, two blanks and FormatReal(P(x), 18, 16). To the screen the list
// is browsed in the text-list viewer; with toPrinter it is printed as it is
// built (the text lists' printer target) and the page ended.
void ListTableValues(bool toPrinter);

// A label and its number ("Mean: " and the mean, shortened to `room`
// characters by number(room)) as rows of a window `columns` wide: one row
// where they fit; else the label's words on as many rows as they need (the
// 9 columns of a pull-down window on a 320 x 200 display have no room for
// "Standard Dev:") and the number beside the last of them, or on a row of its
// own where it does not show there.
std::vector<std::string> LabelledRows(const std::string& label,
                                      const std::function<std::string(int room)>& number,
                                      int columns);
