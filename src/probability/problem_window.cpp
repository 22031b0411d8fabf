// The parameters window and the problem window loop.
#include "probability/problem_window.h"

#include "formula/read_number.h"
#include "probability/distribution_table.h"
#include "probability/probability_keys.h"
#include "ui/globalkeys.h"
#include "ui/layout.h"
#include "ui/messages.h"

void DrawParametersWindow(const std::string& title, const std::vector<std::string>& parameterLines,
                          const std::vector<DescriptionLine>& descriptions) {
  ClearWindow(MenuWindow);
  WriteTitle(title);
  auto line = [](int row, const std::string& text) {
    MoveToCell(1, row);
    WriteHot(text);
  };
  line(ParametersRow, "Parameters");
  for (size_t i = 0; i < parameterLines.size(); ++i)
    line(FirstParameterRow + static_cast<int>(i), parameterLines[i]);
  line(RangeTitleRow, "Range of x-values:");
  line(LoXRow, "  @Lo x =");
  line(HiXRow, "  @Hi x =");
  line(CumulativeRow, "@Cumulative prob is");
  const int rows = ScreenWindow[MenuWindow].rows;
  for (const DescriptionLine& d : descriptions) line(rows - d.rowsFromEnd, d.text);
}

void WriteRangeFields() {
  const DistributionTableRecord& t = DistributionTable;
  WriteIntField(RangeColumn1, RangeColumn2, LoXRow, t.LoX);
  WriteIntField(RangeColumn1, RangeColumn2, HiXRow, t.HiX);
  if (t.Valid)
    WriteRealField(4, 13, RangeProbabilityRow, 10, 8, t.RangeProb);
  else
    ClearCells(4, RangeProbabilityRow, 13, RangeProbabilityRow);
}

int16_t NumberEntry(int c1, int c2, int row, int16_t lo, int16_t hi) {
  OpenEntryField(c1, row, c2, row);
  int16_t value = 0;
  ReadIntegerInRange(lo, hi, value);
  return value;
}

long double RealEntry(int c1, int c2, int row) {
  OpenEntryField(c1, row, c2, row);
  long double value = 0;
  ReadNumber(value);
  return MessageNumber == 0 ? value : 0;
}

namespace {

// A refused entry keeps its own message ("out of bounds" rather than the
// inconsistency its 0 would make).
bool RangeConsistent() {
  if (MessageNumber == 0 && DistributionTable.HiX < DistributionTable.LoX) MessageNumber = 36;
  return MessageNumber == 0;
}

}  // namespace

bool EnterHiX(int16_t lo, int16_t hi) {
  DistributionTable.HiX = NumberEntry(RangeColumn1, RangeColumn2, HiXRow, lo, hi);
  return RangeConsistent();
}

bool EnterLoX(int16_t lo, int16_t hi) {
  DistributionTable.LoX = NumberEntry(RangeColumn1, RangeColumn2, LoXRow, lo, hi);
  return RangeConsistent();
}

namespace {

// One key of the window: the recomputation a command needs, the window's
// letter or the common command, and the range probability after it.
void CarryOut(const ProblemWindow& w, uint8_t key) {
  DistributionTableRecord& t = DistributionTable;
  if (w.RecomputeKeys.Contains(key) && !t.Valid) {
    w.Compute();
    t.Title = w.DistributionTitle();
    if (!t.Valid) return;  // stopped with Esc: the command is dropped
  }
  const bool own = w.Letters.Contains(key) && w.Letter != nullptr && w.Letter(key);
  if (!own && !IsKeyListKey(key)) DispatchProbabilityKey(key);
  if (w.RangeKeys.Contains(key)) RangeProbability();
}

}  // namespace

void RunProblemWindow(const ProblemWindow& w) {
  DistributionTableRecord& t = DistributionTable;
  w.Reset();
  w.Compute();
  t.Title = w.DistributionTitle();
  RangeProbability();
  uint8_t key = CtrlKey('K');  // so that the window is drawn the first time
  bool listShown = false;
  for (;;) {
    // A key list covered the window, so after a command chosen from it the
    // window is drawn again too.
    if (RedrawKeySet.Contains(key) || listShown)
      DrawParametersWindow(w.Title, w.ParameterLines, w.Descriptions);
    if (w.Check != nullptr) w.Check();
    ShowMessage();
    // The range probability shown is that of the table and range shown: an
    // entry that computes at once, or that moves Lo x or Hi x, is summed
    // again before the fields are written.
    if (t.Valid && !w.RangeKeys.Empty()) RangeProbability();
    WriteRangeFields();
    // The title names what the table holds: an edited parameter renames it
    // only once the table is computed for it, so neither a listing nor a
    // graph printed from here or from the menus bears a title that is not
    // its own.
    if (t.Valid) t.Title = w.DistributionTitle();
    w.WriteParameters();
    GlobalKeySet = w.GlobalKeys.Empty() ? StandardKeySet : w.GlobalKeys;
    key = ChooseKey(GlobalKeySet + w.Letters);
    if (key == KeyEsc) break;
    listShown = IsKeyListKey(key);
    // The key chosen in a list is carried out as if typed, recomputation
    // included.
    if (listShown) key = ShowKeyList(key);
    CarryOut(w, key);
  }
  // The menus list the table over Lo x..Hi x. A table left not valid holds
  // values only over the range last computed (up to where a stopped run
  // got), and of the distribution its title names: the range goes back to it.
  if (!t.Valid) {
    t.LoX = t.ComputedLow;
    t.HiX = t.ComputedHigh;
  }
}
