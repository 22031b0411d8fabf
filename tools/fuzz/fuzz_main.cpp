// The libFuzzer entry of one target, chosen when it is built
// (-DNUMBRIX_FUZZ_ENTRY=fuzz::DataFileEntry, say).
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return NUMBRIX_FUZZ_ENTRY(data, size);
}
