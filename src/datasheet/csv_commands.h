// Tables in and out of the data sheet: a CSV file chosen in the "Old"
// browser loads into the sheet, Alt-D writes the sheet as a CSV file beside
// the data files, Ctrl-V pastes a table from the clipboard at a cell (the
// editor's cursor, or the grid's first shown cell at a menu) and Alt-A puts
// the whole sheet on the clipboard, tab-separated as spreadsheets copy.
// What went wrong, or was left out, is told on the message line.
#pragma once

#include <string>

#include "datasheet/csv_table.h"
#include "datasheet/sheet.h"

// The message-table entry whose text each of these commands composes.
constexpr int TableMessageNumber = 61;

// Loads the CSV file at path into the whole sheet, named name; the overlay
// texts are emptied. False (nothing changed) when the file cannot be read or
// holds no table of numbers; otherwise the sheet holds what could be read,
// and the message line tells what could not. Then like "Old" after loading.
bool LoadCsvDataSet(const std::string& path, const std::string& name);
// Alt-D: the "File as" box names the file; the sheet is written as name +
// ".CSV" (comma-separated, labels first), replacing an old file only once
// the new one is whole. Message 37 "done" or 14 "cannot open file".
void WriteCsvFile();
// Ctrl-V: the clipboard's table into the sheet from cell (row, column) on.
void PasteTable(int row, int column);
// Ctrl-V at a data menu: at the grid's first shown cell while it is shown,
// else at cell (1, 1).
void PasteTableAtGrid();
// Alt-A: the labels and the values in use, tab-separated, to the clipboard.
void CopySheetToClipboard();

// ---------------------------------------------------------------------------
// The steps, without drawing.

// What a table put into the sheet left out or could not read, as the message
// line says it (at most 19 characters): the table cut to fit, bad cells
// (with the first one's sheet cell), ragged rows; empty when all went in.
std::string TableNotice(const CsvTable& table, int row, int column, bool cut);
// Puts the table into the sheet with its first value at (row, column). whole:
// the table replaces the sheet (every other cell 0, labels "No label" where
// the table has none); otherwise the sheet grows to hold it, newly used
// cells outside the table becoming 0, and labels change only where the
// table has them. Returns whether the table had to be cut to fit.
bool PlaceTable(DataSheet& sheet, const CsvTable& table, int row, int column, bool whole);
