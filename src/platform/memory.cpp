// The mark/release accounting of the memory budget. Each allocation gets the
// next serial number; a mark is the serial of the last allocation before it, so
// releasing pops exactly the allocations made after it, never part of one.
#include "platform/memory.h"

#include <vector>

namespace mem {

namespace {

struct Block {
  int64_t serial;
  int64_t bytes;
};

int64_t total = DefaultBudget;
int64_t used = 0;
int64_t lastSerial = 0;
std::vector<Block> blocks;  // in order of allocation, serials increasing

}  // namespace

void SetBudget(int64_t totalBytes) {
  total = totalBytes < 0 ? 0 : totalBytes;
  used = 0;
  blocks.clear();
}

int64_t FreeMemory() {
  return total - used;
}

int64_t LargestFreeBlock() {
  return FreeMemory();
}

bool Allocate(int64_t bytes) {
  if (bytes < 0 || bytes > LargestFreeBlock()) return false;
  blocks.push_back({++lastSerial, bytes});
  used += bytes;
  return true;
}

Mark TakeMark() {
  return lastSerial;
}

void ReleaseToMark(Mark mark) {
  if (mark < 0) return;
  while (!blocks.empty() && blocks.back().serial > mark) {
    used -= blocks.back().bytes;
    blocks.pop_back();
  }
}

}  // namespace mem
