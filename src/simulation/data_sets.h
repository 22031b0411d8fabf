// Simulation data sets: while the Simulation menu is open, a list of data
// points, each holding the values of the formula variables named by the
// VariableList at the moment it was taken; saved as a value file of the data
// sheet (the count, the number of variables, then the values point by point).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Memory one point takes: 9 reals of 10 bytes and the link to the next point.
constexpr int64_t DataPointBytes = 9 * 10 + 4;
// The count is a 16-bit number: more points are refused as "no more room".
constexpr int MaxDataPoints = 32767;

using DataPoint = std::array<long double, 9>;

// The menu's entry and exit: the list's head is allocated and the points get a
// memory mark of their own; on exit every point is given up.
void OpenDataSets();
void CloseDataSets();

// Alt-B: every point is freed; the list is empty.
void BeginDataSet();
// Alt-N and completed Trials commands: a point of the VariableList's
// variables. False with message 17 "no more room" when memory (or the 16-bit
// count) has no room for it.
bool AddDataPoint();
// Alt-V: the VariableList typed in the last-but-one row (upper case, at most 9
// letters A..Z, anything else empties it), then BeginDataSet.
void EditVariableList();
// Alt-S: the "File as" box, then the data set written as base + ".FMA".
void SaveDataSet();

// "Data points:" count and "Vbls:" list, rewritten on every pass of a window.
void WriteDataSetFields();

int DataPointCount();
const std::vector<DataPoint>& DataPoints();
// The VariableList after editing: cut to 9 characters, emptied when any
// character is not a letter A..Z.
std::string CleanVariableList(const std::string& typed);
// The value file of the current data set (count, k, the points' values).
std::vector<uint8_t> EncodeDataSetFile();
// Writes the data set as path (a temporary file renamed into place, so an
// existing file survives any failure). Message 37 "done", 17 "no more room"
// when the disk lacks the space, 14 "cannot open file" otherwise.
bool WriteDataSetFile(const std::string& path);
