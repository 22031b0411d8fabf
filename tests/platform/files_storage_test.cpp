// A host that keeps the user's files in a second place (the browser's
// storage): every write, replacement and deletion is handed to the storage
// hook once the files are in place, and a refusal undoes the change.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "support/play.h"

namespace {

namespace fs = std::filesystem;

// The hook under test: records what the folder held at each call and answers
// as told.
struct StorageProbe {
  static inline bool refuse = false;
  static inline int calls = 0;
  static inline std::string folder;
  static inline std::vector<std::string> seen;  // FMA contents at each call

  static bool Sync(std::string& reason) {
    ++calls;
    std::string contents;
    if (fs::exists(folder + "/SET.FMA")) {
      std::vector<uint8_t> bytes;
      files::ReadAll(folder + "/SET.FMA", bytes);
      contents.assign(bytes.begin(), bytes.end());
    }
    seen.push_back(contents);
    if (refuse) reason = "the quota is used up";
    return !refuse;
  }
};

class StorageSyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StorageProbe::refuse = false;
    StorageProbe::calls = 0;
    StorageProbe::seen.clear();
    StorageProbe::folder = dir.Path();
    files::SetStorageSync(&StorageProbe::Sync);
  }
  void TearDown() override { files::SetStorageSync(nullptr); }

  static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
  // Every entry of the folder, hidden temporary and kept-aside names included.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  play::TempDir dir;
};

TEST_F(StorageSyncTest, TheStorageIsToldOnceTheNewFilesAreInPlace) {
  dir.Write("SET.FMA", "old");
  ASSERT_TRUE(files::WriteAll(dir.File("SET.FMA"), Bytes("new")));
  files::FileSetReplacement set;
  ASSERT_TRUE(set.Write(dir.File("SET.FMA"), Bytes("newer")));
  ASSERT_TRUE(set.Write(dir.File("SET.TXT"), Bytes("labels")));
  ASSERT_TRUE(set.Commit());
  ASSERT_TRUE(files::DeleteFile(dir.File("SET.TXT")));
  EXPECT_EQ(StorageProbe::seen, (std::vector<std::string>{"new", "newer", "newer"}));
  EXPECT_EQ(Entries(), std::vector<std::string>{"SET.FMA"});
  EXPECT_FALSE(files::LastFailureWasStorage());
}

TEST_F(StorageSyncTest, ARefusalLeavesTheOldFilesAsTheyWere) {
  dir.Write("SET.FMA", "old values");
  dir.Write("SET.TXT", "old labels");
  StorageProbe::refuse = true;

  EXPECT_FALSE(files::WriteAll(dir.File("SET.FMA"), Bytes("new")));
  EXPECT_TRUE(files::LastFailureWasStorage());
  EXPECT_NE(files::LastError().find("the quota is used up"), std::string::npos);

  files::FileSetReplacement set;
  ASSERT_TRUE(set.Write(dir.File("SET.FMA"), Bytes("newer")));
  ASSERT_TRUE(set.Write(dir.File("SET.TXT"), Bytes("new labels")));
  ASSERT_TRUE(set.Write(dir.File("SET.TEX"), Bytes("a new file")));
  EXPECT_FALSE(set.Commit());
  EXPECT_TRUE(files::LastFailureWasStorage());

  // The hook saw the new files in place, and after the refusal the old ones
  // are back and nothing else is left behind.
  EXPECT_EQ(StorageProbe::seen.front(), "new");
  EXPECT_EQ(dir.Read("SET.FMA"), "old values");
  EXPECT_EQ(dir.Read("SET.TXT"), "old labels");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"SET.FMA", "SET.TXT"}));

  // A failure of another kind is not the storage's.
  StorageProbe::refuse = false;
  EXPECT_FALSE(files::WriteAll(dir.File("NO/SUCH/DIR.FMA"), Bytes("x")));
  EXPECT_FALSE(files::LastFailureWasStorage());
}

TEST(StorageSyncAbsent, WritesNeedNoHook) {
  play::TempDir dir;
  files::SetStorageSync(nullptr);
  ASSERT_TRUE(files::WriteAll(dir.File("A.FMA"), {1, 2, 3}));
  EXPECT_EQ(dir.Read("A.FMA"), std::string("\x01\x02\x03"));
  EXPECT_FALSE(files::LastFailureWasStorage());
}

// The host's storage with a room of its own: the free space is the smaller of
// that room and the file system's, and the file system's alone where the
// storage cannot say or there is no such hook.
int64_t storageRoom = 0;
int64_t StorageRoom() {
  return storageRoom;
}

TEST(StorageRoom, FreeSpaceIsNoMoreThanTheStorageTakes) {
  play::TempDir dir;
  const int64_t disk = files::FreeDiskSpace(dir.Path());
  ASSERT_GT(disk, 1000);
  files::SetStorageRoom(&StorageRoom);
  const struct { int64_t room, expected; } cases[] = {{200, 200}, {0, 0}, {-1, disk}};
  for (const auto& c : cases) {
    storageRoom = c.room;
    // The file system's figure may move a little between calls; a small
    // room is exact.
    if (c.room >= 0)
      EXPECT_EQ(files::FreeDiskSpace(dir.File("NEW.FMA")), c.expected) << c.room;
    else
      EXPECT_GT(files::FreeDiskSpace(dir.File("NEW.FMA")), 1000) << c.room;
  }
  storageRoom = disk * 4;  // more room than the disk: the disk's figure
  EXPECT_GT(files::FreeDiskSpace(dir.Path()), 1000);
  EXPECT_LT(files::FreeDiskSpace(dir.Path()), disk * 4);
  files::SetStorageRoom(nullptr);
  storageRoom = 5;
  EXPECT_GT(files::FreeDiskSpace(dir.Path()), 1000);
}

}  // namespace
