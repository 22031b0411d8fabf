// The real window: numbrix under Xvfb, driven by real key events (xdotool),
// its window captured (xwd) and compared with what numbrix-play shows for the
// same keys with the same random seed.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/png_writer.h"
#include "platform/sdl_backend.h"
#include "support/play.h"
#include "x_session.h"

namespace {

using xtest::Image;

// Samples a window picture back to the program's pixels: the 4:3 picture in
// the middle of the window, each screen pixel read at its centre.
Image ToScreenPixels(const Image& window, int width, int height) {
  const platform::PictureRect r = platform::FitFourByThree(window.width, window.height);
  Image out{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    const int wy = r.y + static_cast<int>((2 * int64_t{y} + 1) * r.height / (2 * height));
    for (int x = 0; x < width; ++x) {
      const int wx = r.x + static_cast<int>((2 * int64_t{x} + 1) * r.width / (2 * width));
      out.pixels[static_cast<size_t>(y) * width + x] = window.At(wx, wy);
    }
  }
  return out;
}

// The pixels where b differs from a.
long Differences(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height) return static_cast<long>(a.pixels.size()) + 1;
  long differences = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) differences += a.pixels[i] != b.pixels[i];
  return differences;
}

Image ReadPng(const std::string& path) {
  Image image;
  std::string error;
  EXPECT_TRUE(pngfile::ReadRgb(path, image.width, image.height, image.pixels, error)) << error;
  return image;
}

class RealWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!xtest::MissingTools().empty()) return;
    logs = new play::TempDir;
    server = new xtest::XServer;
    if (!server->Start(logs->Path(), serverError)) serverError += " ";
  }
  static void TearDownTestSuite() {
    delete server;
    delete logs;
    server = nullptr, logs = nullptr;
  }

  void SetUp() override {
    const std::vector<std::string> missing = xtest::MissingTools();
    if (!missing.empty()) {
      std::string names;
      for (const std::string& m : missing) names += " " + m;
      GTEST_SKIP() << "the real-window test needs" << names << " (tools/setup.sh installs them)";
    }
    ASSERT_TRUE(serverError.empty()) << serverError;
    ASSERT_TRUE(program.Start({NUMBRIX_BIN}, dir.Path(),
                              {{"DISPLAY", server->Display()},
                               {"NUMBRIX_SCREENSHOTS", dir.Path()},
                               {"NUMBRIX_SEED", "1"}},
                              dir.File("numbrix.out"), dir.File("numbrix.err")));
    int status = 0;
    const std::string found =
        Run("timeout 20 xdotool search --sync --onlyvisible --name '^NUMBRIX$'", status);
    windowId = found.substr(0, found.find('\n'));
    ASSERT_FALSE(windowId.empty()) << "no numbrix window appeared; " << dir.Read("numbrix.err");
    Run("xdotool windowfocus --sync " + windowId, status);
  }

  void TearDown() override { program.Kill(); }

  std::string Run(const std::string& command, int& status) {
    return xtest::Run(server->Display(), command, status);
  }

  void Keys(const std::string& keys) {
    int status = 0;
    Run("xdotool key --delay 40 " + keys, status);
    ASSERT_EQ(status, 0) << "xdotool key " << keys;
  }

  bool Capture(Image& image) {
    std::string error;
    const bool ok = xtest::CaptureWindow(server->Display(), windowId, image, error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }

  // Mouse actions at a window pixel (the 640 x 480 window shows each screen
  // pixel as one window pixel): "click 1", or "click 5" for a wheel step down.
  void Mouse(int x, int y, const std::string& actions) {
    int status = 0;
    // No --sync: it would wait for a move to the place the pointer is at.
    Run("xdotool mousemove --window " + windowId + " " + std::to_string(x) + " " +
            std::to_string(y) + " " + actions,
        status);
    ASSERT_EQ(status, 0) << "xdotool " << actions;
  }

  // What numbrix-play shows at the end of the script.
  Image PlayPicture(const std::string& script) {
    play::PlayOptions options;
    options.workDir = dir.Path();  // the files the window's run sees
    options.seed = 1;              // as the window's run
    options.pngPath = dir.File("play.png");
    play::PlayResult r = play::Play(script, options);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    return ReadPng(dir.File("play.png"));
  }

  // Waits (up to 10 s) until the window shows the picture, within tolerance
  // pixels; the differences of the last look.
  long WaitForPicture(const Image& expected, long tolerance) {
    long differences = -1;
    for (int tries = 0; tries < 200; ++tries) {
      Image window;
      if (!Capture(window)) return -1;
      differences = Differences(expected, ToScreenPixels(window, expected.width, expected.height));
      if (differences <= tolerance) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return differences;
  }

  static play::TempDir* logs;
  static xtest::XServer* server;
  static std::string serverError;

  play::TempDir dir;
  xtest::Process program;
  std::string windowId;
};

play::TempDir* RealWindow::logs = nullptr;
xtest::XServer* RealWindow::server = nullptr;
std::string RealWindow::serverError;

TEST_F(RealWindow, ShowsWhatNumbrixPlayShowsForTheSameKeys) {
  const Image expected = PlayPicture("{Home}");
  ASSERT_EQ(expected.width, 640);
  Keys("Home");
  EXPECT_EQ(WaitForPicture(expected, 0), 0);
  Image window;
  ASSERT_TRUE(Capture(window));
  EXPECT_EQ(window.width * 3, window.height * 4) << "a 4:3 window for a 4:3 picture";
}

// Alt-C in the device question must not also type "c" (which would choose
// the CGA card); the question itself is the text screen drawn in the window.
TEST_F(RealWindow, AltLettersTypeNoText) {
  Keys("ctrl+g alt+c v");
  EXPECT_EQ(WaitForPicture(PlayPicture("{Ctrl-G}{Alt-C}v"), 0), 0);
  Keys("2 0");
  EXPECT_EQ(WaitForPicture(PlayPicture("{Ctrl-G}{Alt-C}v20"), 0), 0);
}

TEST_F(RealWindow, CtrlLettersReachTheProgram) {
  Keys("ctrl+k");
  EXPECT_EQ(WaitForPicture(PlayPicture("{Ctrl-K}"), 0), 0);
}

// EGA's 640 x 350 pixels are not square: the window still shows a 4:3 picture.
TEST_F(RealWindow, NonSquarePixelsMakeAFourByThreePicture) {
  Keys("ctrl+g e 1 0");
  const Image expected = PlayPicture("{Ctrl-G}e10");
  ASSERT_EQ(expected.height, 350);
  EXPECT_EQ(WaitForPicture(expected, 0), 0);
}

// CGA's 320 x 200 is a 320 x 240 picture: three times it fits the 1024 x 768
// screen, so the window the program sized grows to 960 x 720 on Ctrl-G.
TEST_F(RealWindow, AModeChangeResizesAWindowTheProgramSized) {
  Keys("ctrl+g c 0 0");
  const Image expected = PlayPicture("{Ctrl-G}c00");
  ASSERT_EQ(expected.width, 320);
  Image window;
  for (int tries = 0; tries < 100; ++tries) {
    if (!Capture(window) || window.width == 960) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(window.width, 960);
  EXPECT_EQ(window.height, 720);
  EXPECT_EQ(WaitForPicture(expected, 0), 0);
}

// A window the user sized keeps its size through Ctrl-G.
TEST_F(RealWindow, AModeChangeKeepsTheUsersSize) {
  int status = 0;
  Run("xdotool windowmove --sync " + windowId + " 0 0", status);
  Run("xdotool windowsize --sync " + windowId + " 800 600", status);
  Keys("ctrl+g c 0 0");
  EXPECT_LE(WaitForPicture(PlayPicture("{Ctrl-G}c00"), 0), 0);
  Image window;
  ASSERT_TRUE(Capture(window));
  EXPECT_EQ(window.width, 800);
  EXPECT_EQ(window.height, 600);
}

TEST_F(RealWindow, AResizedWindowLetterboxesThePicture) {
  int status = 0;
  // At the top-left corner, so the whole window is on the 1024 x 768 screen.
  Run("xdotool windowmove --sync " + windowId + " 0 0", status);
  Run("xdotool windowsize --sync " + windowId + " 1000 500", status);
  const Image expected = PlayPicture("");
  // Scaling by a fraction may move a pixel's edge by one window pixel.
  EXPECT_LE(WaitForPicture(expected, 640 * 480 / 200), 640 * 480 / 200);
  Image window;
  ASSERT_TRUE(Capture(window));
  ASSERT_EQ(window.width, 1000);
  ASSERT_EQ(window.height, 500);
  const platform::PictureRect r = platform::FitFourByThree(1000, 500);
  EXPECT_EQ(r.width, 666);
  for (int y = 0; y < window.height; y += 7) {  // the bars beside the picture stay black
    EXPECT_EQ(window.At(r.x - 1, y), 0u);
    EXPECT_EQ(window.At(r.x + r.width, y), 0u);
  }
}

TEST_F(RealWindow, F12SavesTheScreenAsAFourByThreePicture) {
  EXPECT_EQ(WaitForPicture(PlayPicture(""), 0), 0);
  Keys("F12");
  std::string shot;
  for (int tries = 0; tries < 200 && shot.empty(); ++tries) {
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("numbrix-", 0) == 0 && name.size() > 4 &&
          name.substr(name.size() - 4) == ".png") {
        shot = entry.path().string();
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_FALSE(shot.empty()) << "no screenshot in " << dir.Path();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let the writer finish
  Image window;
  ASSERT_TRUE(Capture(window));
  const Image picture = ReadPng(shot);
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 480);
  EXPECT_EQ(picture.pixels, window.pixels);  // same run, same colours
}

// A click on the hot "2" of "2-variable data" opens the Two-Variable Menu;
// a click on the text beside it did nothing before.
TEST_F(RealWindow, AClickOnAHotLetterIsThatKey) {
  Image window;
  ASSERT_TRUE(Capture(window));
  ASSERT_EQ(window.width, 640) << "the window shows each pixel once on a 1024 x 768 screen";
  EXPECT_EQ(WaitForPicture(PlayPicture(""), 0), 0);
  Mouse(60, 63, "click 1");  // the "r" of "variable"
  Mouse(29, 63, "click 1");  // cell (3, 4) of the left column: the "2"
  EXPECT_EQ(WaitForPicture(PlayPicture("2"), 0), 0);
}

TEST_F(RealWindow, TheWheelScrollsTheDataGrid) {
  std::string rows = "x,y\n";
  for (int i = 1; i <= 60; ++i) rows += std::to_string(i) + "," + std::to_string(i * 3) + "\n";
  dir.Write("ROWS.CSV", rows);
  Keys("2 o Return");
  EXPECT_EQ(WaitForPicture(PlayPicture("2O{Enter}"), 0), 0);
  Mouse(400, 240, "click 5 click 5 click 5");
  EXPECT_EQ(WaitForPicture(PlayPicture("2O{Enter}{Down}{Down}{Down}"), 0), 0);
  Mouse(400, 240, "click 4");
  EXPECT_EQ(WaitForPicture(PlayPicture("2O{Enter}{Down}{Down}"), 0), 0);
}

// Alt-A puts the sheet on the desktop's clipboard and Ctrl-V takes it back:
// after "Zeros" the pasted table is the one copied, as in numbrix-play.
TEST_F(RealWindow, TheSheetGoesToTheClipboardAndBack) {
  dir.Write("PAIR.CSV", "a,b\n1.5,2\n-3,4e-3\n");
  Keys("2 o Return alt+a z y ctrl+v");
  EXPECT_EQ(WaitForPicture(PlayPicture("2O{Enter}{Alt-A}ZY{Ctrl-V}"), 0), 0);
}

TEST_F(RealWindow, CtrlEndEndsTheProgram) {
  EXPECT_EQ(WaitForPicture(PlayPicture(""), 0), 0);
  Keys("ctrl+End");
  EXPECT_EQ(program.Wait(10000), 0) << dir.Read("numbrix.err");
}

// SDL turns SIGTERM into the same quit request as closing the window: in
// graphics mode it arrives as Ctrl-End (the program would ask before
// discarding work; the main menu holds none), in the text-mode device
// question it ends the program at once.
TEST_F(RealWindow, AQuitRequestEndsTheProgramSafely) {
  EXPECT_EQ(WaitForPicture(PlayPicture(""), 0), 0);
  kill(program.Id(), SIGTERM);
  EXPECT_EQ(program.Wait(10000), 0) << dir.Read("numbrix.err");
}

TEST_F(RealWindow, AQuitRequestInTheDeviceQuestionEndsTheProgram) {
  Keys("ctrl+g");
  EXPECT_EQ(WaitForPicture(PlayPicture("{Ctrl-G}"), 0), 0);
  kill(program.Id(), SIGTERM);
  EXPECT_EQ(program.Wait(10000), 0) << dir.Read("numbrix.err");
}

// Without any display the program cannot enter graphics mode: it says so on
// the terminal, says what to check, and ends with exit status 1.
TEST(NoDisplay, TheGraphicsErrorIsPrintedAndTheProgramEnds) {
  play::TempDir dir;
  xtest::Process program;
  ASSERT_TRUE(program.Start({NUMBRIX_BIN}, dir.Path(), {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
                            dir.File("out"), dir.File("err")));
  EXPECT_EQ(program.Wait(20000), 1);
  EXPECT_EQ(dir.Read("out"),
            "Graphics Error: no display to open a window on\nProgram aborted.\n"
            "Check that it runs on a desktop (DISPLAY or WAYLAND_DISPLAY names a display),\n"
            "or use numbrix-play, which runs the program without a window.\n");
}

}  // namespace
