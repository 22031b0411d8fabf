// Running the whole program for a scenario test: numbrix-play in a working
// directory with a key script, and the screen it left, read back as text per
// window. For example:
//
//   play::PlayResult r = play::Play("{Home}");
//   EXPECT_EQ(r.exitStatus, 0);
//   EXPECT_TRUE(r.Contains(2, "Press any key"));
//   EXPECT_EQ(r.Window(3).Row(1), "     Main Menu     ");
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace play {

// A fresh temporary directory, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& contents) const;
  std::string Read(const std::string& name) const;  // empty when missing
  bool Exists(const std::string& name) const;

 private:
  std::string path_;
};

// The decoded text of one window: `rows` lines of `columns` characters (UTF-8).
struct WindowText {
  int number = 0, columns = 0, rows = 0;
  std::vector<std::string> lines;

  const std::string& Row(int r) const;           // r from 1; a test failure outside the window
  std::string Cell(int c, int r) const;          // the one character of cell (c, r)
  bool Contains(const std::string& text) const;  // on any one row
  int FindRow(const std::string& text) const;    // first row holding text, 0 when none
  std::string Text() const;                      // the rows, each ending in "\n"
};

// A screen text file: windows by number; a text-mode screen is window 0.
struct ScreenText {
  std::map<int, WindowText> windows;
  bool IsConsole() const { return windows.count(0) == 1; }
  bool HasWindow(int n) const { return windows.count(n) == 1; }
  const WindowText& Window(int n) const;  // a test failure (and an empty window) when absent
  bool Contains(int n, const std::string& text) const { return Window(n).Contains(text); }
};

// Parses the text that numbrix-play writes; false (with what) when malformed.
bool ParseScreenText(const std::string& text, ScreenText& screen, std::string& what);

struct PlayOptions {
  std::string workDir;               // default: a new temporary directory for the run
  std::optional<uint64_t> seed = 1;  // a fixed seed makes runs repeatable
  std::optional<int64_t> memory;     // --memory
  char device = 0;                   // --device letter (A C E H I M P V)
  int mode = -1;                     // --mode
  bool keysAreFile = false;          // the keys name a script file (--script)
  bool noDisplay = false;            // every graphics start fails
  std::string pngPath;               // --png for the final screen
  std::vector<std::pair<std::string, std::string>> environment;  // variables set for the run
  std::vector<std::string> extraArgs;
  std::optional<int64_t> fileSizeLimit;  // --file-size-limit: bytes per file the program writes
  int timeoutSeconds = 120;              // then the run is killed and timedOut set
  std::string player;                    // the player program; default the one the suite tests
};

struct PlayResult {
  int exitStatus = -1;  // the exit code; -1 when the run was killed or did not start
  bool timedOut = false;
  std::string out, err;             // what the program wrote on stdout and stderr
  std::string workDir;              // where it ran (and where {snap NAME} files are)
  ScreenText screen;                // the final screen
  std::shared_ptr<TempDir> ownDir;  // the work directory when Play made one

  const WindowText& Window(int n) const { return screen.Window(n); }
  bool Contains(int n, const std::string& text) const { return screen.Contains(n, text); }
  // The screen of {snap NAME}; a test failure when it is missing or malformed.
  ScreenText Snap(const std::string& name) const;
};

// Options for a run in dir whose NUMBRIX.INI holds its first seven words only:
// colours, printer, region and the number of pull-down windows.
PlayOptions WithPullDowns(const TempDir& dir, int16_t count);

// true when the player run is the web edition's under node: a wrapper script
// whose address space cannot be limited as a native process's can.
bool PlayerIsWeb();

// Runs numbrix-play with the key script (or, with keysAreFile, a script file).
PlayResult Play(const std::string& keys, const PlayOptions& options = {});

// The text with its trailing blanks removed, as a row of a window reads.
std::string Trimmed(std::string text);

// The process has ended: it is gone, or a zombie nobody has reaped yet.
bool ProcessEnded(long pid);

// A file's bytes as a string (empty when it cannot be read).
std::string ReadFile(const std::string& path);

}  // namespace play
