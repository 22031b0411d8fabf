// Non-blocking descriptors and poll (the desktop build).
#include "platform/host_io.h"

#include <fcntl.h>
#include <poll.h>

#include <cerrno>

namespace platform::hostio {

int OpenNoWait(const char* path, int flags, mode_t mode) {
  return open(path, flags | O_NONBLOCK, mode);
}

bool WaitWritable(int fd, int limitMs) {
  pollfd p{fd, POLLOUT, 0};
  for (;;) {
    int n = poll(&p, 1, limitMs);
    if (n < 0 && errno == EINTR) continue;
    return n > 0;
  }
}

}  // namespace platform::hostio
