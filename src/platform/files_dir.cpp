// Directory search with DOS wildcards, and free space on a file system.
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>

#include "platform/files.h"
#include "platform/files_detail.h"
#include "platform/host_io.h"

namespace files {

namespace {

// Wildcard match of one part (name or extension): "*" any run, "?" any one
// character; once the text is used up, trailing "?" and "*" match nothing, as
// "?" matched the blank padding of a DOS name.
bool MatchPart(const std::string& pattern, const std::string& text) {
  // p and t are the places reached in pattern and text. star remembers the last "*" seen and
  // resume the text position where its run currently ends, so a mismatch can go back there without
  // recursion.
  std::size_t p = 0, t = 0;
  std::size_t star = std::string::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = t;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || detail::FoldCase(pattern[p]) == detail::FoldCase(text[t]))) {
      ++p;
      ++t;
    } else if (star != std::string::npos) {
      // With "*AB" against "AAB", the first A matches but B meets A; the star then takes one A,
      // and AB matches the rest. Only the last "*" needs retrying, as a longer run for an earlier
      // one could gain nothing.
      p = star + 1;  // let the last "*" take one more character
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && (pattern[p] == '*' || pattern[p] == '?')) ++p;
  // A literal left in the pattern means the text was too short: "AB?" matches "AB", but "ABC" does
  // not.
  return p == pattern.size();
}

// The dot belongs to neither part, unlike in SplitPath, which keeps it with the extension. "A.B.C"
// gives "A.B" and "C".
void SplitAtLastDot(const std::string& text, std::string& base, std::string& extension) {
  std::size_t dot = text.rfind('.');
  if (text == "." || text == ".." || dot == std::string::npos) {
    base = text;
    extension.clear();
  } else {
    base = text.substr(0, dot);
    extension = text.substr(dot + 1);
  }
}

bool IsHidden(const std::string& name) {
  return name[0] == '.' && name != "." && name != "..";
}

}  // namespace

// Without a dot, substr(0, npos) takes the whole pattern and the extension pattern stays empty, so
// "*" does not match "A.TXT". "*.*" also matches names without an extension, because "*" accepts
// an empty part.
bool MatchesPattern(const std::string& name, const std::string& pattern) {
  std::string base, extension, patternBase, patternExtension;
  SplitAtLastDot(name, base, extension);
  std::size_t dot = pattern.rfind('.');
  patternBase = pattern.substr(0, dot);
  if (dot != std::string::npos) patternExtension = pattern.substr(dot + 1);
  return MatchPart(patternBase, base) && MatchPart(patternExtension, extension);
}

// entries is replaced only on success; after a failure the caller's list is untouched.
bool ListDirectory(const std::string& dir, const std::string& pattern, bool wantDirectories,
                   std::vector<DirEntry>& entries) {
  std::string path = ResolvePath(dir.empty() ? "." : dir);
  std::vector<std::string> names;
  if (!platform::hostio::ReadDirectoryNames(path.c_str(), names)) {
    detail::SetErrnoError("cannot list", path);
    return false;
  }
  std::vector<DirEntry> found;
  for (const std::string& name : names) {
    if (IsHidden(name) || !MatchesPattern(name, pattern)) continue;
    // Entries that vanish, dangle or are neither file nor directory are left out.
    struct stat info;
    // stat follows links, so a link to a directory is listed as a directory and a link to a
    // regular file as a file.
    if (stat(detail::Join(path, name).c_str(), &info) != 0) continue;
    bool isDirectory = S_ISDIR(info.st_mode);
    if (!isDirectory && !S_ISREG(info.st_mode)) continue;
    if (isDirectory && !wantDirectories) continue;
    found.push_back({name, isDirectory});
  }
  std::sort(found.begin(), found.end(), [](const DirEntry& a, const DirEntry& b) {
    return detail::LessNoCase(a.name, b.name);
  });
  entries = std::move(found);
  return true;
}

// No entry is examined with stat here, so a dangling link still counts as a taken name. As in
// ListDirectory, an empty dir means the current directory and names changes only on success.
bool ListNames(const std::string& dir, const std::string& pattern,
               std::vector<std::string>& names) {
  std::string path = ResolvePath(dir.empty() ? "." : dir);
  std::vector<std::string> all;
  if (!platform::hostio::ReadDirectoryNames(path.c_str(), all)) {
    detail::SetErrnoError("cannot list", path);
    return false;
  }
  std::vector<std::string> found;
  for (const std::string& name : all)
    if (name != "." && name != ".." && MatchesPattern(name, pattern)) found.push_back(name);
  names = std::move(found);
  return true;
}

namespace {

// Climbs from the path towards the root until statvfs answers, so space can be asked for a file or
// directory that does not exist yet.
int64_t FileSystemFreeSpace(const std::string& path) {
  std::string place = FullPath(ResolvePath(path.empty() ? "." : path));
  for (;;) {
    struct statvfs info;
    if (statvfs(place.c_str(), &info) == 0) {
      // f_bavail counts blocks of f_frsize bytes: 1000 blocks of 4096 are 4096000 bytes. The cap
      // keeps a huge figure from turning negative in the signed result, where a negative number
      // means unknown.
      unsigned long long bytes = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
      auto most = static_cast<unsigned long long>(std::numeric_limits<int64_t>::max());
      return static_cast<int64_t>(std::min(bytes, most));
    }
    // The root is its own parent, so without this stop the loop would never end.
    if (place == "/") {
      detail::SetErrnoError("cannot measure free space of", path);
      return -1;
    }
    // FullPath removes the last component by name: "/data/new/X.FMA" becomes "/data/new", then
    // "/data".
    place = FullPath(place + "/..");  // a file still to be written: ask its directory
  }
}

}  // namespace

int64_t FreeDiskSpace(const std::string& path) {
  const int64_t bytes = FileSystemFreeSpace(path);
  const int64_t room = detail::StorageRoomLeft();
  // A negative room sets no limit, and an unknown file system figure stays -1 whatever the room
  // is.
  return bytes < 0 || room < 0 ? bytes : std::min(bytes, room);
}

}  // namespace files
