// Reading, writing and deleting host files, and the record helpers.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>

#include "platform/files_detail.h"
#include "platform/host_io.h"

namespace files {

namespace {

// write() until every byte is out; false with errno set on failure.
bool WriteFully(int fd, const uint8_t* data, std::size_t size) {
  while (size > 0) {
    // write() may take fewer bytes than asked, so the loop goes on from the first byte not yet
    // written. A call interrupted by a signal is repeated.
    ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// The permissions of the file being replaced, or the usual ones for a new file
// (mkstemp creates its file readable by the owner only). The owner can always
// read and write a file the program made: a host whose umask masks out
// everything (the browser's file system reports 0777) must not leave a saved
// file that nobody can open again.
mode_t ModeFor(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return (0666 & ~mask) | 0600;
}

}  // namespace

bool FileExists(const std::string& name) {
  struct stat info;
  return stat(ResolvePath(name).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const std::string& name) {
  struct stat info;
  return stat(ResolvePath(name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool DeleteFile(const std::string& name) {
  std::string path = ResolvePath(name);
  if (unlink(path.c_str()) == 0) return detail::SyncStorage();
  detail::SetErrnoError("cannot delete", path);
  return false;
}

EntryKind KindOf(const std::string& name) {
  std::string path = ResolvePath(name);
  struct stat info;
  // lstat looks at the link itself, so a link whose target is missing is reported as Other rather
  // than None. For a working link the stat below replaces info with the target's data.
  if (lstat(path.c_str(), &info) != 0) return EntryKind::None;
  if (S_ISLNK(info.st_mode) && stat(path.c_str(), &info) != 0) return EntryKind::Other;
  return S_ISREG(info.st_mode) ? EntryKind::Regular : EntryKind::Other;
}

bool ReadAll(const std::string& name, std::vector<uint8_t>& bytes) {
  return ReadFirst(name, SIZE_MAX, bytes);
}

bool ReadFirst(const std::string& name, std::size_t limit, std::vector<uint8_t>& bytes) {
  std::string path = ResolvePath(name);
  // Non-blocking, so opening a named pipe returns at once and is then refused.
  int fd = platform::hostio::OpenNoWait(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    detail::SetErrnoError("cannot open", path);
    return false;
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    detail::SetError("cannot open " + path + ": not a regular file");
    close(fd);
    return false;
  }
  std::vector<uint8_t> data;
  data.reserve(std::min(limit, static_cast<std::size_t>(std::max<off_t>(info.st_size, 0))));
  uint8_t buffer[65536];
  while (data.size() < limit) {
    ssize_t got = read(fd, buffer, std::min(sizeof buffer, limit - data.size()));
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      detail::SetErrnoError("cannot read", path);
      close(fd);
      return false;
    }
    data.insert(data.end(), buffer, buffer + got);
  }
  close(fd);
  bytes = std::move(data);
  return true;
}

namespace detail {

// A link that leads to a regular file is written through, so the link stays
// a link; anything else that holds the name is never replaced.
bool ReplaceableTargetOf(const std::string& name, std::string& path) {
  path = ResolvePath(name);
  struct stat info;
  if (lstat(path.c_str(), &info) != 0) return true;  // nothing there: a new file
  if (S_ISLNK(info.st_mode) && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
    // The path becomes the link's final target, because renaming onto the link's own name would
    // replace the link.
    if (char* real = realpath(path.c_str(), nullptr)) {
      path = real;
      std::free(real);
    }
    return true;
  }
  if (S_ISREG(info.st_mode)) return true;
  SetError("cannot write " + path + ": not a regular file");
  return false;
}

bool WriteTemporary(const std::string& path, const std::vector<uint8_t>& bytes,
                    std::string& temporary) {
  PathParts parts = SplitPath(path);
  if (parts.name.empty() && parts.extension.empty()) {
    SetError("cannot write \"" + path + "\": no file name");
    return false;
  }
  // Hidden, so a directory listing never shows a half-written file.
  temporary = parts.directory + "." + parts.name + parts.extension + ".XXXXXX";
  // mkostemp overwrites the XXXXXX in place, so temporary then holds the real name the caller
  // renames. It lies in the target's directory, since rename cannot cross file systems.
  int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    SetErrnoError("cannot create", path);
    return false;
  }
  bool ok = WriteFully(fd, bytes.data(), bytes.size()) && fchmod(fd, ModeFor(path)) == 0;
  // Saved before close, which may change errno. A failing close counts as a write error too, but
  // only when nothing failed earlier, so the first cause is reported.
  int saved = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (ok) return true;
  errno = saved;
  SetErrnoError("cannot write", path);
  unlink(temporary.c_str());
  return false;
}

}  // namespace detail

void LetWritesPastTheSizeLimitFail() {
  std::signal(SIGXFSZ, SIG_IGN);
}

bool WriteAll(const std::string& name, const std::vector<uint8_t>& bytes) {
  if (detail::StorageKeptElsewhere()) {
    // The old file must survive until the host's copy holds the new one.
    FileSetReplacement set;
    return set.Write(name, bytes) && set.Commit();
  }
  std::string path, temporary;
  if (!detail::ReplaceableTargetOf(name, path)) return false;
  if (!detail::WriteTemporary(path, bytes, temporary)) return false;
  if (rename(temporary.c_str(), path.c_str()) == 0) return true;
  detail::SetErrnoError("cannot write", path);
  unlink(temporary.c_str());
  return false;
}

bool ReadLines(const std::string& name, std::vector<std::string>& lines) {
  std::vector<uint8_t> bytes;
  if (!ReadAll(name, bytes)) return false;
  const uint8_t endOfFileMark = 26;  // Ctrl-Z
  // Only a single mark at the very end is dropped; a Ctrl-Z elsewhere stays in its line.
  if (!bytes.empty() && bytes.back() == endOfFileMark) bytes.pop_back();
  std::vector<std::string> result;
  std::string line;
  for (uint8_t byte : bytes) {
    if (byte == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      result.push_back(std::move(line));
      // A moved-from string has unspecified contents, so it is cleared before the next line is
      // collected.
      line.clear();
    } else {
      line += static_cast<char>(byte);
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Keeps a last line that lacks its newline, while a file ending in a newline gets no extra empty
  // line: "a\r\nb" and "a\r\nb\r\n" both give two lines.
  if (!line.empty()) result.push_back(std::move(line));
  lines = std::move(result);
  return true;
}

const uint8_t* RecordReader::Next(std::size_t size) {
  // Comparing with the bytes left avoids the overflow that position_ + size could have. A short
  // remainder ends the reading: 10 bytes in records of 4 give two records, then nullptr, and the
  // last 2 bytes are skipped.
  if (size == 0 || AtEnd() || bytes_.size() - position_ < size) {
    position_ = bytes_.size();
    return nullptr;
  }
  // Points into the reader's bytes, not to a copy, so it is valid only as long as they are.
  const uint8_t* record = bytes_.data() + position_;
  position_ += size;
  return record;
}

// Low byte first, whatever the host's byte order: 0x1234 is stored as 0x34, 0x12, and GetU16 reads
// it back the same way.
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

uint16_t GetU16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace files
