// Xvfb, child processes and XWD pictures for the real-window test.
#include "x_session.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace xtest {

namespace {

// Runs a private X server and child programs, sends shell commands to that display, and turns a
// window dump into 0xRRGGBB pixels. Process forks and reaps one child; XServer::Start launches
// Xvfb through it and keeps the display name that the server reports over a pipe. Run puts such a
// name in front of a shell command, and CaptureWindow uses Run to collect what xwd prints and
// hands the bytes to DecodeXwd. The server has to be started first, because its display name does
// not exist before that.
bool OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Reads four bytes, most significant first: 00 00 01 02 gives 258. The caller must have checked
// that offset + 3 is inside the string.
uint32_t Big32(const std::string& bytes, size_t offset) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[offset + i]);
  return v;
}

// The 8-bit value of a colour channel under its mask.
uint32_t Channel(uint32_t pixel, uint32_t mask) {
  // A zero mask has no lowest set bit, so the search below would never find one.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const uint32_t max = mask >> shift;
  // Stretches any channel width to 0-255: with mask 0x7C00 the maximum is 31, so a field of 31
  // gives 255 and one of 16 gives 131.
  return ((pixel & mask) >> shift) * 255 / max;
}

}  // namespace

std::vector<std::string> MissingTools() {
  std::vector<std::string> missing;
  for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
    if (!OnPath(tool)) missing.push_back(tool);
  }
  return missing;
}

Process::~Process() {
  Kill();
}

// True means only that the fork succeeded. A failed chdir or redirection shows up later as exit
// status 126 from Wait, and a failed exec as 127.
bool Process::Start(const std::vector<std::string>& argv, const std::string& dir,
                    const std::vector<std::pair<std::string, std::string>>& environment,
                    const std::string& outPath, const std::string& errPath, int keepFd) {
  pid_ = fork();
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : environment) {
      // An empty value removes the variable from the child's environment instead of setting it to
      // "".
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    if (!freopen("/dev/null", "r", stdin) || !freopen(outPath.c_str(), "w", stdout) ||
        !freopen(errPath.c_str(), "w", stderr)) {
      _exit(126);
    }
    (void)keepFd;  // inherited as it is (not close-on-exec)
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  ended_ = false;
  return true;
}

bool Process::Running() {
  // Once the child is reaped its process id may be reused, so it must not be waited for again.
  if (pid_ <= 0 || ended_) return false;
  if (waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return !ended_;
}

// Returns the exit code, or -1 both on timeout, which leaves the child running, and when a signal
// ended it.
int Process::Wait(int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (Running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!ended_) return -1;
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

void Process::Kill() {
  if (!Running()) return;
  kill(pid_, SIGKILL);
  // Reaps the killed child so that no zombie stays behind.
  waitpid(pid_, &status_, 0);
  ended_ = true;
}

bool XServer::Start(const std::string& logDir, std::string& error) {
  int fds[2];
  if (pipe(fds) != 0) {
    error = "no pipe";
    return false;
  }
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  // -displayfd: the server picks a free display number and writes it to us.
  const bool started = server_.Start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                      "1024x768x24", "-nolisten", "tcp"},
                                     "", {}, logDir + "/xvfb.out", logDir + "/xvfb.err", fds[1]);
  // With our copy of the write end closed, a server that dies early gives end of file below
  // instead of blocking the read for good.
  close(fds[1]);
  if (!started) {
    close(fds[0]);
    error = "cannot start Xvfb";
    return false;
  }
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    error = "Xvfb did not start (see " + logDir + "/xvfb.err)";
    return false;
  }
  display_ = ":" + number;
  return true;
}

std::string Run(const std::string& display, const std::string& commandLine, int& status) {
  // The assignment reaches only the first simple command of the line, and the shell parses the
  // text, so callers do their own quoting.
  const std::string command = "DISPLAY=" + display + " " + commandLine;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return "";
  }
  std::string out;
  char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int raw = pclose(pipe);
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

bool DecodeXwd(const std::string& bytes, Image& image, std::string& error) {
  if (bytes.size() < 100) {
    error = "not an XWD picture (" + std::to_string(bytes.size()) + " bytes)";
    return false;
  }
  const uint32_t headerSize = Big32(bytes, 0), version = Big32(bytes, 4);
  const uint32_t format = Big32(bytes, 8), width = Big32(bytes, 16), height = Big32(bytes, 20);
  const uint32_t byteOrder = Big32(bytes, 28), bitsPerPixel = Big32(bytes, 44);
  const uint32_t bytesPerLine = Big32(bytes, 48), visualClass = Big32(bytes, 52);
  const uint32_t red = Big32(bytes, 56), green = Big32(bytes, 60), blue = Big32(bytes, 64);
  const uint32_t colours = Big32(bytes, 76);
  if (version != 7 || format != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24) ||
      visualClass < 4) {
    error = "an XWD layout this test does not read (TrueColor ZPixmap of 24 or 32 bits only)";
    return false;
  }
  // Pixels follow the header and 12 bytes per colour entry: a header of 107 bytes with 256 colours
  // puts them at 3179.
  const size_t data = headerSize + static_cast<size_t>(colours) * 12;
  if (bytes.size() < data + static_cast<size_t>(bytesPerLine) * height) {
    error = "the XWD picture is cut short";
    return false;
  }
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.pixels.resize(static_cast<size_t>(width) * height);
  const int pixelBytes = static_cast<int>(bitsPerPixel / 8);
  for (uint32_t y = 0; y < height; ++y) {
    for (uint32_t x = 0; x < width; ++x) {
      // Steps by bytesPerLine because rows may be padded beyond width * pixelBytes.
      const size_t at = data + static_cast<size_t>(y) * bytesPerLine + x * pixelBytes;
      uint32_t v = 0;
      for (int i = 0; i < pixelBytes; ++i) {
        const uint32_t b = static_cast<unsigned char>(bytes[at + i]);
        v = byteOrder == 0 ? v | b << (8 * i) : v << 8 | b;  // 0 = least significant first
      }
      image.pixels[static_cast<size_t>(y) * width + x] =
          Channel(v, red) << 16 | Channel(v, green) << 8 | Channel(v, blue);
    }
  }
  return true;
}

bool CaptureWindow(const std::string& display, const std::string& windowId, Image& image,
                   std::string& error) {
  int status = 0;
  const std::string bytes = Run(display, "xwd -silent -id " + windowId, status);
  if (status != 0) {
    error = "xwd failed";
    return false;
  }
  return DecodeXwd(bytes, image, error);
}

}  // namespace xtest
