// The parallel printer ports LPT1 and LPT2 as sinks. The environment variables
// NUMBRIX_LPT1 / NUMBRIX_LPT2 name a file to append to, or "|command" to pipe
// into (for example "|lp -o raw"); by default LPTn appends to LPTn.PRN in the
// current directory. Tests install a sink that can be busy, out of paper, or
// refuse chosen bytes.
#pragma once

#include <cstdint>
#include <functional>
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

class PortSink {
 public:
  virtual ~PortSink() = default;
  virtual uint8_t Status() = 0;
  virtual bool SendByte(uint8_t byte) = 0;  // false: refused
  virtual void Flush() {}
};

// port 1 or 2
uint8_t PortStatus(int port);
bool SendByte(int port, uint8_t byte);
void FlushPort(int port);
void InstallSink(int port, std::unique_ptr<PortSink> sink);  // replaces the default
std::string PortDestination(int port);  // what the default sink writes to

// A sink for tests: records bytes, reports the given status, refuses the bytes
// at the given 0-based positions.
class TestSink : public PortSink {
 public:
  std::vector<uint8_t> bytes;
  uint8_t status = NotBusy | Selected;
  std::vector<long> refuseAt;
  long sent = 0;
  uint8_t Status() override { return status; }
  bool SendByte(uint8_t byte) override;
};

}  // namespace printer
