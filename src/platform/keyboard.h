// The PC keyboard as the program sees it: a queue of bytes where an ordinary
// key is its character and an extended key is a 0 followed by its scan code.
// Presents the screen when needed: at most every ~16 ms while polling, and
// always before waiting.
#pragma once

#include <cstdint>

namespace kbd {

bool KeyWaiting();       // never waits; cheap enough for a tight loop
uint8_t ReadKeyByte();   // waits (sleeping) until a byte is there
// Waits up to ms milliseconds for a key; true when one is waiting.
bool WaitForKey(int ms);
void Delay(int ms);      // sleeps; headless it only advances the clock

}  // namespace kbd
