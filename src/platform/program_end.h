// Ending the program by unwinding: thrown by Ctrl-End, a failed graphics start
// and (headless) the end of the key script; caught at the top of main.
#pragma once

namespace platform {

struct ProgramEnd {
  int exitCode = 0;
  bool scriptEnded = false;  // headless: the key script ran out while the program waited
};

}  // namespace platform
