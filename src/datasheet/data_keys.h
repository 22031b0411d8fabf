// The data context's global keys (main, one-variable and two-variable menus).
#pragma once

#include <cstdint>

// Carries out a global key that a data menu accepted and that is not one of
// its letters. Ctrl-K and Alt-K first show their key list; key then becomes
// the key chosen there, so the menu sees what was carried out.
void DispatchDataKey(uint8_t& key);
