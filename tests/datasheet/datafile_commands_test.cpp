// "Old" and Ctrl-S as the user meets them: the file chooser's boxes typed
// into on a headless screen, the discard question, the files on disk.
#include <string>

#include "datasheet/data_keys.h"
#include "datasheet/datafiles.h"
#include "file_bytes.h"
#include "platform/program_end.h"
#include "sheet_screen_fixture.h"
#include "support/play.h"
#include "ui/filechooser.h"
#include "ui/globalkeys.h"
#include "ui/ui_fixture.h"

namespace {

using namespace testfiles;

// Runs the load and save commands with keystrokes queued in advance, then checks the sheet, the
// message number and the files in a temporary directory. SetUp builds the screen, clears the sheet
// and points the file chooser at that directory, so a lone Enter picks or confirms a file there.
// Tests that need a file on disk write it before they run a command.
class DataFileCommandTest : public SheetScreenTest {
 protected:
  void SetUp() override {
    SheetScreenTest::SetUp();
    ClearSheet();
    InitFileChooser();
    FileDirectory = dir.Path() + "/";
  }
  play::TempDir dir;
};

TEST_F(DataFileCommandTest, OldLoadsTheChosenSetAndShowsIt) {
  WriteFile(dir.File("survey.fma"), ValueFile(2, 2, {1.5L, 2, 3, 4}) + Reals({8, 2}));
  WriteFile(dir.File("survey.txt"), Labels({"Age", "Weight"}));
  ASSERT_TRUE(Run(LoadDataFile, "\r"));
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(Sheet.DataSetName, "survey");
  EXPECT_EQ(Sheet.Value(1, 1), 1.5L);
  EXPECT_TRUE(Sheet.WorkTouched);
  EXPECT_TRUE(Sheet.GridShown);
  const std::vector<std::string> grid = shelltest::WindowText(2);
  EXPECT_EQ(grid[0].substr(0, 19), "Data survey is     ");
  bool labels = false;
  for (const std::string& row : grid) labels |= row.find("Age      Weight") != std::string::npos;
  EXPECT_TRUE(labels);
}

TEST_F(DataFileCommandTest, OldAsksToDiscardOnlyAfterTheChoice) {
  WriteFile(dir.File("survey.fma"), ValueFile(1, 1, {9}));
  // Marked as touched, the sheet has work to lose, so the question comes up once a file is chosen.
  Sheet.WorkTouched = true;
  Sheet.Value(1, 1) = 5;
  // Esc in the browser: no question, nothing changes.
  ASSERT_TRUE(Run(LoadDataFile, "\x1b"));
  EXPECT_EQ(MessageNumber, 12);
  EXPECT_EQ(Sheet.Value(1, 1), 5);
  MessageNumber = 0;
  // Chosen, then N to "discard work, Y/N?".
  ASSERT_TRUE(Run(LoadDataFile, "\rN"));
  EXPECT_EQ(Sheet.Value(1, 1), 5);
  EXPECT_TRUE(Sheet.WorkTouched);
  ASSERT_TRUE(Run(LoadDataFile, "\rY"));
  EXPECT_EQ(Sheet.Value(1, 1), 9);
  EXPECT_TRUE(Sheet.WorkTouched);
}

TEST_F(DataFileCommandTest, CtrlSSavesTheSetUnderTheTypedName) {
  Sheet.RowCount = 24;
  Sheet.Value(24, 2) = 6.25L;
  Sheet.WorkTouched = true;
  uint8_t key = CtrlKey('S');
  shelltest::PushText("\x19" + dir.Path() + "/results\r");  // Ctrl-Y empties the line
  DispatchDataKey(key);
  EXPECT_EQ(MessageNumber, 37);
  EXPECT_EQ(Sheet.DataSetName, "RESULTS");
  EXPECT_TRUE(Sheet.WorkTouched);  // saving does not clear it
  Bytes fma;
  ASSERT_TRUE(ReadFile(dir.File("RESULTS.FMA"), fma));
  // 52 records of 10 bytes: two counts, 24 * 2 values and two format numbers.
  EXPECT_EQ(fma.size(), 520u);
  // Two counts and 47 values come before the last cell, so it starts at byte 49 * 10 = 490.
  EXPECT_EQ(Bytes(fma.begin() + 490, fma.begin() + 500), Real(6.25L));
  EXPECT_TRUE(dir.Exists("RESULTS.TXT"));
  EXPECT_FALSE(dir.Exists("RESULTS.TEX"));
}

TEST_F(DataFileCommandTest, DeclinedOverwriteLeavesTheFileAndShowsNothing) {
  const Bytes old = ValueFile(1, 1, {1});
  WriteFile(dir.File("KEEP.FMA"), old);
  // With the name set beforehand, Enter alone accepts KEEP, and N answers the overwrite question.
  FileBaseName = "KEEP";
  ASSERT_TRUE(Run(SaveDataFile, "\rN"));
  EXPECT_EQ(MessageNumber, 0);
  Bytes now;
  ASSERT_TRUE(ReadFile(dir.File("KEEP.FMA"), now));
  EXPECT_EQ(now, old);
  // A declined save does not give the sheet the new name either.
  EXPECT_EQ(Sheet.DataSetName, "NONAME");
}

}  // namespace
