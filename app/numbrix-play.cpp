// numbrix-play: the program driven by a key script, without a window. Writes
// snapshots (PNG and the decoded screen text) at {snap NAME} and at the end.
//
//   numbrix-play [--seed N] [--memory BYTES] [--device LETTER --mode N]
//                [--png FILE] [--text FILE] [--no-display] [--clipboard FILE]
//                [--file-size-limit BYTES] (--keys 'SCRIPT' | --script FILE)
//
// --no-display makes every graphics start fail, as on a machine without a
// display. --clipboard makes FILE the clipboard: pasting reads it, copying
// writes it. --file-size-limit limits every file the program writes to BYTES
// (as "ulimit -f" does), the snapshots excepted. Exit status: the program's (0), or 2 for bad
// options or a bad script, 1 when a snapshot could not be written.
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/display_modes.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/headless_backend.h"
#include "platform/keyscript.h"
#include "platform/memory.h"
#include "platform/png_writer.h"
#include "platform/program_end.h"
#include "platform/random.h"
#include "shell/startup.h"
#include "ui/screen_reading.h"

namespace {

struct Options {
  bool haveSeed = false;
  uint64_t seed = 0;
  bool haveMemory = false;
  int64_t memory = 0;
  char device = 0;
  int mode = -1;
  std::string png, text, script;
  bool haveScript = false;
  bool noDisplay = false;
  std::string clipboard;
  int64_t fileSizeLimit = -1;  // bytes; -1 for none
};

constexpr const char* kUsage =
    "usage: numbrix-play [--seed N] [--memory BYTES] [--device LETTER --mode N]\n"
    "                    [--png FILE] [--text FILE] [--no-display] [--clipboard FILE]\n"
    "                    [--file-size-limit BYTES] (--keys 'SCRIPT' | --script FILE)\n";

// Leaves through std::exit, so callers need no return after it, and their local objects are not
// destroyed.
[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "numbrix-play: %s\n%s", message.c_str(), kUsage);
  std::exit(2);
}

// The whole text must be a decimal number: "12x" fails because strtoll stops at the x. On failure
// value keeps its old content. A minus sign is accepted, so callers check the range themselves.
bool ParseNumber(const std::string& text, int64_t& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but doesn't clear it on success; an older error left there
  // would reject a good number.
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != 0) return false;
  value = v;
  return true;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot read the script file " + path);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) Fail(arg + " needs a value");
      return argv[++i];
    };
    int64_t n = 0;
    if (arg == "--seed") {
      if (!ParseNumber(value(), n) || n < 0) Fail("--seed needs a number of 0 or more");
      o.haveSeed = true, o.seed = static_cast<uint64_t>(n);
    } else if (arg == "--memory") {
      if (!ParseNumber(value(), n) || n < 0) Fail("--memory needs a number of bytes");
      o.haveMemory = true, o.memory = n;
    } else if (arg == "--device") {
      const std::string letter = value();
      if (letter.size() != 1) Fail("--device needs one of the letters A C E H I M P V");
      o.device = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
    } else if (arg == "--mode") {
      if (!ParseNumber(value(), n) || n < 0 || n > 9) Fail("--mode needs a digit");
      o.mode = static_cast<int>(n);
    } else if (arg == "--png") {
      o.png = value();
    } else if (arg == "--text") {
      o.text = value();
    } else if (arg == "--keys" || arg == "--script") {
      if (o.haveScript) Fail("give one of --keys and --script, once");
      o.script = arg == "--keys" ? value() : ReadFile(value());
      o.haveScript = true;
    } else if (arg == "--clipboard") {
      o.clipboard = value();
      if (o.clipboard.empty()) Fail("--clipboard needs a file name");
    } else if (arg == "--file-size-limit") {
      if (!ParseNumber(value(), n) || n < 0) Fail("--file-size-limit needs a number of bytes");
      o.fileSizeLimit = n;
    } else if (arg == "--no-display") {
      o.noDisplay = true;
    } else {
      Fail("unknown option " + arg);
    }
  }
  if (!o.haveScript) Fail("give a key script with --keys or --script");
  if (o.mode >= 0 && o.device == 0) Fail("--mode needs --device");
  return o;
}

// The device letters of the device question and their device numbers.
int DeviceNumber(char letter) {
  static const struct {
    char letter;
    int device;
  } kDevices[] = {{'A', 8}, {'C', 1}, {'E', 3}, {'H', 7}, {'I', 6}, {'M', 2}, {'P', 10}, {'V', 9}};
  for (const auto& d : kDevices) {
    if (d.letter == letter) return d.device;
  }
  // No entry has the number 0, so main can read 0 as an unknown letter.
  return 0;
}

// The decoded screen: windows 3, 2 and 1, then the framed ones of 5..9. In
// text mode, the 80 x 25 text screen.
std::string ScreenText(const platform::HeadlessBackend& backend) {
  return DescribeScreen(backend.Console());
}

bool WritePng(const platform::HeadlessBackend& backend, const std::string& path) {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels = pngfile::FramebufferRgb(width, height);
  // No pixels is taken to mean that no graphics screen is there, so the console is drawn instead,
  // with its own size.
  if (pixels.empty()) {
    width = console::TextScreen::kPixelWidth, height = console::TextScreen::kPixelHeight;
    pixels = backend.Console().Render(true);  // as the window shows it
  }
  std::string error;
  if (pngfile::WriteRgb(path, width, height, pixels, error)) return true;
  std::fprintf(stderr, "numbrix-play: %s\n", error.c_str());
  return false;
}

bool WriteText(const platform::HeadlessBackend& backend, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << ScreenText(backend);
  // Closing flushes the buffer, so the test below also catches a late write error. A failed open
  // leaves the stream failed as well, and the same test reports it.
  out.close();
  if (out) return true;
  std::fprintf(stderr, "numbrix-play: cannot write %s\n", path.c_str());
  return false;
}

// Once false it stays false, so one failed snapshot counts even if later ones succeed.
bool gSnapshotsGood = true;

// The directory the player was started in: file names of its options and
// snapshots name files there, also after the program has gone to a working
// folder of its own.
std::string gStartDirectory;

std::string Anchored(const std::string& path) {
  if (path.empty() || path[0] == '/' || gStartDirectory.empty()) return path;
  return gStartDirectory + "/" + path;
}

// The limit of --file-size-limit holds for the program's files: a snapshot
// lifts it while it is written (up to the hard limit, which stays).
void LimitFileSize(rlim_t bytes) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return;
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}

int64_t gFileSizeLimit = -1;

void Snapshot(const platform::HeadlessBackend& backend, const std::string& png,
              const std::string& text) {
  if (gFileSizeLimit >= 0) LimitFileSize(RLIM_INFINITY);
  if (!png.empty() && !WritePng(backend, Anchored(png))) gSnapshotsGood = false;
  if (!text.empty() && !WriteText(backend, Anchored(text))) gSnapshotsGood = false;
  if (gFileSizeLimit >= 0) LimitFileSize(static_cast<rlim_t>(gFileSizeLimit));
}

}  // namespace

int main(int argc, char** argv) {
  gStartDirectory = files::CurrentDirectory();
  Options options = ParseOptions(argc, argv);
  options.clipboard = Anchored(options.clipboard);
  keyscript::ParseResult script = keyscript::Parse(options.script);
  if (!script.error.empty()) {
    std::fprintf(stderr, "numbrix-play: key script: %s\n", script.error.c_str());
    return 2;
  }
  if (options.device != 0) {
    const int device = DeviceNumber(options.device);
    if (device == 0) Fail(std::string("no device letter ") + options.device);
    const int mode = std::max(options.mode, 0);
    if (gfx::FindDisplayMode(device, mode) == nullptr) {
      Fail(std::string("device ") + options.device + " has no mode " + std::to_string(mode));
    }
    platform::InitialDeviceChoice = device;
    platform::InitialModeChoice = mode;
  }
  if (options.haveSeed) rnd::ForceSeed(options.seed);
  if (options.haveMemory) mem::SetBudget(options.memory);
  gFileSizeLimit = options.fileSizeLimit;
  if (gFileSizeLimit >= 0) LimitFileSize(static_cast<rlim_t>(gFileSizeLimit));

  platform::HeadlessBackend* backend = nullptr;
  auto snap = [&backend](const std::string& name) {
    Snapshot(*backend, name + ".png", name + ".txt");
  };
  auto headless = std::make_unique<platform::HeadlessBackend>(std::move(script.items), snap);
  backend = headless.get();
  if (options.noDisplay) backend->FailOpenMode("no display available");
  if (!options.clipboard.empty()) backend->SetClipboardFile(options.clipboard);
  platform::SetBackend(std::move(headless));

  int exitCode = 0;
  try {
    RunNumbrix();
  } catch (const platform::ProgramEnd& end) {
    exitCode = end.exitCode;
  }
  Snapshot(*backend, options.png, options.text);
  if (!gSnapshotsGood && exitCode == 0) exitCode = 1;
  return exitCode;
}
