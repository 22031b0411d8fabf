// A temporary directory tree for tests that read and name host files, removed
// again at the end of the test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testtree {

class TempTree {
 public:
  TempTree() {
    char pattern[] = "/tmp/numbrix-tree-XXXXXX";
    if (mkdtemp(pattern) != nullptr) root_ = std::filesystem::path(pattern);
  }
  ~TempTree() {
    std::error_code ignored;
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(root_, ignored);
  }
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  // The root or a path inside it, without a trailing separator.
  std::string Path(const std::string& relative = "") const {
    return relative.empty() ? root_.string() : (root_ / relative).string();
  }
  // The same with a trailing separator, as FileDirectory holds directories.
  std::string Dir(const std::string& relative = "") const { return Path(relative) + "/"; }

  void File(const std::string& relative, const std::string& content = "x") const {
    std::filesystem::create_directories(std::filesystem::path(Path(relative)).parent_path());
    std::ofstream(Path(relative), std::ios::binary) << content;
  }
  void Directory(const std::string& relative) const {
    std::filesystem::create_directories(Path(relative));
  }
  // Every entry below the root, to show that nothing was written.
  int EntryCount() const {
    int count = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::recursive_directory_iterator(root_))
      ++count;
    return count;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace testtree
