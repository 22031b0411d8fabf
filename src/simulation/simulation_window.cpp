// The common rows of a simulation window, the tally display, the frequency
// table, the trials counter and the window loop.
#include "simulation/simulation_window.h"

#include <algorithm>
#include <string>

#include "formula/evaluate.h"
#include "formula/read_number.h"
#include "help/textlist.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/memory.h"
#include "simulation/data_sets.h"
#include "simulation/simulation_keys.h"
#include "ui/globalkeys.h"
#include "ui/layout.h"
#include "ui/messages.h"

int32_t NotedTrials = 0;

namespace {

constexpr int kTrialsRow = 8;
constexpr int kWaitRow = 16;

// The trials counter: the count to show (noted after each trial while
// ShowSwitch is on) and the count row 8 holds; drawn only while `live`.
int32_t drawnTrials = 0;
int liveDepth = 0;

// Writes a trials count in row 8: from column 11 after the blank that follows
// "Trials:", or from column 10 when it has ten digits, so that no count up to
// 2147483647 loses a digit.
void WriteTrialsField(int32_t trials) {
  const std::string digits = std::to_string(trials);
  ClearCells(11, kTrialsRow, 19, kTrialsRow);    // and the Trials entry box with them
  FillCells(10, kTrialsRow, 10, kTrialsRow, 0);  // the cell alone: the ":" stays whole
  MoveToCell(digits.size() > 9 ? 10 : 11, kTrialsRow);
  gfx::SetColour(TextColour);
  gfx::OutText(digits);
}

// Draws the noted count in row 8, leaving the window, position, colour and
// text region as they were: the hook runs in the middle of a trial's drawing.
void DrawNotedTrials() {
  if (liveDepth == 0 || NotedTrials == drawnTrials || !gfx::GraphicsOpen()) return;
  const int window = ScreenWindow[0].number;
  const int x = gfx::GetX(), y = gfx::GetY(), colour = gfx::GetColour();
  const TextRegionRecord region = TextRegion;
  SelectWindow(MenuWindow);
  WriteTrialsField(NotedTrials);
  drawnTrials = NotedTrials;
  SelectWindow(window);
  gfx::MoveTo(x, y);
  gfx::SetColour(colour);
  TextRegion = region;
}

void WriteTrialsNow() {
  WriteTrialsField(ResultTally.Trials);
  NotedTrials = drawnTrials = ResultTally.Trials;
}

void WriteAt(int column, int row, const std::string& text) {
  MoveToCell(column, row);
  WriteHot(text);
}

void DrawCommonRows(const SimulationWindowKind& window) {
  WriteAt(1, 7, "  @One trial  @Many");
  WriteAt(1, kTrialsRow, "  @Trials:");
  WriteAt(1, 10, "Lo");
  WriteAt(1, 11, "Av");
  WriteAt(1, 12, "Hi");
  WriteAt(1, 14, window.DiceLike ? "  @Frequency table" : "  @Frequency Table");
  WriteAt(1, kWaitRow, window.DiceLike ? "  @Wait mode:" : "  @Wait Mode:");
  WriteAt(1, DataPointsRow(), "Data points:");
  WriteAt(1, VariableListRow(), "Vbls:");
}

void WriteRowLabelsAndWaitMode(const SimulationWindowKind& window) {
  const bool waiting = SimulationRun.Wait != WaitMode::Off;
  for (int row = 10; row <= 12; ++row) {
    ClearCells(4, row, 9, row);
    gfx::OutText(waiting ? "wait:" : window.OffLabel);
  }
  ClearCells(14, kWaitRow, 16, kWaitRow);
  gfx::OutText(waiting ? "on" : "off");
}

void SetTallyVariables() {
  const SimulationSettingsRecord& s = SimulationSettings;
  const bool geometric =
      SimulationRun.Kind == SimulationKind::Darts || SimulationRun.Kind == SimulationKind::Pennies;
  auto set = [](char letter, long double value) { FormulaVariables[VariableSlot(letter)] = value; };
  set('A', TallyAverage());
  set('H', ResultTally.Highest);
  set('L', ResultTally.Lowest);
  set('T', ResultTally.Trials);
  set('S', 2 * s.HalfSide);
  set('D', s.D);
  set('F', s.N);
  set('N', s.N);
  set('V', s.V);
  set('R', geometric ? s.Radius : s.D);
}

}  // namespace

int DataPointsRow() {
  return ScreenWindow[MenuWindow].rows - 2;
}

int VariableListRow() {
  return ScreenWindow[MenuWindow].rows - 1;
}

void BeginSummaryLine(int lastColumn) {
  SelectWindow(PlotWindow);
  const int row = ScreenWindow[PlotWindow].rows;
  ClearCells(1, row, lastColumn, row);
  MoveToCell(1, row);
}

void ShowPauseQuitLine() {
  ShowPauseQuit();
}

void ShowTally() {
  SelectWindow(MenuWindow);
  WriteTrialsNow();
  if (ResultTally.Trials == 0) {
    ClearCells(10, 10, 19, 12);
    return;
  }
  WriteIntField(10, 19, 10, ResultTally.Lowest);
  WriteRealField(10, 19, 11, 10, 8, TallyAverage());
  WriteIntField(10, 19, 12, ResultTally.Highest);
  SetTallyVariables();
}

void ShowFrequencyTable() {
  const mem::Mark mark = mem::TakeMark();
  TextListTarget = 2;
  const ResultTallyRecord& t = ResultTally;
  const int last = std::min<int>(t.LargestRecorded, static_cast<int>(t.Counters.size()) - 1);
  uint32_t mostCounted = 0;
  for (int v = 0; v <= last; ++v) mostCounted = std::max(mostCounted, t.Counters[v]);
  // A narrow window keeps every column, the percentages with fewer decimals.
  const FrequencyColumns columns =
      FrequencyColumnsFor(ScreenWindow[TextListTarget].columns, last, mostCounted);
  BeginTextList(FrequencyHeading(columns));
  for (int v = 0; v <= last; ++v) {
    if (t.Counters[v] > 0) AddTextLine(FrequencyLine(v, t.Counters[v], t.Trials, columns), true);
  }
  TextListTarget = 2;
  BrowseTextList();
  if (SimulationRun.Kind == SimulationKind::Dice || SimulationRun.Kind == SimulationKind::Cards) {
    DrawBanner("SIMULATION");
  }
  mem::ReleaseToMark(mark);
  SimulationRun.PictureDrawn = false;
}

void StartTrialsCounter() {
  platform::SetBeforeShowing(DrawNotedTrials);
}

void StopTrialsCounter() {
  platform::SetBeforeShowing(nullptr);
}

LiveTrialsCounter::LiveTrialsCounter() {
  if (liveDepth++ == 0) NotedTrials = drawnTrials;
}

LiveTrialsCounter::~LiveTrialsCounter() {
  if (--liveDepth == 0) DrawNotedTrials();
}

bool ReadTrialsTarget(int32_t& target) {
  SelectWindow(MenuWindow);
  OpenEntryField(11, kTrialsRow, 19, kTrialsRow);
  ReadIntegerInRange(int32_t{0}, int32_t{2147483647}, target);
  return MessageNumber == 0;
}

void RunTrialsCommand(RunFunction run, void (*prepare)(), void (*finish)()) {
  int32_t target = 0;
  if (!ReadTrialsTarget(target)) return;
  if (target < ResultTally.Trials) ResetTally();
  if (ResultTally.Trials >= target) return;
  ShowPauseQuitLine();
  prepare();
  run(target);
  finish();
}

void RunSimulationWindow(const SimulationWindowKind& window) {
  uint8_t key = 0;
  bool first = true, listShown = false;
  for (;;) {
    const bool drawn = first || listShown || RedrawKeySet.Contains(key) || key == 'F';
    if (drawn) {
      ClearWindow(MenuWindow);
      WriteTitle(window.Title);
      window.DrawParameters();
      DrawCommonRows(window);
    }
    ShowMessage();
    window.WriteFields(drawn, key);
    if (drawn || key == 'W') WriteRowLabelsAndWaitMode(window);
    ShowTally();
    // A point refused for want of memory says so now, with its Trials command,
    // not after whatever key comes next.
    if (ResultTally.Trials > 0 && key == 'T' && !AddDataPoint()) ShowMessage();
    WriteDataSetFields();
    first = false;

    GlobalKeySet = StandardKeySet + window.ExtraGlobalKeys;
    key = ChooseKey(GlobalKeySet + window.Letters);
    if (key == KeyEsc) return;
    listShown = IsKeyListKey(key);
    if (!window.Letters.Contains(key) || !window.CarryOut(key)) DispatchSimulationKey(key);
  }
}
