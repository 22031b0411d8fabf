// The grid's geometry and texts, independent of any screen: the layout for a
// space of characters, the texts of the title, label and status lines and of
// one cell, scrolling, and the lines of the printed sheet.
#include <algorithm>
#include <string>
#include <vector>

#include "datasheet/display.h"
#include "ui/toolkit.h"

namespace {

// The code-page-437 arrows of the status line.
constexpr char ArrowUp = 24, ArrowDown = 25, ArrowRight = 26, ArrowLeft = 27;

int LastShownRow(const GridGeometry& grid) {
  return grid.FirstShownRow + grid.ShownRows - 1;
}
int LastShownColumn(const GridGeometry& grid) {
  return grid.FirstShownColumn + grid.ShownColumns - 1;
}

// The first shown index kept within 1 .. count + 1 - shown.
int ClampFirst(int first, int shown, int count) {
  first = std::max(1, first);
  if (first + shown - 1 > count) first = count + 1 - shown;
  return std::max(1, first);
}

// text with (width - its length) div 2 blanks before it and blanks after it
// up to width characters.
std::string Centred(const std::string& text, int width) {
  int before = std::max(0, (width - static_cast<int>(text.size())) / 2);
  std::string s = std::string(before, ' ') + text;
  if (static_cast<int>(s.size()) < width) s.resize(width, ' ');
  return s;
}

std::string Range(const char* what, int first, int last, int count) {
  return std::string(what) + std::to_string(first) + ".." + std::to_string(last) + " of " +
         std::to_string(count) + "; ";
}

}  // namespace

GridGeometry LayoutGrid(const DataSheet& sheet, int width, int usableLines) {
  GridGeometry g;
  int widest = sheet.FieldWidth;
  for (int j = 1; j <= sheet.ColumnCount; ++j)
    widest = std::max(widest, static_cast<int>(sheet.Label(j).size()));
  g.ColumnWidth = widest + 2;
  g.ValuePad = (g.ColumnWidth - sheet.FieldWidth) / 2;
  // A window narrower (or lower) than one cell still shows one, cut at its edge.
  g.ShownColumns = std::clamp(width / g.ColumnWidth, 1, std::max(1, sheet.ColumnCount));
  g.ShownRows = std::clamp(usableLines / sheet.RowHeight, 1, std::max(1, sheet.RowCount));
  g.GridLeft = std::max(1, (width - g.ShownColumns * g.ColumnWidth) / 2 + 1);
  g.GridTop = std::max(3, (usableLines - g.ShownRows * sheet.RowHeight) / 2 + 3);
  g.FirstShownRow = 1;
  g.FirstShownColumn = 1;
  g.SpaceWidth = width;
  return g;
}

bool GridFitsSheet(const DataSheet& sheet, const GridGeometry& grid) {
  return grid.FirstShownRow >= 1 && grid.FirstShownColumn >= 1 &&
         LastShownRow(grid) <= sheet.RowCount && LastShownColumn(grid) <= sheet.ColumnCount;
}

void ClampShownPart(const DataSheet& sheet, GridGeometry& grid) {
  grid.FirstShownRow = ClampFirst(grid.FirstShownRow, grid.ShownRows, sheet.RowCount);
  grid.FirstShownColumn = ClampFirst(grid.FirstShownColumn, grid.ShownColumns, sheet.ColumnCount);
}

std::string TitleLineText(const DataSheet& sheet) {
  return "Data " + sheet.DataSetName + " is ";
}

std::string LabelLineText(const DataSheet& sheet, const GridGeometry& grid) {
  std::string line;
  for (int g = grid.FirstShownColumn; g <= LastShownColumn(grid); ++g) {
    // The one-variable sample is one set of values: its label shows once.
    bool labelled =
        (sheet.DataMode == 2 || g == grid.FirstShownColumn) && g >= 1 && g <= MaxColumns;
    line += Centred(labelled ? sheet.Label(g) : std::string(), grid.ColumnWidth);
  }
  return line;
}

std::string CellText(const DataSheet& sheet, const GridGeometry& grid, int row, int column) {
  // The value may use its column but for the last cell, which the next
  // column's cleared box overlaps (and which keeps a blank between values),
  // and never runs beyond the window: where the text would be cut there,
  // FitReal gives a shorter one.
  const int room = std::max(1, std::min(grid.ColumnWidth - 1, grid.SpaceWidth) - grid.ValuePad);
  return std::string(grid.ValuePad, ' ') +
         FitReal(sheet.Value(row, column), sheet.FieldWidth, sheet.Places, room);
}

std::string StatusLineText(const DataSheet& sheet, const GridGeometry& grid) {
  std::string status, arrows;
  if (grid.ShownColumns < sheet.ColumnCount) {
    status += Range("Clms ", grid.FirstShownColumn, LastShownColumn(grid), sheet.ColumnCount);
    arrows += {ArrowRight, ' ', ArrowLeft, ' '};
  }
  if (grid.ShownRows < sheet.RowCount) {
    status += Range("Rows ", grid.FirstShownRow, LastShownRow(grid), sheet.RowCount);
    arrows += {ArrowUp, ' ', ArrowDown, ' '};
  }
  if (!arrows.empty()) status += arrows + "for more";
  return status;
}

bool ScrollGeometry(const DataSheet& sheet, GridGeometry& grid, uint8_t key, bool& columnsChanged) {
  const GridGeometry before = grid;
  switch (key) {
    // Home and End page through the columns; PgUp and PgDn through the rows.
    case KeyHome:
      grid.FirstShownColumn -= grid.ShownColumns;
      break;
    case KeyLeft:
      grid.FirstShownColumn -= 1;
      break;
    case KeyRight:
      grid.FirstShownColumn += 1;
      break;
    case KeyEnd:
      grid.FirstShownColumn += grid.ShownColumns;
      break;
    case KeyUp:
      grid.FirstShownRow -= 1;
      break;
    case KeyPgUp:
      grid.FirstShownRow -= grid.ShownRows;
      break;
    case KeyDown:
      grid.FirstShownRow += 1;
      break;
    case KeyPgDn:
      grid.FirstShownRow += grid.ShownRows;
      break;
    default:
      break;
  }
  ClampShownPart(sheet, grid);
  columnsChanged = grid.FirstShownColumn != before.FirstShownColumn;
  return columnsChanged || grid.FirstShownRow != before.FirstShownRow;
}

std::vector<std::string> PrintedSheetLines(const DataSheet& sheet) {
  const GridGeometry paper = LayoutGrid(sheet, PaperWidth, PaperLines);
  std::vector<std::string> lines{TitleLineText(sheet), LabelLineText(sheet, paper)};
  for (int i = 1; i <= sheet.RowCount; ++i) {
    std::string line;
    for (int j = 1; j <= paper.ShownColumns; ++j) {
      std::string cell = CellText(sheet, paper, i, j);
      if (static_cast<int>(cell.size()) < paper.ColumnWidth) cell.resize(paper.ColumnWidth, ' ');
      line += cell;
    }
    lines.push_back(line);
  }
  return lines;
}
