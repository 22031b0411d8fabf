// numbrix: the program in an SDL2 window. It takes no options; the
// environment variable NUMBRIX_SEED (a number) fixes the random seed, so a
// session can be repeated exactly (as numbrix-play --seed does).
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/backend.h"
#include "platform/program_end.h"
#include "platform/random.h"
#include "platform/sdl_backend.h"
#include "shell/startup.h"

int main() {
  if (const char* seed = std::getenv("NUMBRIX_SEED"); seed != nullptr && *seed != 0) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(seed, &end, 10);
    if (*end == 0) rnd::ForceSeed(value);
  }
  platform::SetBackend(std::make_unique<platform::SdlBackend>());
  int exitCode = 0;
  try {
    RunNumbrix();
  } catch (const platform::ProgramEnd& end) {
    exitCode = end.exitCode;
  }
  platform::SetBackend(nullptr);  // closes the window; text left on the console goes to stdout
  if (exitCode == platform::GraphicsStartFailedExit) {
    // Said after the error lines: what a user can do about a missing window.
    std::fputs(
        "Check that it runs on a desktop (DISPLAY or WAYLAND_DISPLAY names a display),\n"
        "or use numbrix-play, which runs the program without a window.\n",
        stdout);
  }
  return exitCode;
}
