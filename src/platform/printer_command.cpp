// Print commands as child processes: started with posix_spawn (safe in a
// program with threads) in a process group of their own, so that a command
// that does not end is ended with everything it started; their end awaited
// for a bounded time only.
#include "platform/printer_command.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

extern char** environ;

namespace printer::detail {

namespace {

using Clock = std::chrono::steady_clock;

// A command that ends at once (as lp does) is waited for without looking at
// the keyboard, so keys typed ahead stay for the menus.
constexpr auto kQuietWait = std::chrono::milliseconds(250);
// How long a group asked to end (SIGTERM) has before it is killed.
constexpr auto kTermGrace = std::chrono::milliseconds(200);

// Commands whose group was ended but that were not seen to end; never freed,
// so the end of the program can still reach them.
std::vector<pid_t>& Strays() {
  static auto* strays = new std::vector<pid_t>;
  return *strays;
}

void ReapStrays() {
  std::vector<pid_t>& strays = Strays();
  strays.erase(std::remove_if(strays.begin(), strays.end(),
                              [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
               strays.end());
}

// At the program's end no print command outlives it.
void KillStrays() {
  for (pid_t pid : Strays()) kill(-pid, SIGKILL);
  ReapStrays();
}

// Waits until the command has ended, at most for the time given; true when
// it has. It is not reaped here, so its pid keeps naming its process group.
bool Ended(pid_t pid, Clock::duration wait) {
  const auto deadline = Clock::now() + wait;
  for (;;) {
    siginfo_t info{};
    const int r = waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
    if (r < 0 && errno != EINTR) return true;  // no child of ours any more
    if (r == 0 && info.si_pid == pid) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Asks the command's group to end, then kills what is left of it: the
// command itself if it did not end, and whatever it started.
void EndGroup(pid_t pid) {
  kill(-pid, SIGTERM);
  const bool ended = Ended(pid, kTermGrace);
  kill(-pid, SIGKILL);
  if (ended || Ended(pid, kTermGrace))
    waitpid(pid, nullptr, 0);
  else
    Strays().push_back(pid);
}

}  // namespace

int StartCommand(const std::string& command, pid_t& pid) {
  static const bool atEnd = std::atexit(KillStrays) == 0;
  (void)atEnd;
  ReapStrays();
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);  // dup2 clears close-on-exec
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);  // a group of its own, named by its pid
  const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
  int failed =
      posix_spawn(&pid, "/bin/sh", &actions, &attributes, const_cast<char* const*>(argv), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[0]);
  if (failed != 0) {
    close(ends[1]);
    return -1;
  }
  fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK);
  return ends[1];
}

JobEnd EndCommand(pid_t pid, int limitMs, StopCheck stop) {
  const auto start = Clock::now();
  const auto deadline = start + std::chrono::milliseconds(limitMs);
  for (;;) {
    int status = 0;
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid)
      return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? JobEnd::Delivered : JobEnd::Failed;
    if (done < 0 && errno != EINTR) return JobEnd::Failed;
    const auto now = Clock::now();
    if (now >= deadline) {
      EndGroup(pid);
      return JobEnd::TimedOut;
    }
    if (stop != nullptr && now - start >= kQuietWait && stop()) {
      EndGroup(pid);
      return JobEnd::Stopped;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void AbandonCommand(pid_t pid) {
  EndGroup(pid);
}

}  // namespace printer::detail
