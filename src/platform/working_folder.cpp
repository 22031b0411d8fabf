// The working folder: chosen from the environment, made, given the example
// data sets once, and entered.
#include "platform/working_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/files.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

bool IsDirectory(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// XDG_DOCUMENTS_DIR as the user-dirs.dirs file sets it: "$HOME/..." or an
// absolute path, in double quotes; empty when the file does not name one.
std::string ConfiguredDocuments(const std::string& home) {
  std::string config = Environment("XDG_CONFIG_HOME");
  if (config.empty() || config[0] != '/') config = home + "/.config";
  std::vector<std::string> lines;
  if (!files::ReadLines(config + "/user-dirs.dirs", lines)) return "";
  const std::string key = "XDG_DOCUMENTS_DIR=";
  std::string documents;
  for (std::string line : lines) {
    line.erase(0, line.find_first_not_of(" \t"));
    if (line.compare(0, key.size(), key) != 0) continue;
    std::string value = line.substr(key.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    if (value.compare(0, 5, "$HOME") == 0)
      documents = home + value.substr(5);
    else if (!value.empty() && value[0] == '/')
      documents = value;
  }
  return documents;
}

// Writes a file that is not there yet; false (and nothing left behind) when
// the name is taken or the bytes cannot all be written.
bool CreateNewFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = true;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    ok = written > 0;
    if (ok) done += static_cast<std::size_t>(written);
  }
  if (close(fd) != 0) ok = false;
  if (!ok) unlink(path.c_str());  // it is ours: it did not exist before
  return ok;
}

// numbrix in the user's data directory, where nothing else asks for a place.
std::string DataFolder(const std::string& home) {
  std::string data = Environment("XDG_DATA_HOME");
  if (data.empty() || data[0] != '/') data = home + "/.local/share";
  return data + "/numbrix";
}

bool IsExampleFile(const std::string& name) {
  for (const char* pattern : {"*.FMA", "*.TXT", "*.TEX", "*.CSV"})
    if (files::MatchesPattern(name, pattern)) return true;
  return false;
}

// Every example the folder does not hold yet (in any case of its name) is
// copied; false when one could not be.
bool CopyExamples(const std::string& examples, const std::string& folder) {
  std::vector<files::DirEntry> entries;
  if (examples.empty() || !files::ListDirectory(examples, "*.*", false, entries)) return false;
  bool all = true;
  for (const files::DirEntry& entry : entries) {
    if (!IsExampleFile(entry.name)) continue;
    const std::string target = folder + "/" + entry.name;
    if (files::KindOf(target) != files::EntryKind::None) continue;  // the user's own
    std::vector<uint8_t> bytes;
    if (!files::ReadAll(examples + "/" + entry.name, bytes) || !CreateNewFile(target, bytes))
      all = false;
  }
  return all;
}

}  // namespace

std::string StandardWorkingFolder() {
  const std::string home = Environment("HOME");
  if (home.empty()) return "";
  std::string documents = ConfiguredDocuments(home);
  // A documents directory set to the home directory itself means "none".
  if (!documents.empty() && files::FullPath(documents) == files::FullPath(home))
    return DataFolder(home);
  if (documents.empty() && IsDirectory(home + "/Documents")) documents = home + "/Documents";
  return documents.empty() ? DataFolder(home) : documents + "/NUMBRIX";
}

bool WorkingFolderRequested() {
  return !Environment(WorkingFolderVariable).empty();
}

std::string RequestedWorkingFolder() {
  const std::string value = Environment(WorkingFolderVariable);
  return value == StandardFolderWord ? StandardWorkingFolder() : value;
}

FolderOutcome EnterWorkingFolder(const std::string& folder, const std::string& examplesDirectory) {
  if (folder.empty()) return FolderOutcome::Unavailable;
  std::error_code error;
  fs::create_directories(folder, error);
  if (!IsDirectory(folder)) return FolderOutcome::Unavailable;
  const bool writable = access(folder.c_str(), W_OK) == 0;
  bool copied = true;
  const std::string mark = folder + "/" + ExamplesCopiedMark;
  if (writable && files::KindOf(mark) == files::EntryKind::None) {
    copied = CopyExamples(examplesDirectory, folder);
    if (copied) copied = CreateNewFile(mark, {'e', 'x', 'a', 'm', 'p', 'l', 'e', 's', '\n'});
  }
  if (chdir(folder.c_str()) != 0) return FolderOutcome::Unavailable;
  if (!writable) return FolderOutcome::ReadOnly;
  return copied ? FolderOutcome::Ready : FolderOutcome::ExamplesNotCopied;
}

}  // namespace platform
