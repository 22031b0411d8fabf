// The points the fits read from the sheet, and the messages their failures
// leave.
#pragma once

#include <cstdint>
#include <vector>

#include "twovar/fit_algorithms.h"

constexpr uint8_t NotUnderstoodMessage = 1;
constexpr uint8_t InconsistentMessage = 36;
constexpr uint8_t OverflowMessage = 38;
constexpr uint8_t NoSolutionMessage = 47;
constexpr uint8_t ReplaceColumnMessage = 54;

// (cell(i, HorColumn), cell(i, VerColumn)) for rows 1..RowCount.
std::vector<FitPoint> SheetPoints();
// Positions (0-based) of the points in ascending x order, by the sheet's
// sort (SortByKeys), which fixes the order of equal x. Its block of 8000
// bytes is charged while it sorts; false with message 17 "no more room".
bool XOrderOf(const std::vector<FitPoint>& points, std::vector<int>& order);
// The message of a failed fit (none for Ok).
void ReportFitStatus(FitStatus status);
