// ReadNumber and ReadIntegerInRange: a number field compiles what is typed
// interactively and takes the value the simplifier left in the root.
#include "formula/read_number.h"

#include "formula/evaluate.h"
#include "ui/messages.h"

std::string NumberEntryDefault;

// After simplification a constant expression is a constant leaf; a formula
// of variables holds its value at the current variables, or at the random
// ones of the first successful trial; when every trial failed, what the last
// one left: 0, or a fallback such as 2 for (-8)^(1/3).
// A formula whose trial evaluation ran out of the allowance (or was stopped
// with Esc) has no value: the entry fails like a formula that does not
// compile, instead of giving the partial value the trial reached.
void ReadNumber(long double& value) {
  std::string text = NumberEntryDefault;
  Formula formula;
  CompileFormula(text, formula, true);
  if (MessageNumber == 0 && TrialRanOut()) MessageNumber = MessageTooLongToCompute;
  value = MessageNumber == 0 ? formula->value : 0;
}

namespace {

// The value read and checked against [low, high]; false (message 3) outside.
bool ReadInRange(long double low, long double high, long double& value) {
  ReadNumber(value);
  if (value < low || value > high) {
    MessageNumber = 3;
    return false;
  }
  return true;
}

}  // namespace

void ReadIntegerInRange(int32_t low, int32_t high, int32_t& result) {
  long double value;
  result = ReadInRange(low, high, value) ? static_cast<int32_t>(Nint(value)) : 0;
}

void ReadIntegerInRange(int16_t low, int16_t high, int16_t& result) {
  long double value;
  result = ReadInRange(low, high, value) ? static_cast<int16_t>(Nint(value)) : 0;
  if (MessageNumber != 0) result = 0;
}
