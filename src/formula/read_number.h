// Number entry: every numeric field of the program reads a formula, so 2*PI
// or SQR(2) is accepted wherever a number is asked for.
#pragma once

#include <cstdint>
#include <string>

// The text a number field opens with; normally empty. A caller that wants a
// suggestion puts it here before ReadNumber and empties it afterwards.
extern std::string NumberEntryDefault;

// Lets the user type a formula into the entry box the caller has opened with
// OpenEntryField, compiles it and returns its value. MessageNumber reports a
// failure (12 for an empty entry; "too long to compute" for a formula that
// ran out of the evaluation allowance or was stopped with Esc), and the value
// is then 0. A formula whose value cannot be computed (LN(-1)) gives 0, or
// the library's fallback, with no message.
void ReadNumber(long double& value);

// ReadNumber, then a range check on the unrounded value: outside
// [low, high] MessageNumber becomes 3 "out of bounds" and the result is 0;
// otherwise the result is the value rounded to the nearest integer (halves to
// even).
void ReadIntegerInRange(int32_t low, int32_t high, int32_t& result);
// The 16-bit form, which also returns 0 whenever MessageNumber is not 0.
void ReadIntegerInRange(int16_t low, int16_t high, int16_t& result);
