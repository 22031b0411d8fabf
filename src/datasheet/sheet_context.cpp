// The values of the data context that outlive the data menus, and the two
// resets the main loop runs: once per graphics pass and at every main-menu
// cycle.
#include <string>

#include "datasheet/display.h"
#include "datasheet/sheet.h"
#include "formula/numlib.h"
#include "ui/globalkeys.h"
#include "ui/hot_clicks.h"
#include "ui/messages.h"

std::array<TransformBinding, 3> TransformBindings;
const std::string ZeroText = "0";
std::string TransformText = ZeroText;
Formula TransformFormula;

std::string OtherFunctionText = ZeroText;
std::string FitText = ZeroText;
Formula FitFormula;
int FitType = 0;
std::array<std::string, FitTypeCount> FitTypeNames;
std::string CorrelationText;

Formula NormalOverlayFormula;

ScatterPlotState ScatterState;
SummaryStatisticsRecord SummaryStatistics;

long double GroupStart = 0;
long double GroupWidth = 1;
int GroupCount = 2;

namespace {

void StoreDataMessages() {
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
}

}  // namespace

void ResetDataContext() {
  TransformBindings.fill(TransformBinding{});
  Sheet.FieldWidth = 7;
  Sheet.Places = 3;
  StoreDataMessages();
  Sheet.SortAscending = true;
  // A fixed, valid text: compiling it cannot fail, and must not leave a
  // message for the main menu.
  std::string overlay = "A*EXP(-0.5*SQ((X-M)/S))";
  const uint8_t pending = MessageNumber;
  CompileFormula(overlay, NormalOverlayFormula, false);
  MessageNumber = pending;
  FitType = 0;
  FitTypeNames = {"linear", "semilog", "loglog", "power", "quadr", "expon"};
  ScatterState.BoxLeft = ScatterState.BoxRight = 0;
  ScatterState.BoxBottom = ScatterState.BoxTop = 0;
  TransformText = ZeroText;
  TransformFormula = MakeConstantFormula(0);
  OtherFunctionText = ZeroText;
  if (!FitFormula) FitFormula = MakeConstantFormula(0);
  SummaryStatistics.Mean = 0;
  SummaryStatistics.StdDev = 0;
  Sheet.WorkTouched = false;
  ScatterState.SmallestX = ScatterState.SmallestY = HugeLimit;
  ScatterState.LargestX = ScatterState.LargestY = -HugeLimit;
  Sheet.Accumulate = false;
  Sheet.WindowRefresh = true;
  CorrelationText.clear();
}

void EnterDataCycle() {
  EstablishDataContext();
  // The wheel scrolls the grid like Up and Down while the grid is shown.
  SetWheelScrollCondition([] { return Sheet.GridShown; });
  Sheet.DataMode = 0;
  Sheet.GridShown = false;
  Sheet.RowByRowInput = true;
  Sheet.DataSetName = "NONAME";
}

bool MayDiscardWork() {
  if (!Sheet.WorkTouched) return true;
  if (!ConfirmDiscard()) return false;
  Sheet.WorkTouched = false;
  return true;
}

void ZerosCommand() {
  if (!MayDiscardWork()) return;
  ClearSheet();
  Sheet.DataSetName = "NONAME";
  ShowDataSheet();
}
