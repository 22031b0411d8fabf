// The classes of the frequency table and the histogram: GroupCount classes of
// width GroupWidth from GroupStart (all three in datasheet/sheet.h), the rules
// that derive the width from the count and the count from the width, and the
// count of the sample's values in each class.
#pragma once

#include <array>

constexpr int MaxGroups = 100;
constexpr int MinGroups = 2;
// Widths and spans below this count as none.
constexpr long double SmallestWidth = 1E-17L;

struct ClassRecord {
  long double Lower = 0;  // the class's first value
  long double Upper = 0;  // its last value, one unit of the last shown place below the next class
  int Count = 0;
};

// Classes 1..GroupCount (slot 0 unused) and the largest count.
struct ClassTableRecord {
  std::array<ClassRecord, MaxGroups + 1> Classes{};
  int MaxCount = 0;
  // Values more than one width below GroupStart belong to no class.
  int Unclassed = 0;
};
extern ClassTableRecord ClassTable;

// GroupWidth := (Max - GroupStart) / GroupCount, or 1 when that is below
// 1E-17 (all values equal, or GroupStart at or above the largest value).
void DeriveGroupWidth();
// GroupCount := (Max - GroupStart) / GroupWidth rounded (halves to even)
// when that lies in 1.5..100.5. Otherwise message 48 "Too many groups" or 50
// "At least 2 groups.", and 10 classes with the width derived from them.
// Returns false when it set a message.
bool DeriveGroupCount();

// Fills ClassTable from the sample (statistics.h): class i runs from (i - 1) x width
// + start; a value's class is trunc((x - start + 1E-17) / width) + 1, values
// past the last class count in it and values less than one width below the
// start in class 1. The upper limits are shown one unit of the last place
// (Places) below the next class's lower limit; the last one reaches 1E-17
// past the end.
void CountClasses();
