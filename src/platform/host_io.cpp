// Non-blocking descriptors and poll, and directories read with readdir (the
// desktop build).
#include "platform/host_io.h"

#include <dirent.h>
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
    // An error or hang-up on fd also makes poll return above 0, so the caller's write gets to
    // report it.
    return n > 0;
  }
}

bool ReadDirectoryNames(const char* path, std::vector<std::string>& names) {
  DIR* handle = opendir(path);
  if (handle == nullptr) return false;
  std::vector<std::string> found = {".", ".."};
  for (;;) {
    // readdir returns null both at the end and on failure; only errno, cleared before each call,
    // tells them apart.
    errno = 0;
    dirent* entry = readdir(handle);
    if (entry == nullptr) break;
    const std::string name = entry->d_name;
    if (name != "." && name != "..") found.push_back(name);
  }
  // closedir may overwrite errno, so readdir's error is carried across it.
  const int error = errno;
  closedir(handle);
  errno = error;
  if (error != 0) return false;
  // Replaced only on success; a failed read leaves the caller's list untouched.
  names = std::move(found);
  return true;
}

}  // namespace platform::hostio
