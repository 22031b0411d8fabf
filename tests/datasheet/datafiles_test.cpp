// The three data files: their exact byte layouts on saving, and loading files
// written by another writer, including damaged and hostile ones.
#include "datasheet/datafiles.h"

#include <sys/stat.h>

#include <filesystem>

#include "file_bytes.h"
#include "sheet_fixture.h"
#include "support/play.h"

namespace {

using namespace testfiles;

// Saves and loads small data sets in a temporary directory and compares the result, byte by byte
// or cell by cell, with files built by helpers such as ValueFile, Labels and OverlayRecord. The
// tests go through SaveDataSet and LoadDataSet, which work on the shared Sheet, OverlayTexts and
// MessageNumber, so a test that loads twice or loops has to reset these itself. The label and
// overlay decoders are also fed raw bytes directly, without files. A refused load must leave the
// sheet as it was, and a failed save must leave the earlier files.
class DataFileTest : public SheetTest {
 protected:
  play::TempDir dir;
  std::string Base(const std::string& name = "SET") const { return dir.File(name); }
  Bytes Read(const std::string& name) const {
    Bytes b;
    // A failed expectation does not stop the test: the bytes read so far are returned, and the
    // comparison in the caller then fails too.
    EXPECT_TRUE(ReadFile(dir.File(name), b)) << name;
    return b;
  }
};

TEST_F(DataFileTest, TwentyFourByTwoSheetSavesFiveHundredTwentyByteValueFile) {
  for (int i = 1; i <= 24; ++i) {
    Sheet.Value(i, 1) = i;
    Sheet.Value(i, 2) = -0.25L * i;
  }
  Sheet.Value(25, 1) = 7;  // outside the rows in use: not saved
  Sheet.Label(1) = "Height";
  ASSERT_TRUE(SaveDataSet(Base()));

  // Expected order in the file is row by row: both columns of row 1, then both of row 2.
  std::vector<long double> values;
  for (int i = 1; i <= 24; ++i) {
    values.push_back(i);
    values.push_back(-0.25L * i);
  }
  const Bytes fma = Read("SET.FMA");
  // Every number takes 10 bytes: 2 counts, 24 * 2 values and 2 format records make 52 numbers, so
  // 520 bytes.
  EXPECT_EQ(fma.size(), 520u);
  EXPECT_EQ(fma, ValueFile(24, 2, values) + Reals({7, 3}));

  Bytes txt = Labels({"Height"});
  // All 20 labels are written, although only two columns are in use.
  for (int j = 2; j <= 20; ++j) txt += Labels({DefaultLabel(j)});
  EXPECT_EQ(Read("SET.TXT"), txt);
  // One length byte for each of 20 labels, 6 characters of "Height" and 19 default labels of 10
  // characters: 216 bytes.
  EXPECT_EQ(Read("SET.TXT").size(), 20u + 6 + 19 * 10);
  EXPECT_FALSE(dir.Exists("SET.TEX"));
}

TEST_F(DataFileTest, OverlayTextsSaveAsSeventyOneByteRecords) {
  // A record is two 10-byte numbers, a length byte and 50 bytes of text, 71 in all. The second
  // text fills its field completely, so no padding hides a wrong length.
  OverlayTexts = {{{1.5L, -2}, "peak"}, {{0, 1e300L}, std::string(50, 'x')}};
  ASSERT_TRUE(SaveDataSet(Base()));
  EXPECT_EQ(Read("SET.TEX"),
            OverlayRecord(1.5L, -2, "peak") + OverlayRecord(0, 1e300L, std::string(50, 'x')));

  // Saved again without texts: the old overlay file goes.
  OverlayTexts.clear();
  ASSERT_TRUE(SaveDataSet(Base()));
  EXPECT_FALSE(dir.Exists("SET.TEX"));
}

TEST_F(DataFileTest, LoadReadsAnotherWritersSet) {
  Sheet.Value(150, 15) = 9;  // replaced by the load
  // The values run row by row, so 3.25 is row 2, column 1 and 5e-300 is row 3, column 1. The two
  // numbers after them are field width and places.
  WriteFile(Base() + ".FMA", ValueFile(3, 2, {1, 2, 3.25L, -4, 5e-300L, 6}) + Reals({9, 2}));
  // The first label is 15 characters long and is cut to 12. The third is present but empty and
  // stays empty, unlike labels 4 to 20, which are absent from the file and become "No label".
  WriteFile(Base() + ".TXT", Labels({"Fifteen chars!!", "Next", ""}));
  WriteFile(Base() + ".TEX", OverlayRecord(2, 3, "top") + OverlayRecord(-1, 0.5L, ""));
  ASSERT_TRUE(LoadDataSet(Base(), "SET"));
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(Sheet.DataSetName, "SET");
  EXPECT_EQ(Sheet.RowCount, 3);
  EXPECT_EQ(Sheet.ColumnCount, 2);
  EXPECT_EQ(Sheet.Value(2, 1), 3.25L);
  EXPECT_EQ(Sheet.Value(3, 1), 5e-300L);
  EXPECT_EQ(Sheet.Value(3, 2), 6);
  EXPECT_EQ(Sheet.Value(150, 15), 0);
  EXPECT_EQ(Sheet.FieldWidth, 9);
  EXPECT_EQ(Sheet.Places, 2);
  EXPECT_EQ(Sheet.Label(1), "Fifteen char");
  EXPECT_EQ(Sheet.Label(2), "Next");
  EXPECT_EQ(Sheet.Label(3), "");
  EXPECT_EQ(Sheet.Label(4), "No label");
  EXPECT_EQ(Sheet.Label(20), "No label");
  // The destination moves to the first column after the two that were loaded.
  EXPECT_EQ(Sheet.DestColumn, 3);
  EXPECT_EQ(Sheet.HorColumn, 1);
  EXPECT_EQ(Sheet.VerColumn, 2);
  ASSERT_EQ(OverlayTexts.size(), 2u);
  EXPECT_EQ(OverlayTexts[0].Text, "top");
  EXPECT_EQ(OverlayTexts[0].Position.x, 2);
  EXPECT_EQ(OverlayTexts[1].Position.y, 0.5L);
}

TEST_F(DataFileTest, SetWithoutFormatOrLabelsKeepsFormatAndSaysNoLabel) {
  Sheet.FieldWidth = 11;
  Sheet.Places = 5;
  // The file ends right after its six values, so there is no format record to take over.
  WriteFile(Base() + ".FMA", ValueFile(3, 2, {1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(LoadDataSet(Base(), "SET"));
  EXPECT_EQ(Sheet.FieldWidth, 11);
  EXPECT_EQ(Sheet.Places, 5);
  for (int j = 1; j <= 20; ++j) EXPECT_EQ(Sheet.Label(j), "No label");
  EXPECT_TRUE(OverlayTexts.empty());
}

TEST_F(DataFileTest, SavedSetLoadsBackExactly) {
  Sheet.RowCount = 200;
  Sheet.ColumnCount = 20;
  // Sevenths have no exact binary form, so the equality below holds only if every bit of the long
  // double survives. The values run from -297 to about 274, which covers both signs.
  for (int i = 1; i <= 200; ++i)
    for (int j = 1; j <= 20; ++j) Sheet.Value(i, j) = (i * 20 + j) / 7.0L - 300;
  Sheet.Label(20) = "twelve chars";
  Sheet.FieldWidth = 23;
  Sheet.Places = 20;
  OverlayTexts = {{{1.0L / 3, -1e-200L}, "a third"}};
  const DataSheet saved = Sheet;
  ASSERT_TRUE(SaveDataSet(Base()));
  // 4000 values, two counts and two format records of 10 bytes each: 40040 bytes.
  EXPECT_EQ(Read("SET.FMA").size(), 10u * (4000 + 4));

  // Sheet and texts are emptied first, so that nothing left in memory can pass for loaded data.
  Sheet = DataSheet{};
  OverlayTexts.clear();
  ASSERT_TRUE(LoadDataSet(Base(), "SET"));
  EXPECT_EQ(Sheet.Cells, saved.Cells);
  EXPECT_EQ(Sheet.ColumnLabels, saved.ColumnLabels);
  EXPECT_EQ(Sheet.FieldWidth, 23);
  EXPECT_EQ(Sheet.Places, 20);
  EXPECT_EQ(Sheet.DestColumn, 3);  // unchanged: a full sheet has no new column
  ASSERT_EQ(OverlayTexts.size(), 1u);
  EXPECT_EQ(OverlayTexts[0].Position.x, 1.0L / 3);
}

TEST_F(DataFileTest, NamesAreFoundWhateverTheirCase) {
  // Neither file matches "SALES" in case, and the two differ from each other, so each name has to
  // be looked up on its own.
  WriteFile(dir.File("sales.fma"), ValueFile(1, 1, {42}));
  WriteFile(dir.File("Sales.Txt"), Labels({"Amount"}));
  ASSERT_TRUE(LoadDataSet(dir.File("SALES"), "SALES"));
  EXPECT_EQ(Sheet.Value(1, 1), 42);
  EXPECT_EQ(Sheet.Label(1), "Amount");
}

TEST_F(DataFileTest, MissingValueFileIsRefusedAndChangesNothing) {
  Sheet.Value(1, 1) = 5;
  Sheet.DataSetName = "KEEP";
  OverlayTexts = {{{0, 0}, "mine"}};
  EXPECT_FALSE(LoadDataSet(Base("NONE"), "NONE"));
  EXPECT_EQ(MessageNumber, 14);
  EXPECT_EQ(Sheet.Value(1, 1), 5);
  EXPECT_EQ(Sheet.DataSetName, "KEEP");
  EXPECT_EQ(OverlayTexts.size(), 1u);
}

// Value files that are damaged or made up: refused ones leave the sheet as it
// was; accepted ones give a sheet within its limits.
struct ValueCase {
  const char* what;
  Bytes bytes;
  bool loads;
  int rows = 0, columns = 0;
  // The message expected after a successful load; 0 means none. A refused file is expected to give
  // 14 whatever stands here.
  int message = 0;
};

class BadValueFileTest : public DataFileTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(BadValueFileTest, SheetLimitsHold) {
  const ValueCase& c = GetParam();
  Sheet.RowCount = 24;
  Sheet.ColumnCount = 2;
  Sheet.Value(1, 1) = 77;
  Sheet.Label(1) = "Before";
  Sheet.FieldWidth = 8;
  Sheet.Places = 4;
  WriteFile(Base() + ".FMA", c.bytes);
  // A good label file lies beside the value file under test. Its "After" must arrive with accepted
  // values and must not slip in when the values are refused.
  WriteFile(Base() + ".TXT", Labels({"After"}));
  const DataSheet before = Sheet;
  const bool loaded = LoadDataSet(Base(), "SET");
  EXPECT_EQ(loaded, c.loads) << c.what;
  EXPECT_EQ(MessageNumber, c.loads ? c.message : 14) << c.what;
  if (!c.loads) {
    EXPECT_EQ(Sheet.Cells, before.Cells) << c.what;
    EXPECT_EQ(Sheet.Label(1), "Before") << c.what;
    EXPECT_EQ(Sheet.RowCount, 24) << c.what;
    EXPECT_EQ(Sheet.DataSetName, before.DataSetName) << c.what;
    return;
  }
  EXPECT_EQ(Sheet.RowCount, c.rows) << c.what;
  EXPECT_EQ(Sheet.ColumnCount, c.columns) << c.what;
  EXPECT_EQ(Sheet.Label(1), "After") << c.what;
  EXPECT_GE(Sheet.FieldWidth, 4);
  EXPECT_LE(Sheet.FieldWidth, 23);
  EXPECT_GE(Sheet.Places, 0);
  EXPECT_LE(Sheet.Places, 20);
  // Goes through the whole sheet, including cells outside the rows and columns in use.
  for (const auto& row : Sheet.Cells)
    for (long double v : row) {
      EXPECT_TRUE(std::isfinite(v)) << c.what;
      EXPECT_LE(std::fabs(v), HugeLimit) << c.what;
    }
}

const std::vector<long double> Six = {1, 2, 3, 4, 5, 6};

// Cases with a count over the limit supply enough values, so the refusal cannot come from the data
// running out. A row count of 200.5 is refused although rounding to even would give 200: the limit
// applies to the number as stored. Bad counts refuse the file, while bad format records or
// unholdable values still let it load, the latter with message 36.
INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, BadValueFileTest,
    ::testing::Values(
        ValueCase{"empty file", {}, false}, ValueCase{"half a row count", Bytes(5, 0x40), false},
        ValueCase{"row count only", Real(3), false},
        ValueCase{"row count 0", ValueFile(0, 2, Six), false},
        ValueCase{"row count 0.5", ValueFile(0.5L, 2, Six), false},
        ValueCase{"row count 200.5", ValueFile(200.5L, 1, std::vector<long double>(201, 1)), false},
        ValueCase{"row count NaN", NaN() + Real(2) + Reals({1, 2}), false},
        ValueCase{"row count 1e4000", ValueFile(1e4000L, 1, Six), false},
        ValueCase{"row count -infinity", Infinity(true) + Real(1) + Reals({1}), false},
        ValueCase{"column count 0", ValueFile(3, 0, Six), false},
        ValueCase{"column count 21", ValueFile(1, 21, std::vector<long double>(21, 1)), false},
        ValueCase{"column count -3", ValueFile(2, -3, Six), false},
        ValueCase{"column count NaN", Real(3) + NaN() + Reals({1, 2, 3}), false},
        ValueCase{"values end early", ValueFile(3, 2, {1, 2, 3, 4, 5}), false},
        ValueCase{"last value cut short",
                  [] {
                    Bytes b = ValueFile(3, 2, Six);
                    // Leaves 7 of the last value's 10 bytes. Five whole values and a fragment are
                    // not enough for 3 rows by 2 columns.
                    b.resize(b.size() - 3);
                    return b;
                  }(),
                  false},
        ValueCase{"row count 200.0", ValueFile(200, 1, std::vector<long double>(200, 2)), true, 200,
                  1},
        ValueCase{"row count 1.4 rounds down", ValueFile(1.4L, 2, {1, 2}), true, 1, 2},
        ValueCase{"column count 2.5 rounds to even", ValueFile(3, 2.5L, Six), true, 3, 2},
        ValueCase{"format record cut short", ValueFile(3, 2, Six) + Real(9) + Bytes(4, 1), true, 3,
                  2},
        ValueCase{"format out of range", ValueFile(3, 2, Six) + Reals({99, -1}), true, 3, 2},
        ValueCase{"format NaN", ValueFile(3, 2, Six) + NaN() + NaN(), true, 3, 2},
        ValueCase{"NaN and infinite values",
                  Real(2) + Real(2) + NaN() + Real(1) + Infinity() + Infinity(true), true, 2, 2,
                  36},
        ValueCase{"value 1e4000", ValueFile(1, 2, {1e4000L, 5}), true, 1, 2, 36}));

TEST_F(DataFileTest, UnholdableValuesBecomeZeroAndTheOthersStay) {
  // A 2 by 2 sheet with NaN and infinity in column 1. Each bad value still takes up its 10 bytes,
  // so its neighbours and the field width of 12 behind them are read from the right place.
  WriteFile(Base() + ".FMA",
            Real(2) + Real(2) + NaN() + Real(1.5L) + Infinity() + Real(-2) + Reals({12, 3}));
  ASSERT_TRUE(LoadDataSet(Base(), "SET"));
  EXPECT_EQ(MessageNumber, 36);
  EXPECT_EQ(Sheet.Value(1, 1), 0);
  EXPECT_EQ(Sheet.Value(1, 2), 1.5L);
  EXPECT_EQ(Sheet.Value(2, 1), 0);
  EXPECT_EQ(Sheet.Value(2, 2), -2);
  EXPECT_EQ(Sheet.FieldWidth, 12);
}

TEST_F(DataFileTest, FormatRecordsAreTakenOneByOne) {
  Sheet.FieldWidth = 8;
  Sheet.Places = 4;
  // Only the field width follows the value. It is taken, and the places keep the 4 set above.
  WriteFile(Base() + ".FMA", ValueFile(1, 1, {5}) + Real(10));
  ASSERT_TRUE(LoadDataSet(Base(), "SET"));
  EXPECT_EQ(Sheet.FieldWidth, 10);
  EXPECT_EQ(Sheet.Places, 4);
}

struct LabelCase {
  const char* what;
  Bytes bytes;
  std::vector<std::string> labels;  // labels 1.. (the rest "No label")
};

class LabelFileTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelFileTest, EntriesBecomeLabels) {
  const LabelCase& c = GetParam();
  const auto labels = DecodeLabelFile(c.bytes);
  for (int k = 0; k < MaxColumns; ++k) {
    // Labels past the end of the case's list must be "No label"; an empty string inside the list
    // is a real, empty label.
    const std::string expected = k < static_cast<int>(c.labels.size()) ? c.labels[k] : "No label";
    EXPECT_EQ(labels[k], expected) << c.what << ", label " << k + 1;
  }
}

// An overlong label is cut to 12 characters but skipped by its full length, or "Short" would be
// read from the middle of the first entry. An entry whose length reaches past the end of the file
// is not taken in part.
INSTANTIATE_TEST_SUITE_P(
    LabelFiles, LabelFileTest,
    ::testing::Values(
        LabelCase{"empty", {}, {}},
        LabelCase{
            "longer than 12", Labels({"ABCDEFGHIJKLMNO", "Short"}), {"ABCDEFGHIJKL", "Short"}},
        LabelCase{"zero lengths", Labels({"", "", "x"}), {"", "", "x"}},
        LabelCase{"length beyond the end", Labels({"One"}) + Bytes{200, 'a', 'b'}, {"One"}},
        LabelCase{"length byte last", Labels({"One"}) + Bytes{3}, {"One"}},
        LabelCase{"more than 20",
                  [] {
                    Bytes b;
                    for (int k = 1; k <= 25; ++k) b += Labels({std::to_string(k)});
                    return b;
                  }(),
                  {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
                   "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"}}));

TEST(OverlayFile, DamagedFilesGiveAtMostTwentyWholeTexts) {
  Bytes many;
  for (int k = 0; k < 25; ++k) many += OverlayRecord(k, -k, "t" + std::to_string(k));
  // Counts records skipped for an unusable position. The five records beyond the twentieth are
  // left out without being counted.
  int dropped = 0;
  auto texts = DecodeOverlayFile(many, dropped);
  ASSERT_EQ(texts.size(), 20u);
  EXPECT_EQ(texts[19].Text, "t19");
  EXPECT_EQ(dropped, 0);

  Bytes cut = OverlayRecord(1, 2, "whole") + OverlayRecord(3, 4, "cut");
  // One byte short of two records: 141 bytes hold one whole record, and the second is not taken in
  // part.
  cut.resize(cut.size() - 1);
  texts = DecodeOverlayFile(cut, dropped);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "whole");

  // The last argument sets the length byte to 200, while the field holds only 50 characters; the
  // text is limited to those.
  texts = DecodeOverlayFile(OverlayRecord(1, 2, std::string(50, 'q'), 200), dropped);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, std::string(50, 'q'));

  Bytes bad = OverlayRecord(1, 2, "ok");
  Bytes nan = NaN() + Real(0);
  // Pads the 20 bytes of the position to a full record, so that the good record behind it starts
  // at byte 71, where the decoder looks for it.
  nan.resize(71, 0);
  texts = DecodeOverlayFile(nan + bad, dropped);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Text, "ok");
  EXPECT_EQ(dropped, 1);
}

// Only the program's own overlay layout counts as an overlay file: a save
// without texts removes nothing else of that name.
TEST(OverlayFile, OnlyTheOverlayLayoutIsAnOverlayFile) {
  Bytes twenty;
  for (int k = 0; k < 20; ++k) twenty += OverlayRecord(k, -k, "t");
  Bytes nan = NaN() + Real(0);
  nan.resize(71, 0);
  // The first line is 24 characters, so the whole is 142 bytes, exactly two records. Size alone
  // cannot tell it apart, but its 21st byte, the letter l (108), is no text length up to 50.
  const std::string latex = "\\documentclass{article}\n" + std::string(71 * 2 - 24, '%');
  const struct {
    const char* name;
    Bytes bytes;
    bool overlay;
  } cases[] = {
      {"one record", OverlayRecord(1, 2, "peak"), true},
      {"twenty records", twenty, true},
      {"an empty file", {}, false},
      {"twenty-one records", twenty + OverlayRecord(0, 0, ""), false},
      {"a record cut short",
       [] {
         Bytes b = OverlayRecord(1, 2, "x");
         b.pop_back();
         return b;
       }(),
       false},
      {"a text longer than 50", OverlayRecord(1, 2, "x", 51), false},
      {"a position that is no number", nan, false},
      {"a text file of two records' size", Bytes(latex.begin(), latex.end()), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOverlayFile(c.bytes), c.overlay) << c.name;
}

TEST_F(DataFileTest, ASaveWithoutTextsLeavesAForeignTexFileAlone) {
  const std::string latex = "\\documentclass{article}\n\\begin{document}\n";
  WriteFile(dir.File("paper.tex"), Bytes(latex.begin(), latex.end()));
  ASSERT_TRUE(SaveDataSet(Base("PAPER")));
  EXPECT_EQ(Read("paper.tex"), Bytes(latex.begin(), latex.end()));
  // The counterpart: a real overlay file, also found under another case, is removed by a save
  // without texts.
  WriteFile(dir.File("notes.tex"), OverlayRecord(1, 2, "old"));
  ASSERT_TRUE(SaveDataSet(Base("NOTES")));
  EXPECT_FALSE(dir.Exists("notes.tex"));
}

// A load reads no more of each file than its layout holds, so what follows
// (here a megabyte of garbage) costs nothing and changes nothing in the
// values and labels. Twenty overlay records followed by more are no overlay
// file the program writes: that .TEX is read only as far as needed to see
// so, and ignored.
TEST_F(DataFileTest, ALoadReadsOnlyWhatTheLayoutsHold) {
  const Bytes garbage(1 << 20, 0xFF);
  WriteFile(Base() + ".FMA", ValueFile(2, 1, {4, 5}) + Reals({9, 1}) + garbage);
  // "Size" and 19 zero length bytes make exactly 20 entries, so the garbage starts right behind
  // the last label.
  WriteFile(Base() + ".TXT", Labels({"Size"}) + Bytes(19, 0) + garbage);
  Bytes tex;
  for (int k = 0; k < 20; ++k) tex += OverlayRecord(k, k, "t");
  WriteFile(Base() + ".TEX", tex + garbage);
  ASSERT_TRUE(LoadDataSet(Base(), "SET"));
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(Sheet.Value(2, 1), 5);
  EXPECT_EQ(Sheet.FieldWidth, 9);
  EXPECT_EQ(Sheet.Label(1), "Size");
  EXPECT_TRUE(OverlayTexts.empty());

  // The same twenty records without the garbage are accepted, which shows that only the extra
  // bytes made the file be ignored.
  WriteFile(Base() + ".TEX", tex);
  ASSERT_TRUE(LoadDataSet(Base(), "SET"));
  EXPECT_EQ(OverlayTexts.size(), 20u);
}

// The load takes a .TEX only when a save without texts would remove it as
// the set's own: anything else of that name is no overlay file, and the data
// load without texts and without a message (a LaTeX paper.tex beside
// PAPER.FMA made the set show "inconsistent data").
TEST_F(DataFileTest, ALoadIgnoresATexFileThatIsNoOverlayFile) {
  std::string latex = "\\documentclass{article}\n\\begin{document}\n";
  latex.resize(2 * 71, '%');  // the size of two records
  Bytes nan = Infinity() + Real(0);
  nan.resize(71, 0);
  Bytes cut = OverlayRecord(1, 2, "whole") + OverlayRecord(3, 4, "cut");
  cut.pop_back();
  Bytes many;
  for (int k = 0; k < 21; ++k) many += OverlayRecord(k, k, "t");
  // One bad record rules out the whole file, even with a good one ("kept") beside it.
  // DecodeOverlayFile alone would still return texts from several of these files, so the load has
  // to apply the stricter test of IsOverlayFile first.
  const struct {
    const char* name;
    Bytes tex;
  } cases[] = {
      {"a LaTeX file", Bytes(latex.begin(), latex.end())},
      {"a position that is no number", nan + OverlayRecord(1, 1, "kept")},
      {"a record cut short", cut},
      {"21 records", many},
      {"a text length above 50", OverlayRecord(1, 2, std::string(50, 'q'), 200)},
  };
  for (const auto& c : cases) {
    // Both files are written anew in each round, because the save at the end of the round before
    // has replaced the value file.
    WriteFile(dir.File("paper.fma"), ValueFile(2, 1, {4, 5}));
    WriteFile(dir.File("paper.tex"), c.tex);
    // This text must be gone after the load: ignoring the .TEX means a set without texts, not that
    // the earlier texts stay.
    OverlayTexts = {{{0, 0}, "before"}};
    MessageNumber = 0;
    ASSERT_TRUE(LoadDataSet(Base("PAPER"), "PAPER")) << c.name;
    EXPECT_EQ(MessageNumber, 0) << c.name;
    EXPECT_EQ(Sheet.Value(2, 1), 5) << c.name;
    EXPECT_TRUE(OverlayTexts.empty()) << c.name;
    // A save without texts leaves it alone, as the load did.
    ASSERT_TRUE(SaveDataSet(Base("PAPER"))) << c.name;
    EXPECT_EQ(Read("paper.tex"), c.tex) << c.name;
  }
}

TEST_F(DataFileTest, SaveIntoMissingDirectoryReportsAndWritesNothing) {
  EXPECT_FALSE(SaveDataSet(dir.File("nowhere/SET")));
  EXPECT_EQ(MessageNumber, 14);
  EXPECT_FALSE(dir.Exists("nowhere"));
}

// The label file's name is taken by a directory: nothing is written, so the
// old set stays whole.
TEST_F(DataFileTest, FailedSaveLeavesTheEarlierSetInPlace) {
  const Bytes oldValues = ValueFile(1, 1, {3}) + Reals({7, 3});
  WriteFile(Base() + ".FMA", oldValues);
  ASSERT_EQ(mkdir((Base() + ".TXT").c_str(), 0755), 0);
  // Differs from the 3 in the file, so a value file overwritten before the failure would show.
  Sheet.Value(1, 1) = 99;
  EXPECT_FALSE(SaveDataSet(Base()));
  EXPECT_EQ(MessageNumber, 14);
  EXPECT_EQ(Read("SET.FMA"), oldValues);

  // A set that did not exist before is not left behind half-made.
  ASSERT_EQ(mkdir((Base("NEW2") + ".TXT").c_str(), 0755), 0);
  EXPECT_FALSE(SaveDataSet(Base("NEW2")));
  EXPECT_FALSE(dir.Exists("NEW2.FMA"));

  // Likewise a pipe or a link to one in place of the overlay file.
  ASSERT_EQ(mkfifo((Base("PIPED") + ".TEX").c_str(), 0600), 0);
  OverlayTexts = {{{1, 2}, "t"}};
  EXPECT_FALSE(SaveDataSet(Base("PIPED")));
  // With a text the save would have to write the overlay file, without one it would have to remove
  // it. Both ways must refuse, leave the pipe in place and write no value file.
  OverlayTexts.clear();
  EXPECT_FALSE(SaveDataSet(Base("PIPED")));
  EXPECT_FALSE(dir.Exists("PIPED.FMA"));
  EXPECT_TRUE(std::filesystem::is_fifo(Base("PIPED") + ".TEX"));
}

}  // namespace
