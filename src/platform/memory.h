// The memory budget: an accounting of "free memory" with marks, as the menus
// expect (pictures, pop-ups, lists and contexts take and give back memory in
// marks). C++ objects own their memory normally; this only counts.
#pragma once

#include <cstdint>

namespace mem {

using Mark = int64_t;

void SetBudget(int64_t totalBytes);  // default: a well-equipped machine (no menu refuses)
int64_t FreeMemory();
int64_t LargestFreeBlock();
bool Allocate(int64_t bytes);  // false (nothing taken) when the largest block is too small
Mark TakeMark();
void ReleaseToMark(Mark mark);

}  // namespace mem
