// The switches and flags of the data context (the main menu and the one- and
// two-variable menus) that the global command keys toggle and read. The data
// sheet builds on these: its own per-pass and per-cycle values join the two
// resets below.
#pragma once

#include <string>

extern bool RowByRowInput;  // the editor advances along rows (Ctrl-I)
extern bool Accumulate;     // scatter-plot ranges keep earlier extremes (Ctrl-A)
extern bool WindowRefresh;  // grid and plot frame are redrawn after changes (Ctrl-W)
extern bool GridShown;      // the PlotWindow shows the data grid
extern bool WorkTouched;    // the data hold work that would be lost
extern int DataMode;        // 0 outside the data menus, 1 one-variable, 2 two-variable
extern std::string DataSetName;
extern int BigLabelSize;  // font size of plot labels and overlay texts: 1 or 2 (Alt-B)

// Once per graphics pass, before the main menu: the data context's messages
// 47..58, work untouched, Accumulate off, WindowRefresh on.
void ResetDataContext();
// At every main-menu cycle: the data context's command names and key sets,
// DataMode 0, no grid shown, row-by-row input, the name "NONAME".
void EnterDataCycle();
