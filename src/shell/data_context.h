// The data context's switches and flags (RowByRowInput, Accumulate,
// WindowRefresh, GridShown, WorkTouched, DataMode, DataSetName) are fields of
// the one data sheet; its two resets are ResetDataContext and EnterDataCycle.
#pragma once

#include "datasheet/sheet.h"

extern int BigLabelSize;  // font size of plot labels and overlay texts: 1 or 2 (Alt-B)
