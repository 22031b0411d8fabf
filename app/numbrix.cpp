// numbrix: the program in an SDL2 window.
#include <memory>

#include "platform/backend.h"
#include "platform/program_end.h"
#include "platform/sdl_backend.h"
#include "shell/startup.h"

int main() {
  platform::SetBackend(std::make_unique<platform::SdlBackend>());
  int exitCode = 0;
  try {
    RunNumbrix();
  } catch (const platform::ProgramEnd& end) {
    exitCode = end.exitCode;
  }
  platform::SetBackend(nullptr);  // closes the window; text left on the console goes to stdout
  return exitCode;
}
