// The example data sets in data/: each loads into the sheet as the program
// would have saved it, holds the published values, and is what the generator
// in tools/datagen writes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "datasheet/datafiles.h"
#include "datasheet/sheet_fixture.h"
#include "platform/files.h"
#include "support/play.h"

namespace {

const std::string DataDir = std::string(NUMBRIX_SOURCE_DIR) + "/data/";
const char* const ExampleSets[] = {"ANSCOMBE", "DARWIN",   "FAITHFUL", "FORBES",
                                   "IRIS",     "MICHELSN", "MTCARS"};

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(files::ReadAll(path, bytes)) << path;
  return bytes;
}

class ExampleSetTest : public SheetTest, public ::testing::WithParamInterface<const char*> {};

// Saving the loaded set writes the very bytes of its files: the generator
// uses the program's own layout, all 20 labels included.
TEST_P(ExampleSetTest, LoadsAndSavesBackToTheSameBytes) {
  const std::string name = GetParam();
  ASSERT_TRUE(LoadDataSet(DataDir + name, name));
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(Sheet.DataSetName, name);
  EXPECT_EQ(EncodeValueFile(Sheet), ReadBytes(DataDir + name + ".FMA"));
  EXPECT_EQ(EncodeLabelFile(Sheet), ReadBytes(DataDir + name + ".TXT"));
  for (int j = 1; j <= Sheet.ColumnCount; ++j) {
    EXPECT_NE(Sheet.Label(j), "No label") << j;
    EXPECT_EQ(Sheet.Label(j).find("Column"), std::string::npos) << j;
  }
  EXPECT_FALSE(files::FileExists(DataDir + name + ".TEX"));
}

INSTANTIATE_TEST_SUITE_P(Data, ExampleSetTest, ::testing::ValuesIn(ExampleSets));

struct Shape {
  const char* name;
  int rows, columns, places;
};

TEST_F(SheetTest, ExampleSetsHaveTheirPublishedShape) {
  const Shape shapes[] = {{"ANSCOMBE", 11, 8, 2}, {"DARWIN", 15, 2, 3}, {"FAITHFUL", 20, 2, 3},
                          {"FORBES", 17, 2, 2},   {"IRIS", 30, 5, 1},   {"MICHELSN", 100, 3, 0},
                          {"MTCARS", 32, 4, 3}};
  for (const Shape& s : shapes) {
    ASSERT_TRUE(LoadDataSet(DataDir + s.name, s.name)) << s.name;
    EXPECT_EQ(Sheet.RowCount, s.rows) << s.name;
    EXPECT_EQ(Sheet.ColumnCount, s.columns) << s.name;
    EXPECT_EQ(Sheet.Places, s.places) << s.name;
    EXPECT_EQ(Sheet.FieldWidth, 7) << s.name;
  }
}

struct Cell {
  const char* name;
  int row, column;
  long double value;
};

// Single values, each exactly the nearest extended real to its decimal text,
// as typing it into the editor gives.
TEST_F(SheetTest, ExampleValuesAreTheDecimalsAsTyped) {
  const Cell cells[] = {
      {"FORBES", 12, 1, 204.6L}, {"FORBES", 12, 2, 26.57L}, {"ANSCOMBE", 8, 7, 19},
      {"ANSCOMBE", 8, 8, 12.5L}, {"DARWIN", 5, 1, 19.125L}, {"DARWIN", 15, 2, 18},
      {"MTCARS", 16, 1, 5.424L}, {"MTCARS", 31, 3, 335},    {"IRIS", 1, 2, 5.1L},
      {"IRIS", 30, 5, 2.5L},     {"MICHELSN", 4, 3, 1070},  {"MICHELSN", 100, 1, 5},
      {"FAITHFUL", 1, 1, 3.6L},  {"FAITHFUL", 20, 2, 79},
  };
  for (const Cell& c : cells) {
    ASSERT_TRUE(LoadDataSet(DataDir + c.name, c.name));
    EXPECT_EQ(Sheet.Value(c.row, c.column), c.value) << c.name << " " << c.row << "," << c.column;
  }
}

long double ColumnMean(int column) {
  long double sum = 0;
  for (int i = 1; i <= Sheet.RowCount; ++i) sum += Sheet.Value(i, column);
  return sum / Sheet.RowCount;
}

// Figures printed with the data: a mistyped value would move them.
TEST_F(SheetTest, ExampleSetsMatchTheirPublishedSummaries) {
  ASSERT_TRUE(LoadDataSet(DataDir + "MICHELSN", "MICHELSN"));
  EXPECT_NEAR(ColumnMean(3), 852.4L, 1e-12L);  // km/s above 299000
  ASSERT_TRUE(LoadDataSet(DataDir + "MTCARS", "MTCARS"));
  EXPECT_NEAR(ColumnMean(1), 3.21725L, 1e-12L);
  EXPECT_NEAR(ColumnMean(2), 20.090625L, 1e-12L);
  EXPECT_NEAR(ColumnMean(3), 146.6875L, 1e-12L);
  ASSERT_TRUE(LoadDataSet(DataDir + "ANSCOMBE", "ANSCOMBE"));
  for (int j = 1; j <= 7; j += 2) {
    EXPECT_NEAR(ColumnMean(j), 9.0L, 1e-12L) << j;
    EXPECT_NEAR(ColumnMean(j + 1), 7.50L, 0.005L) << j + 1;
  }
  ASSERT_TRUE(LoadDataSet(DataDir + "DARWIN", "DARWIN"));
  EXPECT_NEAR(ColumnMean(1) - ColumnMean(2), 39.25L / 15, 1e-12L);  // 2.617 inches
  ASSERT_TRUE(LoadDataSet(DataDir + "FORBES", "FORBES"));
  EXPECT_NEAR(ColumnMean(1), 3450.2L / 17, 1e-12L);
  EXPECT_NEAR(ColumnMean(2), 426.0L / 17, 1e-12L);
}

// data/ holds what tools/datagen writes now (so nobody edits one and forgets
// the other).
TEST(ExampleData, TheGeneratorWritesTheFilesInData) {
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  play::TempDir dir;
  const std::string command = "python3 '" + std::string(NUMBRIX_SOURCE_DIR) +
                              "/tools/datagen/datagen.py' '" + dir.Path() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const char* name : ExampleSets) {
    for (const char* ext : {".FMA", ".TXT"}) {
      EXPECT_EQ(ReadBytes(dir.File(std::string(name) + ext)), ReadBytes(DataDir + name + ext))
          << name << ext;
    }
  }
}

}  // namespace
