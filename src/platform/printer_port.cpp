// The printer ports: a file or command sink per port, made on first use from
// the environment, or a sink installed by a test.
#include "platform/printer_port.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/host_io.h"
#include "platform/printer_command.h"

namespace printer {

namespace {

int waitLimitMs = DefaultPortWaitMs;

// Waits until a write on fd would not block (it may still fail: a closed
// pipe reports at once, and the write then refuses), at most the wait limit;
// false when the time ran out.
bool WaitWritable(int fd) {
  return platform::hostio::WaitWritable(fd, waitLimitMs);
}

// Appends to a file (or writes to a device or named pipe), or pipes into a
// command when the destination starts with "|". The destination is opened on
// first use and closed at the end of each job. Everything is non-blocking
// with a bounded wait: a pipe nobody reads cannot even be opened, and a
// destination that accepts nothing for the wait limit fails, so printing
// never hangs the program.
class StreamSink : public PortSink {
 public:
  explicit StreamSink(std::string destination) : destination_(std::move(destination)) {}
  // A command still at work when the sink goes (a job cut off) is ended.
  ~StreamSink() override {
    pending_.clear();
    if (fd_ >= 0) close(fd_);
    if (command_ >= 0) detail::AbandonCommand(command_);
  }

  // Before a job (nothing sent yet) the destination must take bytes within
  // the wait limit; one that does not is busy ("check printer").
  uint8_t Status() override {
    if (failed_ || !Open()) return IoError;
    if (!started_ && !WaitWritable(fd_)) return Selected | TimeOut;
    return NotBusy | Selected;
  }

  bool SendByte(uint8_t byte) override {
    if (failed_ || !Open()) {
      failed_ = true;
      return false;
    }
    started_ = true;
    pending_.push_back(byte);
    if (pending_.size() >= ChunkBytes && !WriteOut()) failed_ = true;
    return !failed_;
  }

  JobEnd EndJob(StopCheck stop) override {
    const bool written = !failed_ && (fd_ < 0 || WriteOut());
    const JobEnd end = Close(stop);
    failed_ = false;
    return end == JobEnd::Delivered && !written ? JobEnd::Failed : end;
  }

 private:
  static constexpr std::size_t ChunkBytes = 512;

  bool IsCommand() const { return !destination_.empty() && destination_[0] == '|'; }

  bool Open() {
    if (fd_ >= 0) return true;
    if (IsCommand()) {
      // A command that ends early must turn into a refused byte, not kill the
      // program with SIGPIPE.
      std::signal(SIGPIPE, SIG_IGN);
      fd_ = detail::StartCommand(destination_.substr(1), command_);
      if (fd_ < 0) command_ = -1;
    } else {
      // A named pipe without a reader refuses at once (ENXIO) instead of
      // waiting for one.
      fd_ = platform::hostio::OpenNoWait(destination_.c_str(),
                                         O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    }
    started_ = false;
    return fd_ >= 0;
  }

  // Writes what is pending; each stretch without progress may last the wait
  // limit.
  bool WriteOut() {
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < pending_.size()) {
      ssize_t n = write(fd_, pending_.data() + done, pending_.size() - done);
      if (n > 0)
        done += static_cast<std::size_t>(n);
      else if (n < 0 && errno == EINTR)
        continue;
      else
        ok = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitWritable(fd_);
    }
    pending_.clear();
    return ok;
  }

  // Delivered when everything reached the destination, or the command ran and
  // succeeded. A command gets ten wait limits to finish its job.
  JobEnd Close(StopCheck stop) {
    pending_.clear();
    if (fd_ < 0) return JobEnd::Delivered;
    JobEnd end = close(fd_) == 0 ? JobEnd::Delivered : JobEnd::Failed;
    if (command_ >= 0) {
      const JobEnd ran = detail::EndCommand(command_, 10 * waitLimitMs, stop);
      if (ran != JobEnd::Delivered) end = ran;
    }
    command_ = -1;
    fd_ = -1;
    return end;
  }

  std::string destination_;
  int fd_ = -1;
  pid_t command_ = -1;  // the command's process; fd_ is its pipe
  std::vector<uint8_t> pending_;
  bool started_ = false;  // bytes were sent since the destination was opened
  bool failed_ = false;   // a byte was refused during this job
};

std::unique_ptr<PortSink> sinks[2];

bool ValidPort(int port) {
  return port == 1 || port == 2;
}

PortSink* SinkOf(int port) {
  if (!ValidPort(port)) return nullptr;
  std::unique_ptr<PortSink>& sink = sinks[port - 1];
  if (!sink) sink = std::make_unique<StreamSink>(PortDestination(port));
  return sink.get();
}

}  // namespace

std::string PortDestination(int port) {
  if (!ValidPort(port)) return "";
  const char* value = std::getenv(port == 1 ? "NUMBRIX_LPT1" : "NUMBRIX_LPT2");
  if (value != nullptr && *value != '\0') return value;
  return port == 1 ? "LPT1.PRN" : "LPT2.PRN";
}

uint8_t PortStatus(int port) {
  PortSink* sink = SinkOf(port);
  return sink ? sink->Status() : (TimeOut | IoError);
}

bool SendByte(int port, uint8_t byte) {
  PortSink* sink = SinkOf(port);
  return sink && sink->SendByte(byte);
}

JobEnd EndJob(int port, StopCheck stop) {
  PortSink* sink = SinkOf(port);
  return sink ? sink->EndJob(stop) : JobEnd::Failed;
}

bool FlushPort(int port) {
  return EndJob(port, nullptr) == JobEnd::Delivered;
}

void SetPortWaitLimit(int milliseconds) {
  waitLimitMs = std::max(0, milliseconds);
}

void InstallSink(int port, std::unique_ptr<PortSink> sink) {
  if (ValidPort(port)) sinks[port - 1] = std::move(sink);
}

uint8_t TestSink::Status() {
  if (!justRefused_) return status;
  justRefused_ = false;
  return status & ~Selected;
}

bool TestSink::SendByte(uint8_t byte) {
  long position = sent++;
  justRefused_ = std::find(refuseAt.begin(), refuseAt.end(), position) != refuseAt.end();
  if (justRefused_) return false;
  bytes.push_back(byte);
  return true;
}

}  // namespace printer
