// Host files. Names the program builds are resolved case-insensitively, one
// path component at a time ("SALES.FMA" finds sales.fma); a new file keeps the
// name as given. "\" and "/" are both accepted as separators.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace files {

// The existing host path that matches name case-insensitively, or name itself
// (with separators made the host's) when nothing matches.
std::string ResolvePath(const std::string& name);
bool FileExists(const std::string& name);
bool DirectoryExists(const std::string& name);
bool DeleteFile(const std::string& name);
std::string CurrentDirectory();
std::string FullPath(const std::string& name);  // absolute, normalised, host separators
char Separator();

// Whole-file helpers for the fixed-record files (1, 2, 10 and 71-byte records).
bool ReadAll(const std::string& name, std::vector<uint8_t>& bytes);
// Writes to a temporary file beside the target and renames it into place, so a
// failed write never leaves a half-written file in place of a good one.
bool WriteAll(const std::string& name, const std::vector<uint8_t>& bytes);
bool ReadLines(const std::string& name, std::vector<std::string>& lines);

struct DirEntry {
  std::string name;  // as on the host
  bool isDirectory = false;
};
// Entries of a directory whose names match a DOS wildcard pattern ("*.FMA",
// case-insensitive); directories are listed when wantDirectories. false when the
// directory cannot be read.
bool ListDirectory(const std::string& dir, const std::string& pattern, bool wantDirectories,
                   std::vector<DirEntry>& entries);
int64_t FreeDiskSpace(const std::string& path);  // bytes, -1 when unknown

// Little-endian helpers for record layouts.
void PutU16(std::vector<uint8_t>& out, uint16_t v);
uint16_t GetU16(const uint8_t* p);

}  // namespace files
