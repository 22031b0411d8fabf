// What the real-window test needs of X: a private Xvfb server, the programs
// run on it (numbrix, xdotool, xwd), and window pictures decoded from XWD.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace xtest {

// The tools the test drives; the names of those missing from PATH.
std::vector<std::string> MissingTools();

// A child process with its output in files.
class Process {
 public:
  Process() = default;
  ~Process();  // kills the process if it still runs
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Starts argv[0] (a path, or a name looked up in PATH) in dir with the
  // extra environment variables (an empty value removes the variable);
  // stdin is /dev/null.
  bool Start(const std::vector<std::string>& argv, const std::string& dir,
             const std::vector<std::pair<std::string, std::string>>& environment,
             const std::string& outPath, const std::string& errPath, int keepFd = -1);
  bool Running();
  // Waits up to timeoutMs for the end; the exit status, or -1 (still running
  // or killed by a signal).
  int Wait(int timeoutMs);
  void Kill();
  pid_t Id() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
  bool ended_ = false;
};

// An Xvfb server on a display number it picks itself.
class XServer {
 public:
  ~XServer() { server_.Kill(); }
  bool Start(const std::string& logDir, std::string& error);
  const std::string& Display() const { return display_; }

 private:
  Process server_;
  std::string display_;
};

// Runs a command line on the display and returns its standard output;
// status is the exit status (-1 when it could not run).
std::string Run(const std::string& display, const std::string& commandLine, int& status);

// A picture as 0xRRGGBB pixels, row by row.
struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Decodes an X window dump (xwd) of a TrueColor window.
bool DecodeXwd(const std::string& bytes, Image& image, std::string& error);

// The window's picture, via "xwd -id"; false with error when it fails.
bool CaptureWindow(const std::string& display, const std::string& windowId, Image& image,
                   std::string& error);

}  // namespace xtest
