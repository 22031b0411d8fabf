// The memory budget: an accounting of "free memory" with marks, as the menus
// expect (pictures, pop-ups, lists and contexts take and give back memory in
// marks). C++ objects own their memory normally; this only counts.
//
// The budget behaves like a mark/release heap: allocations are stacked, a mark
// remembers the moment it was taken, and releasing to it gives back every
// allocation made since. There is no fragmentation, so the largest free block is
// all of the free memory.
#pragma once

#include <cstdint>

namespace mem {

using Mark = int64_t;

// 8 MiB: a well-equipped machine, where every picture, list and table fits at
// once and no menu refuses for lack of room.
constexpr int64_t DefaultBudget = 8 * 1024 * 1024;

// Sets the total and starts empty, as at program start (numbrix-play --memory).
void SetBudget(int64_t totalBytes);  // default: DefaultBudget
int64_t FreeMemory();
int64_t LargestFreeBlock();
bool Allocate(int64_t bytes);  // false (nothing taken) when the largest block is too small
Mark TakeMark();
// Gives back everything allocated after mark was taken. Releasing to an older
// mark after a newer one is fine; releasing to a mark again, or to a mark whose
// allocations are already gone, gives back only what was allocated since it was
// taken; a negative or made-up mark from the future changes nothing.
void ReleaseToMark(Mark mark);

}  // namespace mem
