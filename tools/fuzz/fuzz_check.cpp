// What the entries share: the check that stops at a broken promise.
#include <cstdio>
#include <cstdlib>

#include "fuzz_targets.h"
#include "platform/x87.h"

namespace fuzz {

namespace {

ViolationHandler handler = nullptr;

}  // namespace

void SetViolationHandler(ViolationHandler h) {
  handler = h;
}

void Check(bool condition, const char* what) {
  if (condition) return;
  if (handler != nullptr) handler(what);
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

bool SameBits(long double a, long double b) {
  return x87::ToBytes(a) == x87::ToBytes(b);
}

}  // namespace fuzz
