// The web edition's host opens files synchronously and ignores O_NONBLOCK, so
// a named pipe would hang the open: such a path is refused before it is
// opened, as the desktop refuses one without a reader. Its writes complete at
// once, so a descriptor is always writable.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/host_io.h"

namespace platform::hostio {

int OpenNoWait(const char* path, int flags, mode_t mode) {
  struct stat info;
  if (stat(path, &info) == 0 && S_ISFIFO(info.st_mode)) {
    errno = ENXIO;
    return -1;
  }
  return open(path, flags, mode);
}

bool WaitWritable(int, int) {
  return true;
}

}  // namespace platform::hostio
