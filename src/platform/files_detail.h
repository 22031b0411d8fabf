// Pieces shared by the files_*.cpp sources; not part of the platform face.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace files::detail {

// Records "<action> <path>: <host reason>" from errno for LastError().
void SetErrnoError(const std::string& action, const std::string& path);
void SetError(const std::string& text);
const std::string& Error();

// Runs the storage hook (SetStorageSync) when one is installed; true without
// one. A failure sets the error and marks it as the storage's; any other
// error set afterwards clears that mark.
bool SyncStorage();
bool StorageKeptElsewhere();  // a storage hook is installed
// The room hook's answer (SetStorageRoom); negative without one.
int64_t StorageRoomLeft();

// ASCII case folding: the names users type are upper-cased ASCII; other bytes
// compare as they are.
inline char FoldCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
bool EqualNoCase(const std::string& a, const std::string& b);
// Case-insensitive order, ties broken byte by byte, so any listing is deterministic.
bool LessNoCase(const std::string& a, const std::string& b);

// The host path a write of name replaces (a link to a regular file leads to
// that file); false, with the error set, when the name is held by anything
// but a regular file.
bool ReplaceableTargetOf(const std::string& name, std::string& path);
// The bytes in a new hidden temporary file beside path, with the permissions
// of the file at path (or the usual ones); false, with nothing left behind,
// when it cannot be written whole.
bool WriteTemporary(const std::string& path, const std::vector<uint8_t>& bytes,
                    std::string& temporary);

// The components of a typed path, split at "\" and "/"; empty components are
// dropped. absolute tells whether the path started with a separator.
std::vector<std::string> SplitComponents(const std::string& path, bool& absolute);
// dir + host separator + name; just name when dir is empty.
std::string Join(const std::string& dir, const std::string& name);

}  // namespace files::detail
