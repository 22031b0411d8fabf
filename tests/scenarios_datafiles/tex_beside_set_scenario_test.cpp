// What "Old" makes of a ".TEX" beside the chosen set: the set's own overlay
// file brings its texts back (Ctrl-O, A draws them); any other file of that
// name, such as a LaTeX paper.tex beside PAPER.FMA, is not read at all.
#include <gtest/gtest.h>

#include <string>

#include "datasheet/file_bytes.h"
#include "support/play.h"

namespace {

using namespace testfiles;
using play::Trimmed;

std::string AsText(const Bytes& b) {
  return std::string(b.begin(), b.end());
}

// Loads PAPER.FMA with the given paper.tex beside it in dir, plots, and
// draws every overlay text with Ctrl-O, A. (A text is drawn centred on its
// position, off the grid of cells, so the pictures are compared: the editor
// leaves the menu as it was, and only a drawn text changes a pixel.)
play::PlayResult LoadBeside(const play::TempDir& dir, const std::string& tex) {
  dir.Write("PAPER.FMA", AsText(ValueFile(3, 2, {1, 10, 2, 20, 3, 30})));
  dir.Write("paper.tex", tex);
  play::PlayOptions options;
  options.workDir = dir.Path();
  play::PlayResult r =
      play::Play("2O{Enter}{snap loaded}P{snap plotted}{Ctrl-O}A{Esc}{snap texts}", options);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(dir.Read("paper.tex"), tex) << "the file is left as it was";
  return r;
}

TEST(TexBesideSetScenario, AForeignTexIsIgnoredAndTheDataLoad) {
  std::string latex = "\\documentclass{article}\n\\begin{document}\nHello\n\\end{document}\n";
  latex.resize(2 * 71, '%');  // as long as two overlay records
  play::TempDir dir;
  play::PlayResult r = LoadBeside(dir, latex);
  const play::ScreenText loaded = r.Snap("loaded");
  const play::WindowText& menu = loaded.Window(3);
  EXPECT_EQ(Trimmed(menu.Row(menu.rows)), "") << menu.Text();
  EXPECT_TRUE(loaded.Contains(2, "Data PAPER is")) << loaded.Window(2).Text();
  EXPECT_TRUE(loaded.Contains(3, "Rows: 3 ")) << menu.Text();
  EXPECT_TRUE(loaded.Contains(2, "30.00")) << loaded.Window(2).Text();
  // No texts: A draws nothing over the plot.
  EXPECT_EQ(dir.Read("texts.png"), dir.Read("plotted.png"));
}

TEST(TexBesideSetScenario, TheSetsOwnOverlayFileBringsItsTextsBack) {
  play::TempDir dir;
  play::PlayResult r = LoadBeside(dir, AsText(OverlayRecord(2, 20, "middle")));
  const play::WindowText menu = r.Snap("loaded").Window(3);
  EXPECT_EQ(Trimmed(menu.Row(menu.rows)), "") << menu.Text();
  EXPECT_NE(dir.Read("texts.png"), dir.Read("plotted.png"));
}

}  // namespace
