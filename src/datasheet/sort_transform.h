// Two commands of the two-variable menu that rearrange and compute data:
// "Sort Data" orders whole rows by one column, "Transform Data" computes a
// column from a formula in which X, Y and Z stand for values of bound columns
// (each maybe a few rows above or below) and I for the row number.
#pragma once

// The "Sort Data" box, until Esc. SortAscending is true again afterwards.
void SortDataCommand();
// The "Transform Data" box, until Esc.
void TransformDataCommand();

// The steps the boxes carry out, on the sheet itself.

// Rows 1..RowCount reordered by their values in column (all 20 columns move
// with their key; labels and the rows below stay). Message 17 and nothing
// done when there is no room for the copy.
void SortRowsByColumn(int column);

// Computes DestColumn row by row from TransformFormula and the bindings of X,
// Y and Z (0 outside rows 1..RowCount); I is the row number. A value that
// cannot be computed gives message 36 "inconsistent data" and every cell is
// restored. False when it could not start: message 17, no room for the copy.
bool RunTransform();

// "Go" once the destination may be written: RunTransform, then the column
// count grows to take a new column; on success the destination is labelled
// "Transf" and the data count as touched. True when it succeeded.
bool CommitTransform();
