// The 8x8 font table: generated from its sources, complete, unambiguous, and
// the characters the program relies on have the right shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/font8x8.h"

namespace {

using Glyph = std::array<uint8_t, 8>;

Glyph GlyphOf(int code) {
  Glyph g;
  for (int r = 0; r < 8; ++r) g[r] = gfx::kFont8x8[code][r];
  return g;
}

bool Bit(const Glyph& g, int x, int y) {
  return g[y] & (0x80 >> x);
}

struct Box {
  int left = 8, top = 8, right = -1, bottom = -1;
};

Box BoxOf(const Glyph& g) {
  Box b;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (!Bit(g, x, y)) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
    }
  }
  return b;
}

// The runs of set pixels in row y.
int RunsInRow(const Glyph& g, int y) {
  int runs = 0;
  for (int x = 0; x < 8; ++x) runs += Bit(g, x, y) && (x == 0 || !Bit(g, x - 1, y));
  return runs;
}

// The centre of the set pixels, relative to the centre of their box.
std::pair<double, double> Lean(const Glyph& g) {
  const Box b = BoxOf(g);
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      if (!Bit(g, x, y)) continue;
      sx += x;
      sy += y;
      ++n;
    }
  }
  return {sx / n - (b.left + b.right) / 2.0, sy / n - (b.top + b.bottom) / 2.0};
}

TEST(Font, TableIsWhatTheGeneratorMakesFromTheConsoleFonts) {
  const std::filesystem::path source = NUMBRIX_SOURCE_DIR;
  if (!std::filesystem::exists("/usr/share/consolefonts/iso01.f08.psf.gz") ||
      std::system("python3 --version > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "needs python3 and Debian's console-data fonts";
  }
  const std::string command = "python3 " + (source / "tools/fontgen/fontgen.py").string() +
                              " --check --output " + (source / "src/platform/font8x8.cpp").string();
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(Font, OnlyNulSpaceAndNoBreakSpaceAreBlank) {
  for (int code = 0; code < 256; ++code) {
    const bool blank = BoxOf(GlyphOf(code)).right < 0;
    EXPECT_EQ(blank, code == 0 || code == 32 || code == 255) << "code " << code;
  }
}

TEST(Font, EveryVisibleGlyphIsDifferent) {
  std::map<Glyph, int> seen;
  for (int code = 1; code < 255; ++code) {
    if (code == 32) continue;
    const auto [it, fresh] = seen.emplace(GlyphOf(code), code);
    EXPECT_TRUE(fresh) << "codes " << it->second << " and " << code << " look the same";
  }
}

TEST(Font, LettersAndDigitsKeepTheRightmostColumnFree) {
  std::string chars;
  for (char c = 'A'; c <= 'Z'; ++c) chars += {c, char(c + 32)};
  for (char c = '0'; c <= '9'; ++c) chars += c;
  for (char c : chars) EXPECT_LE(BoxOf(GlyphOf(uint8_t(c))).right, 6) << c;
}

TEST(Font, ArrowsPointTheirWay) {
  const Glyph up = GlyphOf(24), down = GlyphOf(25), right = GlyphOf(26), left = GlyphOf(27);
  // Up and down are mirror images top to bottom, right and left side to side.
  const Box ub = BoxOf(up), rb = BoxOf(right), lb = BoxOf(left);
  for (int y = ub.top; y <= ub.bottom; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(Bit(up, x, y), Bit(down, x, ub.top + ub.bottom - y)) << x << "," << y;
    }
  }
  ASSERT_EQ(rb.right - rb.left, lb.right - lb.left);
  for (int y = 0; y < 8; ++y) {
    for (int x = rb.left; x <= rb.right; ++x) {
      EXPECT_EQ(Bit(right, x, y), Bit(left, lb.right - (x - rb.left), y)) << x << "," << y;
    }
  }
  // The head is the heavy end.
  EXPECT_LT(Lean(up).second, 0);
  EXPECT_GT(Lean(down).second, 0);
  EXPECT_GT(Lean(right).first, 0);
  EXPECT_LT(Lean(left).first, 0);
  // Long thin shafts: up and down are taller than wide, right and left wider than tall.
  EXPECT_GT(ub.bottom - ub.top, ub.right - ub.left);
  EXPECT_GT(rb.right - rb.left, rb.bottom - rb.top);
}

TEST(Font, PiIsABarOnTwoLegs) {
  const Glyph pi = GlyphOf(227);
  const Box b = BoxOf(pi);
  int bar = 0;
  for (int x = 0; x < 8; ++x) bar += Bit(pi, x, b.top);
  EXPECT_GE(bar, 6);
  EXPECT_EQ(RunsInRow(pi, b.top), 1);
  for (int y = b.top + 1; y <= b.bottom; ++y) EXPECT_EQ(RunsInRow(pi, y), 2) << "row " << y;
}

TEST(Font, SquareRootHasATickAndABarToTheRightEdge) {
  const Glyph root = GlyphOf(251);
  const Box b = BoxOf(root);
  EXPECT_EQ(b.right, 7);  // the bar reaches the next cell
  int bar = 0;
  for (int x = 0; x < 8; ++x) bar += Bit(root, x, b.top);
  EXPECT_GE(bar, 4);
  EXPECT_FALSE(Bit(root, 0, b.top));
  // The tick: the leftmost pixels lie in the lower half, below the bar.
  for (int y = 0; y < 8; ++y) {
    EXPECT_TRUE(!Bit(root, b.left, y) || y >= 3) << "row " << y;
  }
}

TEST(Font, SuperscriptTwoIsASmallRaisedTwo) {
  const Box small = BoxOf(GlyphOf(253)), digit = BoxOf(GlyphOf('2'));
  EXPECT_LE(small.bottom, 4);  // nothing near the baseline
  EXPECT_LT(small.bottom - small.top, digit.bottom - digit.top);
  EXPECT_LE(small.top, digit.top);
}

}  // namespace
