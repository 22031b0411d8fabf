// Ending the program by unwinding: thrown by Ctrl-End, a failed graphics start
// and (headless) the end of the key script; caught at the top of main.
#pragma once

namespace platform {

// The exit status of a run that could not enter graphics mode (no window could
// be opened), so that a launcher or a script can tell.
constexpr int GraphicsStartFailedExit = 1;

struct ProgramEnd {
  int exitCode = 0;
  bool scriptEnded = false;  // headless: the key script ran out while the program waited
};

}  // namespace platform
