// The parallel printer ports LPT1 and LPT2 as sinks. The environment variables
// NUMBRIX_LPT1 / NUMBRIX_LPT2 name a file to append to, or "|command" to pipe
// into (for example "|lp -o raw"); by default LPTn appends to LPTn.PRN in the
// current directory. Tests install a sink that can be busy, out of paper, or
// refuse chosen bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace printer {

// Status bits as the port reports them.
enum StatusBits : uint8_t {
  TimeOut = 0x01,
  IoError = 0x08,
  Selected = 0x10,
  OutOfPaper = 0x20,
  NotBusy = 0x80,
};

// How a print job ended: delivered whole; failed (bytes lost, or the command
// reported failure); stopped with Esc while the port waited for its print
// command; or given up when the command did not end within its limit. A
// command stopped or given up is ended with its whole process group.
enum class JobEnd { Delivered, Failed, Stopped, TimedOut };
// Asked now and then while the port waits for a print command to end; true
// gives the wait up.
using StopCheck = bool (*)();

class PortSink {
 public:
  virtual ~PortSink() = default;
  virtual uint8_t Status() = 0;
  virtual bool SendByte(uint8_t byte) = 0;  // false: refused
  virtual JobEnd EndJob(StopCheck) { return JobEnd::Delivered; }
};

// port 1 or 2; any other port reports TimeOut | IoError and refuses every byte.
// A file or command sink reports NotBusy | Selected while it works, and IoError
// alone (not selected) when its file cannot be opened (a named pipe nobody
// reads cannot) or a write failed. Nothing waits for long: before a job a
// destination that takes no byte within the wait limit reports Selected |
// TimeOut (busy), and during a job a write that makes no progress for the
// wait limit is refused.
uint8_t PortStatus(int port);
bool SendByte(int port, uint8_t byte);
// The end of a print job: a file sink writes out what it holds; a command sink
// closes its pipe so that the command gets the whole job (the next byte starts
// the command again) and waits ten wait limits at most for it to end, or until
// stop (when given) gives the wait up. A sink that failed during the job is
// reset, so the next readiness check tries the destination afresh. Call it
// once per job, not per block: each call hands a command a separate job.
JobEnd EndJob(int port, StopCheck stop);
// EndJob without a way to stop the wait; true when the job was delivered.
bool FlushPort(int port);
// Replaces the port's sink; nullptr goes back to the default sink, whose
// destination is read from the environment again.
void InstallSink(int port, std::unique_ptr<PortSink> sink);
// How long a file or command sink waits for its destination to take bytes
// (a few seconds, as a printer that is merely slow needs); tests shorten it.
constexpr int DefaultPortWaitMs = 3000;
void SetPortWaitLimit(int milliseconds);
std::string PortDestination(int port);  // what the default sink writes to

// A sink for tests: records bytes, reports the given status, refuses the bytes
// at the given 0-based positions (counted over every byte offered). Right after
// a refused byte the status lacks Selected once, as a real port's would.
class TestSink : public PortSink {
 public:
  std::vector<uint8_t> bytes;
  uint8_t status = NotBusy | Selected;
  std::vector<long> refuseAt;
  long sent = 0;
  int flushes = 0;
  uint8_t Status() override;
  bool SendByte(uint8_t byte) override;
  JobEnd EndJob(StopCheck) override {
    ++flushes;
    return JobEnd::Delivered;
  }

 private:
  bool justRefused_ = false;
};

}  // namespace printer
