// The One-Variable Menu: its cycle of drawing, value fields and one key, and
// what each of its letters does.
#include "onevar/one_variable_menu.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "datasheet/data_keys.h"
#include "datasheet/datafiles.h"
#include "datasheet/display.h"
#include "datasheet/editor.h"
#include "datasheet/sheet.h"
#include "formula/read_number.h"
#include "help/textlist.h"
#include "onevar/box_plot.h"
#include "onevar/class_lists.h"
#include "onevar/groups.h"
#include "onevar/histogram.h"
#include "onevar/normal_overlay.h"
#include "onevar/statistics.h"
#include "printing/print_graph.h"
#include "printing/printer_device.h"
#include "ui/globalkeys.h"
#include "ui/layout.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace {

const KeySet kMenuLetters = "BCEFGHLMNOPQRSUWZ";
// Besides the context's redraw keys: the letters whose boxes or lists cover
// the menu.
const KeySet kOwnRedrawKeys = "EFLPQS";
// The keys after which the sample may have changed: the letters, and Ctrl-V,
// whose paste is new data (and, into an empty sheet, a new size).
const KeySet kDataChangingKeys = KeySet("CEORZ").Add(CtrlKey('V'));
constexpr uint8_t kIoError = 28;
constexpr uint8_t kOutOfBounds = 3;

// The sample's row, after a blank line below the last command: "Use:" and
// the sample, every cell in use or one column.
constexpr int kUseRow = 20;
constexpr int kUseFirstCell = 6, kUseLastCell = 19;

void DrawMenu() {
  ClearWindow(MenuWindow);
  WriteTitle("One-Variable Menu");
  for (const char* line :
       {"@Rows:      @Cols: ", " @Old  @Edit   @Zeros", "       @Label", "", "     @Histogram",
        "@Min value:", "@Width:", "     @Groups:", "", "  @Frequency table", "     @Quantiles",
        " @Box and Whiskers", "", "    @Statistics", "       @Print", "  @Normal overlay"}) {
    if (*line == '\0')
      NewLine();
    else
      WriteHot(line);
  }
  MoveToCell(1, kUseRow);
  WriteHot("@Use:");
}

// "all cells", or the column's number and as much of its label as fits.
void WriteSampleField() {
  const int column = SampleColumnInUse();
  std::string text = "all cells";
  if (column > 0) text = std::to_string(column) + " " + Sheet.Label(column);
  text.resize(std::min<size_t>(text.size(), kUseLastCell - kUseFirstCell + 1));
  ClearCells(kUseFirstCell, kUseRow, kUseLastCell, kUseRow);  // also the entry box
  WritePlainText(text);
}

// Each field is written when the menu was drawn or after the keys that can
// change it.
void WriteValueFields(bool drawn, uint8_t lastKey) {
  auto after = [drawn, lastKey](const char* keys) {
    return drawn || lastKey == CtrlKey('V') || KeySet(keys).Contains(lastKey);
  };
  if (after("OR")) WriteIntField(7, 9, 3, Sheet.RowCount);
  if (after("CO")) WriteIntField(18, 19, 3, Sheet.ColumnCount);
  if (after("CERMOUZ")) WriteRealField(12, 19, 8, 8, 6, GroupStart);
  if (after("CEGHORUWZ")) WriteRealField(8, 19, 9, 12, 10, GroupWidth);
  if (after("CEGHORUWZ")) WriteIntField(14, 16, 10, GroupCount);
  if (after("CEORUZ")) WriteSampleField();
}

// "Rows" and "Cols": an integer entry; accepted, the sheet shows the new size.
void ReadSheetSize(int column1, int column2, int32_t low, int32_t high, int& size) {
  OpenEntryField(column1, 3, column2, 3);
  int32_t value = 0;
  ReadIntegerInRange(low, high, value);
  if (MessageNumber != 0) return;
  size = value;
  ShowDataSheet();
}

void ReadGroupCount() {
  OpenEntryField(14, 10, 16, 10);
  int32_t value = 0;
  ReadIntegerInRange(MinGroups, MaxGroups, value);
  GroupCount = MessageNumber == 0 ? value : 10;
  DeriveGroupWidth();
}

void ReadGroupWidth() {
  OpenEntryField(8, 9, 19, 9);
  ReadNumber(GroupWidth);
  if (!(GroupWidth >= SmallestWidth)) GroupWidth = 1.0L;
  DeriveGroupCount();
  if (MessageNumber != 0) {
    GroupCount = 20;
    DeriveGroupWidth();
  }
}

// "Use": 0 for every cell in use, or a column 1..Cols; true when the sample
// is another one now. An empty entry keeps the choice; a column beyond the
// sheet says which columns there are.
bool ReadSampleColumn() {
  OpenEntryField(kUseFirstCell, kUseRow, kUseLastCell, kUseRow);
  int32_t value = 0;
  ReadIntegerInRange(0, Sheet.ColumnCount, value);
  if (MessageNumber == kOutOfBounds)
    ShowComposed("1.." + std::to_string(Sheet.ColumnCount) + ", or 0 for all");
  if (MessageNumber != 0 || value == SampleColumnInUse()) return false;
  SampleColumn = value;
  return true;
}

// The sample changed (or may have): new statistics, classes from its
// smallest value. A chosen column that is no longer in use gives the sample
// back to every cell.
void NewSample() {
  if (SampleColumnInUse() == 0) SampleColumn = 0;
  ComputeStatistics();
  GroupStart = SummaryStatistics.Min;
  DeriveGroupWidth();
}

void EnterMenu() {
  Sheet.DataMode = 1;
  SearchText = "ONE-VARIABLE";
  Sheet.RowCount = 20;
  Sheet.ColumnCount = 5;
  Sheet.RowHeight = 1;
  GroupCount = 2;
  GroupStart = 0;
  SampleColumn = 0;
  ClearSheet();
  ComputeStatistics();
  DeriveGroupWidth();
  ForgetHistogram();
  ShowDataSheet();
}

// Carries out a key; false when the menu is to be left.
bool CarryOut(uint8_t& key) {
  switch (key) {
    case KeyEsc:
      if (MayDiscardWork()) return false;
      key = 0;  // stay, and draw nothing again
      break;
    case 'B':
      DrawBoxPlot();
      break;
    case 'C':
      ReadSheetSize(18, 19, 2, MaxColumns, Sheet.ColumnCount);
      break;
    case 'E':
      EditData();
      break;
    case 'F':
      ShowClassList(ClassListKind::Frequencies);
      DrawHistogram();
      break;
    case 'G':
      ReadGroupCount();
      break;
    case 'H':
      if (DeriveGroupCount()) DrawHistogram();
      break;
    case 'L':
      EditLabels();
      break;
    case 'M':
      OpenEntryField(12, 8, 19, 8);
      ReadNumber(GroupStart);
      break;
    case 'N':
      DrawNormalOverlay();
      break;
    case 'O':
      LoadDataFile();
      break;
    case 'P':
      if (PrinterReady()) ShowClassList(ClassListKind::Both);
      break;
    case 'Q':
      ShowClassList(ClassListKind::Quantiles);
      if (MessageNumber == 0) ShowDataSheet();
      break;
    case 'R':
      ReadSheetSize(7, 9, 1, MaxRows, Sheet.RowCount);
      break;
    case 'S':
      ShowStatisticsBox();
      PressAnyKey();
      break;
    case 'U':
      if (ReadSampleColumn()) NewSample();
      break;
    case 'W':
      ReadGroupWidth();
      break;
    case 'Z':
      ZerosCommand();
      break;
    default:
      DispatchDataKey(key);
      // Help covered the plot area; the sample is shown again.
      if (key == '?') ShowDataSheet();
      break;
  }
  if (kDataChangingKeys.Contains(key)) NewSample();
  return true;
}

}  // namespace

void OneVariableMenu() {
  SheetHold hold(/*withRanks=*/true);
  if (!hold.Held()) return;  // message 17 "no more room"
  EnterMenu();
  uint8_t key = CtrlKey('K');  // so that the menu is drawn the first time
  bool listShown = false;
  do {
    // A print asked for in the Printing Menu: the screen printed holds the
    // statistics of the graph. The menu is drawn over the box afterwards, so
    // a refused byte is reported again on its message line.
    if (PrintRequested) {
      ShowStatisticsBox();
      if (!PrintGraph()) MessageNumber = kIoError;
    }
    // A key list covered the menu, so after a command chosen from it the menu
    // is drawn again too.
    const bool drawn = RedrawKeySet.Contains(key) || kOwnRedrawKeys.Contains(key) || listShown;
    if (drawn) DrawMenu();
    ShowMessage();
    WriteValueFields(drawn, key);
    GlobalKeySet = StandardKeySet;
    key = ChooseKey(GlobalKeySet + kMenuLetters);
    listShown = key == CtrlKey('K') || key == KeyAltK;
  } while (CarryOut(key));
}
