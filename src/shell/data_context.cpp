// The data context's switches and its two resets.
#include "shell/data_context.h"

#include "shell/globalkeys.h"
#include "shell/messages.h"

bool RowByRowInput = true;
bool Accumulate = false;
bool WindowRefresh = true;
bool GridShown = false;
bool WorkTouched = false;
int DataMode = 0;
std::string DataSetName = "NONAME";
int BigLabelSize = 1;

void ResetDataContext() {
  SetMessageText(47, "No solution found.");
  SetMessageText(48, "Too many groups");
  SetMessageText(50, "At least 2 groups.");
  SetMessageText(51, "Unreliable results.");
  SetMessageText(52, "Row-by-row input.");
  SetMessageText(53, "Col-by-col input.");
  SetMessageText(54, "Replace column Y/N?");
  SetMessageText(55, "Window refresh off");
  SetMessageText(56, "Window refresh on");
  SetMessageText(57, "Accumulator off");
  SetMessageText(58, "Accumulator on");
  WorkTouched = false;
  Accumulate = false;
  WindowRefresh = true;
}

void EnterDataCycle() {
  EstablishDataContext();
  DataMode = 0;
  GridShown = false;
  RowByRowInput = true;
  DataSetName = "NONAME";
}
