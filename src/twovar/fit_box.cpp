// The "Fit Equations" box: its cycle of drawing, fields and one key.
#include <cstdint>
#include <cstring>

#include "datagraph/scatter_plot.h"
#include "datasheet/data_keys.h"
#include "datasheet/display.h"
#include "datasheet/sheet.h"
#include "formula/evaluate.h"
#include "formula/read_number.h"
#include "platform/memory.h"
#include "printing/print_graph.h"
#include "twovar/fit_commands.h"
#include "twovar/fit_equations.h"
#include "twovar/fit_sheet.h"
#include "ui/globalkeys.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

constexpr uint8_t NoKey = 0;
const KeySet BoxLetters = "CDHLMOPRSTVXY";
const uint8_t Interpolate = CtrlKey('I');

void DrawFitBox() {
  ClearWindow(MenuWindow);
  WriteTitle("Fit Equations");
  MoveToCell(1, 7);
  for (const char* line :
       {"@LSQ  @MedMed  [@Summ]", "    @Type:", "", "   @Other function", "", "@Residuals to @Col",
        "", "     Prediction", " @X =", " @Y =", "", "    @Plot   @Data", "Vbls: @Hor    @Ver"}) {
    if (*line == '\0')
      NewLine();
    else
      WriteHot(line);
  }
}

// Rows 3 to 6: the polynomial's name, the typed function, or the fitted
// equation with its coefficients.
void WriteEquation() {
  ClearCells(1, 3, 19, 6);
  MoveToCell(1, 3);
  if (FitBox.LagrangeMode) {
    WriteHot("Lagrange interpola-tion polynomial");
    return;
  }
  if (FitBox.TypedFunctionShown) {
    WriteHot("Y = " + FitText);
    return;
  }
  WriteHot(FitBox.Title);
  WriteHot(" A:");
  WriteHot(" B:");
  // C or the correlation belongs to the equation shown, whatever type "T"
  // has chosen since.
  const long double* v = FormulaVariables;
  if (FitBox.TitleType == 4) {
    WriteHot(" C:");
    WriteRealField(5, 19, 6, 15, 13, v[VariableSlot('C')]);
  } else {
    ClearCells(2, 6, 19, 6);
    WriteHot(CorrelationText);
  }
  WriteRealField(5, 19, 4, 15, 13, v[VariableSlot('A')]);
  WriteRealField(5, 19, 5, 15, 13, v[VariableSlot('B')]);
}

void WritePrediction() {
  WriteRealField(6, 18, 15, 13, 11, FitBox.PredictionX);
  const long double y = PredictedY();
  WriteRealField(6, 18, 16, 13, 11, y);
}

void WriteFields(uint8_t lastKey, bool drawn) {
  auto after = [&](const char* keys, bool orInterpolate) {
    if (drawn || (orInterpolate && lastKey == Interpolate)) return true;
    return lastKey != NoKey && std::strchr(keys, lastKey) != nullptr;
  };
  if (after("H", false)) WriteIntField(11, 12, 19, Sheet.HorColumn);
  if (after("V", false)) WriteIntField(18, 19, 19, Sheet.VerColumn);
  if (after("LMOXY", true)) WritePrediction();
  if (after("T", false)) {
    ClearCells(11, 8, 17, 8);
    WriteHot(FitTypeNames[FitType]);
  }
  if (after("LMO", true)) WriteEquation();
  if (after("C", false)) WriteIntField(18, 19, 12, Sheet.DestColumn);
}

void NextDestColumn() {
  const int next = Sheet.DestColumn % (Sheet.ColumnCount + 1) + 1;
  Sheet.DestColumn = next > MaxColumns ? 1 : next;
}

void EnterPredictionX() {
  OpenEntryField(6, 15, 18, 15);
  long double x = 0;
  ReadNumber(x);
  FitBox.PredictionX = MessageNumber == 0 ? x : 0;
}

// A global key, or the key chosen from a key list: there Ctrl-I is the box's
// interpolation and not the data context's input mode.
void CarryOutGlobal(uint8_t& key) {
  if (IsKeyListKey(key)) {
    key = ShowKeyList(key);
    if (IsKeyListKey(key)) return;  // the list was left with Esc
    if (key == Interpolate) return InterpolationCommand();
  }
  DispatchDataKey(key);
  // The help text took the PlotWindow: the data come back after it.
  if (key == '?') ShowDataSheet();
}

// Carries out a key; false when the box is to be left.
bool CarryOut(uint8_t& key) {
  switch (key) {
    case KeyEsc:
      return false;
    case Interpolate:
      InterpolationCommand();
      break;
    case 'C':
      NextDestColumn();
      break;
    case 'D':
      ShowDataSheet();
      break;
    case 'H':
      Sheet.HorColumn = Sheet.HorColumn % Sheet.ColumnCount + 1;
      break;
    case 'V':
      Sheet.VerColumn = Sheet.VerColumn % Sheet.ColumnCount + 1;
      break;
    case 'L':
    case 'M':
      FitCommand(key == 'M');
      break;
    case 'O':
      OtherFunctionCommand();
      break;
    case 'P':
      ScatterPlot();
      break;
    case 'R':
      ResidualsCommand();
      break;
    case 'S':
      SummaryPointsCommand();
      break;
    case 'T':
      FitType = (FitType + 1) % FitTypeCount;
      break;
    case 'X':
      EnterPredictionX();
      break;
    case 'Y':
      SolveCommand();
      break;
    default:
      CarryOutGlobal(key);
      break;
  }
  return true;
}

// While the box is open, Ctrl-I interpolates; its table is charged to the
// memory budget and given back however the box is left.
class BoxSession {
 public:
  BoxSession() : mark_(mem::TakeMark()) {
    SetCommandName(Interpolate, "Ctrl-@Interpolation");
    FitBox.InterpolationPossible =
        mem::LargestFreeBlock() >= LagrangeTableBytes && mem::Allocate(LagrangeTableBytes);
  }
  ~BoxSession() {
    mem::ReleaseToMark(mark_);
    SetCommandName(Interpolate, "Ctrl-@Input mode sw");
  }
  BoxSession(const BoxSession&) = delete;
  BoxSession& operator=(const BoxSession&) = delete;

 private:
  mem::Mark mark_;
};

}  // namespace

void FitEquations() {
  BoxSession session;
  FitBox.PredictionX = (ScatterState.BoxLeft + ScatterState.BoxRight) * 0.5L;
  ShowTypedFunction();
  FitBox.LagrangeMode = false;
  const KeySet redraw = RedrawKeySet + KeySet{CtrlKey('X'), 'S'};
  uint8_t lastKey = CtrlKey('K');
  bool listShown = false;
  for (;;) {
    // A key list drew over the box: after a command chosen there it is drawn
    // again too.
    const bool drawn = redraw.Contains(lastKey) || listShown;
    if (drawn) DrawFitBox();
    const bool lineFree = MessageNumber == 0;
    ShowMessage();
    WriteFields(lastKey, drawn);
    // A prediction that cannot be evaluated says so at once, unless the line
    // already tells what the last command did.
    if (MessageNumber != 0 && lineFree) ShowMessage();
    // Ctrl-P's Print: the graph with the box beside it, once the fields
    // are written.
    if (PrintRequested) PrintGraph();
    GlobalKeySet = StandardKeySet + KeySet{Interpolate, CtrlKey('X')};
    uint8_t key = ChooseKey(GlobalKeySet + BoxLetters);
    listShown = IsKeyListKey(key);
    if (key == 'M' && Sheet.RowCount < 3) {
      MessageNumber = InconsistentMessage;
      lastKey = NoKey;
      continue;
    }
    if (!CarryOut(key)) break;
    lastKey = key;
  }
}
