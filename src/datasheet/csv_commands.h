// Tables in and out of the data sheet: a CSV file chosen in the "Old"
// browser loads into the sheet, Alt-D writes the sheet as a CSV file beside
// the data files, Ctrl-V pastes a table from the clipboard at a cell (the
// editor's cursor, or the grid's first shown cell at a menu) and Alt-A puts
// the whole sheet on the clipboard, tab-separated as spreadsheets copy.
// What went wrong, or was left out, is told on the message line.
#pragma once

#include <string>
#include <string_view>

#include "datasheet/csv_table.h"
#include "datasheet/sheet.h"

// Loads the CSV file at path into the whole sheet, named name; the overlay
// texts are emptied and the display format follows the file's digits. Only
// the start of the file that the table can reach is read. False (nothing
// changed) when the file cannot be read or holds no table of numbers;
// otherwise the sheet holds what could be read, and the message line tells
// what could not or was left out. Then like "Old" after loading.
bool LoadCsvDataSet(const std::string& path, const std::string& name);
// Alt-D: a "File as" box names the file as typed, case and length kept;
// without a directory it goes beside the loaded set (the chooser's
// directory), and ".csv" is added unless the name ends in it. The sheet is
// written comma-separated, labels first, replacing an old file only once the
// new one is whole; the message names the file written, or says why not.
// The chooser's directory and name stay as they were.
void WriteCsvFile();
// Ctrl-V: the clipboard's table into the sheet from cell (row, column) on.
// Into a sheet that holds no work (cells in use all 0, untouched) at cell
// (1, 1) the table comes with its own size and display format.
void PasteTable(int row, int column);
// Ctrl-V at a data menu: at the grid's first shown cell while it is shown,
// else at cell (1, 1).
void PasteTableAtGrid();
// Alt-A: the labels and the values in use, tab-separated, to the clipboard.
void CopySheetToClipboard();

// ---------------------------------------------------------------------------
// The steps, without drawing.

// "Old" with a CSV file's text: the table into the whole sheet, the display
// format from the file's digits, the plot columns the table's. False, the
// sheet unchanged, when the text holds no table of numbers, with message the
// refusal; otherwise message says what the table left out or could not read
// (empty when all went in).
bool LoadCsvText(DataSheet& sheet, std::string_view text, std::string& message);
// Ctrl-V's text into the sheet from cell (row, column) on, as PasteTable
// puts it. False, the sheet unchanged, when the text holds no table of
// numbers, with message the refusal; otherwise message is the notice of what
// went in ("pasted 8x2 at R1C1") or was left out.
bool PasteTableText(DataSheet& sheet, std::string_view text, int row, int column,
                    std::string& message);

// What a table put into the sheet left out or could not read, as the message
// line says it (at most 19 characters), the first that applies: the table cut
// to fit, bad cells (with the first one's sheet cell), ragged rows, numbers
// with both decimal marks, text columns left out; empty when all went in.
std::string TableNotice(const CsvTable& table, int row, int column, bool cut);
// Puts the table into the sheet with its first value at (row, column). whole:
// the table replaces the sheet (every other cell 0, labels "No label" where
// the table has none); otherwise the sheet grows to hold it, newly used
// cells outside the table becoming 0, and labels change only where the
// table has them. Returns whether the table had to be cut to fit.
bool PlaceTable(DataSheet& sheet, const CsvTable& table, int row, int column, bool whole);
// The display format that shows every value in use with the given decimals:
// Places the decimals (at most 20), FieldWidth the widest value's fixed text
// (at least 4 and Places + 3, at most 23).
void FitFormatToValues(DataSheet& sheet, int decimals);
// The host path Alt-D writes for a typed name: the typed directory, or
// directory when none is typed; the name as typed (blanks at its ends
// dropped), ".csv" added unless it ends in ".csv" in any case (".CSV" to a
// name without lower-case letters); code-page-437 characters of a component
// that is not UTF-8 already made UTF-8. Empty for a name no file can have
// (nothing typed, wildcards, control characters, "." or "..").
std::string CsvExportPath(const std::string& typed, const std::string& directory);
