// Entering graphics mode: the device question, the three tries, the error
// lines, and the pull-down window pictures.
#include <string>
#include <vector>

#include "platform/program_end.h"
#include "ui_fixture.h"

namespace {

using shelltest::PushExtended;
using shelltest::PushText;

// A display that refuses the first `failures` opens.
class FlakyBackend : public platform::HeadlessBackend {
 public:
  explicit FlakyBackend(int failures) : failures_(failures) {}
  bool OpenMode(const gfx::DisplayMode& mode, std::string& errorText) override {
    // Counted before the comparison: with 2 failures, opens 1 and 2 are refused and the third goes
    // through to the headless display.
    ++opens;
    if (opens <= failures_) {
      errorText = "display busy";
      return false;
    }
    return HeadlessBackend::OpenMode(mode, errorText);
  }
  int opens = 0;

 private:
  int failures_;
};

// Built on the plain test class because each test installs its own display and starts graphics
// itself. SetUp renews the memory budget and the screen framework, so that a test does not inherit
// the last one's memory or device.
class GraphicsStart : public ::testing::Test {
 protected:
  void SetUp() override {
    mem::SetBudget(mem::DefaultBudget);
    InitialiseScreenFramework();
    FillMessageTable();
  }
  void TearDown() override {
    // Keys left in the queue would answer the next test's questions.
    platform::ClearKeyQueue();
    LeaveGraphics();
    // Zero in both choices stands for automatic detection, which a later test relies on.
    platform::InitialDeviceChoice = 0;
    platform::InitialModeChoice = 0;
  }
  FlakyBackend* Install(int failures) {
    auto b = std::make_unique<FlakyBackend>(failures);
    // SetBackend takes ownership, so this pointer is for looking only and must not be deleted or
    // used once another backend is installed.
    FlakyBackend* raw = b.get();
    platform::SetBackend(std::move(b));
    return raw;
  }
};

// Three refusals use up the tries: there is no fourth open, and the display's own error text ends
// up on the console.
TEST_F(GraphicsStart, ThreeFailedTriesPrintTheErrorAndEndTheProgram) {
  FlakyBackend* backend = Install(3);
  try {
    StartGraphics();
    FAIL() << "StartGraphics returned";
  } catch (const platform::ProgramEnd& end) {
    // A launcher or a script must be able to tell that the program never ran.
    EXPECT_NE(end.exitCode, 0);
    EXPECT_EQ(end.exitCode, platform::GraphicsStartFailedExit);
    EXPECT_FALSE(end.scriptEnded);
  }
  EXPECT_EQ(backend->opens, 3);
  std::vector<std::string> lines = backend->Console().Lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Graphics Error: display busy");
  EXPECT_EQ(lines[1], "Program aborted.");
  EXPECT_FALSE(gfx::GraphicsOpen());
}

TEST_F(GraphicsStart, AFailureOfTheFirstTriesIsRecovered) {
  FlakyBackend* backend = Install(2);
  DeviceChoice = 3;  // EGA 640x350
  ModeChoice = 1;
  StartGraphics();
  EXPECT_EQ(backend->opens, 3);
  EXPECT_EQ(DeviceChoice, 3);
  // The codes expected in these tests fit 6 * device + mode, here 6 * 3 + 1 = 19.
  EXPECT_EQ(DisplayCode, 19);
  // Failed tries that are made good later must leave no error line behind.
  for (const std::string& line : backend->Console().Lines()) {
    EXPECT_EQ(line.find("Graphics Error"), std::string::npos) << line;
  }
}

TEST_F(GraphicsStart, TheFirstStartUsesTheInitialDevice) {
  Install(0);
  platform::InitialDeviceChoice = 1;  // CGA 640x200
  platform::InitialModeChoice = 4;
  // SetUp ran this before the two choices were set, so it is run again to take them over. The code
  // is then 6 * 1 + 4 = 10.
  InitialiseScreenFramework();
  StartGraphics();
  EXPECT_EQ(DisplayCode, 10);
  EXPECT_EQ(MaxX, 639);
  EXPECT_EQ(MaxY, 199);
}

TEST_F(GraphicsStart, AutomaticDetectionGivesVga640x480) {
  Install(0);
  StartGraphics();
  // With no device chosen the result is 6 * 9 + 2 = 56.
  EXPECT_EQ(DisplayCode, 56);
  EXPECT_EQ(MaxColour, 15);
}

struct QuestionCase {
  const char* keys;  // typed at the question; "^" stands for the Up arrow
  int device, mode, pullDowns;
  const char* echoLine;
  // Both questions stand on one line because the digits typed are not echoed.
  const char* questionLine;
};

// In the first case 'x' and the arrow are passed over and 'e' picks device 3. Then '2' is above
// mode 1 and '1' is taken, '5' is above 4 pull-downs and '2' is taken. H and P have no mode
// question, so their digit goes straight to the pull-down windows and the mode stays 0.
const QuestionCase QuestionCases[] = {
    // Lower case accepted; other keys (and an arrow's scan code, 72 = "H")
    // ignored without echo; digits above the highest mode ignored.
    {"x^e21"
     "52",
     3, 1, 2, "Which card? e", "Palette\\resolution [0...1]? Number of pull-down windows [0..4]?"},
    {"H4", 7, 0, 4, "Which card? H", "Number of pull-down windows [0..4]?"},
    {"p0", 10, 0, 0, "Which card? p", "Number of pull-down windows [0..4]?"},
    {"A95"
     "3",
     8, 5, 3, "Which card? A", "Palette\\resolution [0...5]? Number of pull-down windows [0..4]?"},
    {"m6"
     "5"
     "1",
     2, 5, 1, "Which card? m", "Palette\\resolution [0...5]? Number of pull-down windows [0..4]?"},
    {"i21"
     "0",
     6, 1, 0, "Which card? i", "Palette\\resolution [0...1]? Number of pull-down windows [0..4]?"},
    {"c4"
     "4",
     1, 4, 4, "Which card? c", "Palette\\resolution [0...4]? Number of pull-down windows [0..4]?"},
    {"v32"
     "1",
     9, 2, 1, "Which card? v", "Palette\\resolution [0...2]? Number of pull-down windows [0..4]?"},
};

TEST_F(GraphicsStart, DeviceQuestion) {
  for (const QuestionCase& c : QuestionCases) {
    SCOPED_TRACE(c.keys);
    // A new display for each case, so that its console lines start at index 0.
    platform::HeadlessBackend* backend = shelltest::InstallHeadless();
    for (const char* k = c.keys; *k; ++k) {
      if (*k == '^') {
        PushExtended(72);
      } else {
        PushText(std::string(1, *k));
      }
    }
    AskCardQuestion();
    // Ignored keys must be consumed too, and no key may be left waiting.
    EXPECT_TRUE(platform::KeyQueueEmpty());
    EXPECT_EQ(DeviceChoice, c.device);
    EXPECT_EQ(ModeChoice, c.mode);
    EXPECT_EQ(PullDownCount, c.pullDowns);
    std::vector<std::string> lines = backend->Console().Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "A=ATT  C=CGA  E=EGA  H=Herc  I=IBM8514  M=MCGA  P=PC3270  V=VGA");
    EXPECT_EQ(lines[1], c.echoLine);
    EXPECT_EQ(lines[2], c.questionLine);
  }
}

TEST_F(GraphicsStart, CtrlGPassLeavesGraphicsAndStartsTheChosenMode) {
  shelltest::InstallHeadless();
  StartGraphics();
  // Never freed by the test: the second StartGraphics has to give it back, which the memory check
  // at the end proves.
  ASSERT_TRUE(mem::Allocate(50000));  // a resource of the pass
  AskCard = true;
  // Answers for the question that AskCard brings up: EGA, mode 1, 2 pull-down windows.
  PushText("e12");
  StartGraphics();
  EXPECT_EQ(DisplayCode, 19);
  EXPECT_EQ(MaxY, 349);
  EXPECT_EQ(PullDownCount, 2);
  // Everything of the old pass was given back; only the new pass's text
  // cursor buffer is taken.
  EXPECT_EQ(mem::FreeMemory(),
            mem::DefaultBudget - gfx::ImageSize(0, 0, CellWidth - 1, CellHeight - CellMargin - 1));
}

TEST_F(GraphicsStart, PullDownWindowsAndTheirKeys) {
  shelltest::InstallHeadless();
  StartGraphics();
  // The pictures are sized from the windows, so the layout must be computed first.
  ComputeLayout();
  PullDownCount = 3;
  int64_t before = mem::FreeMemory();
  PreparePullDownWindows();
  EXPECT_EQ(PullDownCount, 3);
  // Three windows take four pictures, one each and a spare.
  EXPECT_EQ(before - mem::FreeMemory(), 4 * PullDownPictureSize);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(PullDownKeys.Contains(KeyF1 + i), i < 3) << i;
    EXPECT_EQ(PullDownKeys.Contains(KeyCtrlF1 + i), i < 3) << i;
  }
  // Pull-down windows 1 to 3 are screen windows 5 to 7. width1 and height1 are one less than the
  // size in pixels, hence the + 1.
  for (int w = 5; w <= 7; ++w) {
    EXPECT_EQ(PullDownPictures[w].width, ScreenWindow[w].width1 + 1);
    EXPECT_EQ(PullDownPictures[w].height, ScreenWindow[w].height1 + 1);
  }
  EXPECT_EQ(PullDownPictures[8].width, 0);
  EXPECT_EQ(PullDownSparePicture.width, ScreenWindow[5].width1 + 1);

  // Preparing again with no windows must also take back the keys of the earlier call.
  PullDownCount = 0;
  PreparePullDownWindows();
  EXPECT_TRUE(PullDownKeys.Empty());
}

TEST_F(GraphicsStart, TooLittleMemoryMeansNoPullDownWindows) {
  shelltest::InstallHeadless();
  StartGraphics();
  ComputeLayout();
  // Leaves room for exactly three pictures, one too few for three windows and the spare.
  ASSERT_TRUE(mem::Allocate(mem::FreeMemory() - 3 * PullDownPictureSize));
  PullDownCount = 3;  // needs 4 pictures
  MessageNumber = 0;
  PreparePullDownWindows();
  // It is all or nothing: the count drops to 0 instead of 2, no message is set, and the free
  // memory is the same as before the call.
  EXPECT_EQ(PullDownCount, 0);
  EXPECT_TRUE(PullDownKeys.Empty());
  EXPECT_EQ(MessageNumber, 0);
  EXPECT_EQ(mem::FreeMemory(), 3 * PullDownPictureSize);
}

}  // namespace
