// Replacing a set of files as one: new contents first go to temporary files;
// committing keeps each old file under a hidden name (a second hard link, or
// the file itself moved aside where the file system has no hard links), puts
// the new ones in place, and on any failure renames the old ones back. The old
// contents are never read or copied, so the restore is bounded whatever the
// old files' size.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files.h"
#include "platform/files_detail.h"

namespace files {

namespace {

// A free hidden name beside path for keeping the old file.
std::string BackupName(const std::string& path) {
  PathParts parts = SplitPath(path);
  std::string pattern = parts.directory + "." + parts.name + parts.extension + ".old.XXXXXX";
  int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return "";
  close(fd);
  unlink(pattern.c_str());  // only the name is wanted; link and rename need it free
  return pattern;
}

}  // namespace

FileSetReplacement::~FileSetReplacement() {
  Discard();
}

bool FileSetReplacement::Write(const std::string& name, const std::vector<uint8_t>& bytes) {
  Step step;
  if (!detail::ReplaceableTargetOf(name, step.target)) return false;
  if (!detail::WriteTemporary(step.target, bytes, step.temporary)) return false;
  steps_.push_back(step);
  return true;
}

bool FileSetReplacement::Remove(const std::string& name) {
  Step step;
  // A link is removed itself (the file it leads to stays), so it is not
  // followed here; what is neither a file nor a link to one is refused.
  step.target = ResolvePath(name);
  EntryKind kind = KindOf(step.target);
  if (kind == EntryKind::None) return true;
  if (kind == EntryKind::Other) {
    detail::SetError("cannot remove " + step.target + ": not a regular file");
    return false;
  }
  steps_.push_back(step);
  return true;
}

bool FileSetReplacement::Commit() {
  for (Step& step : steps_) {
    const bool removal = step.temporary.empty();
    // What holds the name may have changed since the step was staged: still
    // only a file (or, for a removal, a link to one) is touched.
    const EntryKind kind = KindOf(step.target);
    struct stat info;
    if (kind == EntryKind::Other ||
        (!removal && lstat(step.target.c_str(), &info) == 0 && !S_ISREG(info.st_mode))) {
      detail::SetError("cannot write " + step.target + ": not a regular file");
      RollBack();
      return false;
    }
    step.existed = kind != EntryKind::None;
    if (step.existed) {
      step.backup = BackupName(step.target);
      // A replaced file stays in place (as a second link) until the new one
      // is renamed over it; a removed one, or one on a file system without
      // hard links, is moved aside.
      const bool linked =
          !step.backup.empty() && !removal && link(step.target.c_str(), step.backup.c_str()) == 0;
      if (!linked &&
          (step.backup.empty() || rename(step.target.c_str(), step.backup.c_str()) != 0)) {
        detail::SetErrnoError("cannot keep", step.target);
        step.backup.clear();
        RollBack();
        return false;
      }
      step.done = true;  // from here on, RollBack puts the old file back
    }
    if (!removal) {
      if (rename(step.temporary.c_str(), step.target.c_str()) != 0) {
        detail::SetErrnoError("cannot write", step.target);
        RollBack();
        return false;
      }
      step.temporary.clear();
      step.done = true;
    }
  }
  // The old files are kept until the host's storage holds the new ones.
  if (!detail::SyncStorage()) {
    RollBack();
    // Should the refused change have reached the storage in part, the old
    // files go there again.
    detail::SyncStorage();
    return false;
  }
  for (Step& step : steps_)
    if (!step.backup.empty()) unlink(step.backup.c_str());
  steps_.clear();
  return true;
}

void FileSetReplacement::RollBack() {
  for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
    Step& step = *it;
    if (!step.done) continue;
    if (!step.backup.empty()) {
      rename(step.backup.c_str(), step.target.c_str());
      // When the target is still the old file (its new one never came), the
      // rename of its second link does nothing; the link goes here.
      unlink(step.backup.c_str());
      step.backup.clear();
    } else if (!step.existed && step.temporary.empty()) {
      unlink(step.target.c_str());  // a new file that was not there before
    }
  }
  Discard();
}

void FileSetReplacement::Discard() {
  for (Step& step : steps_) {
    if (!step.temporary.empty()) unlink(step.temporary.c_str());
    if (!step.backup.empty()) unlink(step.backup.c_str());
  }
  steps_.clear();
}

}  // namespace files
