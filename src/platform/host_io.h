// Opening and waiting on the host's files without ever blocking the program:
// the desktop uses non-blocking descriptors and poll; the web edition's host
// (node, or the browser's storage) writes synchronously and has neither.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform::hostio {

// open(2) that never waits: a named pipe without a reader refuses at once
// (ENXIO) instead of blocking until one comes. -1 with errno on failure.
int OpenNoWait(const char* path, int flags, mode_t mode = 0);

// Waits until a write on fd would not block (it may still fail), at most
// limitMs; false when the time ran out.
bool WaitWritable(int fd, int limitMs);

// The names in a directory, "." and ".." first, read as one whole list, so
// that a directory another program changes meanwhile still gives every name
// that stayed in it. false with errno when the directory cannot be read.
bool ReadDirectoryNames(const char* path, std::vector<std::string>& names);

}  // namespace platform::hostio
