// The simulation context's global keys.
#pragma once

#include <cstdint>

// Carries out a global key that a simulation menu accepted and that is not
// one of its letters (Ctrl-K and Alt-K through their key list first).
void DispatchSimulationKey(uint8_t& key);
