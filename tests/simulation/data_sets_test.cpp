// Simulation data sets: the variable list's rules, the points taken, the value
// file's layout, and saving that never loses an existing file.
#include "simulation/data_sets.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formula/evaluate.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/x87.h"
#include "simulation_fixture.h"
#include "ui/messages.h"

namespace fs = std::filesystem;

namespace {

// Takes points from the formula variables, encodes them as a data set file and decodes the bytes
// to check the layout: the number of points, the number of variables, then each point's values in
// list order. Reals does the decoding, for encoded bytes and for files read back from disk. The
// fixture gives each test a fresh simulation, an open data set and a directory of its own.
// Settings, variables and MessageNumber are globals, so a test sets them before the call that
// reads them.
std::vector<long double> Reals(const std::vector<uint8_t>& bytes) {
  std::vector<long double> values;
  // A value takes 10 bytes in x87 extended format; a shorter remainder at the end is ignored.
  for (size_t at = 0; at + 10 <= bytes.size(); at += 10)
    values.push_back(x87::FromBytes(&bytes[at]));
  return values;
}

class DataSets : public testing::Test {
 protected:
  void SetUp() override {
    mem::SetBudget(mem::DefaultBudget);
    StartSimulation(SimulationKind::Dice, 1);
    OpenDataSets();
    // Cleared so that a message left by an earlier test cannot satisfy a check.
    MessageNumber = 0;
    // The process id keeps test processes running side by side out of each other's files.
    dir_ = fs::temp_directory_path() / ("numbrix_datasets_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    CloseDataSets();
    fs::remove_all(dir_);
    mem::SetBudget(mem::DefaultBudget);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

TEST_F(DataSets, TheVariableListKeepsOnlyLetters) {
  EXPECT_EQ(CleanVariableList("DA"), "DA");
  // One character that is not a letter empties the whole list.
  EXPECT_EQ(CleanVariableList("R2"), "");
  EXPECT_EQ(CleanVariableList("ABCDEFGHIJK"), "ABCDEFGHI");
  EXPECT_EQ(CleanVariableList("ABCDEFGHI2"), "ABCDEFGHI");  // cut first, then checked
  EXPECT_EQ(CleanVariableList("a"), "");                    // the editor raises letters before this
  EXPECT_EQ(CleanVariableList(""), "");
}

TEST_F(DataSets, PointsHoldTheListedVariablesAsTheyWere) {
  SimulationSettings.VariableList = "DA";
  FormulaVariables[VariableSlot('D')] = 2;
  FormulaVariables[VariableSlot('A')] = 7.25L;
  ASSERT_TRUE(AddDataPoint());
  // Changing the variables after the first point shows that it kept its own values.
  FormulaVariables[VariableSlot('D')] = 3;
  FormulaVariables[VariableSlot('A')] = 10.5L;
  ASSERT_TRUE(AddDataPoint());
  EXPECT_EQ(DataPointCount(), 2);
  EXPECT_EQ(Reals(EncodeDataSetFile()), (std::vector<long double>{2, 2, 2, 7.25L, 3, 10.5L}));
  BeginDataSet();
  EXPECT_EQ(DataPointCount(), 0);
  // The points are gone but the list still names two variables.
  EXPECT_EQ(Reals(EncodeDataSetFile()), (std::vector<long double>{0, 2}));
}

TEST_F(DataSets, AnEmptyListSavesNoColumns) {
  SimulationSettings.VariableList = "";
  ASSERT_TRUE(AddDataPoint());
  EXPECT_EQ(Reals(EncodeDataSetFile()), (std::vector<long double>{1, 0}));
}

TEST_F(DataSets, WithoutMemoryAPointIsRefused) {
  // Leaves DataPointBytes - 1 free in the largest block, one byte too few for a point.
  mem::Allocate(mem::LargestFreeBlock() - DataPointBytes + 1);
  EXPECT_FALSE(AddDataPoint());
  EXPECT_EQ(MessageNumber, 17);
  EXPECT_EQ(DataPointCount(), 0);
}

TEST_F(DataSets, SavingWritesTheFileAndSaysDone) {
  SimulationSettings.VariableList = "T";
  FormulaVariables[VariableSlot('T')] = 100;
  AddDataPoint();
  ASSERT_TRUE(WriteDataSetFile(Path("SET.FMA")));
  EXPECT_EQ(MessageNumber, 37);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(files::ReadAll(Path("SET.FMA"), bytes));
  EXPECT_EQ(Reals(bytes), (std::vector<long double>{1, 1, 100}));
}

TEST_F(DataSets, ADirectoryThatDoesNotExistCannotBeWritten) {
  EXPECT_FALSE(WriteDataSetFile(Path("NODIR/SET.FMA")));
  EXPECT_EQ(MessageNumber, 14);
}

// A disk that fills up while the file is written (here a file-size limit):
// the failure is reported and the old data set stays as it was.
TEST_F(DataSets, AFailedSaveKeepsTheOldFile) {
  const std::vector<uint8_t> old = {1, 2, 3};
  ASSERT_TRUE(files::WriteAll(Path("OLD.FMA"), old));
  SimulationSettings.VariableList = "ABCDEFGHI";
  for (int i = 0; i < 20; ++i) AddDataPoint();  // 20 x 9 x 10 bytes and more

  struct rlimit saved {};
  getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  // Only the soft limit drops, so it can be raised again. The full file would need 20 + 1800
  // bytes, far above 100.
  small.rlim_cur = 100;
  // By default SIGXFSZ ends the process; when it is ignored, the write past the limit fails with
  // an error instead.
  auto previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = WriteDataSetFile(Path("OLD.FMA"));
  // The limit covers the whole process, so it is lifted before the checks, whose output may go to
  // a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previous);

  EXPECT_FALSE(written);
  EXPECT_NE(MessageNumber, 0);
  // 37 is the message of a successful save.
  EXPECT_NE(MessageNumber, 37);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(files::ReadAll(Path("OLD.FMA"), bytes));
  EXPECT_EQ(bytes, old);
  // No half-written temporary file is left beside it.
  int entries = 0;
  for (const auto& e : fs::directory_iterator(dir_)) entries += e.is_regular_file();
  EXPECT_EQ(entries, 1);
}

}  // namespace
