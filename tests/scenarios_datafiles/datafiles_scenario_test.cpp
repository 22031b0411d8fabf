// Loading and saving data sets through the whole program: "2" opens the
// Two-Variable Menu, "O" the file chooser, Ctrl-S the "File as" box; the
// screen is read back from its pixels and the files from the disk.
#include <gtest/gtest.h>

#include <string>

#include "datasheet/file_bytes.h"
#include "support/play.h"

namespace {

using namespace testfiles;

std::string AsText(const Bytes& b) {
  return std::string(b.begin(), b.end());
}

// Twenty labels of at most 12 characters, so the set saved again is the set
// that was loaded, byte for byte.
Bytes TwentyLabels() {
  Bytes b = Labels({"Height", "Weight"});
  for (int k = 3; k <= 20; ++k) b += Labels({std::string(k % 12 + 1, static_cast<char>('A' + k))});
  return b;
}

TEST(DataFileScenario, OldThenCtrlSWritesTheSameBytesBack) {
  play::TempDir dir;
  const Bytes fma = ValueFile(3, 2, {1.5L, 60, 2.25L, -70, 3, 1e-5L}) + Reals({9, 2});
  const Bytes txt = TwentyLabels();
  const Bytes tex = OverlayRecord(2, 30, "peak");
  dir.Write("SURVEY.FMA", AsText(fma));
  dir.Write("SURVEY.TXT", AsText(txt));
  dir.Write("SURVEY.TEX", AsText(tex));
  play::PlayOptions options;
  options.workDir = dir.Path();
  // Old, choose the only file; snap the grid; Ctrl-S, keep the offered name,
  // agree to replace it.
  play::PlayResult r = play::Play("2O{Enter}{snap loaded}{Ctrl-S}{Enter}Y{snap saved}", options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;

  const play::ScreenText loaded = r.Snap("loaded");
  EXPECT_TRUE(loaded.Contains(2, "Data SURVEY is")) << loaded.Window(2).Text();
  EXPECT_TRUE(loaded.Contains(2, "Height     Weight")) << loaded.Window(2).Text();
  EXPECT_TRUE(loaded.Contains(2, "1.50      60.00")) << loaded.Window(2).Text();
  EXPECT_EQ(loaded.Window(3).Row(1), " Two-Variable Menu ");
  EXPECT_TRUE(loaded.Contains(3, "Rows: 3 ")) << loaded.Window(3).Text();

  EXPECT_TRUE(r.Snap("saved").Contains(3, "done")) << r.Snap("saved").Window(3).Text();
  EXPECT_EQ(dir.Read("SURVEY.FMA"), AsText(fma));
  EXPECT_EQ(dir.Read("SURVEY.TXT"), AsText(txt));
  EXPECT_EQ(dir.Read("SURVEY.TEX"), AsText(tex));
}

TEST(DataFileScenario, DamagedValueFileIsRefusedAndTheSheetStays) {
  play::TempDir dir;
  dir.Write("BROKEN.FMA", AsText(ValueFile(200.5L, 1, {1, 2})));
  play::PlayOptions options;
  options.workDir = dir.Path();
  play::PlayResult r = play::Play("2O{Enter}", options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_TRUE(r.Contains(3, "cannot open file")) << r.Window(3).Text();
  EXPECT_TRUE(r.Contains(3, "Rows: 24")) << r.Window(3).Text();
}

}  // namespace
