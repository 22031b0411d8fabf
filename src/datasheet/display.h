// The data grid: the sheet shown in the PlotWindow as a title line, a line of
// column labels, as many rows and columns of formatted values as fit, and a
// status line telling which part is shown; scrolling it with the navigation
// keys; the "Format" box (Ctrl-F); and the same layout printed 80 characters
// wide (Ctrl-P while no graph is shown).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datasheet/sheet.h"

// Where the grid sits, in character cells of the PlotWindow (or of the paper).
struct GridGeometry {
  int ColumnWidth = 9;  // widest of FieldWidth and the labels in use, plus 2
  int ValuePad = 1;     // blanks before every value: (ColumnWidth - FieldWidth) div 2
  int ShownColumns = 1;
  int ShownRows = 1;
  int GridLeft = 1;  // column of the first shown value (the grid is centred)
  int GridTop = 3;   // line of the first shown row; the labels are one line above
  int FirstShownRow = 1;
  int FirstShownColumn = 1;
  int SpaceWidth = 80;  // characters of the space laid out (the window's or the paper's)
};

// The geometry of the grid on the screen (and, while printing, on paper).
extern GridGeometry Grid;

// A printed sheet is 80 characters wide and has no limit on its lines.
constexpr int PaperWidth = 80;
constexpr int PaperLines = 32767;

// The layout for a space of `width` characters and `usableLines` lines: the
// first shown row and column are 1. At least one row and one column are
// shown even when the space is smaller than one cell; the grid then starts in
// column 1 and runs off the edge.
GridGeometry LayoutGrid(const DataSheet& sheet, int width, int usableLines);
// Grid := the layout for the PlotWindow (its columns, its lines minus 3).
void LayoutGridForScreen();
// The shown part lies within the rows and columns in use (a layout made before
// the sheet shrank, with the window not refreshed, does not).
bool GridFitsSheet(const DataSheet& sheet, const GridGeometry& grid);
// Moves the first shown row and column back so that the shown part ends at
// the last row and column in use at the latest, and starts at 1 at the least.
void ClampShownPart(const DataSheet& sheet, GridGeometry& grid);

// The texts of the grid, as drawn and printed.
std::string TitleLineText(const DataSheet& sheet);  // "Data NAME is "
// Each shown column's text centred in ColumnWidth: every label in the
// two-variable mode, otherwise only the first shown column's.
std::string LabelLineText(const DataSheet& sheet, const GridGeometry& grid);
// ValuePad blanks and the value in FieldWidth with Places decimals, made to
// fit the rest of its column (and the space) without being cut.
std::string CellText(const DataSheet& sheet, const GridGeometry& grid, int row, int column);
// "Clms a..b of n; " when columns are hidden, "Rows a..b of n; " when rows
// are, then the arrows that reveal them and "for more"; empty when all show.
std::string StatusLineText(const DataSheet& sheet, const GridGeometry& grid);

// The whole display: clears the PlotWindow, lays the grid out, draws the
// title line, the label line and the grid.
void ShowDataSheet();
// Every shown cell and the status line (everything below the grid is
// cleared first); GridShown := true.
void DrawGrid();
// The cell of a column and row (both shown) in TextColour.
void DrawCell(int column, int row);
void DrawLabelLine();
// Draws the user's own text (a label, a data set name) at the drawing
// position in TextColour as it stands: an "@" in it is no hot-letter mark.
void WritePlainText(const std::string& text);

// Moves the shown part for Home, Left, Right, End (columns, Home and End by
// a page) and Up, PgUp, Down, PgDn (rows); true when the shown rows or columns
// changed, with columnsChanged telling which. Other keys change nothing.
bool ScrollGeometry(const DataSheet& sheet, GridGeometry& grid, uint8_t key, bool& columnsChanged);
// ScrollGeometry on the screen's grid, and the grid drawn again when it moved.
void ScrollGrid(uint8_t key);

// Ctrl-F: the "Format" box in the MenuWindow: FieldWidth, Places and "Skip
// lines" (RowHeight 2). Leaving after a change shows the sheet again.
void FormatCommand();

// The lines of the printed sheet: the title, the labels, then every row in
// use, each of the columns that fit in 80 characters.
std::vector<std::string> PrintedSheetLines(const DataSheet& sheet);
// Ctrl-P while no graph is shown (the caller checked PrinterReady): the sheet
// to the printer, a page printer's page ejected at the end; message 28
// "i/o error" when the printer refused bytes. The grid on the screen and its
// geometry are left as they are.
void PrintDataSheet();
