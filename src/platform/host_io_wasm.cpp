// The web edition's host opens files synchronously and ignores O_NONBLOCK, so
// a named pipe would hang the open: such a path is refused before it is
// opened, as the desktop refuses one without a reader. Its writes complete at
// once, so a descriptor is always writable. Its readdir reads the directory
// again at every step and counts its place by position, so names are skipped
// when another program removes entries meanwhile: a directory is read through
// the file system's own whole list instead.
#include <emscripten.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/host_io.h"

namespace {

// The names of a directory but "." and ".." as one block of NUL-terminated UTF-8 strings (an
// empty string ends it), allocated with malloc; 0 with *error set on failure.
// clang-format off
EM_JS(char*, numbrix_read_directory, (const char* path, int* error), {
  try {
    var names = FS.readdir(UTF8ToString(path)).filter(function(n) { return n != "." && n != ".."; });
    var size = 1;
    for (var i = 0; i < names.length; ++i) size += lengthBytesUTF8(names[i]) + 1;
    var block = _malloc(size);
    var at = block;
    for (var i = 0; i < names.length; ++i) at += stringToUTF8(names[i], at, lengthBytesUTF8(names[i]) + 1) + 1;
    HEAPU8[at] = 0;
    return block;
  } catch (e) {
    HEAP32[error >> 2] = (e instanceof FS.ErrnoError) ? e.errno : 44;
    return 0;
  }
});
// clang-format on

}  // namespace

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

bool ReadDirectoryNames(const char* path, std::vector<std::string>& names) {
  int error = 0;
  char* block = numbrix_read_directory(path, &error);
  if (block == nullptr) {
    errno = error;
    return false;
  }
  std::vector<std::string> found = {".", ".."};
  for (const char* name = block; *name != 0; name += std::strlen(name) + 1) found.push_back(name);
  std::free(block);
  names = std::move(found);
  return true;
}

}  // namespace platform::hostio
