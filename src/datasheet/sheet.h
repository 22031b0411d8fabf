// The data sheet: the one table of numbers (200 rows by 20 columns of
// extended reals) that the one- and two-variable menus work on, its labels,
// its display format and switches, the work arrays of the shared sort, and the
// values of the data context that live for the whole run (transform bindings,
// fit and overlay formulas, scatter-plot state, group settings).
//
// Rows, columns, sort positions and labels are counted from 1, as the menus
// count them. The arrays always exist (so nothing can touch freed memory);
// a data menu charges them to the memory budget while it is open.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "formula/formula.h"
#include "platform/x87.h"

constexpr int MaxRows = 200;
constexpr int MaxColumns = 20;
constexpr int MaxSortItems = MaxRows * MaxColumns;  // the largest one-variable sample
constexpr int LabelLimit = 12;
constexpr int DataSetNameLimit = 8;
// The bounds of the display format.
constexpr int MinFieldWidth = 4, MaxFieldWidth = 23, MaxPlaces = 20;

// Bytes the budget is charged (the sizes of the original 80-bit layout).
constexpr int64_t SheetBytes = 40000;      // the cells
constexpr int64_t SortKeysBytes = 40000;   // SortKeys
constexpr int64_t IndexArrayBytes = 8000;  // SortIndex, RankRow, RankColumn each
constexpr int64_t UndoCopyBytes = 40000;

// Cell (i, j) is Cells[i - 1][j - 1]; use DataSheet::Value.
using SheetCells = std::array<std::array<long double, MaxColumns>, MaxRows>;

struct DataSheet {
  SheetCells Cells{};
  int RowCount = 20;    // rows in use, 1..200
  int ColumnCount = 5;  // columns in use, 1..20

  std::array<std::string, MaxColumns> ColumnLabels;  // use Label(j)
  std::string DataSetName = "NONAME";                // at most 8 characters

  int FieldWidth = 7;  // characters per displayed value, 4..23
  int Places = 3;      // decimal places shown, 0..20
  int RowHeight = 1;   // text lines per data row on screen, 1 or 2

  int HorColumn = 1;  // x column of plots and fits
  int VerColumn = 2;  // y column of plots and fits
  // Destination of transforms and residuals, 1..ColumnCount + 1, at most 20.
  int DestColumn = 3;

  bool WorkTouched = false;   // the data hold work that would be lost
  bool RowByRowInput = true;  // the editor advances along rows (Ctrl-I)
  bool Accumulate = false;    // scatter-plot ranges keep earlier extremes (Ctrl-A)
  bool WindowRefresh = true;  // grid and plot frame are redrawn after changes (Ctrl-W)
  bool GridShown = false;     // the PlotWindow shows the data grid
  int DataMode = 0;           // 0 outside the data menus, 1 one-variable, 2 two-variable
  bool SortAscending = true;  // direction of SortByKeys

  // Cell (row 1..200, column 1..20).
  long double& Value(int row, int column) { return Cells[row - 1][column - 1]; }
  long double Value(int row, int column) const { return Cells[row - 1][column - 1]; }
  // Stores a computed value as the data files keep it (64-bit significand),
  // so a cell holds the same value in every build.
  void Store(int row, int column, long double value) { Value(row, column) = x87::Rounded(value); }
  // Label of column 1..20.
  std::string& Label(int column) { return ColumnLabels[column - 1]; }
  const std::string& Label(int column) const { return ColumnLabels[column - 1]; }
};

extern DataSheet Sheet;

// Work arrays of the sort and the rank order, positions 1..4000 (slot 0 unused).
extern std::array<long double, MaxSortItems + 1> SortKeys;
extern std::array<int, MaxSortItems + 1> SortIndex;
extern std::array<int, MaxSortItems + 1> RankRow;     // one-variable menu only
extern std::array<int, MaxSortItems + 1> RankColumn;  // one-variable menu only

// ---------------------------------------------------------------------------
// Values of the data context that outlive the menus (reset each graphics pass).

// The column and row offset (-9..9) that X, Y or Z of a transform stand for.
struct TransformBinding {
  int Column = 2;
  int Offset = 0;
};
extern std::array<TransformBinding, 3> TransformBindings;  // X, Y, Z
extern std::string TransformText;                          // "0" each pass
// The text of a formula that is 0: what the formula texts start as and fall
// back to.
extern const std::string ZeroText;
extern Formula TransformFormula;

extern std::string OtherFunctionText;  // the user's last typed fit function
extern std::string FitText;            // text of the fitted curve
extern Formula FitFormula;             // the curve drawn, predicted and used for residuals
extern int FitType;                    // 0..5
constexpr int FitTypeCount = 6;
extern std::array<std::string, FitTypeCount> FitTypeNames;  // "linear" .. "expon"
extern std::string CorrelationText;                         // "Corr: " and r, or empty

extern Formula NormalOverlayFormula;  // A*EXP(-0.5*SQ((X-M)/S))

// The plot state the scatter plot, the histogram and the fits share.
struct ScatterPlotState {
  // Running extremes of the plotted data (+-HugeLimit after a reset).
  long double SmallestX = 0, LargestX = 0, SmallestY = 0, LargestY = 0;
  // The data values written at the ends of the axes (also the tick scale).
  long double LeftLabel = 0, RightLabel = 0, BottomLabel = 0, TopLabel = 0;
  // The rectangle inside which points and curves are drawn.
  long double BoxLeft = 0, BoxRight = 0, BoxBottom = 0, BoxTop = 0;
};
extern ScatterPlotState ScatterState;

// The one-variable summary, kept between commands of the one-variable menu.
struct SummaryStatisticsRecord {
  int Items = 0;
  long double Min = 0, Q1 = 0, Median = 0, Q3 = 0, Max = 0;
  long double Mean = 0, MeanDev = 0, StdDev = 0;
};
extern SummaryStatisticsRecord SummaryStatistics;

// The classes of the frequency table and histogram.
extern long double GroupStart;  // lower limit of the first class
extern long double GroupWidth;
extern int GroupCount;  // 2..100

// ---------------------------------------------------------------------------
// Operations.

// The label a column starts with: "Column " and the number in 3 characters in
// the two-variable mode, "Unnamed" otherwise.
std::string DefaultLabel(int column);

// Every cell 0, default labels, no overlay texts, HorColumn 1, VerColumn the
// last column in use.
void ClearSheet();

// Orders SortIndex[1..n] (set to 1..n first) so that SortKeys[SortIndex[1..n]]
// follows SortAscending. A heap sort whose sift rule fixes the order of equal
// keys. n outside 1..4000 is clamped to it.
void SortByKeys(int n);

// Once per graphics pass, before the main menu: bindings, format, messages
// 47..58, formulas, fit types, plot state and the switches.
void ResetDataContext();
// At every main-menu cycle: the data context's command names and key sets,
// DataMode 0, no grid shown, row-by-row input, the name "NONAME", the grid
// drawn on the screen.
void EnterDataCycle();

// True when nothing is lost or the user agrees to "discard work, Y/N?"; the
// work then counts as untouched. Every discarding action asks this.
bool MayDiscardWork();
// "Zeros": after consent, an empty sheet named "NONAME", shown again.
void ZerosCommand();

// A data menu's hold on the sheet and its work arrays: the sheet, SortKeys and
// SortIndex, plus RankRow and RankColumn when withRanks (the one-variable
// menu). False with message 17 "no more room" when the budget cannot hold them.
bool AllocateDataSheet(bool withRanks);
// Gives back what AllocateDataSheet took (and anything allocated after it).
void ReleaseDataSheet();

// Holds the sheet for a data menu while it runs, and gives it back however the
// menu ends (also when the program ends inside it).
class SheetHold {
 public:
  explicit SheetHold(bool withRanks) : held_(AllocateDataSheet(withRanks)) {}
  ~SheetHold() {
    if (held_) ReleaseDataSheet();
  }
  SheetHold(const SheetHold&) = delete;
  SheetHold& operator=(const SheetHold&) = delete;
  bool Held() const { return held_; }

 private:
  bool held_;
};

// A copy of all cells (and the counts) for an operation that can be undone or
// rolled back, charged to the budget while it is held.
struct UndoCopy {
  SheetCells Cells{};
  int RowCount = 0;
  int ColumnCount = 0;
  bool Held = false;
  int64_t Mark = 0;  // the budget mark taken before it was charged
};
// Takes the copy of Sheet; false with message 17 "no more room" when the
// budget cannot hold it (then there is nothing to release).
bool TakeUndoCopy(UndoCopy& copy);
// Copies the cells (only) back over the sheet.
void RestoreUndoCells(const UndoCopy& copy);
// Gives the copy's memory back to the budget; nothing when it is not held.
void ReleaseUndoCopy(UndoCopy& copy);
