// The histogram's x labels stand under the points they name: the smallest
// value under its place in the classes (the left end of the first bar, unless
// Min value was moved) and the last class's upper limit under the right end
// of the last bar, while the frame keeps its class of room on either side.
// The positions are read back from the screen: the frame's uprights from the
// picture's pixels, the labels from the decoded text of the last line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "michelson_play.h"
#include "platform/png_writer.h"
#include "support/play.h"

namespace {

// VGA 640 x 480: window 2 starts at pixel (178, 8), is 456 x 464 pixels and
// 56 x 29 cells of 8 x 16 with a margin of 4; the frame is drawn in the axes
// colour, yellow.
constexpr int WindowX = 178, WindowWidth = 456, FrameRowY = 8 + 232;
constexpr uint32_t AxesColour = 0xFFFF55;

// The two uprights of the frame box (window pixels): x = -1 and x = g + 1.
std::vector<int> FrameUprights(const std::string& png) {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  std::string error;
  EXPECT_TRUE(pngfile::ReadRgb(png, width, height, pixels, error)) << error;
  std::vector<int> columns;
  for (int x = 0; x < WindowWidth && FrameRowY < height; ++x)
    if (pixels[static_cast<size_t>(FrameRowY) * width + WindowX + x] == AxesColour)
      columns.push_back(x);
  return columns;
}

// The middle pixel (window pixels) of a text on a decoded row; -1 when the
// row does not hold it.
int TextMiddle(const std::string& row, const std::string& text) {
  const size_t at = row.find(text);
  if (at == std::string::npos) return -1;
  return 4 + static_cast<int>(at) * 8 + static_cast<int>(text.size()) * 4;
}

struct LabelCase {
  const char* name;
  std::string keys;
  int groups;
  long double smallestAt;  // the smallest value's place in class units
  const char* left;
  const char* right;
};

TEST(HistogramLabelsScenario, EachXLabelStandsUnderTheValueItNames) {
  const LabelCase cases[] = {
      {"nine classes from the smallest value", "G9{Enter}H", 9, 0, "620.000000", "1070.00000"},
      // Min value 570: the smallest value, 620, is one class into the frame.
      {"ten classes from below the smallest value", "M570{Enter}W50{Enter}H", 10, 1, "620.000000",
       "1070.00000"},
      {"two classes", "H", 2, 0, "620.000000", "1070.00000"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    play::TempDir dir;
    play::PlayResult r = PlayMichelson("U3{Enter}" + c.keys, dir, "histogram.png");
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const std::vector<int> frame = FrameUprights(dir.File("histogram.png"));
    ASSERT_EQ(frame.size(), 2u);
    // Plot x in class units to the window's pixels, through the frame.
    const long double unit = (frame[1] - frame[0]) / (c.groups + 2.0L);
    auto pixelOf = [&](long double x) { return frame[0] + (x + 1) * unit; };

    const std::string& line = r.Window(2).Row(29);
    const int left = TextMiddle(line, c.left), right = TextMiddle(line, c.right);
    ASSERT_GE(left, 0) << line;
    ASSERT_GE(right, 0) << line;
    // As near as the cells allow: within half a cell and the rounding.
    EXPECT_LE(std::fabs(left - pixelOf(c.smallestAt)), 5) << line;
    EXPECT_LE(std::fabs(right - pixelOf(c.groups)), 5) << line;
    EXPECT_NE(line.find("Speed-299000"), std::string::npos) << line;
  }
}

// A window of 18 columns (CGA 320 x 200) has no room for both values in full
// under their points: they are shortened, and stand apart, readable.
TEST(HistogramLabelsScenario, NarrowWindowsKeepBothLabelsApart) {
  play::TempDir dir;
  play::PlayOptions options;
  options.device = 'C';
  options.mode = 0;
  play::PlayResult r = PlayMichelson("U3{Enter}G9{Enter}H", dir, "", options);
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const play::WindowText& plot = r.Window(2);
  const std::string& line = plot.Row(plot.rows);
  EXPECT_EQ(line.find('?'), std::string::npos) << line;
  const size_t left = line.find("620.0"), right = line.find("1070.0");
  ASSERT_NE(left, std::string::npos) << line;
  ASSERT_NE(right, std::string::npos) << line;
  EXPECT_LT(line.find(' ', left), right) << line;  // a blank between them
}

}  // namespace
