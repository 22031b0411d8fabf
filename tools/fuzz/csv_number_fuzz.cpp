// Numbers in CSV text both ways. Ten bytes as an 80-bit value: when a sheet
// cell may hold it (finite, within HugeLimit), the text Alt-D writes for it
// must read back bit for bit. The bytes as a field: a number the reader takes
// must be one a cell may hold, and must come back the same through its text.
#include <cmath>
#include <string_view>

#include "datasheet/csv_table.h"
#include "fuzz_targets.h"
#include "platform/x87.h"
#include "sheet_checks.h"

namespace fuzz {

namespace {

void CheckRoundTrip(long double value) {
  long double back = 0;
  Check(ReadCsvNumber(CsvNumberText(value), back), "the text written for a value is refused");
  Check(SameBits(back, value), "a value read back from its text is another");
}

}  // namespace

int CsvNumberEntry(const uint8_t* data, size_t size) {
  StartNumbers();
  if (size >= 10) {
    const long double value = x87::FromBytes(data);
    if (std::isfinite(value) && std::fabs(value) <= HugeLimit) CheckRoundTrip(value);
  }
  long double read = 0;
  if (ReadCsvNumber(std::string_view(reinterpret_cast<const char*>(data), size), read)) {
    Check(std::isfinite(read) && std::fabs(read) <= HugeLimit, "a number no cell may hold");
    CheckRoundTrip(read);
  }
  return 0;
}

}  // namespace fuzz
