// The probability context's global keys.
#pragma once

#include <cstdint>

// Carries out a global key that a probability menu accepted and that is not
// one of its letters (Ctrl-K and Alt-K through their key list first).
void DispatchProbabilityKey(uint8_t& key);
