// The simulation context's global keys.
#pragma once

#include <cstdint>

// Carries out, for the Simulation menu and its four windows, a global key the
// waiting menu accepted and that is not one of its letters (Ctrl-K and Alt-K
// through their key list first, whose choice replaces the key).
void DispatchSimulationKey(uint8_t& key);
