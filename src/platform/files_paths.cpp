// Path handling: splitting, normalising and case-insensitive resolution of the
// names users type against the host's file system.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/files.h"
#include "platform/files_detail.h"
#include "platform/host_io.h"

namespace files {

namespace detail {

namespace {
// One error state for the whole program. A success does not clear it, so it means something only
// right after a call has reported failure.
std::string lastError;
bool lastErrorWasStorage = false;
StorageSync storageSync = nullptr;
StorageRoom storageRoom = nullptr;

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}
}  // namespace

// Reads errno at the moment of the call, so it must come before any cleanup that could change
// errno; a caller that has to clean up first saves errno and puts it back.
void SetErrnoError(const std::string& action, const std::string& path) {
  lastError = action + " " + path + ": " + std::strerror(errno);
  lastErrorWasStorage = false;
}

void SetError(const std::string& text) {
  lastError = text;
  lastErrorWasStorage = false;
}

bool StorageKeptElsewhere() {
  return storageSync != nullptr;
}

int64_t StorageRoomLeft() {
  return storageRoom == nullptr ? -1 : storageRoom();
}

// Sets the text and the mark directly, because going through SetError would clear the mark that
// LastFailureWasStorage reports.
bool SyncStorage() {
  if (storageSync == nullptr) return true;
  std::string reason;
  if (storageSync(reason)) return true;
  lastError = "cannot keep the change in the host's storage: " + reason;
  lastErrorWasStorage = true;
  return false;
}

const std::string& Error() {
  return lastError;
}

// Folding works byte for byte and never changes a length, so names of different sizes can be ruled
// out at once.
bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

// Bytes are compared as unsigned, which puts those above 127 after ASCII. A name that is the start
// of another comes first, and "ABC" comes before "abc" by the final tie-break.
bool LessNoCase(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = FoldCase(a[i]), y = FoldCase(b[i]);
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// "/DATA//X/" gives DATA and X with absolute true. A trailing separator leaves no trace in the
// result, so ResolvePath looks at the typed name again to keep it.
std::vector<std::string> SplitComponents(const std::string& path, bool& absolute) {
  absolute = !path.empty() && IsSeparator(path[0]);
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (IsSeparator(c)) {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The check for a final "/" keeps the root from producing "//name".
std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + '/' + name;
}

}  // namespace detail

namespace {

using detail::Join;

bool IsDirectoryPath(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The host name in dir that stands for the typed part: the exact spelling when
// it exists, else the first case-insensitive match in byte order. Inner path
// components must be directories.
std::optional<std::string> FindEntry(const std::string& dir, const std::string& part,
                                     bool needDirectory) {
  std::string base = dir.empty() ? "." : dir;
  struct stat info;
  // Trying the typed spelling first saves reading the directory in the common case, and makes it
  // win over other spellings.
  std::string exact = Join(base, part);
  if (stat(exact.c_str(), &info) == 0 && (!needDirectory || S_ISDIR(info.st_mode))) return part;

  std::vector<std::string> names;
  // A directory that cannot be read counts as holding no match and sets no error; the typed name
  // is then kept.
  if (!platform::hostio::ReadDirectoryNames(base.c_str(), names)) return std::nullopt;
  std::optional<std::string> best;
  for (const std::string& name : names) {
    if (!detail::EqualNoCase(name, part)) continue;
    // A file "data" must not hide a directory "Data" when more path follows.
    if (needDirectory && !IsDirectoryPath(Join(base, name))) continue;
    // Taking the smallest name makes the choice independent of the order in which the host lists
    // entries: of "Sales" and "sales", "Sales" wins.
    if (!best || name < *best) best = name;
  }
  return best;
}

}  // namespace

char Separator() {
  return '/';
}

void SetStorageSync(StorageSync sync) {
  detail::storageSync = sync;
}

void SetStorageRoom(StorageRoom room) {
  detail::storageRoom = room;
}

bool LastFailureWasStorage() {
  return detail::lastErrorWasStorage;
}

const std::string& LastError() {
  return detail::Error();
}

// Builds the path from left to right, looking up each component in what has been resolved so far.
// "data/SALES.FMA" becomes "Data/sales.fma" when those are the names on the host.
std::string ResolvePath(const std::string& name) {
  bool absolute = false;
  std::vector<std::string> parts = detail::SplitComponents(name, absolute);
  std::string path = absolute ? "/" : "";
  bool searching = true;  // once a component is missing, the rest is new
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string component = parts[i];
    if (searching && component != "." && component != "..") {
      bool last = i + 1 == parts.size();
      // Only the last component may be something other than a directory.
      std::optional<std::string> found = FindEntry(path, component, !last);
      if (found) {
        component = *found;
      } else {
        // Nothing can exist below a missing component, so the rest is joined as typed without
        // further lookups.
        searching = false;
      }
    }
    path = Join(path, component);
  }
  // For a bare "/" there are no components and path already is the separator, so none is added.
  bool trailing = !parts.empty() && (name.back() == '/' || name.back() == '\\');
  if (trailing) path += Separator();
  return path;
}

std::string CurrentDirectory() {
  std::vector<char> buffer(256);
  // ERANGE means the buffer was too small, so it doubles from 256 to 512 and on until the path
  // fits; any other error gives up.
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) {
      detail::SetErrnoError("cannot read", "the current directory");
      return "";
    }
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

// Works on the text alone and never checks that the path exists, which lets FreeDiskSpace climb
// from names not yet created. Links are not followed, so ".." drops the component written before
// it.
std::string FullPath(const std::string& name) {
  bool absolute = false;
  std::vector<std::string> typed = detail::SplitComponents(name, absolute);
  std::vector<std::string> parts;
  if (!absolute) {
    bool ignored = false;
    parts = detail::SplitComponents(CurrentDirectory(), ignored);
  }
  for (const std::string& part : typed) {
    if (part == ".") continue;
    if (part == "..") {
      // With nothing left to drop, ".." is ignored: "/a/../../b" gives "/b".
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string path;
  for (const std::string& part : parts) path += Separator() + part;
  return path.empty() ? std::string(1, Separator()) : path;
}

// A final component of "." or ".." is all name, and ".FMA" is all extension with an empty name. A
// path ending in a separator leaves both empty, which WriteTemporary takes as having no file name.
PathParts SplitPath(const std::string& path) {
  PathParts parts;
  std::size_t slash = path.find_last_of("/\\");
  std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  parts.directory = path.substr(0, start);
  std::string last = path.substr(start);
  std::size_t dot = last.rfind('.');
  if (last == "." || last == ".." || dot == std::string::npos) {
    parts.name = last;
  } else {
    parts.name = last.substr(0, dot);
    parts.extension = last.substr(dot);
  }
  return parts;
}

}  // namespace files
