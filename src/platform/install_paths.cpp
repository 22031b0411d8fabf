// The running executable's directory and the installation's shared files.
#include "platform/install_paths.h"

#include <filesystem>
#include <system_error>

#ifndef NUMBRIX_SHARE_FROM_BIN
// Taken relative to the executable's directory; a build with another layout can define its own.
#define NUMBRIX_SHARE_FROM_BIN "../share/numbrix"
#endif

namespace platform {

std::string ProgramDirectory() {
  std::error_code error;
  // With an error_code, a link that cannot be read gives "" below instead of an exception.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) return "";
  return exe.parent_path().string();
}

std::string InstalledDataDirectory() {
  const std::string bin = ProgramDirectory();
  if (bin.empty()) return "";
  std::error_code error;
  // weakly_canonical resolves links and ".." but accepts a missing tail, so existence is checked
  // next; by default /opt/bin leads to /opt/share/numbrix.
  const std::filesystem::path share =
      std::filesystem::weakly_canonical(std::filesystem::path(bin) / NUMBRIX_SHARE_FROM_BIN, error);
  if (error || !std::filesystem::is_directory(share, error)) return "";
  std::string dir = share.string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string ExampleDataDirectory() {
  std::error_code error;
  // An installation without data/ falls through to the source tree's directory, if the build named
  // one.
  if (const std::string share = InstalledDataDirectory(); !share.empty()) {
    if (std::filesystem::is_directory(share + "data", error)) return share + "data/";
  }
#ifdef NUMBRIX_SOURCE_DATA_DIR
  if (std::filesystem::is_directory(NUMBRIX_SOURCE_DATA_DIR, error))
    return std::string(NUMBRIX_SOURCE_DATA_DIR) + "/";
#endif
  return "";
}

}  // namespace platform
