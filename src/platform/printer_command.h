// A print command ("|lp -o raw") as a child process fed through a pipe, with
// bounded waits: the printer sinks' part that knows about processes.
#pragma once

#include <sys/types.h>

#include <string>

#include "platform/printer_port.h"

namespace printer::detail {

// Starts "/bin/sh -c command" in a process group of its own, with its
// standard input the read end of a new pipe. Returns the write end
// (non-blocking, closed on exec) and the child's pid, or -1 when the command
// cannot be started.
int StartCommand(const std::string& command, pid_t& pid);
// Waits at most limitMs for the command to end: Delivered when it ended with
// exit status 0, Failed for any other end. A command still running when the
// limit passes (TimedOut), or when stop says so (Stopped; stop is asked only
// once the command has had a moment to end by itself), is ended with its whole
// process group.
JobEnd EndCommand(pid_t pid, int limitMs, StopCheck stop);
// Ends the command and its process group now (the sink goes away while a job
// runs).
void AbandonCommand(pid_t pid);

}  // namespace printer::detail
