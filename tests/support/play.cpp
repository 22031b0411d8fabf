// Running numbrix-play as a child process and reading back its screen text.
#include "support/play.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/cp437.h"

namespace play {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "numbrix-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so pattern holds the real directory name only after
  // this call.
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot make a temporary directory";
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload reports a failed removal here instead of throwing, which would end the
  // test program from inside a destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

PlayOptions WithPullDowns(const TempDir& dir, int16_t count) {
  // The words are written low byte first whatever the host's byte order: a count of 300 (0x012C)
  // becomes the bytes 2C 01, and 15 becomes 0F 00.
  const int16_t words[7] = {15, 12, 14, 12, 1, 0, count};
  std::string ini;
  for (int16_t w : words) {
    ini += static_cast<char>(w & 0xFF);
    ini += static_cast<char>((w >> 8) & 0xFF);
  }
  dir.Write("NUMBRIX.INI", ini);
  PlayOptions options;
  // Only the path is copied, so dir must outlive each run that uses these options.
  options.workDir = dir.Path();
  return options;
}

void TempDir::Write(const std::string& name, const std::string& contents) const {
  std::ofstream out(File(name), std::ios::binary);
  out << contents;
  // A failed open also leaves the stream in a failed state, so this one check covers both opening
  // and writing.
  if (!out) ADD_FAILURE() << "cannot write " << File(name);
}

std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

bool TempDir::Exists(const std::string& name) const {
  return fs::exists(File(name));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

namespace {

// Splits a line into one string per character, since a UTF-8 character may take several bytes and
// columns count characters. DecodeUtf8 moves pos past the character it reads, and the bytes it
// passed become one element.
std::vector<std::string> Characters(const std::string& line) {
  std::vector<std::string> out;
  for (size_t pos = 0; pos < line.size();) {
    const size_t start = pos;
    cp437::DecodeUtf8(line, pos);
    out.push_back(line.substr(start, pos - start));
  }
  return out;
}

}  // namespace

const std::string& WindowText::Row(int r) const {
  // Static because Row returns a reference, which must stay valid after the failure return.
  static const std::string kNone;
  if (r < 1 || r > static_cast<int>(lines.size())) {
    ADD_FAILURE() << "window " << number << " has no row " << r << " (it has " << lines.size()
                  << ")";
    return kNone;
  }
  return lines[r - 1];
}

std::string WindowText::Cell(int c, int r) const {
  // A row outside the window comes back empty from Row, so it reports a second failure here, for
  // the column.
  const std::vector<std::string> cells = Characters(Row(r));
  if (c < 1 || c > static_cast<int>(cells.size())) {
    ADD_FAILURE() << "window " << number << " has no column " << c;
    return "";
  }
  return cells[c - 1];
}

bool WindowText::Contains(const std::string& text) const {
  return FindRow(text) != 0;
}

// Each row is searched on its own, so text that runs over from one row to the next is not found.
// The index is raised by one, which leaves 0 free to mean "none".
int WindowText::FindRow(const std::string& text) const {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(text) != std::string::npos) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::string WindowText::Text() const {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

const WindowText& ScreenText::Window(int n) const {
  static const WindowText kNone;
  auto it = windows.find(n);
  if (it == windows.end()) {
    ADD_FAILURE() << "the screen text has no window " << n;
    return kNone;
  }
  return it->second;
}

// Reads blocks of a header line, such as "window 2 80x25" or "console 80x25", each followed by
// exactly that many rows. On failure, screen keeps the windows completed before the bad one.
bool ParseScreenText(const std::string& text, ScreenText& screen, std::string& what) {
  screen = ScreenText{};
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    WindowText w;
    char x = 0;
    std::istringstream header(line);
    std::string word;
    header >> word;
    if (word == "window") {
      header >> w.number >> w.columns >> x >> w.rows;
    } else if (word == "console") {
      // A console header carries no number, so w.number stays 0, the key that IsConsole looks for.
      header >> w.columns >> x >> w.rows;
    }
    // x is still 0 when the first word is neither of the two known ones, so such lines, blank ones
    // included, are rejected here.
    if (!header || x != 'x' || w.rows < 0 || w.columns < 0) {
      what = "not a window line: \"" + line + "\"";
      return false;
    }
    for (int r = 0; r < w.rows; ++r) {
      if (!std::getline(in, line)) {
        what = "window " + std::to_string(w.number) + " ends before row " + std::to_string(r + 1);
        return false;
      }
      if (static_cast<int>(Characters(line).size()) != w.columns) {
        what = "row " + std::to_string(r + 1) + " of window " + std::to_string(w.number) +
               " is not " + std::to_string(w.columns) + " characters wide";
        return false;
      }
      w.lines.push_back(line);
    }
    // A later block with the same number replaces the earlier one.
    screen.windows[w.number] = w;
  }
  return true;
}

ScreenText PlayResult::Snap(const std::string& name) const {
  ScreenText screen;
  const std::string path = workDir + "/" + name + ".txt";
  if (!fs::exists(path)) {
    ADD_FAILURE() << "no snapshot " << path;
    return screen;
  }
  std::string what;
  if (!ParseScreenText(ReadFile(path), screen, what)) ADD_FAILURE() << path << ": " << what;
  return screen;
}

bool PlayerIsWeb() {
  // Looks at the suite's default player only; a player set in PlayOptions does not change the
  // answer.
  return std::string_view(NUMBRIX_PLAY).ends_with("/numbrix-play-web");
}

namespace {

std::vector<std::string> Arguments(const std::string& keys, const PlayOptions& o,
                                   const std::string& textPath) {
  std::vector<std::string> args = {o.player.empty() ? std::string(NUMBRIX_PLAY) : o.player};
  // The seed defaults to 1, so this option is left out only when a test resets it to nullopt.
  if (o.seed) args.insert(args.end(), {"--seed", std::to_string(*o.seed)});
  if (o.memory) args.insert(args.end(), {"--memory", std::to_string(*o.memory)});
  if (o.device != 0) args.insert(args.end(), {"--device", std::string(1, o.device)});
  if (o.mode >= 0) args.insert(args.end(), {"--mode", std::to_string(o.mode)});
  if (o.noDisplay) args.push_back("--no-display");
  if (o.fileSizeLimit)
    args.insert(args.end(), {"--file-size-limit", std::to_string(*o.fileSizeLimit)});
  if (!o.pngPath.empty()) args.insert(args.end(), {"--png", o.pngPath});
  args.insert(args.end(), {"--text", textPath});
  args.insert(args.end(), o.extraArgs.begin(), o.extraArgs.end());
  args.insert(args.end(), {o.keysAreFile ? "--script" : "--keys", keys});
  return args;
}

// Starts the program with stdin from /dev/null and its output in files; the
// process id, or -1.
pid_t Start(const std::vector<std::string>& args, const PlayOptions& o, const std::string& dir,
            const std::string& outPath, const std::string& errPath) {
  const pid_t pid = fork();
  // The parent leaves here, with the child's id or with -1 when fork failed; only the child goes
  // on.
  if (pid != 0) return pid;
  // The child: only async-signal-safe work would be strictly right after
  // fork in a threaded parent; the test programs are single-threaded.
  if (chdir(dir.c_str()) != 0) _exit(126);
  for (const auto& [name, value] : o.environment) setenv(name.c_str(), value.c_str(), 1);
  // These opens and the execv come after chdir, so a relative output or player path would be
  // resolved against the run's directory.
  if (!freopen("/dev/null", "r", stdin) || !freopen(outPath.c_str(), "w", stdout) ||
      !freopen(errPath.c_str(), "w", stderr)) {
    _exit(126);
  }
  // The pointers refer to the strings in args, and execv needs the closing null to find the end of
  // the list.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  // Reached only when execv fails. _exit skips the exit handlers and the flushing of stdio buffers
  // that the child copied from the test program. Play then reports exit status 127, or 126 when
  // the setup above failed.
  _exit(127);
}

}  // namespace

PlayResult Play(const std::string& keys, const PlayOptions& options) {
  PlayResult result;
  if (options.workDir.empty()) {
    // Shared ownership keeps the directory alive as long as any copy of the result, so Snap can
    // still read its files after Play returns.
    result.ownDir = std::make_shared<TempDir>();
    result.workDir = result.ownDir->Path();
  } else {
    result.workDir = fs::absolute(options.workDir).string();
  }
  TempDir files;  // the run's text and output files, apart from its working directory
  const std::string textPath = files.File("screen.txt");
  const pid_t pid = Start(Arguments(keys, options, textPath), options, result.workDir,
                          files.File("stdout"), files.File("stderr"));
  if (pid < 0) {
    ADD_FAILURE() << "cannot start " << (options.player.empty() ? NUMBRIX_PLAY : options.player);
    return result;
  }
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
  int status = 0;
  // WNOHANG makes waitpid return 0 while the child still runs, which lets the loop check the
  // deadline between short sleeps.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Waits for the killed child to be reaped, so it does not stay behind as a zombie.
      waitpid(pid, &status, 0);
      result.timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // A child ended by a signal has no exit code, so exitStatus keeps its -1.
  if (!result.timedOut && WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  result.out = files.Read("stdout");
  result.err = files.Read("stderr");
  if (result.timedOut)
    ADD_FAILURE() << "numbrix-play ran longer than " << options.timeoutSeconds
                  << " s with the keys " << keys;
  // A run that wrote no screen text is not a failure in itself; the screen is then left without
  // windows. The files must be read before returning, when their directory is removed.
  if (files.Exists("screen.txt")) {
    std::string what;
    if (!ParseScreenText(files.Read("screen.txt"), result.screen, what)) {
      ADD_FAILURE() << "screen text: " << what;
    }
  }
  return result;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool ProcessEnded(long pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  // The program name stands in parentheses and may itself contain ")", so the last one is taken.
  // The state letter follows after a blank: in "42 (a) b) Z" the last ")" is at index 8 and Z at
  // 10.
  const size_t close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

}  // namespace play
