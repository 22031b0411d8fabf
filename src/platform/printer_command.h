// A print command ("|lp -o raw") as a child process fed through a pipe, with
// bounded waits: the printer sinks' part that knows about processes.
#pragma once

#include <sys/types.h>

#include <string>

namespace printer::detail {

// Starts "/bin/sh -c command" with its standard input the read end of a new
// pipe. Returns the write end (non-blocking, closed on exec) and the child's
// pid, or -1 when the command cannot be started.
int StartCommand(const std::string& command, pid_t& pid);
// Waits at most limitMs for the command to end; true when it ended with exit
// status 0. A command still running then counts as failed and is left to end
// by itself (it is reaped by a later call).
bool EndCommand(pid_t pid, int limitMs);

}  // namespace printer::detail
