// Host files. Names the program builds are resolved case-insensitively, one
// path component at a time ("SALES.FMA" finds sales.fma); a new file keeps the
// name as given. "\" and "/" are both accepted as separators.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace files {

// The existing host path that matches name case-insensitively, or name itself
// (with separators made the host's) when nothing matches. Each component is
// looked up in the directory found so far: the exact spelling wins, otherwise the
// case-insensitive match that sorts first byte by byte; components that match
// nothing are kept as typed, so a new file in an existing directory keeps the
// name as given. A relative name stays relative.
std::string ResolvePath(const std::string& name);
bool FileExists(const std::string& name);  // an existing entry that is not a directory
// What a name stands for on the host: nothing at all (not even a dangling
// link), a regular file or a link that leads to one, or anything else (a
// directory, a device, a named pipe, a socket, a link to one, a dangling link).
enum class EntryKind { None, Regular, Other };
EntryKind KindOf(const std::string& name);
bool DirectoryExists(const std::string& name);
bool DeleteFile(const std::string& name);
std::string CurrentDirectory();  // "" when the host cannot tell
// Absolute, "." and ".." removed by name (".." at the root stays at the root),
// host separators, no trailing separator except for the root itself.
std::string FullPath(const std::string& name);
char Separator();

// A path split the way the file chooser needs it: directory = everything up to
// and including the last separator, extension = from the last "." of the final
// component on (dot included), name = what lies between. The parts keep the
// characters as given, so directory + name + extension is the input again.
struct PathParts {
  std::string directory;
  std::string name;
  std::string extension;
};
PathParts SplitPath(const std::string& path);

// Makes a write past the host's file-size limit (ulimit -f) fail with EFBIG,
// as a full disk fails, instead of ending the program with SIGXFSZ: the save
// then reports its failure, removes its temporary file and the program goes
// on. Called once at program start.
void LetWritesPastTheSizeLimitFail();

// The host's reason for the last failure of an operation of this namespace
// (for example "cannot write /data/SALES.FMA: No space left on device").
const std::string& LastError();

// Whole-file helpers for the fixed-record files (1, 2, 10 and 71-byte records).
// Only regular files are read (a device or pipe would hang or never end).
bool ReadAll(const std::string& name, std::vector<uint8_t>& bytes);
// The first `limit` bytes of a regular file (all of a shorter one): a file is
// read only as far as the layout that reads it can hold, whatever its size.
bool ReadFirst(const std::string& name, std::size_t limit, std::vector<uint8_t>& bytes);
// Writes to a temporary file beside the target and renames it into place, so a
// failed write never leaves a half-written file in place of a good one. Only a
// regular file is ever replaced (through a link that leads to one, which stays
// a link); a name held by anything else (KindOf Other) is refused and left as
// it was.
bool WriteAll(const std::string& name, const std::vector<uint8_t>& bytes);

// Several files replaced as one: each is written to a temporary file beside
// its target first; Commit then puts them all in place, or, when any step
// fails, puts every file back as it was (the old files are kept by a hard link
// or moved aside under a hidden name, never copied, so the restore costs
// nothing whatever their size). Names held by anything but a regular file are
// refused (KindOf Other). What is not committed is discarded.
class FileSetReplacement {
 public:
  FileSetReplacement() = default;
  FileSetReplacement(const FileSetReplacement&) = delete;
  FileSetReplacement& operator=(const FileSetReplacement&) = delete;
  ~FileSetReplacement();
  bool Write(const std::string& name, const std::vector<uint8_t>& bytes);
  // The file of that name goes (nothing happens when there is none).
  bool Remove(const std::string& name);
  bool Commit();

 private:
  struct Step {
    std::string target;     // the host path replaced or removed
    std::string temporary;  // the new contents; empty for a removal
    std::string backup;     // the old file while the set is committed
    bool existed = false;
    bool done = false;  // the target was changed (kept aside or replaced)
  };
  void Discard();
  void RollBack();
  std::vector<Step> steps_;
};
// Where the host keeps files somewhere else as well (the browser's storage,
// behind the file system the program sees), a hook that brings that copy in
// line after every write, replacement or deletion; reason says why it could
// not. When it fails, a write or replacement is undone (the files are as
// they were, here and in the host's copy) and reports failure with
// LastFailureWasStorage() true. nullptr (the default) means no such copy.
using StorageSync = bool (*)(std::string& reason);
void SetStorageSync(StorageSync sync);
// Where that copy has a room of its own (the browser's quota for the page),
// the bytes it can still take, or a negative number when it cannot say;
// FreeDiskSpace gives the smaller of it and the file system's figure.
// nullptr (the default): the file system's figure alone.
using StorageRoom = int64_t (*)();
void SetStorageRoom(StorageRoom room);
// True when the last failure of WriteAll, FileSetReplacement::Commit or
// DeleteFile was the host's storage refusing the change (full, or not
// allowed), rather than the file or its name.
bool LastFailureWasStorage();

// Text lines without their line ends (LF or CR LF). Any byte is kept as it is,
// except a Ctrl-Z at the very end of the file, the old end-of-file mark.
bool ReadLines(const std::string& name, std::vector<std::string>& lines);

// Reads fixed-size records from a file's bytes, front to back.
class RecordReader {
 public:
  RecordReader() = default;
  explicit RecordReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  bool AtEnd() const { return position_ >= bytes_.size(); }
  // The next record of size bytes, or nullptr when fewer remain; a short read
  // moves to the end, so a loop "while not AtEnd: Next" always ends.
  const uint8_t* Next(std::size_t size);

 private:
  std::vector<uint8_t> bytes_;
  std::size_t position_ = 0;
};

struct DirEntry {
  std::string name;  // as on the host
  bool isDirectory = false;
};
// Entries of a directory whose names match a DOS wildcard pattern ("*.FMA",
// case-insensitive; see MatchesPattern); files are always listed, directories
// only when wantDirectories. Hidden host entries (names starting with ".") are
// left out, except "." and "..". Sorted by name, case-insensitively. false when
// the directory cannot be read.
bool ListDirectory(const std::string& dir, const std::string& pattern, bool wantDirectories,
                   std::vector<DirEntry>& entries);
// The host names of every entry of dir that match the pattern, of any kind
// (files, directories, devices, pipes, links, dangling ones, hidden names),
// "." and ".." left out; in the order the host lists them. For questions of
// existence, where a name taken by anything counts.
bool ListNames(const std::string& dir, const std::string& pattern, std::vector<std::string>& names);
// DOS wildcard matching: name and extension (after the last ".") are matched
// separately; "*" matches any run of characters, "?" any one character or none
// at the end of its part; a pattern without "." matches only names without an
// extension. "." and ".." have no extension.
bool MatchesPattern(const std::string& name, const std::string& pattern);
// Free bytes for an unprivileged user on the file system holding path (or its
// nearest existing parent directory), no more than the host's storage can
// still take (SetStorageRoom); -1 when unknown.
int64_t FreeDiskSpace(const std::string& path);

// Little-endian helpers for record layouts.
void PutU16(std::vector<uint8_t>& out, uint16_t v);
uint16_t GetU16(const uint8_t* p);

}  // namespace files
